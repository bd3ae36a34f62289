// Level 44 on its real template: the bombs follow the held pointer by the chase rule and drop
// from rest when let go; the barrel's water puts out and counts every "lose"-tagged body that
// touches it, whatever the game status, and the fifth wins (a sixth reports the win again).
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/chasing_bodies/gs44.h"
#include "platform/engine/world.h"
#include "platform/physics/body.h"
#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <string>

namespace qv::test {
namespace {

constexpr const char* kFizz = "levels/gs44/fizz";

struct GS44Level : ::testing::Test {
    LevelFixture lv{44};
    GS44* water = lv.component<GS44>("Barrel/Water");
    Vec2 overBarrel = lv.boardPointOf(*lv.find("Barrel")) + Vec2{0, 330};

    /// Presses bomb `n`, lifts it, glides to `to` and waits there, still holding.
    void carry(int n, Vec2 to) {
        Object* bomb = lv.find("Bomb" + std::to_string(n));
        ASSERT_NE(bomb, nullptr);
        Vec2 from = lv.boardPointOf(*bomb);
        lv.press(from);
        lv.f.frames(1);
        Vec2 lifted{from.x, to.y};
        for (Vec2 leg : {lifted, to}) {
            for (int i = 1; i <= 40; ++i) {
                lv.moveTo(from + (leg - from) * (static_cast<float>(i) / 40.0f));
                lv.f.frames(1);
            }
            from = leg;
        }
        lv.f.seconds(1.2f);  // at 5 world units a second the bomb catches up with the finger
    }
    void dunk(int n) {
        carry(n, overBarrel);
        lv.release(overBarrel);
        lv.f.seconds(0.8f);
    }
};

TEST_F(GS44Level, EachBombDroppedInTheWaterIsPutOutAndTheFifthWins) {
    ASSERT_NE(water, nullptr);
    int done = 0;
    for (int n : {4, 3, 2, 1}) {  // the one on top of the heap last
        dunk(n);
        ++done;
        EXPECT_EQ(lv.find("Bomb" + std::to_string(n)), nullptr) << "bomb " << n;
        EXPECT_EQ(water->inBombCount, done);
        EXPECT_EQ(lv.count(kFizz), done);
    }
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    dunk(5);
    EXPECT_EQ(water->inBombCount, 5);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS44Level, ALetGoBombStopsDeadAndFallsOnTheGroundWithoutCounting) {
    Object* bomb = lv.find("Bomb4");
    Body* body = bomb->getComponent<Body>();
    auto* held = bomb->getComponent<GS44Bomb>();
    Vec2 up = lv.boardPointOf(*bomb) + Vec2{0, 400};
    carry(4, up);
    EXPECT_TRUE(held->isTouch);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0);
    EXPECT_NEAR(held->mPosEnd.y, up.y, 1);       // the target is the pointer less the grab offset
    EXPECT_LT(std::abs(bomb->anchoredPosition().y - up.y), 50.0f);  // it got there, within the rule's stop
    lv.release(up);
    lv.f.frames(1);
    EXPECT_FALSE(held->isTouch);
    EXPECT_FLOAT_EQ(body->gravityScale(), 1);
    EXPECT_LT(std::abs(body->velocity().x), 0.01f);  // from rest: only gravity has acted
    EXPECT_LT(body->velocity().y, 0.0f);
    EXPECT_GT(body->velocity().y, -0.5f);
    lv.f.seconds(1.5f);
    EXPECT_NE(lv.find("Bomb4"), nullptr);
    EXPECT_EQ(water->inBombCount, 0);
    EXPECT_EQ(lv.count(kFizz), 0);
}

TEST_F(GS44Level, APressOutsidePlayTakesNoBomb) {
    auto* held = lv.component<GS44Bomb>("Bomb2");
    ControlGames::inS = ControlGames::GAMES_LOSE;
    lv.press(lv.boardPointOf(*lv.find("Bomb2")));
    lv.f.frames(2);
    EXPECT_FALSE(held->isTouch);
    EXPECT_FLOAT_EQ(lv.find("Bomb2")->getComponent<Body>()->gravityScale(), 1);
}

// The water's rule on its own, with bodies made on the spot: only "lose" counts, the status
// is not looked at, and every count from the fifth on reports the win again.
TEST_F(GS44Level, TheWaterCountsOnlyLoseTagsWhateverTheStatusAndRewinsPastFive) {
    auto touch = [&](const std::string& tag) {
        Object& thing = lv.world().createObject("Thing", lv.root());
        thing.tag = tag;
        water->onContact(Contact{Handle<Object>(&thing), tag});
        return Handle<Object>(&thing);
    };
    for (const char* tag : {"win", "", "Lose", "loser"}) {
        Handle<Object> h = touch(tag);
        lv.f.frames(1);
        EXPECT_TRUE(h) << "'" << tag << "' was destroyed";
    }
    EXPECT_EQ(water->inBombCount, 0);
    EXPECT_EQ(lv.count(kFizz), 0);
    ControlGames::inS = ControlGames::GAMES_LOSE;  // a loss pending changes nothing here
    for (int i = 1; i <= 4; ++i) touch("lose");
    EXPECT_EQ(water->inBombCount, 4);
    EXPECT_EQ(lv.count(kFizz), 4);
    EXPECT_EQ(lv.statuses.back(), "PLAY");  // set by the board; no report yet
    touch("lose");
    touch("lose");
    lv.f.frames(1);
    EXPECT_EQ(water->inBombCount, 6);
    int wins = 0;
    for (const auto& s : lv.statuses) wins += s == "WIN";
    EXPECT_EQ(wins, 2);
}

} // namespace
} // namespace qv::test
