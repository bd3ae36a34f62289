#pragma once
// Level 12, the endless road: two road pieces scroll left without a seam, every press on the
// board moves the rider on to the next lane (round to the first after the last), and the
// obstacles of the list are released one every 3 seconds towards the rider. A "lose" one
// loses, the "win" one (the last, released in the middle) wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

/// An obstacle: waits where the template put it until released, then runs left at its
/// speed and stops once it is far past the left edge.
class GS12Obj : public Component {
public:
    /// Horizontal velocity, world units per second; 0 until released.
    float mSpeed = 0;
    /// x (board units) past which a released obstacle stands still.
    static constexpr float kStopX = -1280;

    static void describe(TypeBuilder<GS12Obj>& t);
    void start() override;

    /// The release: anchored y becomes `dy` (x unchanged) and the speed `mSpeedX`.
    void setActive(float dy, float mSpeedX);

    void update(float dt) override;

private:
    Object* mRT = nullptr;
    Body* mRB = nullptr;
};

class GS12 : public Component {
public:
    /// The two road pieces, 1280 board units wide each.
    std::vector<Handle<Object>> arrRTWay;
    /// Index of the leading road piece and of the piece placed after it.
    int inW = 0, inWF = 1;
    /// Road speed, board units per second.
    float mSpeedX = 500;
    /// The rider's lane positions (at least 3: obstacles come on the first three).
    std::vector<Vec2> arrPosCar;
    int inCP = 0;
    /// The obstacles, in order of release; the last one is released in the middle.
    std::vector<Handle<GS12Obj>> arrObj;
    int inObj = 0;
    /// Seconds to the next release, and to the next engine sound.
    float mTimeUpdate = 3;
    float mTimeUpdateCarSound = 1;

    static constexpr float kRoadPiece = 1280;
    static constexpr float kReleaseEvery = 3;
    static constexpr float kCarSoundEvery = 18;

    static void describe(TypeBuilder<GS12>& t);
    void start() override;
    void onDestroy() override;

    void onContact(const Contact& contact) override;

    void update(float dt) override;
    /// Moves the road one frame.
    void updateWay(float dt);

    /// All obstacles of the list have been released.
    bool released() const { return inObj >= static_cast<int>(arrObj.size()); }

private:
    void changeLane();
    void releaseNext();

    Object* mRT = nullptr;
    /// The template lacks the lanes the obstacles need: nothing is released.
    bool mBroken = false;
};

} // namespace qv
