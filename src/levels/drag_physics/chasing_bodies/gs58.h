#pragma once
// Level 58, the pin and the balloons: the pin hovers above the held finger and is thrown
// when let go; every "lose"-tagged body it touches bursts into scraps, and the fourth wins.
// The pump blows up the fourth balloon, which is not in the air until it is pressed.
#include "levels/toolkit/toolkit.h"

namespace qv {

/// A burstable body: it bursts where it is, leaving a copy of its scraps.
class GS58Explo : public Component {
public:
    /// The scraps copied where the body bursts.
    TemplateRef mDes;

    static void describe(TypeBuilder<GS58Explo>& t);
    /// Level sound 0, the scraps copied at the body's world position, and the body gone.
    void callDestroy();
};

/// A scrap: falls away and removes itself once well below the board.
class GS58Des : public Component {
public:
    /// Below this anchored y the scrap is gone.
    static constexpr float kGoneBelow = -1200;

    static void describe(TypeBuilder<GS58Des>&) {}
    void start() override;
    void update(float dt) override;

private:
    Object* mRT = nullptr;
};

/// The pin: hovers 160 above the finger while held, thrown on release.
class GS58Kim : public Component {
public:
    bool isUpdateTouch = false;
    float mSpeed = kChaseSpeed;
    /// "lose"-tagged bodies touched so far.
    int inLose = 0;

    static constexpr int kLoseToWin = 4;
    /// Where the pin floats, relative to the finger (board units).
    static constexpr Vec2 kLift{0, 160};

    static void describe(TypeBuilder<GS58Kim>& t);
    void start() override;

    /// Press on the pin, with the status gate: chasing on and floating.
    void callTouchBegan();

    /// Chases the finger; the frame the pointer is let go ends it and keeps the speed.
    void update(float dt) override;
    /// Whatever the status: each "lose"-tagged body counts, from the fourth on the win is
    /// reported, and the body bursts.
    void onContact(const Contact& contact) override;

private:
    Object* mRT = nullptr;
    Body* mRD2D = nullptr;
};

/// The pump: its press lets the waiting body into the world.
class GS58 : public Component {
public:
    /// Not simulated until the press.
    Handle<Body> mRB2D;
    /// Removed at the press.
    Handle<Object> mHidden;
    /// Shown at the press.
    Handle<Object> mActive;

    static void describe(TypeBuilder<GS58>& t);

    /// With the status gate: the button sound, then (the first time) mHidden gone, mRB2D
    /// simulated and mActive shown.
    void btnGames();
    /// The pump's own pointer events; nothing happens on them.
    void onTouchBegan() {}
    void onTouchEnd() {}
};

} // namespace qv
