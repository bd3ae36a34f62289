#pragma once
// The touch effect of every scene: a long-lived component that drops a copy of the touch
// effect template under the finger when it presses, every 0.3 s (real frame time) while it
// holds, and when it lets go after the throttle has run out. The copies remove themselves.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"

namespace qv {

class ControlTouch : public Component {
public:
    static inline Handle<ControlTouch> mTouch;

    /// Seconds of real frame time between two effects while the finger is held.
    static constexpr float kSpawnEvery = 0.3f;
    /// The throttle at start-up: no effect shows in the program's first half second.
    static constexpr float kFirstDelay = 0.5f;

    /// The template copied at each spawn.
    TemplateRef mTouchEff;
    /// Throttle timer in seconds of real frame time; an effect may spawn once it is below zero.
    float mTimeUpdate = kFirstDelay;

    static void describe(TypeBuilder<ControlTouch>& t);
    void start() override;
    void update(float dt) override;
};

} // namespace qv
