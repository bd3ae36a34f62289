#include "core/control_scene.h"
#include "platform/engine/long_lived.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

void ControlScene::describe(TypeBuilder<ControlScene>& t) { t.field("mTimeScene", &ControlScene::mTimeScene); }

void ControlScene::start() {
    if (!claimLongLivedSlot(mControl, *this)) return;
}

void ControlScene::update(float) {
    // Counts real frame time: a dialog opened just after a load stops the game clock, and
    // the guard must not stay up for as long as that dialog is open.
    if (mTimeScene >= 0) mTimeScene -= world().clock().unscaledDt();
}

void ControlScene::sendScene(const std::string& mTS) {
    if (mTimeScene >= 0) {
        world().trace().emit("scene_refused", {{"name", mTS}, {"guard", mTimeScene}});
        return;
    }
    mTimeScene = kGuardSeconds;
    mTextScene = mTS;
    world().setTimeScale(1);
    world().trace().emit("scene_requested", {{"name", mTS}});
    world().requestScene(mTS);
}

void requestScene(const std::string& name) {
    if (ControlScene* scenes = ControlScene::mControl.get()) scenes->sendScene(name);
}

} // namespace qv
