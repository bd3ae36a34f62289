#pragma once
// Level 24: a piece of scenery dragged freely aside. Its press plays the button sound; a
// held piece follows the pointer whatever the game status. What lies beneath is the
// template's own (the press that wins).
#include "levels/toolkit/toolkit.h"

namespace qv {

class GS24Move : public Component, public Drag {
public:
    static void describe(TypeBuilder<GS24Move>& t);
    void start() override { isTouch = false; }

    void mTouchBegan();
    void mTouchEnd() { release(); }

    void update(float dt) override;
};

} // namespace qv
