/*
 * Checks a level where five hats hide a rabbit under one of them, drawn by seed. A tapped hat
 * rises 200 units and drops back, refusing presses until it has settled, and a press on the rabbit
 * itself wins. Timing is counted in frames of 1/60 s: at 600 units a second a hat moves 10 a
 * frame, so a full cycle takes 40 frames.
 */
#include "game/levels/level_fixture.h"
#include "levels/tweened/sliding_panels/gs10.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <set>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";

class GS10Test : public ::testing::Test {
protected:
    LevelFixture lv{10};
    GS10* level = lv.component<GS10>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->arrRT.size(), 5u);
        lv.sounds.clear();
    }
    GS10Btn* hat(int i) { return level->arrRT[static_cast<std::size_t>(i)].get(); }
    Vec2 at(int i) { return hat(i)->object().anchoredPosition(); }
};

TEST(GS10Draw, EveryHatCanHideTheRabbitTheLastOneToo) {
    std::set<int> seen;
    // Stops once all five hats have turned up, and 40 seeds cap the search. A draw that left out
    // the last index would never fill the set.
    for (int seed = 1; seed <= 40 && seen.size() < 5; ++seed) {
        LevelFixture lv{10, seed};
        GS10* level = lv.component<GS10>();
        ASSERT_NE(level, nullptr);
        const Vec2 rabbit = level->mRT->anchoredPosition();
        // The rabbit shares its hat's exact position at the start, so equal positions identify the
        // hat.
        int under = -1;
        for (int i = 0; i < 5; ++i)
            if (level->arrRT[static_cast<std::size_t>(i)]->object().anchoredPosition() == rabbit) under = i;
        ASSERT_NE(under, -1) << "seed " << seed << ": the rabbit is under no hat";
        seen.insert(under);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(GS10Test, WithNoHatsTheRabbitStaysWhereItIsAndTheFaultIsLogged) {
    const Vec2 rabbit = level->mRT->anchoredPosition();
    LogCapture log;
    level->arrRT.clear();
    level->start();
    const std::vector<std::string> errors = log.errors();
    EXPECT_EQ(level->mRT->anchoredPosition(), rabbit);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("template fault: arrRT"), std::string::npos) << errors[0];
}

TEST_F(GS10Test, AHatRisesForAThirdOfASecondAndDropsBackForAnotherThird) {
    const Vec2 rest = at(2);
    lv.tap("Hat2");
    EXPECT_EQ(lv.count(kButton), 1);
    // The click's own frame moves the hat too: 1 + 19 = 20 frames of 10 units make the 200.
    lv.f.frames(19);  // the click came on the tap's second frame
    EXPECT_EQ(at(2), rest + Vec2(0, 200)) << "200 at 600 a second";
    EXPECT_FALSE(hat(2)->isActive);
    lv.f.frames(20);
    EXPECT_EQ(at(2), rest);
    EXPECT_TRUE(hat(2)->isActive);
}

TEST_F(GS10Test, AMovingHatIgnoresPressesAndASettledOneLiftsAgain) {
    const Vec2 rest = at(0);
    lv.tap("Hat0");
    lv.f.frames(5);
    lv.tap("Hat0");
    lv.f.frames(10);
    lv.tap("Hat0");
    EXPECT_EQ(lv.count(kButton), 1) << "presses while it moves play nothing";
    // The last tap clicks about 20 frames into the cycle. Had it begun a new one, the hat would
    // still be moving after these 30 frames.
    lv.f.seconds(0.5f);
    EXPECT_EQ(at(0), rest) << "it came back on its first cycle, not a second";
    lv.tap("Hat0");
    EXPECT_EQ(lv.count(kButton), 2);
    lv.f.frames(8);
    EXPECT_GT(at(0).y, rest.y);
}

TEST_F(GS10Test, CatchingTheRabbitWinsAndLeavesEveryMovingHat200AboveWhereItWas) {
    lv.tap("Hat1");
    lv.tap("Hat3");
    lv.f.frames(6);
    // Both hats are still rising here, hat 1 about 90 up and hat 3 about 70. The win lifts them
    // 200 from these points, not from their rest, so hat 1 ends about 290 up.
    const Vec2 hat1 = at(1), hat3 = at(3), hat4 = at(4);
    level->btnWin();
    ASSERT_TRUE(lv.won());
    EXPECT_EQ(lv.count(kButton), 2) << "the catch itself plays no button sound";
    lv.f.seconds(0.5f);
    EXPECT_EQ(at(1), hat1 + Vec2(0, 200));
    EXPECT_EQ(at(3), hat3 + Vec2(0, 200));
    EXPECT_EQ(at(4), hat4) << "a hat at rest stays";
    EXPECT_TRUE(hat(1)->isActive);
}

TEST_F(GS10Test, TheRabbitIsCaughtByPressingItWhileItsHatIsUpAndNotBeforePlay) {
    Object* rabbit = lv.find("Rabbit");
    int under = -1;
    for (int i = 0; i < 5; ++i)
        if (at(i) == rabbit->anchoredPosition()) under = i;
    ASSERT_NE(under, -1);
    // The game state is static and shared by the whole process, so it is put back to play before
    // anything else runs.
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    level->btnWin();
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_FALSE(lv.won());

    lv.tap("Hat" + std::to_string(under));
    // By now the hat is about 130 units up, leaving the rabbit open to the press.
    lv.f.frames(12);
    lv.tap(*rabbit);
    EXPECT_TRUE(lv.won());
}

} // namespace
} // namespace qv::test
