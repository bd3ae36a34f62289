// Level 2 on its real template: the stone chases the held pointer and drops from rest, the
// car may be started only once the stone has been carried away, and the car's first "win" or
// "lose" contact decides the level.
#include "game/levels/level_fixture.h"
#include "levels/guided/gs2.h"
#include "platform/physics/body.h"
#include "platform/ui/image.h"
#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>

namespace qv::test {
namespace {

constexpr const char* kCarStart = "levels/gs2/car_start";
constexpr const char* kCrash = "levels/gs2/crash";
constexpr const char* kHorn = "levels/gs2/horn";

struct GS2Level : ::testing::Test {
    LevelFixture lv{2};
    GS2* level = lv.component<GS2>();
    Object* car = lv.find("Car");
    Object* stone = lv.find("Stone");
    GS2Car* carScript = lv.component<GS2Car>("Car");
    GS2Move* stoneScript = lv.component<GS2Move>("Stone");
    Body* carBody = car->getComponent<Body>();
    Body* stoneBody = stone->getComponent<Body>();

    bool receptive(Object* o) { return o->getComponent<Image>()->pointerReceptive; }
    void toStep0() {
        lv.f.seconds(1.2f);
        ASSERT_EQ(level->mStep, 0);
    }
    /// Presses the stone's centre and glides the pointer through `path` (board units), letting
    /// the chase catch up at each point; the pointer is still held.
    void carryStone(std::initializer_list<Vec2> path) {
        Vec2 from = lv.boardPointOf(*stone);
        lv.press(from);
        lv.f.frames(1);
        for (Vec2 to : path) {
            for (int i = 1; i <= 30; ++i) {
                lv.moveTo(from + (to - from) * (static_cast<float>(i) / 30.0f));
                lv.f.frames(1);
            }
            lv.f.seconds(0.5f);
            from = to;
        }
    }
    /// The answer: the stone lifted off the road, carried over to the shelf, and let go.
    void stoneOnShelf() {
        Vec2 rest = lv.boardPointOf(*stone);
        Vec2 overShelf = lv.boardPointOf(*lv.find("Shelf")) + Vec2{0, 110};
        carryStone({rest + Vec2{0, 250}, overShelf});
        lv.release(overShelf);
        lv.f.seconds(0.6f);
        ASSERT_EQ(level->mStep, 1);
    }
};

TEST_F(GS2Level, TheCarWaitsUntilTheStoneIsCarriedAway) {
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->mStep, -1);
    EXPECT_FALSE(lv.find("HandMove")->activeSelf());
    EXPECT_FALSE(lv.find("HandCar")->activeSelf());
    Object* beep = lv.find("Beep");
    EXPECT_FALSE(beep->activeSelf());
    Vec2 carAt = car->anchoredPosition();
    // A press on the car while the road is blocked is answered: a honk and its bubble, which
    // goes again after a moment; the car stays put.
    lv.tap("Car");
    EXPECT_EQ(lv.count(kHorn), 1);
    EXPECT_TRUE(beep->activeSelf());
    lv.f.seconds(0.9f);
    EXPECT_FALSE(beep->activeSelf());
    toStep0();
    lv.tap("Car");
    lv.f.frames(10);
    EXPECT_EQ(lv.count(kHorn), 2);
    EXPECT_EQ(lv.count(kCarStart), 0);
    EXPECT_FALSE(carScript->isMove);
    EXPECT_NEAR(car->anchoredPosition().x, carAt.x, 0.5f);

