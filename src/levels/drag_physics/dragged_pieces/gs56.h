#pragma once
// Level 56: the pump. The handle slides up and down along its own column, between its
// start-up y and 120 above it. A stroke counts when the handle has reached the top and then
// comes back to the bottom; each stroke hides the current stage object and shows the next.
// After the last stroke the effect is copied at the ball, the ball is let go, and the win
// follows a second later.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS56Ball : public Component {
public:
    static void describe(TypeBuilder<GS56Ball>& t);
    /// Takes the body and hides the ball until the last stroke.
    void start() override;
    /// Shows the ball and sends it off upward, falling from then on.
    void setActiveObj();

    /// The ball's starting velocity when let go, world units per second.
    static constexpr Vec2 kToss{0, 4};

private:
    Body* mRB = nullptr;
};

class GS56 : public Component, public Drag {
public:
    /// The stage objects, shown one at a time; one stroke each.
    std::vector<Handle<Object>> arrObj;
    /// The ball let go at the end.
    Handle<GS56Ball> mBall;
    /// The effect copied at the ball when the last stroke is done.
    TemplateRef mObjDestroy;
    /// Index of the current stage object; the strokes done so far.
    int inObj = 0;
    /// 1 once the handle has reached the top in this stroke, else 0.
    int inPosS = 0;
    /// The handle's column and its range (board units), all from its start-up position.
    float posX = 0, posYMin = 0, posYMax = 0;

    /// How far above its start-up y the handle can be pulled.
    static constexpr float kTravel = 120;

    static void describe(TypeBuilder<GS56>& t);
    void start() override;
    void onDestroy() override { arrObj.clear(); }
    void mTouchBegan();
    void mTouchEnd();
    void update(float dt) override;
    /// The delayed call after the last stroke; reports the win whatever the status.
    void sendWin();

private:
    /// The handle is back at the bottom after reaching the top.
    void strokeDone();
    void finish();

    Object* mRT = nullptr;
};

} // namespace qv
