// Level 36 on its real template: the flies wander toward targets drawn in their boxes, the
// lid's press shuts the bin once, the flies leave a second later and the win comes four
// seconds after the press, whatever the flies are doing. A box too small for the "more than
// 100 away" rule still ends its draw.
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/chasing_bodies/gs36.h"
#include "platform/physics/body.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr const char* kLid = "levels/gs36/lid";

struct GS36Level : ::testing::Test {
    LevelFixture lv{36};
    GS36Click* lid = lv.component<GS36Click>("Lid");
    std::vector<GS36Ruoi*> flies() {
        std::vector<GS36Ruoi*> all;
        for (int i = 1; i <= 4; ++i) all.push_back(lv.component<GS36Ruoi>("Swarm/Fly" + std::to_string(i)));
        return all;
    }
    bool inBox(const GS36Ruoi& f, Vec2 p) {
        return p.x >= f.mXMin && p.x <= f.mXMax - 1 && p.y >= f.mYMin && p.y <= f.mYMax - 1;
    }
};

TEST_F(GS36Level, FliesStartSmallerAndDrawTargetsInTheirBoxFarFromThemselves) {
    ASSERT_EQ(lid->arrRuoi.size(), 4u);
    for (GS36Ruoi* f : flies()) {
        ASSERT_NE(f, nullptr);
        Vec2 s = f->object().localScale();
        EXPECT_GE(s.x, 0.8f);
        EXPECT_LE(s.x, 1.0f);
        EXPECT_GE(s.y, 0.8f);
        EXPECT_LE(s.y, 1.0f);
        EXPECT_FALSE(f->isWin);
        EXPECT_FLOAT_EQ(f->mSpeed, 1);
        for (int i = 0; i < 20; ++i) {
            f->reloadVectorTo();
            EXPECT_TRUE(inBox(*f, f->mPosTo)) << f->mPosTo.x << "," << f->mPosTo.y;
            EXPECT_GT(Vec2::distance(f->mPosTo, f->object().anchoredPosition()), 100.0f);
            EXPECT_FLOAT_EQ(f->mTimeUpdate, 2);
        }
    }
}

TEST_F(GS36Level, AFlyHeadsForItsTargetAtItsSpeedAndPicksANewOneEveryTwoSeconds) {
    GS36Ruoi* f = flies()[0];
    Body* body = f->object().getComponent<Body>();
    lv.f.seconds(2.5f);  // past the first redraw: the target is now one drawn in the box
    ASSERT_TRUE(inBox(*f, f->mPosTo));
    lv.f.frames(1);
    Vec2 d = f->mPosTo - f->object().anchoredPosition();
    EXPECT_NEAR(body->velocity().length(), 1.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().normalized().x, d.normalized().x, 0.05f);
    // Targets change on the clock even when the fly has not arrived.
    Vec2 far = f->object().anchoredPosition() + Vec2{0, 5000};
    f->mPosTo = far;
    f->mTimeUpdate = 0.05f;
    lv.f.frames(2);  // 0.033 s: not yet
    EXPECT_EQ(f->mPosTo.y, far.y);
    lv.f.frames(2);
    EXPECT_TRUE(inBox(*f, f->mPosTo));
    EXPECT_FLOAT_EQ(f->mTimeUpdate, 2.0f - 1.0f / 60);
}

TEST_F(GS36Level, AFlyThatArrivesDrawsANewTargetButFliesThisFrameByTheOld) {
    GS36Ruoi* f = flies()[1];
    Body* body = f->object().getComponent<Body>();
    Vec2 at = f->object().anchoredPosition();
    f->mPosTo = at + Vec2{6, 0};  // nearer than 10
    f->mTimeUpdate = 1;
    lv.f.frames(1);
    EXPECT_GT(body->velocity().x, 0.9f);  // still toward the old target, at speed 1
    EXPECT_GT(Vec2::distance(f->mPosTo, at), 100.0f);
    EXPECT_FLOAT_EQ(f->mTimeUpdate, 2);
}

