// Level 12 on its real template: the road scrolls without a seam, each press on the board
// moves the bike on to the next lane, one car is released every 3 seconds until the list is
// used up (the finish last, in the middle), a "lose" car loses and the finish wins. Presses
// on the in-level bar or inside an open dialog are not the level's.
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/moving_bodies/gs12.h"
#include "platform/engine/log.h"
#include "platform/physics/body.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr const char* kCrash = "levels/gs12/crash";
constexpr const char* kBell = "levels/gs12/bell";

struct GS12Level : ::testing::Test {
    LevelFixture lv{12};
    Object* bike = lv.find("Street/Bike");
    GS12* gs = lv.component<GS12>("Street/Bike");

    /// A tap on the road, away from the bike.
    void tapRoad() {
        lv.press({200, -600});
        lv.f.frames(1);
        lv.release({200, -600});
        lv.f.frames(1);
    }
    void tapAt(const std::string& path) {
        Object* o = lv.world().find(path);
        ASSERT_NE(o, nullptr) << path;
        lv.BoardTouch::tap(*o);
    }
    Object* car(int i) { return lv.find("Street/Car" + std::to_string(i)); }
    float speedOf(Object* o) { return o->getComponent<GS12Obj>()->mSpeed; }
};

TEST_F(GS12Level, EachPressOnTheBoardMovesTheBikeToTheNextLaneRoundToTheFirst) {
    ASSERT_NE(gs, nullptr);
    ASSERT_EQ(gs->arrPosCar.size(), 4u);
    EXPECT_EQ(gs->inCP, 0);
    for (int expected : {1, 2, 3, 0, 1}) {
        tapRoad();
        EXPECT_EQ(gs->inCP, expected);
        Vec2 lane = gs->arrPosCar[static_cast<std::size_t>(expected)];
        EXPECT_NEAR(bike->anchoredPosition().x, lane.x, 0.5f);
        EXPECT_NEAR(bike->anchoredPosition().y, lane.y, 0.5f);
    }
}

TEST_F(GS12Level, PressesOnTheBarOrInsideAnOpenDialogLeaveTheLaneAlone) {
    tapAt("Canvas/HUD/Top/BtnSetting");
    ASSERT_TRUE(lv.world().find("Canvas/SettingDialog")->activeInHierarchy());
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY) << "a dialog leaves the status at play";
    EXPECT_EQ(gs->inCP, 0) << "the bar's button";
    tapAt("Canvas/SettingDialog/Card");
    tapRoad();  // on the dialog's veil, over the road
    EXPECT_EQ(gs->inCP, 0) << "inside the dialog";
    tapAt("Canvas/SettingDialog/Card/BtnClose");
    lv.f.seconds(0.6f);
    ASSERT_FALSE(lv.world().find("Canvas/SettingDialog")->activeInHierarchy());
    EXPECT_EQ(gs->inCP, 0);
    tapRoad();
    EXPECT_EQ(gs->inCP, 1) << "the board again, once the dialog is gone";
    tapAt("Canvas/HUD/Bottom/BtnShop");
    EXPECT_EQ(gs->inCP, 1);
}

TEST_F(GS12Level, TheRoadScrollsLeftInPiecesThatSwapWithoutASeam) {
    Object* road0 = lv.find("Street/Road0");
    Object* road1 = lv.find("Street/Road1");
    float from = road0->anchoredPosition().x;
    lv.f.seconds(1);
    EXPECT_NEAR(road0->anchoredPosition().x, from - 500, 10) << "500 board units a second";
    EXPECT_NEAR(road1->anchoredPosition().x - road0->anchoredPosition().x, 1280, 0.01f);
    lv.f.seconds(1.6f);  // past -1280: the second piece leads
    EXPECT_EQ(gs->inW, 1);
    EXPECT_EQ(gs->inWF, 0);
    EXPECT_NEAR(road0->anchoredPosition().x - road1->anchoredPosition().x, 1280, 0.01f);
    EXPECT_GT(road1->anchoredPosition().x, -1280);
    EXPECT_LE(road1->anchoredPosition().x, 0);
}

