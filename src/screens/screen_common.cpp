/*
 * Carries out the actions screens and dialogs share: pausing play behind a dialog, listening for
 * the back key, removing adverts and moving on a level, working through the objects callers pass
 * in and the shared advert manager.
 */
#include "screens/screen_common.h"
#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/app/back_key.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "services/ads_manager.h"

namespace qv {

void openDialog(Component& dialog) {
    dialog.object().setActive(true);
    dialog.world().setTimeScale(0);
}

void onBackKey(Component& owner, std::function<bool()> handler) {
    if (BackKey* keys = owner.world().system<BackKey>()) keys->listen(owner, std::move(handler));
}

bool shown(const Component* dialog) { return dialog && dialog->object().activeSelf(); }

void removeAdverts(Component& dialog) {
    buttonSound();
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->setAdsRemove();
        ads->hideBanner();
    } else {
        log::error("remove adverts pressed in '" + dialog.object().name + "', but no advert manager is running");
    }
}

bool advertsRemoved() { return AdsManager::inRemoveAds == 1; }

void moveToNextLevel(ControlData& data) {
    // The level is raised before it is compared, so leaving level mLvMax asks for "ComingSoon" and
    // mLv stays one above the maximum.
    data.mLv += 1;
    requestScene(data.mLv > ControlData::mLvMax ? "ComingSoon" : "Games");
}

} // namespace qv
