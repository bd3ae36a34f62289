/*
 * Switches a button between two scales worked out once at start-up. Pointer events set one of
 * these fixed values rather than adding to the current scale, so repeated presses cannot pile up.
 */
#include "presentation/eff_button.h"
#include "platform/engine/object.h"

namespace qv {

void EffButton::describe(TypeBuilder<EffButton>& t) {
    t.handler("btnPointDown", &EffButton::btnPointDown).handler("btnPointUp", &EffButton::btnPointUp);
}

void EffButton::start() {
    mRT = &object();
    mScaleNormal = object().localScale();
    mScaleUp = mScaleNormal + Vec2{kGrowth, kGrowth};
}

void EffButton::btnPointDown() {
    if (Object* rt = mRT.get()) rt->setLocalScale(mScaleUp);
}

void EffButton::btnPointUp() {
    if (Object* rt = mRT.get()) rt->setLocalScale(mScaleNormal);
}

} // namespace qv
