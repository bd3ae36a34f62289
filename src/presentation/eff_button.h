#pragma once
// Swells a button while it is pressed: pointer down adds 0.1 to the x and y scale it had at
// start-up, pointer up puts that scale back.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/registry.h"

namespace qv {

class EffButton : public Component {
public:
    /// Added to the x and y scale while pressed (an addition, not a factor).
    static constexpr float kGrowth = 0.1f;

    Handle<Object> mRT;
    Vec2 mScaleNormal{1, 1};
    Vec2 mScaleUp{1 + kGrowth, 1 + kGrowth};

    static void describe(TypeBuilder<EffButton>& t);
    void start() override;

    void btnPointDown();
    void btnPointUp();
};

} // namespace qv
