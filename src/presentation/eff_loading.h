#pragma once
// Spins a loading mark by a fixed angle every frame, so it keeps turning whatever the
// game clock does.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"

namespace qv {

class EffLoading : public Component {
public:
    /// Degrees per frame, counter-clockwise.
    static constexpr float kDegreesPerFrame = 2;

    Handle<Object> mRT;

    static void describe(TypeBuilder<EffLoading>& t);
    void start() override;
    void update(float dt) override;
};

} // namespace qv