    // A short lift is not enough: 2.5 world units from where the stone lay.
    Vec2 rest = lv.boardPointOf(*stone);
    carryStone({rest + Vec2{0, 200}});
    EXPECT_EQ(level->mStep, 0);
    lv.release(lv.boardPointOf(*stone));
    lv.f.frames(1);
    lv.tap("Car");
    EXPECT_EQ(lv.count(kCarStart), 0);
    EXPECT_EQ(lv.count(kHorn), 3);
}

TEST_F(GS2Level, AStoneFlickedToTheShelfAndLetGoSoonAfterStaysThere) {
    // A player's quick stroke as the hand shows it, up and over: a third of a second from the
    // road to over the shelf, and the finger lifts a fifth of a second later. The stone must
    // have kept up.
    toStep0();
    Vec2 from = lv.boardPointOf(*stone);
    Vec2 overShelf = lv.boardPointOf(*lv.find("Spot")) + Vec2{0, 40};
    lv.press(from);
    lv.f.frames(1);
    Vec2 at = from;
    for (Vec2 to : {from + Vec2{0, 250}, overShelf}) {
        for (int i = 1; i <= 10; ++i) {
            lv.moveTo(at + (to - at) * (static_cast<float>(i) / 10.0f));
            lv.f.frames(1);
        }
        at = to;
    }
    lv.f.seconds(0.2f);
    lv.release(overShelf);
    lv.f.seconds(1.0f);
    Object* shelf = lv.find("Shelf");
    EXPECT_GT(stone->anchoredPosition().y, shelf->anchoredPosition().y) << "it lies on the shelf";
    EXPECT_LT(std::abs(stone->anchoredPosition().x - shelf->anchoredPosition().x), shelf->size().x / 2);
}

TEST_F(GS2Level, TheMovingHandLiftsTheStoneUpAndOverToTheLeft) {
    toStep0();
    auto* hand = lv.component<GameHandMove>("HandMove");
    EXPECT_TRUE(hand->object().activeSelf());
    EXPECT_EQ(hand->mP0 - hand->mPosOffset, stone->worldPosition());
    EXPECT_EQ(hand->mP1 - hand->mP0, (Vec2{0, 1.6f}));
    EXPECT_EQ(hand->mP2 - hand->mP0, (Vec2{-4, 2}));
    // The end of the stroke lies over the shelf: a stone let go there lands on it.
    Object* shelf = lv.find("Shelf");
    Vec2 end = hand->mP2 - hand->mPosOffset;
    Vec2 shelfAt = shelf->worldPosition();
    EXPECT_LT(std::abs(end.x - shelfAt.x), shelf->size().x / 200);
    EXPECT_GT(end.y, shelfAt.y);
    // ...on the dashed place marked for the stone.
    Vec2 spotAt = lv.find("Spot")->worldPosition();
    EXPECT_NEAR(end.x, spotAt.x, 0.05f);
    EXPECT_NEAR(end.y, spotAt.y, 0.2f);
}

TEST_F(GS2Level, TheHeldStoneChasesThePointerAndDropsFromRestWhenLetGo) {
    toStep0();
    Vec2 from = lv.boardPointOf(*stone);
    lv.press(from);
    lv.f.frames(1);
    lv.moveTo(from + Vec2{60, 300});
    lv.f.frames(2);
    EXPECT_EQ(stoneBody->gravityScale(), 0.0f) << "it floats while held";
    EXPECT_NEAR(stoneBody->velocity().length(), stoneScript->mSpeed, 1e-3f) << "the chase speed";
    EXPECT_GT(stoneBody->velocity().x, 0);
    EXPECT_GT(stoneBody->velocity().y, 0.96f * stoneScript->mSpeed);
    lv.f.seconds(0.8f);
    EXPECT_NEAR(stoneScript->mPosEnd.y, from.y + 300, 0.5f);
    EXPECT_NEAR(stone->anchoredPosition().y, stoneScript->mPosEnd.y, 41) << "it stops short of the target";
    EXPECT_EQ(level->mStep, 1) << "carried more than 2.5 world units";
    EXPECT_FALSE(lv.find("HandMove")->activeSelf());
    EXPECT_TRUE(lv.find("HandCar")->activeSelf());
    EXPECT_FALSE(carScript->isBlocked);
    EXPECT_FALSE(receptive(stone));

    // The hold goes on past step 1: it still follows.
    Vec2 held = stone->anchoredPosition();
    lv.moveTo(from + Vec2{260, 450});
    lv.f.seconds(0.4f);
    EXPECT_GT(stone->anchoredPosition().y, held.y + 100);

    lv.release(from + Vec2{260, 450});
    lv.f.frames(1);
    EXPECT_FALSE(stoneScript->isTouch);
    EXPECT_EQ(stoneBody->gravityScale(), 1.0f);
    float y0 = stone->anchoredPosition().y;
    float x0 = stone->anchoredPosition().x;
    lv.f.seconds(0.2f);
    EXPECT_LT(stone->anchoredPosition().y, y0 - 10) << "it falls";
    EXPECT_NEAR(stone->anchoredPosition().x, x0, 1.0f) << "straight down, from rest";

    // No new grab after step 1.
    lv.f.seconds(1);
    Vec2 lying = stone->anchoredPosition();
    lv.drag(lv.boardPointOf(*stone), lv.boardPointOf(*stone) + Vec2{300, 300});
    lv.f.seconds(0.3f);
    EXPECT_FALSE(stoneScript->isTouch);
    EXPECT_NEAR(stone->anchoredPosition().x, lying.x, 1.0f);
}

TEST_F(GS2Level, TheCarDrivesOnToTheFlagAndPastIt) {
    toStep0();
    stoneOnShelf();
    lv.tap("Car");
    EXPECT_EQ(lv.count(kCarStart), 1);
    lv.tap("Car");
    EXPECT_EQ(lv.count(kCarStart), 2) << "a second press only plays the sound again";
    lv.f.frames(2);
    EXPECT_EQ(carBody->velocity(), (Vec2{2, 0}));
    EXPECT_EQ(level->mStep, 1);
    lv.f.frames(8);
    EXPECT_EQ(level->mStep, 2) << "0.3 world units on, the car's hand goes";
    EXPECT_FALSE(lv.find("HandCar")->activeSelf());
    for (int i = 0; i < 4 * 60 && !lv.won(); ++i) lv.f.frames(1);
    ASSERT_TRUE(lv.won());
    EXPECT_FALSE(carScript->isActive);
    EXPECT_TRUE(carScript->isMove) << "a win does not stop the car";
    float x = car->anchoredPosition().x;
    lv.f.frames(10);
    EXPECT_GT(car->anchoredPosition().x, x + 20);
    EXPECT_EQ(carBody->velocity(), (Vec2{2, 0}));
    EXPECT_EQ(lv.count(kCrash), 0);
    lv.tap("Car");
    EXPECT_EQ(lv.count(kCarStart), 2) << "pressing the car once won does nothing";
}

TEST_F(GS2Level, TheStoneLeftOnTheRoadStopsTheCarAndTheLevelStartsAfresh) {
    toStep0();
    // Lifted high enough for step 1, but let go over the road: it falls back in the way.
    Vec2 rest = lv.boardPointOf(*stone);
    carryStone({rest + Vec2{0, 300}});
    lv.release(lv.boardPointOf(*stone));
    lv.f.seconds(1);
    ASSERT_EQ(level->mStep, 1);
    lv.tap("Car");
    for (int i = 0; i < 3 * 60 && ControlGames::inS == ControlGames::GAMES_PLAY; ++i) lv.f.frames(1);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_LOSE);
    EXPECT_FALSE(carScript->isMove);
    EXPECT_FALSE(carScript->isActive);
    EXPECT_EQ(lv.count(kCrash), 1) << "level sound 1 on the crash";
    lv.f.frames(1);
    EXPECT_LT(std::abs(carBody->velocity().x), 0.2f) << "stopped at once";
    float x = car->anchoredPosition().x;
    lv.tap("Car");
    lv.f.frames(10);
    EXPECT_EQ(lv.count(kCarStart), 1) << "pressing the car once lost does nothing";
    EXPECT_NEAR(car->anchoredPosition().x, x, 2.0f);

    lv.f.seconds(1.1f);
    ASSERT_EQ(lv.world().sceneName(), "Games");
    for (int i = 0; i < 10 && ControlGames::inS != ControlGames::GAMES_PLAY; ++i) lv.f.frames(1);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    ASSERT_NE(lv.component<GS2>(), nullptr);
    EXPECT_EQ(lv.component<GS2>()->mStep, -1) << "a fresh copy of the template";
    Vec2 stoneAgain = lv.find("Stone")->anchoredPosition();
    EXPECT_NEAR(stoneAgain.x, 130, 0.5f);
    EXPECT_NEAR(stoneAgain.y, -70, 2.5f) << "back on the road where the template puts it";
    EXPECT_TRUE(lv.component<GS2Car>("Car")->isActive);
}

} // namespace
} // namespace qv::test
