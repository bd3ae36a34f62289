#pragma once
// Level 36, the flies over the bin: flies wander about a box of their own, a broom can be
// dragged by the chase rule to bat them about, and shutting the bin's lid sends every fly
// away; the win follows four seconds after the lid is shut, whatever the flies are doing.
#include "levels/toolkit/chase_body.h"
#include "levels/toolkit/toolkit.h"
#include <climits>
#include <vector>

namespace qv {

/// The broom: dragged by the chase variant, dropped from rest when let go.
using GS36Choi = ChaseBody;

/// One fly: wanders toward targets drawn in its box, a new one every 2 seconds or on
/// arrival; once sent away it heads straight up out of the picture. Runs whatever the status.
class GS36Ruoi : public Component {
public:
    /// The box of targets, in the fly's anchored units: x from mXMin to mXMax - 1, y likewise.
    int mXMin = 0, mXMax = 0, mYMin = 0, mYMax = 0;
    /// The current target; (0, 0) until the first one is drawn.
    Vec2 mPosTo;
    bool isWin = false;
    float mSpeed = 1;
    float mTimeUpdate = 2;

    /// Wandering speed and leaving speed, world units per second.
    static constexpr float kWanderSpeed = 1;
    static constexpr float kLeaveSpeed = 3;
    /// Seconds between targets, and how near counts as arrived (anchored units).
    static constexpr float kRetarget = 2;
    static constexpr float kArrived = 10;
    /// A new target lies farther than this from the fly.
    static constexpr float kMinHop = 100;
    /// Where a leaving fly heads: this high, far above the picture.
    static constexpr float kExitY = 1920;

    static void describe(TypeBuilder<GS36Ruoi>& t);
    void start() override;

    /// Sends the fly away (once; ignored when already leaving).
    void sendWin();
    /// Draws the next target, more than kMinHop from the fly when the box allows; otherwise
    /// the farthest of a bounded number of draws, and the log says the box is too small.
    void reloadVectorTo();

    void update(float dt) override;

private:
    Object* mRT = nullptr;
    Body* mRB = nullptr;
};

/// The bin's lid: its press shuts it (turns it 30 degrees), and a second later the flies go.
class GS36Click : public Component {
public:
    bool isActive = true;
    std::vector<Handle<GS36Ruoi>> arrRuoi;

    /// The lid turns this far (degrees, counter-clockwise) when shut.
    static constexpr float kTurn = -30;

    static void describe(TypeBuilder<GS36Click>& t);
    void start() override;
    void onDestroy() override { arrRuoi.clear(); }

    /// The press, with the status gate, once only.
    void btnGames();
    /// A second after the press: every fly leaves, and the win is three seconds away.
    void ruoiFly();
    /// Reports the win, whatever the status.
    void callWin();

private:
    Object* mRT = nullptr;
};

} // namespace qv