TEST_F(GS12Level, CarsAreReleasedEveryThreeSecondsOnTheGreyLanesAndTheFinishLastInTheMiddle) {
    std::vector<float> greyLanes{gs->arrPosCar[0].y, gs->arrPosCar[1].y, gs->arrPosCar[2].y};
    // Bike in the bike lane: every car passes it by.
    for (int i = 0; i < 3; ++i) tapRoad();
    lv.f.seconds(2.7f);
    EXPECT_EQ(gs->inObj, 0) << "the first comes at 3 s";
    lv.f.seconds(0.3f);
    EXPECT_EQ(gs->inObj, 1);
    EXPECT_EQ(speedOf(car(0)), -6);
    EXPECT_NE(std::find(greyLanes.begin(), greyLanes.end(), car(0)->anchoredPosition().y), greyLanes.end());
    EXPECT_EQ(speedOf(car(1)), 0) << "the next still waits";
    lv.f.seconds(3);
    EXPECT_EQ(gs->inObj, 2);
    lv.f.seconds(9);
    EXPECT_EQ(gs->inObj, 5);
    Object* finish = lv.find("Street/Finish");
    EXPECT_EQ(speedOf(finish), -5);
    EXPECT_NEAR(finish->anchoredPosition().y, 0, 0.01f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(speedOf(car(i)), -6);
    EXPECT_FALSE(lv.won());
    lv.f.seconds(2.5f);
    EXPECT_TRUE(lv.won()) << "the finish line spans every lane";
    EXPECT_EQ(lv.count(kCrash), 0);
}

TEST_F(GS12Level, OnceTheListIsUsedUpNothingMoreIsReleased) {
    // The releases end with the list, not after a long wait: nothing reads past its end.
    for (int i = 0; i < 3; ++i) tapRoad();
    lv.f.seconds(15.2f);
    ASSERT_EQ(gs->inObj, 5);
    ASSERT_TRUE(gs->released());
    std::vector<std::string> errors;
    auto old = log::setSink([&](log::Level l, const std::string& line) {
        if (l != log::Level::Info) errors.push_back(line);
    });
    // The finish is held back, so the level plays on past the end of the list.
    lv.find("Street/Finish")->getComponent<GS12Obj>()->mSpeed = 0;
    float left = gs->mTimeUpdate;
    lv.f.seconds(7);
    log::setSink(old);
    EXPECT_EQ(gs->inObj, 5);
    EXPECT_EQ(gs->mTimeUpdate, left) << "the countdown stops with the list";
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
}

TEST_F(GS12Level, AReleasedCarStopsFarPastTheLeftEdge) {
    for (int i = 0; i < 3; ++i) tapRoad();
    lv.f.seconds(3.1f);
    Object* first = car(0);
    Body* body = first->getComponent<Body>();
    for (int i = 0; i < 600 && first->anchoredPosition().x >= GS12Obj::kStopX; ++i) lv.f.frames(1);
    ASSERT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    lv.f.frames(2);
    EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
    float at = first->anchoredPosition().x;
    lv.f.seconds(0.5f);
    EXPECT_NEAR(first->anchoredPosition().x, at, 0.01f);
}

TEST_F(GS12Level, ACarInTheBikesLaneLosesWithTheCrashAndTheBellRingsEveryEighteenSeconds) {
    lv.f.seconds(0.9f);
    EXPECT_EQ(lv.count(kBell), 0);
    lv.f.seconds(0.2f);
    EXPECT_EQ(lv.count(kBell), 1) << "the first ring 1 s after play begins";
    lv.f.seconds(1.7f);
    // Put the bike in the lane the first car is released on.
    int lane = -1;
    for (int i = 0; i < 30 && lane < 0; ++i) {
        lv.f.frames(1);
        if (gs->inObj == 1)
            for (int k = 0; k < 3; ++k)
                if (car(0)->anchoredPosition().y == gs->arrPosCar[static_cast<std::size_t>(k)].y) lane = k;
    }
    ASSERT_GE(lane, 0);
    while (gs->inCP != lane) tapRoad();
    lv.f.seconds(2.5f);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_LOSE);
    EXPECT_EQ(lv.count(kCrash), 1);
}

TEST_F(GS12Level, TheBellRingsAgainEighteenSecondsLater) {
    for (int i = 0; i < 3; ++i) tapRoad();
    lv.f.seconds(1.1f);
    ASSERT_EQ(lv.count(kBell), 1);
    lv.f.seconds(15);
    ASSERT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    // The finish is 2 s away; hold it back to hear the second ring.
    lv.find("Street/Finish")->getComponent<GS12Obj>()->mSpeed = 0;
    lv.f.seconds(2.8f);
    EXPECT_EQ(lv.count(kBell), 1);
    lv.f.seconds(0.3f);
    EXPECT_EQ(lv.count(kBell), 2);
}

TEST(GS12Template, ListsTooShortAreSaidAndReleaseNothing) {
    struct Case {
        std::size_t lanes, obstacles;
    };
    for (Case c : {Case{2, 5}, Case{0, 5}, Case{4, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.lanes << " lanes, " << c.obstacles << " obstacles");
        LevelFixture lv{12};
        GS12* gs = lv.component<GS12>("Street/Bike");
        gs->arrPosCar.resize(c.lanes);
        gs->arrObj.resize(c.obstacles);
        std::vector<std::string> errors;
        auto old = log::setSink([&](log::Level l, const std::string& line) {
            if (l == log::Level::Error) errors.push_back(line);
        });
        gs->start();
        lv.press({200, -600});
        lv.f.frames(1);
        lv.release({200, -600});
        lv.f.seconds(3.5f);
        log::setSink(old);
        EXPECT_FALSE(errors.empty());
        EXPECT_EQ(lv.find("Street/Car0")->getComponent<GS12Obj>()->mSpeed, 0) << "nothing released";
        EXPECT_EQ(gs->inCP, c.lanes == 0 ? 0 : 1);
        EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    }
}

} // namespace
} // namespace qv::test
