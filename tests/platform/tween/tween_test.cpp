/*
 * Drives a TweenSystem through World::step and checks what tweens report, when they end and what
 * ends them early. Each test fills in a TweenDef, starts it for an object and a component, steps a
 * counted number of frames and then looks at the recorded values and log. Callbacks run during
 * those steps, not inside start, so nothing is recorded until a frame has passed. The later tests
 * cover time scale, callbacks that change the set of tweens during a pass, the
 * moveAnchoredPosition helpers, bad durations and a system destroyed before its world.
 */
#include "platform/engine/world.h"
#include "platform/tween/tween_system.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <tweeny/easing.h>
#include <string>
#include <vector>

using namespace qv;

namespace {

// The frame counts in the tests come from this step: half a second is 30 frames, a quarter is 15.
constexpr float kFrame = 1 / 60.f;

// Has no behaviour of its own; it is the component a tween is tied to, so that destroying it can
// end the tween.
struct Listener : Component {};

/// A world with a tween system and one object whose tweens record what they report.
struct TweenWorld {
    // Member order matters: the tween system and the owner are built from the world, so it must
    // come first, and it is then destroyed last.
    World world;
    TweenSystem tweens{world};
    Object& owner = world.createObject("Owner");
    Listener& listener = owner.addComponent<Listener>();
    std::vector<Vec2> values;
    std::vector<std::string> log;