// The box the template gives must allow a target more than 100 away; one that does not still
// ends the draw, keeps the farthest point drawn and says so.
TEST_F(GS36Level, ABoxTooSmallEndsTheDrawWithTheFarthestPointAndAWarning) {
    GS36Ruoi* f = flies()[2];
    Vec2 at = f->object().anchoredPosition();
    int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    f->mXMin = x - 20;
    f->mXMax = x + 21;
    f->mYMin = y;
    f->mYMax = y + 1;
    LogCapture log;
    f->reloadVectorTo();
    EXPECT_TRUE(inBox(*f, f->mPosTo));
    EXPECT_GE(std::abs(f->mPosTo.x - at.x), 15.0f);  // the farthest of the tries, not the last
    EXPECT_FLOAT_EQ(f->mTimeUpdate, 2);
    EXPECT_EQ(log.warnings().size(), 1u);
    EXPECT_EQ(log.count("farther than 100"), 1);
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
}

TEST_F(GS36Level, ShuttingTheLidSendsTheFliesAwayAfterASecondAndWinsFourSecondsOn) {
    Object* lidObject = lv.find("Lid");
    float open = lidObject->rotation();
    lv.tap("Lid");
    EXPECT_FALSE(lid->isActive);
    EXPECT_FLOAT_EQ(lidObject->rotation(), open - 30);
    EXPECT_EQ(lv.count(kLid), 1);
    lv.f.seconds(0.9f);
    for (GS36Ruoi* f : flies()) EXPECT_FALSE(f->isWin);
    lv.f.seconds(0.2f);
    for (GS36Ruoi* f : flies()) {
        EXPECT_TRUE(f->isWin);
        EXPECT_FLOAT_EQ(f->mSpeed, 3);
        EXPECT_FLOAT_EQ(f->mPosTo.y, 1920);
        EXPECT_GE(f->mPosTo.x, f->mXMin);
        EXPECT_LT(f->mPosTo.x, f->mXMax);
        EXPECT_GT(f->object().getComponent<Body>()->velocity().y, 2.5f);
        // A second send changes nothing.
        Vec2 to = f->mPosTo;
        f->sendWin();
        EXPECT_EQ(f->mPosTo.x, to.x);
    }
    // A second press: no sound, no turn.
    lv.tap("Lid");
    EXPECT_EQ(lv.count(kLid), 1);
    EXPECT_FLOAT_EQ(lidObject->rotation(), open - 30);
    lv.f.seconds(2.7f);  // 3.9 s after the press, less the taps' frames
    EXPECT_FALSE(lv.won());
    lv.f.seconds(0.3f);
    EXPECT_TRUE(lv.won());
}

// The lid is a thin bar, too thin for a finger on its own; its press area reaches well above
// and below it. Presses off the bar, across it, either side, still shut the bin.
TEST_F(GS36Level, APressJustOffTheLidsBarStillShutsIt) {
    Object* lidObject = lv.find("Lid");
    ASSERT_GE(lidObject->size().y, 90.0f) << "a finger-sized press area";
    const float turn = lidObject->rotation() * 3.14159265f / 180.0f;
    const Vec2 across{-std::sin(turn), std::cos(turn)};  // the lid's own "up", on the board
    const Vec2 centre = lv.boardPointOf(*lidObject);
    for (float off : {40.0f, -40.0f}) {
        SCOPED_TRACE(off);
        LevelFixture fresh{36};
        Object* l = fresh.find("Lid");
        const Vec2 at = centre + across * off;
        fresh.press(at);
        fresh.f.frames(1);
        fresh.release(at);
        fresh.f.frames(1);
        EXPECT_FALSE(fresh.component<GS36Click>("Lid")->isActive) << "40 from the middle line of a bar 44 thick is off the bar";
        EXPECT_EQ(fresh.count(kLid), 1);
        EXPECT_LT(l->rotation(), lidObject->rotation());
    }
}

TEST_F(GS36Level, TheWinComesEvenIfAFlyIsHeldBack) {
    // A fly pinned where it is (its body made static) never leaves the picture; the win
    // comes on time all the same.
    flies()[0]->object().getComponent<Body>()->setBodyType(BodyType::Static);
    lv.tap("Lid");
    lv.f.seconds(4.1f);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS36Level, ThePressOutsidePlayDoesNothing) {
    ControlGames::inS = ControlGames::GAMES_LOSE;
    float open = lv.find("Lid")->rotation();
    lv.tap("Lid");
    lv.f.seconds(1.2f);
    EXPECT_TRUE(lid->isActive);
    EXPECT_EQ(lv.count(kLid), 0);
    EXPECT_FLOAT_EQ(lv.find("Lid")->rotation(), open);
    for (GS36Ruoi* f : flies()) EXPECT_FALSE(f->isWin);
}

} // namespace
} // namespace qv::test
