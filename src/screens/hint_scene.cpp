#include "screens/hint_scene.h"
#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/screen_common.h"

namespace qv {

void HintScene::describe(TypeBuilder<HintScene>& t) {
    t.field("mNoHint", &HintScene::mNoHint).handler("btnBack", &HintScene::btnBack);
}

std::string HintScene::hintPicture(int level) { return "h/GH" + std::to_string(level); }

bool HintScene::hasHint(World& world, int level, std::string* why) {
    std::string error;
    auto picture = world.templates().load(hintPicture(level), &error);
    bool ok = picture && world.templates().validate(*picture, &error);
    if (why) *why = error;
    return ok;
}

void HintScene::start() {
    mRT = &object();
    // The phone's back key leaves the hint the same way as the back button.
    onBackKey(*this, [this] {
        btnBack();
        return true;
    });
    if (Object* none = mNoHint.get()) none->setActive(false);
    ControlData* data = ControlData::mData.get();
    int level = data ? data->mLv : 1;
    std::string path = hintPicture(level);
    std::string error;
    auto picture = world().templates().load(path, &error);
    if (picture && world().templates().instantiate(*picture, mRT.get(), &error)) return;
    // The hint button checks the picture before it sells the hint; this is the last resort
    // for a picture that broke in between, so the screen says so instead of staying empty.
    log::warn("no hint picture for level " + std::to_string(level) + ": " + error);
    world().trace().emit("hint_missing", {{"level", level}, {"template", path}, {"error", error}});
    if (Object* none = mNoHint.get()) none->setActive(true);
}

void HintScene::btnBack() {
    buttonSound();
    requestScene("Games");
}

} // namespace qv
