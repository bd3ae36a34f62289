#pragma once
// Level 19: a piece that can be lifted but not pushed down. While held its body is static
// and it follows the pointer at its grab offset, never lower than the floor `yMin`; let go,
// its body is dynamic again and it falls under physics from where it was left.
#include "levels/toolkit/toolkit.h"

namespace qv {

class GS19Move : public Component, public Drag {
public:
    /// The lowest anchored y the held piece may take (board units): its start-up y, then
    /// its y at each press made while it was at rest.
    float yMin = 0;

    /// Below this speed (world units per second) the piece counts as at rest. A body lying on
    /// its floor jitters a little until Box2D lets it sleep, so exactly 0 comes too late.
    static constexpr float kRestSpeed = 0.05f;

    static void describe(TypeBuilder<GS19Move>& t);
    void start() override;

    void mTouchBegan();
    void mTouchEnd();

    void update(float dt) override;

private:
    Object* mRT = nullptr;
    Body* mRB = nullptr;
};

} // namespace qv
