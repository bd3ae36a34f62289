#pragma once
// Level 59, the fire helicopter: the helicopter hovers above the held finger; its first touch
// of the "win" body (the lake) starts the count and three more each stop it and end the hold.
// Then it flies along its path on its own with the full bucket under it, and arriving at the
// last point wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS59Move : public Component {
public:
    /// The ball shown under the body once it travels.
    Handle<Object> mRT_Ball;
    /// The fire the arrival puts out: it goes, and the effect is left where it burned.
    Handle<Object> mRT_Fire;
    TemplateRef mObjEffect;
    /// The path, in the body's anchored units, in order.
    std::vector<Vec2> arrPos;
    int inPos = 0;
    bool isUpdateTouch = false;
    float mSpeed = kChaseSpeed;
    int numWinCol = 0;
    /// 0 free, 2 touched and counting, 1 travelling, 3 arrived.
    int inStatus = 0;

    static constexpr int STATUS_FREE = 0;
    static constexpr int STATUS_TRAVEL = 1;
    static constexpr int STATUS_COUNT = 2;
    static constexpr int STATUS_ARRIVED = 3;
    /// Counted touches that send it on its way.
    static constexpr int kTouchesToGo = 3;
    /// Where the body floats, relative to the finger (board units).
    static constexpr Vec2 kLift{0, 160};
    /// Where the ball hangs, relative to the body (board units).
    static constexpr Vec2 kBallOffset{0, -318};
    /// Travel speed is this much below mSpeed; a path point is steered for beyond kSteer and
    /// reached within kReached (board units).
    static constexpr float kTravelSlower = 3;
    static constexpr float kSteer = 20;
    static constexpr float kReached = 10;

    static void describe(TypeBuilder<GS59Move>& t);
    void start() override;
    void onDestroy() override { arrPos.clear(); }

    /// Press on the body, with the status gate, in states 0 and 2 only.
    void callTouchBegan();
    /// Starts the travel; refused (the start-up check has said why) when there is no path.
    void sendStatus1();
    /// Shows the ball (0.3 s after the travel starts).
    void runBallDisplay();
    /// Places the ball under the body.
    void updatePosBall();

    void update(float dt) override;
    /// "win"-tagged contacts only, whatever the status: the first starts the count, and the
    /// counted ones stop the body, end the hold and send it on from the third.
    void onContact(const Contact& contact) override;

private:
    void stopFloating();
    void putOutFire();

    Object* mRT = nullptr;
    Body* mRD2D = nullptr;
    bool mHasPath = false;
};

} // namespace qv
