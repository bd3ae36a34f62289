// Level 58 on its real template: the pump lets the fourth balloon into the air once, the pin
// hovers 160 above the held finger and is thrown when let go, and every "lose"-tagged body
// the pin touches counts and bursts into scraps that fall away; the fourth wins, and later
// ones report it again. A "lose" body that cannot burst still counts and is left alone.
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/chasing_bodies/gs58.h"
#include "platform/engine/world.h"
#include "platform/physics/body.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr const char* kPop = "levels/gs58/pop";
constexpr const char* kButton = "sounds/button";

struct GS58Level : ::testing::Test {
    LevelFixture lv{58};
    GS58* pump = lv.component<GS58>("Pump");
    Object* pin = lv.find("Pin");
    GS58Kim* kim = lv.component<GS58Kim>("Pin");
    Body* pinBody = pin->getComponent<Body>();

    /// Presses the pin and glides the finger to `to` (board units), then waits, still holding.
    void hold(Vec2 to, float wait = 1.2f) {
        Vec2 from = lv.boardPointOf(*pin);
        lv.press(from);
        lv.f.frames(1);
        // Across low down first, then straight up, so the pin meets nothing on the way.
        Vec2 below{to.x, from.y + 100};
        glide(from, below);
        lv.f.seconds(1);
        glide(below, to);
        lv.f.seconds(wait);
    }
    void glide(Vec2 from, Vec2 to) {
        for (int i = 1; i <= 30; ++i) {
            lv.moveTo(from + (to - from) * (static_cast<float>(i) / 30.0f));
            lv.f.frames(1);
        }
    }
    /// The finger's place that puts the pin's point into a balloon.
    Vec2 under(const std::string& balloon) {
        Object* b = lv.find(balloon);
        EXPECT_NE(b, nullptr) << balloon << " is gone already";
        return b ? lv.boardPointOf(*b) - Vec2{0, 100} : Vec2{};
    }
    int scraps() {
        int n = 0;
        Object* board = boardRect();
        if (!board) ADD_FAILURE() << "no board";
        if (!board) return -1;
        for (const auto& c : board->children()) n += !c->destroyed() && c->getComponent<GS58Des>() != nullptr;
        return n;
    }
    int wins() const {
        int n = 0;
        for (const auto& s : lv.statuses) n += s == "WIN";
        return n;
    }
};

TEST_F(GS58Level, ThePumpBlowsUpTheFourthBalloonOnceAndEveryPressClicks) {
    Object* fourth = lv.find("Balloon4");
    Body* body = fourth->getComponent<Body>();
    EXPECT_FALSE(fourth->activeSelf());
    EXPECT_FALSE(body->simulated());
    ASSERT_NE(lv.find("Flat"), nullptr);
    lv.tap("Pump");
    EXPECT_EQ(lv.count(kButton), 1);
    EXPECT_EQ(lv.find("Flat"), nullptr);
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_TRUE(body->simulated());
    float y = fourth->anchoredPosition().y;
    lv.f.seconds(1);
    EXPECT_GT(fourth->anchoredPosition().y, y + 50);  // it floats up
    lv.tap("Pump");
    EXPECT_EQ(lv.count(kButton), 2);
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_EQ(lv.count(kPop), 0);
}

TEST_F(GS58Level, ThePumpIsDeadOutsidePlay) {
    ControlGames::inS = ControlGames::GAMES_LOSE;
    lv.tap("Pump");
    EXPECT_EQ(lv.count(kButton), 0);
    EXPECT_NE(lv.find("Flat"), nullptr);
    EXPECT_FALSE(lv.find("Balloon4")->activeSelf());
}

TEST_F(GS58Level, ThePinHoversAboveTheFingerAndIsThrownWhenLetGo) {
    Vec2 finger = lv.boardPointOf(*pin) + Vec2{-200, 100};
    hold(finger);
    EXPECT_TRUE(kim->isUpdateTouch);
    EXPECT_FLOAT_EQ(pinBody->gravityScale(), 0);
    EXPECT_LT(Vec2::distance(pin->anchoredPosition(), finger + Vec2{0, 160}), 50.0f);
    // Moving fast when the finger lifts: the pin keeps that speed and falls from there.
    Vec2 far = finger + Vec2{400, 0};
    for (int i = 1; i <= 6; ++i) {
        lv.moveTo(finger + (far - finger) * (static_cast<float>(i) / 6.0f));
        lv.f.frames(1);
    }
    Vec2 moving = pinBody->velocity();
    ASSERT_GT(moving.x, 4.0f);
    lv.release(far);
    lv.f.frames(1);
    EXPECT_FALSE(kim->isUpdateTouch);
    EXPECT_FLOAT_EQ(pinBody->gravityScale(), 1);
    EXPECT_GT(pinBody->velocity().x, 4.0f);
    // Not held any more: the finger moving again does not steer it.
    lv.moveTo(finger);
    lv.f.seconds(0.5f);
    EXPECT_GT(pinBody->velocity().x, 0.0f);
}

