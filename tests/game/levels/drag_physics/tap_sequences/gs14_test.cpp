/*
 * Plays level 14 on its real template, pressing bombs by a tap on the board or by calling the
 * level's handler with an index, then reading back which bombs are still shown, the pops heard and
 * the game status. Right presses walk the list from its first entry to a win on its last, while a
 * wrong one loses and starts a timed chain through the bombs left. Some tests shorten, extend or
 * empty the level's own list to check that the win follows its length and that bad indices are
 * reported. The rest measure the template's fuses and let the bombs drift. The status lives
 * outside the fixture, so tests that set it by hand put it back to play.
 */
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/tap_sequences/gs14.h"
#include "support/test_support.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

const std::string kPop = "levels/gs14/pop";

class GS14Test : public ::testing::Test {
protected:
    LevelFixture lv{14};
    GS14* level = lv.component<GS14>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->arrGO.size(), 9u);
        // Dropping what was heard during loading lets the tests compare sound counts with exact
        // numbers.
        lv.sounds.clear();
    }
    std::string bomb(int i) { return "Bomb" + std::to_string(i); }
    // Works for a bomb that has gone off because it is only deactivated: a destroyed one would
    // make the lookup null.
    bool shown(int i) { return lv.find(bomb(i))->activeSelf(); }
    int explosions() {
        int n = 0;
        // Only direct children of the board are counted, so the total keeps step with the presses
        // as long as earlier explosions are still there.
        for (const auto& child : lv.boardObject().children()) n += child->name == "Boom";
        return n;
    }
    int shownCount() {
        int n = 0;
        for (int i = 0; i < 9; ++i) n += shown(i);
        return n;
    }
};

TEST_F(GS14Test, TheBombsGoInListOrderAndTheLastOneWins) {
    for (int i = 0; i < 8; ++i) {
        lv.tap(bomb(i));
        EXPECT_FALSE(shown(i)) << i;
        EXPECT_EQ(lv.count(kPop), i + 1) << "a right press pops";
        EXPECT_EQ(explosions(), i + 1);
        EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY) << "not won after " << i + 1;
    }
    lv.tap(bomb(8));
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count(kPop), 8) << "the winning press plays the win, not the pop";
}

TEST_F(GS14Test, TheLabelsAreTheTemplatesNumbersNotThePressingOrder) {
    // The trick of the level: the bomb due first is not the one marked 1.
    const GS14Item* first = lv.component<GS14Item>("Bomb0/Label");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lv.component<Text>("Bomb0/Label")->text, std::to_string(first->inValue));
    EXPECT_NE(first->inValue, 1);
}

TEST_F(GS14Test, TheFusesGrowInPressingOrderByAStepThatReadsOnAMovingBomb) {
    // The order is shortest fuse first; neighbours in the order differ by a whole 22-unit
    // link, the spark sits on each fuse's tip, and the longest one's spark stays under the
    // question (its lower edge at y 510) when its bomb touches the top wall.
    const float wallUnder = lv.find("WallTop")->anchoredPosition().y - lv.find("WallTop")->sizeDelta().y / 2;
    float previous = 0;
    // Index i is the place in the pressing order, so comparing each length with the one before
    // checks that order. The first bomb has no predecessor and skips the comparison.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(bomb(i));
        Object* b = level->arrGO[static_cast<std::size_t>(i)].get();
        ASSERT_NE(b, nullptr);
        Object* fuse = lv.find(b->name + "/Fuse");
        Object* spark = lv.find(b->name + "/Spark");
        ASSERT_NE(fuse, nullptr);
        ASSERT_NE(spark, nullptr);
        const float length = fuse->sizeDelta().y;
        // The fuse's position is its middle, so half its length is added to reach the tip.
        const float tip = fuse->anchoredPosition().y + length / 2;
        if (i > 0) {
            EXPECT_GE(length - previous, 22.0f);
        }
        EXPECT_FLOAT_EQ(spark->anchoredPosition().y, tip);
        // The bomb's centre when its upper edge touches the underside of the top wall; the tip and
        // half the spark are added to this to find the highest point drawn.
        const float highest = wallUnder - b->sizeDelta().y / 2;
        EXPECT_LE(highest + tip + spark->sizeDelta().y / 2, 510.0f);
        previous = length;
    }
}

