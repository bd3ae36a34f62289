#include "screens/coming_soon_scene.h"

#include "core/control_scene.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/screen_common.h"

namespace qv {

void ComingSoonScene::describe(TypeBuilder<ComingSoonScene>& t) {
    t.handler("btnBack", &ComingSoonScene::btnBack);
}

void ComingSoonScene::start() {
    onBackKey(*this, [this] {
        btnBack();
        return true;
    });
}

void ComingSoonScene::btnBack() {
    buttonSound();
    requestScene("Maps");
}

} // namespace qv