// The pin is a thin needle; its picture leaves room beside it so the finger that takes it
// need not land on the needle itself.
TEST_F(GS58Level, APressBesideTheNeedleTakesThePin) {
    ASSERT_GE(pin->size().x, 90.0f) << "a finger-sized press area";
    for (float side : {45.0f, -45.0f}) {
        SCOPED_TRACE(side);
        LevelFixture fresh{58};
        Object* p = fresh.find("Pin");
        const Vec2 at = fresh.boardPointOf(*p) + Vec2{side, 0};
        fresh.press(at);
        fresh.f.frames(2);
        EXPECT_TRUE(fresh.component<GS58Kim>("Pin")->isUpdateTouch);
        fresh.release(at);
        fresh.f.frames(1);
    }
}

TEST_F(GS58Level, APressOnThePinOutsidePlayDoesNotHoldIt) {
    ControlGames::inS = ControlGames::GAMES_LOSE;
    hold(lv.boardPointOf(*pin) + Vec2{0, 300}, 0.5f);
    EXPECT_FALSE(kim->isUpdateTouch);
    EXPECT_FLOAT_EQ(pinBody->gravityScale(), 1);
}

TEST_F(GS58Level, EachBalloonTouchedBurstsIntoScrapsThatFallAwayAndTheFourthWins) {
    lv.tap("Pump");
    lv.f.seconds(2);
    hold(under("Balloon3"));
    EXPECT_EQ(lv.find("Balloon3"), nullptr);
    EXPECT_EQ(kim->inLose, 1);
    EXPECT_EQ(lv.count(kPop), 1);
    EXPECT_EQ(scraps(), 1);
    // The scraps fall through the floor and are gone once well below the board.
    lv.f.seconds(2.5f);
    EXPECT_EQ(scraps(), 0);
    Vec2 at = lv.boardPointOf(*pin);
    for (const char* b : {"Balloon2", "Balloon1"}) {
        Vec2 to = under(b);
        glide(at, to);
        lv.f.seconds(1.2f);
        at = to;
        EXPECT_EQ(lv.find(b), nullptr) << b;
    }
    EXPECT_EQ(kim->inLose, 3);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    glide(at, under("Balloon4"));
    // Only until the win: 0.8 s later the level-complete screen takes the level (and the pin) away.
    for (int i = 0; i < 72 && !lv.won(); ++i) lv.f.frames(1);
    EXPECT_EQ(kim->inLose, 4);
    EXPECT_EQ(lv.count(kPop), 4);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(wins(), 1);
}

TEST_F(GS58Level, OnlyLoseTagsCountAndEveryOneFromTheFourthRewins) {
    auto touch = [&](const std::string& tag, bool bursts) {
        Object& thing = lv.world().createObject("Thing", lv.root());
        thing.tag = tag;
        if (bursts) thing.addComponent<GS58Explo>().mDes = lv.component<GS58Explo>("Balloon1")->mDes;
        kim->onContact(Contact{Handle<Object>(&thing), tag});
        return Handle<Object>(&thing);
    };
    for (const char* tag : {"win", "", "LOSE"}) EXPECT_TRUE(touch(tag, true));
    EXPECT_EQ(kim->inLose, 0);
    ControlGames::inS = ControlGames::GAMES_LOSE;  // the status is not looked at
    for (int i = 0; i < 3; ++i) touch("lose", true);
    EXPECT_EQ(kim->inLose, 3);
    EXPECT_EQ(wins(), 0);
    touch("lose", true);
    touch("lose", true);
    EXPECT_EQ(kim->inLose, 5);
    EXPECT_EQ(wins(), 2);
    EXPECT_EQ(lv.count(kPop), 5);
}

// A "lose" body without the burst component: it counts, the log names it, and it is left
// where it is instead of the handler reaching for a component that is not there.
TEST_F(GS58Level, ALoseBodyThatCannotBurstCountsAndIsLogged) {
    LogCapture log;
    Object& stone = lv.world().createObject("Stone", lv.root());
    stone.tag = "lose";
    kim->onContact(Contact{Handle<Object>(&stone), "lose"});
    lv.f.frames(1);
    EXPECT_EQ(kim->inLose, 1);
    EXPECT_NE(lv.find("Stone"), nullptr);
    EXPECT_EQ(lv.count(kPop), 0);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("'Stone' is tagged \"lose\" but has no GS58Explo"), std::string::npos) << log.errors()[0];
}

} // namespace
} // namespace qv::test
