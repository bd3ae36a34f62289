#pragma once
// Level 2, the car and the stone: the player lifts the stone off the road (it chases the
// pointer while held and drops when let go), then presses the car, which drives right; its
// first "win" or "lose" contact decides the level. A moving hand shows the lift, a still
// hand the car. A press on the car while the stone still blocks the road honks the horn, so
// the press is answered and the player looks back at the stone.
#include "levels/toolkit/chase_body.h"
#include "levels/toolkit/toolkit.h"

namespace qv {

/// The car: drives right at a steady speed once pressed; the first "lose" contact stops it.
class GS2Car : public Component {
public:
    /// Still reacts to contacts; cleared by the first one that decides.
    bool isActive = true;
    bool isMove = false;
    /// The road is not yet clear (the level's step 0): a press honks instead of driving.
    bool isBlocked = false;
    /// Driving velocity, world units per second.
    Vec2 mSpeed{2, 0};
    /// The "beep" bubble shown over the car while it honks.
    Handle<Object> mObjBeep;
    /// Seconds the bubble stays up after a honk, on the game clock.
    float mBeepTime = 0.8f;

    static void describe(TypeBuilder<GS2Car>& t);
    void start() override;

    void btnGames();
    void onContact(const Contact& contact) override;

    void update(float dt) override;

private:
    void honk();

    Body* mRD = nullptr;
    Countdown mBeep;
};

/// The stone: chases the held pointer with the grab offset, floating, and drops from rest;
/// its template quickens the chase so that it keeps up with a brisk finger.
using GS2Move = ChaseBody;

/// The level script: the tutorial steps from the lift of the stone to the press of the car.
class GS2 : public Component {
public:
    Handle<Image> mObjCar;
    Handle<Image> mObjStone;
    Handle<GameHandMove> mGHM;
    /// A still hand placed by the template at the car.
    Handle<Object> mObjHand;

    int mStep = -1;
    /// World positions: the stone when step 0 began, the car when step 1 began.
    Vec2 mPosStone;
    Vec2 mPosCar;

    static void describe(TypeBuilder<GS2>& t);
    void start() override;

    void sendStep0();
    void sendStep1();
    void sendStep2();

    void update(float dt) override;

private:
    void setCarBlocked(bool blocked);
};

} // namespace qv
