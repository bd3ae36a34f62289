#include "game/levels/level_fixture.h"
#include "levels/drag_physics/dragged_pieces/gs27.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace qv::test {
namespace {

// Board points of the template: the shy bird's place on the wire, where her friend starts,
// an empty patch of sky to release the pointer on, and three places far from her.
const Vec2 kWren{-60, 112};
const Vec2 kRobin{210, -426};
const Vec2 kSky{300, 400};
const Vec2 kFarAway[] = {{-400, -400}, {400, -250}, {-400, -150}};

class GS27Test : public ::testing::Test {
protected:
    LevelFixture lv{27};
    GS27* level = lv.component<GS27>();
    Object* wren = lv.find("Wren");
    Object* robin = lv.find("Robin");

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        ASSERT_NE(wren, nullptr);
        ASSERT_NE(robin, nullptr);
        ASSERT_EQ(level->arrRT.size(), 3u);
        ASSERT_EQ(wren->anchoredPosition(), kWren);
        ASSERT_EQ(robin->anchoredPosition(), kRobin);
    }
    /// A press and release on the empty sky, which holds no piece: a release anywhere.
    void releaseAnywhere() {
        lv.press(kSky);
        lv.f.frames(1);
        lv.release(kSky);
        lv.f.frames(1);
    }
    void shooAll() {
        for (int i = 0; i < 3; ++i) level->arrRT[i]->setAnchoredPosition(kFarAway[i]);
    }
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
};

TEST_F(GS27Test, HerFriendBroughtBesideHerWhileTheOthersWatchWinsNothing) {
    lv.drag(kRobin, kWren + Vec2{10, -5});
    EXPECT_EQ(robin->anchoredPosition(), kWren + Vec2(10, -5)) << "dragged at its grab offset, left where let go";
    lv.f.frames(5);
    EXPECT_FALSE(lv.won());
}

TEST_F(GS27Test, ShooingTheLastOnlookerWithHerFriendBesideHerSettlesHimOnHerAndWinsOnce) {
    lv.drag(kRobin, kWren + Vec2{20, 30});
    lv.drag({-330, 112}, kFarAway[0]);
    lv.drag({160, 112}, kFarAway[1]);
    EXPECT_FALSE(lv.won()) << "one is still watching";
    lv.drag({-170, 352}, kFarAway[2]);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(robin->anchoredPosition(), kWren) << "he settles exactly on her place";
    releaseAnywhere();
    releaseAnywhere();
    EXPECT_EQ(wins(), 1) << "later releases find them still together but report nothing more";
}

TEST_F(GS27Test, SideBySideUnderTheirEyesTheNearestOnlookerStartsForAMoment) {
    Object* alarm = lv.find("Alarm");
    ASSERT_NE(alarm, nullptr);
    EXPECT_FALSE(alarm->activeSelf());
    // Let go short of her: nothing to see yet.
    lv.drag(kRobin, kWren + Vec2{120, -200});
    EXPECT_FALSE(alarm->activeSelf());
    // Beside her: the onlooker on the right (220 away) is the nearest one.
    lv.drag(kWren + Vec2{120, -200}, kWren + Vec2{10, -5});
    ASSERT_TRUE(alarm->activeSelf());
    EXPECT_EQ(alarm->anchoredPosition(), lv.find("NosyRight")->anchoredPosition() + Vec2(0, GS27::kAlarmAbove));
    lv.f.seconds(GS27::kAlarmShow - 0.2f);
    EXPECT_TRUE(alarm->activeSelf());
    lv.f.seconds(0.3f);
    EXPECT_FALSE(alarm->activeSelf()) << "only for a moment";
    // That one shooed, the next nearest (the one above, 264 away) starts at the next release.
    lv.drag({160, 112}, kFarAway[1]);
    ASSERT_TRUE(alarm->activeSelf());
    EXPECT_EQ(alarm->anchoredPosition(), lv.find("NosyUp")->anchoredPosition() + Vec2(0, GS27::kAlarmAbove));
    // The last two shooed: the win, and no "!" left over it.
    lv.drag({-330, 112}, kFarAway[0]);
    lv.drag({-170, 352}, kFarAway[2]);
    EXPECT_TRUE(lv.won());
    EXPECT_FALSE(alarm->activeSelf());
}

