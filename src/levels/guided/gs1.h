#pragma once
// Level 1, the basket and the ball: the player slides the basket under the ball, then presses
// the blocker away; the ball falls and its first contact decides the level. A tutorial hand
// shows the slide, a still hand the press.
#include "levels/toolkit/toolkit.h"

namespace qv {

/// The ball: its first contact with a "win" or "lose" body decides the level.
class GS1Ball : public Component {
public:
    static void describe(TypeBuilder<GS1Ball>&) {}

    void onContact(const Contact& contact) override;
};

/// The basket: while held, its x jumps to the pointer's x (no grab offset) and its height
/// stays. The pointer is read in the frame of the basket's grandparent, whose horizontal
/// frame its parent shares, so that x is the basket's own anchored x.
class GS1Basket : public Component {
public:
    bool isTouchUpdate = false;

    static void describe(TypeBuilder<GS1Basket>& t);
    void start() override;

    void mPointDown();
    void mPointUp();

    void update(float dt) override;

private:
    Object* mRT = nullptr;
    Object* mRT_Main = nullptr;
};

/// The level script: the tutorial steps that lead from the slide to the press.
class GS1 : public Component {
public:
    /// The blocker's image; its object carries GS1Destroy and goes when pressed.
    Handle<Image> mImgDestroy;
    Handle<Object> mBall;
    Handle<Image> mBasket;
    /// The moving hand, visible in the template; the still hand at the blocker.
    Handle<GameHandMove> mGHM;
    Handle<Object> mGHT;

    int mStep = -1;
    /// World positions: the basket when step 0 began, and its goal under the ball.
    Vec2 mPosBegin;
    Vec2 mPosToBasket;

    static void describe(TypeBuilder<GS1>& t);
    void start() override;

    void sendStep0();
    void sendStep1();

    void update(float dt) override;

private:
    void putBasketAtGoal();
};

} // namespace qv
