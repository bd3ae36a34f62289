#pragma once
// Level 9: the curtain. A press slides the piece 140 to the left, once, and the end of the
// slide wins; a press bound to btnWin wins at once. Either way the win is reported once.
#include "levels/toolkit/toolkit.h"

namespace qv {

class GS9 : public Component {
public:
    /// The piece's anchored position at start-up, and the goal 140 to its left (board units).
    Vec2 mPosB;
    Vec2 mPosE;
    /// The piece has not been pressed yet.
    bool isActive = true;

    static constexpr float kSlide = 140;
    static constexpr float kSpeed = 400;  // board units per second

    static void describe(TypeBuilder<GS9>& t);
    void start() override;

    void btnActive();
    void btnWin();

    /// Tween receivers.
    void MoveRectTranform(Vec2 p);
    void endMove();

private:
    Object* mRT = nullptr;
};

} // namespace qv
