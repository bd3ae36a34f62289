#pragma once
// Level 11, the crate in front of the door: while the crate is held down it is pushed right;
// let go, it slides on under physics alone and friction stops it. The door handle it hid
// is the winning control.
#include "levels/toolkit/toolkit.h"

namespace qv {

class GS11 : public Component {
public:
    /// The push control is held.
    bool isTouch = false;
    /// The push, world units per second, set every frame while held.
    static constexpr Vec2 kPush{3, 0};

    static void describe(TypeBuilder<GS11>& t);
    void start() override;

    void btnDown();
    void btnUp();
    void btnWin();

    void update(float dt) override;

private:
    Body* mRB2D = nullptr;
};

} // namespace qv
