#include "presentation/control_touch.h"
#include "platform/engine/long_lived.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/viewport.h"

namespace qv {

void ControlTouch::describe(TypeBuilder<ControlTouch>& t) {
    // mTimeUpdate is not a template field: start-up always sets it to kFirstDelay.
    t.field("mTouchEff", &ControlTouch::mTouchEff);
}

void ControlTouch::start() {
    if (!claimLongLivedSlot(mTouch, *this)) return;
    mTimeUpdate = kFirstDelay;
}

void ControlTouch::update(float) {
    // Real frame time, like the ripples: presses in an open dialog, with the game clock
    // stopped, get their ripple too.
    mTimeUpdate -= world().clock().unscaledDt();
    if (mTimeUpdate >= 0) return;
    const Pointer* pointer = world().system<Pointer>();
    const Viewport* viewport = world().system<Viewport>();
    if (!pointer || !viewport) return;
    if (!pointer->held() && !pointer->releasedThisFrame()) return;
    mTimeUpdate = kSpawnEvery;
    if (!mTouchEff) {
        log::once(log::Level::Warn, "touch-noeffect", "ControlTouch has no touch effect template; nothing is shown");
        return;
    }
    world().instantiateAt(mTouchEff, viewport->screenToWorld(pointer->position()));
}

} // namespace qv
