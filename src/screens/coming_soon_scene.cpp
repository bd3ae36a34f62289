#include "screens/coming_soon_scene.h"

#include "core/control_scene.h"
#include "platform/app/back_key.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"

namespace qv {

void ComingSoonScene::describe(TypeBuilder<ComingSoonScene>& t) {
    t.handler("btnBack", &ComingSoonScene::btnBack);
}

void ComingSoonScene::start() {
    if (auto* keys = world().system<BackKey>()) keys->listen(*this, [this] { btnBack(); return true; });
}

void ComingSoonScene::btnBack() {
    buttonSound();
    requestScene("Maps");
}

} // namespace qv
