#include "screens/screen_common.h"
#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

void openDialog(Component& dialog) {
    dialog.object().setActive(true);
    dialog.world().setTimeScale(0);
}

void moveToNextLevel(ControlData& data) {
    data.mLv += 1;
    requestScene(data.mLv > ControlData::mLvMax ? "ComingSoon" : "Games");
}

} // namespace qv
