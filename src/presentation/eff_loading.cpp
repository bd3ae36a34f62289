#include "presentation/eff_loading.h"
#include "platform/engine/object.h"
#include <cmath>

namespace qv {

void EffLoading::describe(TypeBuilder<EffLoading>&) {}

void EffLoading::start() { mRT = &object(); }

void EffLoading::update(float) {
    // Kept within a turn so the angle never loses precision on a long wait.
    if (Object* rt = mRT.get()) rt->setRotation(std::fmod(rt->rotation() + kDegreesPerFrame, 360.0f));
}

} // namespace qv
