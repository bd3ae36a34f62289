#include "screens/loading_scene.h"

#include "core/control_scene.h"
#include "platform/engine/world.h"
#include "screens/rate_scene.h"

namespace qv {

void LoadingScene::update(float) {
    // The progress store and the scene switcher register at their own start-up, so the first
    // frame is the earliest moment they can be used.
    if (inLoad == kRateFrame) RateScene::getRate(world());
    if (inLoad == kMapsFrame)
        if (auto* scene = ControlScene::mControl.get()) {
            scene->sendScene("Maps");
            if (scene->mTextScene == "Maps") leaveWithScene();
        }
    // Later frames do nothing; stop counting before the counter could overflow.
    if (inLoad <= kMapsFrame) ++inLoad;
}

// The long-lived components share the start-up scene's root, which survives the change of
// scene, so the start-up screen below it removes itself along with the scene it belongs to.
void LoadingScene::leaveWithScene() {
    Object* root = &object();
    while (root->parent()) root = root->parent();
    if (root != &object() && root->keepAcrossScenes) world().destroy(object());
}

} // namespace qv
