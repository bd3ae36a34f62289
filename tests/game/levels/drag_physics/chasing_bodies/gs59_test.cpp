// Level 59 on its real template: the helicopter hovers above the held finger; its first
// touch of the lake starts the count without ending the hold, three more each stop it and
// end the hold, and then it travels the path at speed 2 with the bucket shown under it after
// 0.3 s; arriving at the last point wins. While travelling and after arrival, touches and
// presses change nothing. A template without a path is refused: nothing ever reads past it.
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/chasing_bodies/gs59.h"
#include "platform/physics/body.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

struct GS59Level : ::testing::Test {
    LevelFixture lv{59};
    Object* heli = lv.find("Heli");
    GS59Move* move = lv.component<GS59Move>("Heli");
    Body* body = heli->getComponent<Body>();
    Object* bucket = lv.find("Bucket");
    Object* lake = lv.find("Lake");
    /// The finger's place that puts the hook in the lake, and one well above it.
    Vec2 dip = lv.boardPointOf(*lake) + Vec2{30, 65};
    Vec2 above = lv.boardPointOf(*lake) + Vec2{30, 400};

    void glide(Vec2 from, Vec2 to, float wait = 0.6f) {
        for (int i = 1; i <= 30; ++i) {
            lv.moveTo(from + (to - from) * (static_cast<float>(i) / 30.0f));
            lv.f.frames(1);
        }
        lv.f.seconds(wait);
    }
    /// A fresh hold on the helicopter, up over the lake and the hook into the water; the
    /// finger stays down.
    void holdAndDip(float wait = 0.6f) {
        Vec2 at = lv.boardPointOf(*heli);
        lv.press(at);
        lv.f.frames(1);
        glide(at, above, 1);
        glide(above, dip, wait);
    }
    void touchWin() { move->onContact(Contact{Handle<Object>(lake), "win"}); }
};

TEST_F(GS59Level, TheFirstDipStartsTheCountAndKeepsTheHold) {
    EXPECT_EQ(move->inStatus, GS59Move::STATUS_FREE);
    EXPECT_FALSE(bucket->activeSelf());
    holdAndDip();
    EXPECT_EQ(move->inStatus, GS59Move::STATUS_COUNT);
    EXPECT_EQ(move->numWinCol, 0);
    EXPECT_TRUE(move->isUpdateTouch);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0);
    // Still held: it follows the finger up again.
    glide(dip, above);
    EXPECT_TRUE(move->isUpdateTouch);
    EXPECT_LT(Vec2::distance(heli->anchoredPosition(), above + Vec2{0, 160}), 50.0f);
    // The second dip is the first counted one: it stops the helicopter and lets go of it.
    glide(above, dip);
    EXPECT_EQ(move->numWinCol, 1);
    EXPECT_FALSE(move->isUpdateTouch);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0);
    Vec2 stopped = heli->anchoredPosition();
    glide(dip, above);  // the finger moves on, the helicopter floats where it stopped
    EXPECT_LT(Vec2::distance(heli->anchoredPosition(), stopped), 2.0f);
    lv.release(above);
    lv.f.seconds(0.5f);
    EXPECT_LT(Vec2::distance(heli->anchoredPosition(), stopped), 2.0f);
}

TEST_F(GS59Level, ThreeCountedDipsSendItAlongThePathToTheBarnWithTheBucket) {
    holdAndDip();  // starts the count
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) {
            lv.release(dip);
            lv.f.frames(1);
            holdAndDip(n == 3 ? 0 : 0.6f);
            // The last dip: run on to the frame the travel starts.
            for (int i = 0; i < 60 && move->inStatus != GS59Move::STATUS_TRAVEL; ++i) lv.f.frames(1);
        } else {
            glide(dip, above);
            glide(above, dip);
        }
        EXPECT_EQ(move->numWinCol, n);
    }
    EXPECT_EQ(move->inStatus, GS59Move::STATUS_TRAVEL);
    lv.release(dip);
    lv.f.seconds(0.25f);
    EXPECT_FALSE(bucket->activeSelf());
    lv.f.seconds(0.1f);
    EXPECT_TRUE(bucket->activeSelf());
    EXPECT_NEAR(Vec2::distance(bucket->anchoredPosition(), heli->anchoredPosition() + Vec2{0, -318}), 0, 0.5f);
    EXPECT_NEAR(body->velocity().length(), 2.0f, 1e-3f);  // mSpeed - 3
    EXPECT_FALSE(lv.won());

    // Travelling: presses and touches of the lake change nothing.
    lv.tap(*heli);
    EXPECT_FALSE(move->isUpdateTouch);
    touchWin();
    EXPECT_EQ(move->numWinCol, 3);
    EXPECT_EQ(move->inStatus, GS59Move::STATUS_TRAVEL);

    const Vec2 last = move->arrPos.back();
    Object* fire = lv.find("Fire");
    for (int i = 0; i < 600 && !lv.won(); ++i) {
        EXPECT_TRUE(fire->activeSelf()) << "the fire burns until the bucket arrives";
        EXPECT_EQ(lv.world().find("Canvas/Board/Steam"), nullptr);
        lv.f.frames(1);
    }
    ASSERT_TRUE(lv.won());
    // The win shows on the board: the fire is out and steam rises where it burned.
    EXPECT_FALSE(fire->activeSelf());
    Object* steam = lv.world().find("Canvas/Board/Steam");
    ASSERT_NE(steam, nullptr);
    EXPECT_LT(Vec2::distance(steam->worldPosition(), fire->worldPosition()), 0.01f);
    EXPECT_EQ(move->inStatus, GS59Move::STATUS_ARRIVED);
    EXPECT_EQ(move->inPos, static_cast<int>(move->arrPos.size()));
    EXPECT_LT(Vec2::distance(heli->anchoredPosition(), last), 10.0f);
    EXPECT_EQ(body->velocity().length(), 0.0f);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0);
    touchWin();
    EXPECT_EQ(move->inStatus, GS59Move::STATUS_ARRIVED);
}

TEST_F(GS59Level, OnlyWinTagsCountAndPressesOutsidePlayAreIgnored) {
    for (const char* tag : {"lose", "", "Win"}) move->onContact(Contact{Handle<Object>(lake), tag});
    EXPECT_EQ(move->inStatus, GS59Move::STATUS_FREE);
    ControlGames::inS = ControlGames::GAMES_LOSE;
    lv.press(lv.boardPointOf(*heli));
    lv.f.frames(2);
    EXPECT_FALSE(move->isUpdateTouch);
    // Contacts are not gated: the count goes on whatever the status.
    touchWin();
    touchWin();
    EXPECT_EQ(move->inStatus, GS59Move::STATUS_COUNT);
    EXPECT_EQ(move->numWinCol, 1);
}

// A template whose path is empty: the start-up check says so, and the third counted touch
// does not start a travel that would read a point that is not there.
TEST_F(GS59Level, AnEmptyPathIsRefusedAndNeverRead) {
    LogCapture log;
    Object& other = lv.world().createObject("Other", lv.root());
    other.addComponent<Body>();
    GS59Move& bare = other.addComponent<GS59Move>();
    lv.f.frames(1);  // its start-up
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("arrPos"), std::string::npos) << log.errors()[0];
    for (int i = 0; i < 4; ++i) bare.onContact(Contact{Handle<Object>(lake), "win"});
    EXPECT_EQ(bare.numWinCol, 3);
    EXPECT_EQ(bare.inStatus, GS59Move::STATUS_COUNT);
    lv.f.seconds(0.5f);
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_FALSE(lv.won());
}

} // namespace
} // namespace qv::test
