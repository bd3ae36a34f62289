#pragma once
// Level 62, the car that drives round and round: it crosses the road again and again,
// leaving on the right and coming back on the left. A press drops the fall object and asks
// the car to stop; at its next return to the left it brakes to a standstill, which wins.
#include "levels/toolkit/toolkit.h"

namespace qv {

/// The dropped object: falls 240 board units, speeding up, and stays where it lands.
class GS62Fall : public Component {
public:
    bool isFall = false;
    /// Fall speed, board units per second.
    float mSpeed = 0;
    /// The landing height, board units: the start-up y minus kDrop.
    float yMin = 0;

    static constexpr float kDrop = 240;
    static constexpr float kGravity = 600;

    static void describe(TypeBuilder<GS62Fall>& t);
    void start() override;

    void callFall();

    /// Runs whatever the game status, so a fall begun just before the win ends where it should.
    void update(float dt) override;

private:
    Object* mRT = nullptr;
};

class GS62Car : public Component {
public:
    Handle<GS62Fall> mFall;
    bool isStopCar = false;
    /// Board units per second, and braking in board units per second per second.
    float mSpeedCar = 500;
    float mSpeedSub = 0;
    float mTimeUpdateSound = 0;

    /// Past this x the car has left the road on the right and comes back at -kWrapX. The road
    /// clips what lies beyond the board's edges, so the car is out of sight at both.
    static constexpr float kWrapX = 700;
    static constexpr float kBraking = 200;
    static constexpr float kSoundEvery = 18;

    static void describe(TypeBuilder<GS62Car>& t);
    void start() override;

    void btnGames();

    void update(float dt) override;

private:
    Object* mRT = nullptr;
};

} // namespace qv
