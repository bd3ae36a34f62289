/*
 * Drives the level 25 board through simulated pointer drags and checks what the balloon does on
 * contact. The fixture looks up the balloon and its ContactToWin before a test body runs, then
 * results are read from the recorded statuses and from "Pop" children of the board. One test
 * brings soft pieces and the balloon together and expects no win; the other steps the balloon onto
 * the cactus and expects a single burst and a single win.
 */
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/dragged_pieces/gs25.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace qv::test {
namespace {

// Board points of the template: the balloon's round part (50 above its anchor), the teddy,
// the pillow and the cactus on the sill.
const Vec2 kBalloon{-120, 300};
const Vec2 kTeddy{-340, -150};
const Vec2 kPillow{-110, -185};
const Vec2 kCactus{330, 0};

class GS25Test : public ::testing::Test {
protected:
    LevelFixture lv{25};
    Object* balloon = lv.find("Balloon");
    ContactToWin* pop = lv.component<ContactToWin>("Balloon");

    void SetUp() override {
        ASSERT_NE(balloon, nullptr);
        ASSERT_NE(pop, nullptr);
        ASSERT_NE(lv.component<GS25Move>("Teddy"), nullptr);
    }
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
    int pops() {
        int n = 0;
        for (const auto& o : lv.boardObject().children()) n += o->name == "Pop";
        return n;
    }
};

TEST_F(GS25Test, SoftThingsDoNotPopTheBalloonAndLetGoItStaysWhereItWasLeft) {
    lv.drag(kTeddy, kBalloon);
    // The grab point is 50 above the anchor, so releasing at (-110, -185) leaves the anchor at
    // (-110, -235).
    lv.drag(kBalloon, kPillow);
    lv.f.seconds(1);
    EXPECT_FALSE(lv.won());
    EXPECT_TRUE(balloon->activeInHierarchy());
    EXPECT_EQ(balloon->anchoredPosition(), kPillow - Vec2(0, 50)) << "it floats: no fall, no drift";
    EXPECT_EQ(pops(), 0);
}

TEST_F(GS25Test, TheBalloonOnTheCactusBurstsWhereItIsAndTheLevelIsWonOnce) {
    lv.press(kBalloon);
    lv.f.frames(1);
    // Thirty small steps, 15 right and 10 down a frame, carry the balloon across; the loop stops
    // at the win so the pointer goes no further.
    for (int i = 1; i <= 30 && !lv.won(); ++i) {
        lv.moveTo(kBalloon + (kCactus - kBalloon) * (static_cast<float>(i) / 30.f));
        lv.f.frames(1);
    }
    ASSERT_TRUE(lv.won());
    EXPECT_FALSE(balloon->activeInHierarchy()) << "the balloon is gone";
    ASSERT_EQ(pops(), 1);
    for (const auto& o : lv.boardObject().children())
        if (o->name == "Pop") {
            EXPECT_NEAR(o->worldPosition().x, balloon->worldPosition().x, 1e-3) << "the burst is where the balloon was";
            EXPECT_NEAR(o->worldPosition().y, balloon->worldPosition().y, 1e-3);
        }
    // The pointer is still down when the win comes, so this checks that the late release adds
    // neither a second win nor a second burst.
    lv.release(kCactus);
    lv.f.seconds(0.5f);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(pops(), 1);
}

} // namespace
} // namespace qv::test
