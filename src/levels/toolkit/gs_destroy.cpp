/*
 * Destroys the component's own object on a press, after the button sound.
 */
#include "levels/toolkit/gs_destroy.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"

namespace qv {

void GSDestroy::mDestroy() {
    buttonSound();
    world().destroy(object());
}

} // namespace qv
