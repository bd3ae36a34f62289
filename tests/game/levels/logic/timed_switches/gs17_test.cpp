/*
 * Watches owls that blink the digits of a code and the chest that the code opens. A press on an
 * owl starts a run, frames advance its pictures, and the run ends by itself when isUpdateEye
 * drops. The tests step the fixture's frames and read the picture path or the counters inS and
 * inE. ControlGames::inS is shared static state, so tests that change it set it back to play.
 */
#include "game/levels/level_fixture.h"
#include "levels/logic/timed_switches/gs17.h"
#include "support/test_support.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

const std::string kOpen = "levels/gs17/owl_open";
const std::string kShut = "levels/gs17/owl_shut";

class GS17Test : public ::testing::Test {
protected:
    LevelFixture lv{17};
    GS17Eye* owl = lv.component<GS17Eye>("Owl0");
    Image* look = lv.component<Image>("Owl0");

    void SetUp() override {
        ASSERT_NE(owl, nullptr);
        ASSERT_NE(look, nullptr);
        lv.sounds.clear();
    }
    /// Presses the owl and counts how often its eyes close until its run ends.
    int blinksOf(GS17Eye& eye, Image& img, int maxFrames = 2000) {
        // The press must be accepted: if it is refused, isUpdateEye stays false and the result is
        // 0.
        eye.btnEye();
        int closings = 0;
        bool shut = false;
        for (int i = 0; i < maxFrames && eye.isUpdateEye; ++i) {
            lv.f.frames(1);
            const bool now = img.sprite.path == kShut;
            // Counts only the change from open to shut, so a blink that stays shut for several
            // frames adds one.
            closings += now && !shut;
            shut = now;
        }
        // A run still going after maxFrames gives -1, which matches no digit, so an endless blink
        // fails instead of hanging the test.
        return eye.isUpdateEye ? -1 : closings;
    }
};

TEST_F(GS17Test, EachOwlBlinksItsDigitOfTheCodeAndEndsOpen) {
    const int code[] = {3, 1, 4};
    for (int i = 0; i < 3; ++i) {
        GS17Eye* eye = lv.component<GS17Eye>("Owl" + std::to_string(i));
        Image* img = lv.component<Image>("Owl" + std::to_string(i));
        ASSERT_NE(eye, nullptr);
        EXPECT_EQ(blinksOf(*eye, *img), code[i]) << "owl " << i;
        EXPECT_EQ(img->sprite.path, kOpen) << "the last picture of the blink";
        EXPECT_EQ(eye->inE, 0);
    }
    EXPECT_TRUE(lv.sounds.empty()) << "the owls make no sound";
    EXPECT_FALSE(lv.won()) << "blinking wins nothing";
}

TEST_F(GS17Test, OnePicturePerFrameAtMostOnAThirtiethOfASecond) {
    // 1/60 s frames: the 0.03 s schedule shows a new picture every other frame or so.
    owl->btnEye();
    int changes = 0;
    for (int i = 0; i < 60; ++i) {
        // Counts pictures across blinks, so starting the next blink is also a step of one: with 20
        // pictures, inS 19 and inE 0 give 19, then inS 0 and inE 1 give 20.
        const int before = owl->inS + owl->inE * static_cast<int>(owl->arrS.size());
        lv.f.frames(1);
        const int after = owl->inS + owl->inE * static_cast<int>(owl->arrS.size());
        EXPECT_LE(after - before, 1) << "frame " << i;
        changes += after != before;
    }
    // 60 frames of 1/60 s make one second, and 1 / 0.03 is about 33.3.
    EXPECT_NEAR(changes, 33, 2) << "about one second / 0.03";
}

TEST_F(GS17Test, APressDuringARunOrOutsidePlayDoesNothing) {
    owl->btnEye();
    lv.f.frames(5);
    const int picture = owl->inS;
    owl->btnEye();
    EXPECT_EQ(owl->inS, picture) << "not restarted";
    lv.f.seconds(3);
    // The run must be over, or the next press would be ignored for that reason and the status
    // check would go untested.
    ASSERT_FALSE(owl->isUpdateEye);
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    owl->btnEye();
    EXPECT_FALSE(owl->isUpdateEye);
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

TEST_F(GS17Test, ARunGoesOnWhateverTheStatus) {
    owl->btnEye();
    // Changed after the press, because the status decides only whether a run may start.
    ControlGames::inS = ControlGames::GAMES_LOSE;
    lv.f.frames(4);
    EXPECT_GT(owl->inS, 0) << "blinks whatever the status";
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

TEST_F(GS17Test, NoBlinksOrNoPicturesAreRefusedSoARunAlwaysEnds) {
    // With numE 0 or below "inE equals numE" never held, and the eye blinked for ever; with
    // no picture the first frame read past the list.
    struct Case { int blinks; std::size_t pictures; const char* fault; };
    for (Case c : {Case{0, 20, "numE"}, Case{-2, 20, "numE"}, Case{3, 0, "arrS has 0"}}) {
        SCOPED_TRACE(c.fault);
        owl->numE = c.blinks;
        std::vector<Sprite> kept = owl->arrS;
        owl->arrS.resize(c.pictures);
        LogCapture log;
        owl->start();
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(c.fault), std::string::npos) << log.errors()[0];
        owl->btnEye();
        EXPECT_FALSE(owl->isUpdateEye);
        lv.f.frames(3);
        // Still one error: the frames after a refused start add none.
        EXPECT_EQ(log.errors().size(), 1u);
        // The same owl serves each case, so its pictures and its three blinks are restored and
        // start() accepts them again before the next fault is set.
        owl->arrS = kept;
        owl->numE = 3;
        owl->start();
    }
}

TEST_F(GS17Test, TheBlinkedCodeOpensTheChest) {
    ObjPass* lock = lv.component<ObjPass>("Chest");
    ASSERT_NE(lock, nullptr);
    const int code[] = {3, 1, 4};
    for (int i = 0; i < 3; ++i)
        for (int n = 0; n < code[i]; ++n) {
            // Checked before each of the 3 + 1 + 4 = 8 taps, so only the last one may open the
            // chest.
            EXPECT_FALSE(lv.won());
            lv.tap("Chest/Wheel" + std::to_string(i));
        }
    EXPECT_TRUE(lv.won());
}

} // namespace
} // namespace qv::test
