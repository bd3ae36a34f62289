#pragma once
// A piece that glides from its rest to a goal and back on a press, and takes the next press
// only once it is at rest again. The piece's class inherits SlideCycle, keeps its tween
// receiver MoveRectTranform, and names its own completion methods:
//
//   void start() override { takeRest(object(), {0, 200}); }
//   void btnActive() { if (!playing() || !isActive) return; buttonSound(); slideOut(*this, 600, &GS10Btn::move2); }
//   void move2() { slideBack(*this, 600, &GS10Btn::moveEnd); }
//   void moveEnd() { isActive = true; }
#include "levels/toolkit/level_tweens.h"

namespace qv {

class SlideCycle {
public:
    /// The piece is at rest and accepts a press.
    bool isActive = true;
    /// The rest position (the anchored position at start-up) and the goal (board units).
    Vec2 mPosB;
    Vec2 mPosE;

protected:
    /// At rest where `piece` stands now; the goal lies `offset` from there.
    void takeRest(const Object& piece, Vec2 offset) {
        isActive = true;
        mPosB = piece.anchoredPosition();
        mPosE = mPosB + offset;
    }
    /// Leaves the rest: no press is taken until the piece is back; `atGoal` runs on arrival.
    template <class C>
    void slideOut(C& piece, float speed, void (C::*atGoal)()) {
        isActive = false;
        moveTween(piece, {mPosB, mPosE, speed}, atGoal);
    }
    /// From the goal back to the rest; `atRest` runs on arrival (and sets isActive).
    template <class C>
    void slideBack(C& piece, float speed, void (C::*atRest)()) {
        moveTween(piece, {mPosE, mPosB, speed}, atRest);
    }
};

} // namespace qv
