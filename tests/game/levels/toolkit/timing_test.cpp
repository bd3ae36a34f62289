// Position tweens, colour fades and delayed calls of level pieces, on the game clock.
#include "toolkit_fixture.h"

namespace qv {
namespace {

using test::ProbeDelay;
using test::ProbeTween;
using Timing = test::ToolkitBoard;

TEST_F(Timing, APositionTweenArrivesExactlyAtItsSpeedAndCompletesOnce) {
    Object* panel = place("panel");
    auto* tween = panel->getComponent<ProbeTween>();
    tween->moveTo({0, 400}, 800);  // 400 units at 800 a second: half a second
    f.seconds(0.4f);
    EXPECT_LT(panel->anchoredPosition().y, 400);
    EXPECT_EQ(tween->inDone, 0);
    // 0.6 s have now passed for a 0.5 s glide. At 800 a second the extra 0.1 s would be 80 units
    // too far if the end were not held to the target.
    f.seconds(0.2f);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, 400}));
    EXPECT_EQ(tween->inDone, 1);
    f.seconds(0.5f);
    EXPECT_EQ(tween->inDone, 1);
}

TEST_F(Timing, StoppingLeavesThePieceWhereItIsWithoutCompletion) {
    Object* panel = place("panel");
    auto* tween = panel->getComponent<ProbeTween>();
    // 400 units at 400 a second take one second, so the stop half a second in catches the piece on
    // its way.
    tween->moveTo({0, 400}, 400);
    f.seconds(0.5f);
    stopTweens(*tween);
    Vec2 stoppedAt = panel->anchoredPosition();
    EXPECT_GT(stoppedAt.y, 0);
    EXPECT_LT(stoppedAt.y, 400);
    // Three times what the rest of the glide needed, so a tween that was still alive would show in
    // the position or the count.
    f.seconds(1.5f);
    EXPECT_EQ(panel->anchoredPosition(), stoppedAt);
    EXPECT_EQ(tween->inDone, 0);
}

TEST_F(Timing, ANewTweenStopsTheOneRunningOnThePiece) {
    Object* panel = place("panel");
    auto* tween = panel->getComponent<ProbeTween>();
    tween->moveTo({0, 400}, 400);
    f.seconds(0.5f);
    // moveTo starts from the present position, about {0, 200}: some 360 units at 600 a second, or
    // 0.6 s. The two seconds below also cover the half second the first tween had left.
    tween->moveTo({-300, 0}, 600);
    f.seconds(2);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{-300, 0})) << "the first tween no longer pulls it";
    EXPECT_EQ(tween->inDone, 1) << "only the second completes";
}

TEST_F(Timing, AColourFadeEndsExactlyOnItsTarget) {
    Object* panel = place("panel");
    auto* tween = panel->getComponent<ProbeTween>();
    Image* image = panel->getComponent<Image>();
    const Color clear{1, 1, 1, 0};
    tween->fadeTo(clear, 3);
    f.seconds(1.5f);
    EXPECT_GT(image->color.a, 0);
    EXPECT_LT(image->color.a, 1);
    // 3.1 s in all, just past the three-second fade, and the whole colour must match, not only its
    // alpha.
    f.seconds(1.6f);
    EXPECT_EQ(image->color, clear);
}

TEST_F(Timing, TweensStandStillWhileTheClockIsStopped) {
    Object* panel = place("panel");
    auto* tween = panel->getComponent<ProbeTween>();
    tween->moveTo({0, 400}, 400);
    f.seconds(0.25f);
    Vec2 at = panel->anchoredPosition();
    f.world().setTimeScale(0);
    // Far longer than the 0.75 s the glide still needs, so any movement with the clock stopped
    // would show.
    f.seconds(3);
    EXPECT_EQ(panel->anchoredPosition(), at);
    f.world().setTimeScale(1);
    f.seconds(1);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, 400})) << "it resumes where it was";
    EXPECT_EQ(tween->inDone, 1);
}

TEST_F(Timing, ADelayedCallWaitsForGameTimeAndDiesWithItsLevel) {
    // The counter is static and outlives pieces and tests, so it must be cleared before each
    // count.
    ProbeDelay::inCalls = 0;
    Object* later = place("delay");  // callLater in 0.5 s
    f.seconds(0.25f);
    f.world().setTimeScale(0);
    f.seconds(2);
    EXPECT_EQ(ProbeDelay::inCalls, 0) << "frozen with the clock";
    f.world().setTimeScale(1);
    // Brings the game time to 0.4 s, short of the 0.5 s delay; the next 0.2 s carry it past. The
    // two stopped seconds count for nothing.
    f.seconds(0.15f);
    EXPECT_EQ(ProbeDelay::inCalls, 0) << "the rest of the delay still runs";
    f.seconds(0.2f);
    EXPECT_EQ(ProbeDelay::inCalls, 1);

    ProbeDelay::inCalls = 0;
    f.world().destroy(*later);
    later = place("delay");
    f.seconds(0.4f);
    // Destroyed with about 0.1 s of its delay left, so the second that follows would show a call
    // that survived.
    f.world().destroy(*later);
    f.seconds(1);
    EXPECT_EQ(ProbeDelay::inCalls, 0) << "a destroyed level's pending call never runs";
}

} // namespace
} // namespace qv