// Where the judge draws its lines: the two within 50 (not at 50), every onlooker at 300 or
// more (300 itself is far enough).
struct Case {
    Vec2 robinFromHer;
    float onlookerFromHer;
    bool wins;
};

TEST_F(GS27Test, TheTwoMustBeWithinFiftyAndEveryOnlookerAtLeastThreeHundredAway) {
    const Case cases[] = {
        {{49.9f, 0}, 300, true},
        {{0, 50}, 300, false},
        {{30, 40}, 400, false},     // 50 exactly, diagonally
        {{0, 0}, 299.9f, false},
        {{-20, 20}, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "friend at +" << c.robinFromHer.x << "," << c.robinFromHer.y
                                        << ", onlooker at " << c.onlookerFromHer);
        // A fresh judge on the same level: playing, not yet won.
        ControlGames::inS = ControlGames::GAMES_PLAY;
        level->isActive = true;
        const int before = static_cast<int>(wins());
        for (int i = 0; i < 3; ++i)
            level->arrRT[i]->setAnchoredPosition(kWren + Vec2{0, -c.onlookerFromHer} + Vec2{0, -100.f * static_cast<float>(i)});
        robin->setAnchoredPosition(kWren + c.robinFromHer);
        releaseAnywhere();
        EXPECT_EQ(wins() - before, c.wins ? 1 : 0);
        EXPECT_EQ(robin->anchoredPosition(), c.wins ? kWren : kWren + c.robinFromHer);
    }
}

TEST_F(GS27Test, NothingIsJudgedUntilAReleaseAndWithNoOnlookersMeetingIsEnough) {
    level->arrRT.clear();
    robin->setAnchoredPosition(kWren + Vec2{10, 10});
    lv.f.seconds(0.5f);
    EXPECT_FALSE(lv.won()) << "no release yet";
    releaseAnywhere();
    EXPECT_TRUE(lv.won());
}

TEST_F(GS27Test, AReleaseIsJudgedWhateverTheStatus) {
    shooAll();
    robin->setAnchoredPosition(kWren);
    lv.press(kSky);
    lv.f.frames(1);
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    lv.release(kSky);
    lv.f.frames(1);
    EXPECT_EQ(wins(), 1);
}

TEST_F(GS27Test, ABirdCannotBeDraggedUnderTheBannerOrTheBarsWhereItCouldNotBeSeen) {
    // Down past the bottom bar and off to the right, then up under the question banner.
    lv.press(kRobin);
    lv.f.frames(1);
    lv.moveTo(kRobin + Vec2(900, -900));
    lv.f.frames(2);
    EXPECT_EQ(robin->anchoredPosition(), Vec2(450, -660));
    lv.moveTo({-900, 800});
    lv.f.frames(2);
    EXPECT_EQ(robin->anchoredPosition(), Vec2(-450, 440));
    lv.moveTo({100, 0});
    lv.f.frames(2);
    EXPECT_EQ(robin->anchoredPosition(), Vec2(100, 0)) << "inside, it follows exactly";
    lv.release({100, 0});
    lv.f.frames(1);
}

TEST_F(GS27Test, BirdsAreTakenAndMovedOnlyWhileTheLevelIsPlayed) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    lv.drag(kRobin, kRobin + Vec2{0, 200});
    EXPECT_EQ(robin->anchoredPosition(), kRobin) << "a press before play takes nothing";
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.press(kRobin);
    lv.f.frames(1);
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    lv.moveTo(kRobin + Vec2{0, 200});
    lv.f.frames(2);
    EXPECT_EQ(robin->anchoredPosition(), kRobin) << "held, it stands still while the level is not played";
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.f.frames(1);
    EXPECT_EQ(robin->anchoredPosition(), kRobin + Vec2(0, 200));
    lv.release(kRobin + Vec2{0, 200});
    lv.f.frames(1);
    EXPECT_FALSE(robin->getComponent<GS27Move>()->isTouch) << "a hold always ends";
}

} // namespace
} // namespace qv::test