    // Sets neither time nor speed, so a test that adds neither gets a tween that ends on its first
    // running step. The callbacks capture this, so the fixture must stay in place while its tweens
    // run.
    TweenDef<Vec2> def(Vec2 from, Vec2 to) {
        TweenDef<Vec2> d;
        d.from = from;
        d.to = to;
        d.onUpdate = [this](Vec2 v) { values.push_back(v); };
        d.onComplete = [this] { log.push_back("complete"); };
        return d;
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    bool completed() const { return std::find(log.begin(), log.end(), "complete") != log.end(); }
};

} // namespace

TEST(Tween, SpeedGivesTheDurationAndTheLastValueIsExactlyTheTarget) {
    TweenWorld w;
    // 500 units at 500 units/s: one second, sixty frames.
    auto d = w.def({0, 0}, {300, 400});
    d.speed = 500;
    d.ease = Ease::Linear;
    // Replaces the callback from def, so it has to write the log entry itself.
    d.onComplete = [&w] {
        w.log.push_back("complete");
        EXPECT_FALSE(w.tweens.running(w.owner));  // it has ended by the time it reports
    };
    TweenId id = w.tweens.start(w.owner, w.listener, d);
    ASSERT_NE(id, 0u);
    w.frames(59);
    EXPECT_FALSE(w.completed());
    EXPECT_TRUE(w.tweens.running(id));
    ASSERT_EQ(w.values.size(), 59u);
    // Index 29 holds the report of the thirtieth step, at 0.5 s: half of 300 is 150 and half of
    // 400 is 200.
    EXPECT_NEAR(w.values[29].x, 150, 0.01);  // half way at half time, linear
    EXPECT_NEAR(w.values[29].y, 200, 0.01);
    w.frames(1);
    EXPECT_EQ(w.log, std::vector<std::string>{"complete"});
    // Compared exactly: the last report must be the target itself, not an interpolated value close
    // to it.
    EXPECT_EQ(w.values.back(), Vec2(300, 400));
    EXPECT_FALSE(w.tweens.running(w.owner));
    w.frames(10);
    EXPECT_EQ(w.values.size(), 60u);  // nothing after completion
    EXPECT_EQ(w.log.size(), 1u);
}

TEST(Tween, ColourSpeedUsesTheDistanceOverAllFourChannels) {
    TweenWorld w;
    std::vector<Color> seen;
    TweenDef<Color> d;
    d.from = {0, 0, 0, 0};
    // The distance is sqrt(1 + 1 + 1 + 1) = 2. If alpha were left out it would be about 1.73, the
    // tween would end after 26 frames, and the check at frame 29 would fail.
    d.to = {1, 1, 1, 1};  // distance 2
    d.speed = 4;          // so half a second
    d.onUpdate = [&seen](Color c) { seen.push_back(c); };
    d.onComplete = [&w] { w.log.push_back("complete"); };
    w.tweens.start(w.owner, w.listener, d);
    w.frames(29);
    EXPECT_FALSE(w.completed());
    w.frames(1);
    EXPECT_TRUE(w.completed());
    EXPECT_EQ(seen.back(), (Color{1, 1, 1, 1}));
}

TEST(Tween, TimeBasedWithDelayWaitsThenRuns) {
    TweenWorld w;
    auto d = w.def({0, 0}, {100, 0});
    d.time = 0.5f;
    d.delay = 0.25f;
    w.tweens.start(w.owner, w.listener, d);
    // 14 frames are about 0.233 s, just short of the 0.25 s delay.
    w.frames(14);  // within the delay: nothing reported, but the tween counts as running
    EXPECT_TRUE(w.values.empty());
    EXPECT_TRUE(w.tweens.running(w.owner));
    w.frames(1);  // the delay is over: the tween begins where it starts
    ASSERT_EQ(w.values.size(), 1u);
    EXPECT_NEAR(w.values[0].x, 0, 0.01);
    w.frames(29);
    EXPECT_FALSE(w.completed());
    // This is frame 45: 15 for the delay and 30 for the tween.
    w.frames(1);  // 0.25 + 0.5 s
    EXPECT_TRUE(w.completed());
    EXPECT_EQ(w.values.back(), Vec2(100, 0));
}

TEST(Tween, ZeroDistanceOrTimeCompletesOnTheFirstStep) {
    struct Case { Vec2 to; float speed, time; };
    // The first case has a speed but nowhere to go; the second has a distance but neither speed
    // nor time.
    for (Case c : {Case{{5, 5}, 100, 0}, Case{{10, 0}, 0, 0}}) {  // no distance; no time
        TweenWorld w;
        auto d = w.def({5, 5}, c.to);
        d.speed = c.speed;
        d.time = c.time;
        w.tweens.start(w.owner, w.listener, d);
        EXPECT_TRUE(w.values.empty());  // nothing before the first step
        w.frames(1);
        EXPECT_EQ(w.values, std::vector<Vec2>{c.to});
        EXPECT_EQ(w.log, std::vector<std::string>{"complete"});
    }
}

TEST(Tween, StopAllEndsWhereTheyAreWithoutCompletion) {
    TweenWorld w;
    Object& other = w.world.createObject("Other");
    auto d = w.def({0, 0}, {100, 0});
    d.time = 1;
    w.tweens.start(w.owner, w.listener, d);
    w.tweens.start(w.owner, w.listener, d);
    // The copy gets its own callbacks, so that values holds only what the owner's tweens report
    // and the log tells the two objects apart. It also runs a tween with no update callback.
    auto kept = d;
    kept.onUpdate = {};
    kept.onComplete = [&w] { w.log.push_back("other complete"); };
    w.tweens.start(other, w.listener, kept);
    w.frames(30);
    size_t reported = w.values.size();
    Vec2 last = w.values.back();
    w.tweens.stopAll(w.owner);
    EXPECT_FALSE(w.tweens.running(w.owner));
    EXPECT_TRUE(w.tweens.running(other));
    // With the 30 frames before, this passes the one second all three tweens were given, so a
    // stopped tween that was still alive would have completed by now.
    w.frames(60);
    EXPECT_EQ(w.values.size(), reported);
    EXPECT_EQ(w.values.back(), last);
    EXPECT_EQ(w.log, std::vector<std::string>{"other complete"});
}

TEST(Tween, EndsSilentlyWhenItsObjectOrComponentIsDestroyed) {
    // Either loss must end the tween: that of the object it runs for, or that of the component it
    // was started with.
    for (bool destroyObject : {true, false}) {
        TweenWorld w;
        auto d = w.def({0, 0}, {100, 0});
        d.time = 1;
        TweenId id = w.tweens.start(w.owner, w.listener, d);
        w.frames(20);
        if (destroyObject) w.world.destroy(w.owner);
        else w.world.destroy(w.listener);
        size_t reported = w.values.size();
        // Already false right after destroy, with no step in between.
        EXPECT_FALSE(w.tweens.running(id));
        w.frames(60);
        EXPECT_EQ(w.values.size(), reported);
        EXPECT_TRUE(w.log.empty());
        // The ended tween must also leave the system's list, not just fall silent.
        EXPECT_EQ(w.tweens.count(), 0u);
    }
}

TEST(Tween, ObjectDestroyedByItsOwnLastUpdateGetsNoCompletion) {
    TweenWorld w;
    auto d = w.def({0, 0}, {10, 0});
    d.time = 0.1f;
    d.onUpdate = [&w](Vec2 v) {
        // The exact target arrives only with the last update, so the object dies between that
        // update and the completion that would follow. The completion callback from def is still
        // set and would show up in the log.
        if (v == Vec2(10, 0)) w.world.destroy(w.owner);
    };
    w.tweens.start(w.owner, w.listener, d);
    w.frames(10);
    EXPECT_TRUE(w.log.empty());
}

TEST(Tween, StartOnADestroyedObjectStartsNothing) {
    TweenWorld w;
    w.world.destroy(w.owner);
    auto d = w.def({0, 0}, {1, 0});
    // An id of 0 means that no tween was started.
    EXPECT_EQ(w.tweens.start(w.owner, w.listener, d), 0u);
}

TEST(Tween, TimeScaleZeroFreezesAndResumesWhereItWas) {
    TweenWorld w;
    auto d = w.def({0, 0}, {100, 0});
    d.time = 1;
    d.delay = 0.5f;
    w.tweens.start(w.owner, w.listener, d);
    w.frames(15);  // half the delay
    w.world.setTimeScale(0);
    w.frames(120);
    EXPECT_TRUE(w.values.empty());  // the delay is game time too
    w.world.setTimeScale(1);
    // 45 frames are 0.75 s: 0.25 s of delay left, then 0.5 s of the one-second tween.
    w.frames(45);  // the rest of the delay and half the tween
    float half = w.values.back().x;
    w.world.setTimeScale(0);
    w.frames(120);
    EXPECT_EQ(w.values.back().x, half);
    EXPECT_FALSE(w.completed());
    // At double speed a frame is worth 1/30 s, and 0.5 s divided by that is 15.
    w.world.setTimeScale(2);  // double speed: the remaining half second takes 15 frames
    w.frames(14);
    EXPECT_FALSE(w.completed());
    w.frames(1);
    EXPECT_TRUE(w.completed());
}

TEST(Tween, ZeroLengthTweenWaitsWhileTheClockIsStopped) {
    TweenWorld w;
    // A step that brings no game time must not finish even a tween with no duration, or a paused
    // game would still see completions.
    w.world.setTimeScale(0);
    auto d = w.def({0, 0}, {1, 1});
    w.tweens.start(w.owner, w.listener, d);
    w.frames(5);
    EXPECT_FALSE(w.completed());
    w.world.setTimeScale(1);
    w.frames(1);
    EXPECT_TRUE(w.completed());
}

TEST(Tween, EaseShapesTheValueAsTweenyComputesIt) {
    // At half time a linear tween is half way; an ease-out is further, exactly where
    // tweeny's curve puts it, and the default ease is that one.
    struct Case { Ease ease; float expected; };
    const float from = 20, to = 220;
    for (Case c : {Case{Ease::Linear, 120}, Case{Ease::QuadOut, tweeny::easing::quadraticOut.run(0.5f, from, to)},
                   Case{Ease::BounceOut, tweeny::easing::bounceOut.run(0.5f, from, to)},
                   Case{Ease::ExpoIn, tweeny::easing::exponentialIn.run(0.5f, from, to)}}) {
        TweenWorld w;
        auto d = w.def({from, 0}, {to, 0});
        d.time = 1;
        d.ease = c.ease;
        w.tweens.start(w.owner, w.listener, d);
        // Two steps of 0.25 s put the second report at exactly half of the one-second duration.
        w.frames(2, 0.25f);
        ASSERT_EQ(w.values.size(), 2u);
        EXPECT_NEAR(w.values[1].x, c.expected, 0.01) << easeName(c.ease);
    }
    // Makes sure the QuadOut case can tell the curves apart: it gives 170 at half time, where
    // linear gives 120.
    EXPECT_NE(tweeny::easing::quadraticOut.run(0.5f, from, to), 120.0f);
    TweenDef<Vec2> plain;
    EXPECT_EQ(plain.ease, kDefaultEase);
    EXPECT_EQ(kDefaultEase, Ease::QuadOut);
}

TEST(Tween, CallbacksMayStartAndStopTweensOfTheSameObject) {
    TweenWorld w;
    std::vector<std::string>& log = w.log;
    // The first leg's completion starts the next leg and many others (so the list grows
    // while it is being walked); one of those stops all of them from its own update.
    auto second = w.def({100, 0}, {100, 100});
    second.time = 0.5f;
    second.onComplete = [&log] { log.push_back("second"); };
    auto first = w.def({0, 0}, {100, 0});
    first.time = 0.5f;
    // Captures second by value, so the callback holds its own copy of the next leg.
    first.onComplete = [&w, &log, second] {
        log.push_back("first");
        w.tweens.start(w.owner, w.listener, second);
        for (int i = 0; i < 50; ++i) {
            TweenDef<Color> filler;
            filler.time = 2;
            filler.onComplete = [&log] { log.push_back("filler"); };
            w.tweens.start(w.owner, w.listener, filler);
        }
    };
    w.tweens.start(w.owner, w.listener, first);
    w.frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // The first leg has gone; the second and 50 fillers remain.
    EXPECT_EQ(w.tweens.count(), 51u);
    w.frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(w.values.back(), Vec2(100, 100));

    // Stopping everything from inside an update, mid-pass.
    TweenDef<Vec2> stopper;
    stopper.time = 1;
    stopper.onUpdate = [&w](Vec2) { w.tweens.stopAll(w.owner); };
    w.tweens.start(w.owner, w.listener, stopper);
    // The first update of stopper stops everything, itself included. The fillers were then about
    // 0.5 s into their 2 s, so 200 frames would be enough for any survivor to log "filler".
    w.frames(200);
    EXPECT_EQ(w.tweens.count(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(Tween, MoveAnchoredPositionBySpeedAndOverTime) {
    TweenWorld w;
    w.owner.setAnchoredPosition({0, 100});
    bool arrived = false;
    // 300 units at 600 a second take 0.5 s, or 30 frames.
    moveAnchoredPosition(w.owner, w.listener, {0, 400}, 600, [&arrived] { arrived = true; });
    w.frames(15);
    // Linear would be at 250 here; QuadOut has covered three quarters of the way, about 325.
    EXPECT_GT(w.owner.anchoredPosition().y, 250);  // the default ease is ahead of linear
    EXPECT_FALSE(arrived);
    w.frames(15);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(w.owner.anchoredPosition(), Vec2(0, 400));

    moveAnchoredPositionOver(w.owner, w.listener, {0, 0}, 0.25f, {}, Ease::Linear);
    w.frames(15);
    EXPECT_EQ(w.owner.anchoredPosition(), Vec2(0, 0));

    World bare;  // no tween system: refused with a log line
    Object& o = bare.createObject("Lonely");
    Listener& l = o.addComponent<Listener>();
    qv::test::LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    // The refusal is an id of 0 and one line naming the object, so a caller need not check for the
    // system first.
    EXPECT_EQ(moveAnchoredPosition(o, l, {1, 1}, 10), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Lonely"), std::string::npos);
}

TEST(Tween, BadDurationsAreReportedAndStillEnd) {
    TweenWorld w;
    qv::test::LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    auto both = w.def({0, 0}, {100, 0});
    both.speed = 1000;
    // Speed alone would end this tween after 0.1 s, or 6 frames; the checks below expect it to
    // last 30.
    both.time = 0.5f;  // the time wins
    w.tweens.start(w.owner, w.listener, both);
    auto negative = w.def({0, 0}, {5, 0});
    negative.time = -1;
    negative.onComplete = [&w] { w.log.push_back("negative"); };
    w.tweens.start(w.owner, w.listener, negative);
    // Both definitions are reported by start itself, before any frame runs.
    EXPECT_EQ(lines.size(), 2u);
    w.frames(1);
    // A negative time acts like no time at all: the tween completes on the first step.
    EXPECT_EQ(w.log, std::vector<std::string>{"negative"});
    w.frames(28);
    EXPECT_EQ(w.log.size(), 1u);
    w.frames(1);
    EXPECT_EQ(w.log.size(), 2u);
}

TEST(Tween, SystemGoneLeavesTheWorldSafe) {
    World world;
    {
        // The inner scope destroys the system while the world lives on, and the world must then
        // stop handing it out.
        TweenSystem tweens(world);
        EXPECT_EQ(world.system<TweenSystem>(), &tweens);
    }
    EXPECT_EQ(world.system<TweenSystem>(), nullptr);
    world.step(kFrame);  // the hook it left behind does nothing
}

TEST(Tween, ASingleNumberTakesItsDistanceOverTheSpeedEitherWayAndEndsOnTheTarget) {
    // A turn back from 90 to -30 degrees at 120 a second: one second, whichever way it goes.
    TweenWorld w;
    std::vector<float> angles;
    TweenDef<float> d;
    d.from = 90;
    d.to = -30;
    // The difference is -120, so the duration has to come from its absolute value: 120 / 120 is
    // one second.
    d.speed = 120;
    d.ease = Ease::Linear;
    d.onUpdate = [&angles](float a) { angles.push_back(a); };
    d.onComplete = [&w] { w.log.push_back("complete"); };
    ASSERT_NE(w.tweens.start(w.owner, w.listener, d), 0u);
    w.frames(30);
    ASSERT_EQ(angles.size(), 30u);
    EXPECT_NEAR(angles.back(), 30, 0.01) << "half way down at half time";
    EXPECT_FALSE(w.completed());
    w.frames(30);
    EXPECT_EQ(angles.back(), -30) << "exactly the target last";
    EXPECT_TRUE(w.completed());
    w.frames(5);
    EXPECT_EQ(angles.size(), 60u) << "nothing after the end";
}