TEST_F(GS14Test, AWrongPressSetsOffTheBombDueThenTheRestOneByOne) {
    lv.tap(bomb(0));
    lv.sounds.clear();
    lv.tap(bomb(5));
    EXPECT_EQ(lv.statuses.back(), "LOSE");
    EXPECT_FALSE(shown(1)) << "the bomb that was due goes off first";
    EXPECT_TRUE(shown(5)) << "not the one pressed";
    EXPECT_EQ(shownCount(), 7);
    // At 0.06 s apiece the seven bombs left need about 0.42 s. After 0.3 s about five can have
    // gone, so some must remain; the next 0.4 s passes the end of the chain.
    lv.f.seconds(0.3f);
    EXPECT_LT(shownCount(), 7) << "the chain has begun";
    EXPECT_GT(shownCount(), 0) << "one every 0.06 s, not all at once";
    lv.f.seconds(0.4f);
    EXPECT_EQ(shownCount(), 0);
    EXPECT_EQ(lv.count(kPop), 8) << "the wrong press and each of the seven left";
}

TEST(GS14List, TheLastBombOfAnyListWins) {
    // Nine is only the template's count: a shorter list wins on its last bomb, a longer one
    // not before its last.
    struct Case { std::size_t length; };
    for (Case c : {Case{5}, Case{9}, Case{11}}) {
        SCOPED_TRACE(c.length);
        LevelFixture fresh{14};
        GS14* g = fresh.component<GS14>();
        ASSERT_NE(g, nullptr);
        // Cuts the list to five for the short case and leaves nine otherwise; the length of eleven
        // is then made up with two plain objects.
        g->arrGO.resize(std::min<std::size_t>(c.length, 9));
        while (g->arrGO.size() < c.length) g->arrGO.emplace_back(&fresh.world().createObject("Extra", fresh.root()));
        // Stops one short of the end: with a length of 5 it presses 0 to 3 and expects play to go
        // on, leaving index 4 to win.
        for (std::size_t i = 0; i + 1 < c.length; ++i) {
            g->btnGames(static_cast<int>(i));
            ASSERT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY) << "won after " << i + 1;
        }
        g->btnGames(static_cast<int>(c.length) - 1);
        EXPECT_TRUE(fresh.won());
    }
}

TEST_F(GS14Test, AnIndexOffTheListIsATemplateFaultNotAPress) {
    level->arrGO.resize(5);
    // Four right presses leave index 4 due, so the stray 7 and -1 arrive when a single press would
    // decide the level. They must neither lose nor use up the turn, and 4 still wins afterwards.
    for (int i = 0; i < 4; ++i) level->btnGames(i);
    LogCapture log;
    level->btnGames(7);
    level->btnGames(-1);
    EXPECT_EQ(log.count("template fault: arrGO has no entry"), 2);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    level->btnGames(4);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS14Test, AnEmptyListIsRefusedAtStartUp) {
    LogCapture log;
    level->arrGO.clear();
    // Start-up is run again by hand so that it meets the emptied list while the log is being
    // captured.
    level->start();
    EXPECT_EQ(log.count("template fault: arrGO has 0 entries"), 1);
    level->btnGames(0);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY) << "no press wins or loses";
}

TEST_F(GS14Test, PressesOutsidePlayDoNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    level->btnGames(0);
    // Index 0 would be a right press and 3 a wrong one, so both outcomes are shown to be blocked.
    // The level's own counter, separate from the game status of the same name, must stay at 0.
    level->btnGames(3);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(level->inS, 0);
    EXPECT_TRUE(lv.sounds.empty());
}

TEST_F(GS14Test, BombsKeepTheirSpeedAndMoveWhateverTheStatus) {
    Body* body = lv.component<Body>(bomb(2));
    ASSERT_NE(body, nullptr);
    lv.f.seconds(0.6f);
    EXPECT_NEAR(body->velocity().length(), 5.0f, 0.3f) << "brought to speed 5";
    ControlGames::inS = ControlGames::GAMES_LOSE;
    const Vec2 before = body->position();
    lv.f.seconds(0.5f);
    EXPECT_GT(Vec2::distance(before, body->position()), 1.0f) << "still drifting during the reload's second";
    body->setVelocity({0, 0});
    // Slightly over half a second, so the periodic check has come round at least once since the
    // bomb was halted.
    lv.f.seconds(0.55f);
    EXPECT_NEAR(body->velocity().length(), 5.0f, 0.3f) << "a bomb at rest is set moving within half a second";
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

TEST_F(GS14Test, TheBombsStayInTheYard) {
    // Long enough at speed 5 for the bombs to meet the walls repeatedly before their places are
    // checked.
    lv.f.seconds(8);
    for (int i = 0; i < 9; ++i) {
        const Vec2 p = lv.find(bomb(i))->anchoredPosition();
        EXPECT_LT(std::abs(p.x), 470.0f) << i;
        EXPECT_GT(p.y, -700.0f) << i;
        EXPECT_LT(p.y, 310.0f) << i;
    }
}

} // namespace
} // namespace qv::test
