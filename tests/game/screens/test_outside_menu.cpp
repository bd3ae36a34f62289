// The main menu and its settings dialog, and the closing screen.
#include "platform/app/back_key.h"
#include "platform/store/preferences.h"
#include "screens/menu_setting.h"
#include "services/ads_manager.h"
#include "test_outside_fixture.h"

namespace qv::test {
namespace {

constexpr const char* kDialog = "SettingDialog";

// gtest builds a new fixture for each test, so a test sets up its own store. Values that start-up
// should read go into the store before boot().
struct MenuTest : ::testing::Test {
    OutsideFixture g;

    bool dialogShown() { return g.find(kDialog)->activeInHierarchy(); }
    std::string icon(const char* control) {
        return g.find(std::string(kDialog) + "/Panel/" + control + "/Icon")->getComponent<Image>()->sprite.path;
    }
    // A failed ASSERT here only leaves this helper; the calling test runs on. The wait matters
    // because the controls are tapped where they stand, and they move until the card has come to
    // rest.
    void openDialog() {
        g.tap("Settings");
        ASSERT_TRUE(dialogShown());
        g.f.seconds(1.2f);  // the card slides in
    }
};

TEST_F(MenuTest, TheDialogIsHiddenAtStartUpAndOpensWithTheStoredSwitches) {
    // Only music is stored. Sound has no value, so its picture below also shows that a missing
    // switch counts as on.
    g.f.store().setInt("music", 0);
    g.boot();
    g.go("Menu");
    EXPECT_FALSE(dialogShown());
    // The component is registered although its dialog is still hidden, so other code can reach it
    // before the first opening.
    EXPECT_EQ(MenuSetting::mSetting.get(), g.find(kDialog)->getComponent<MenuSetting>());
    // Drops the events of start-up and the scene change, so the count below covers the tap on
    // Settings alone.
    g.events.clear();
    openDialog();
    EXPECT_EQ(g.buttonSounds(), 1);
    EXPECT_EQ(icon("Music"), "ui/ic_music_off");
    EXPECT_EQ(icon("Sound"), "ui/ic_sound_on");
}

TEST_F(MenuTest, SwitchingSoundOnIsSilentAndSwitchingItOffClicks) {
    g.f.store().setInt("sound", 0);
    g.boot();
    g.go("Menu");
    openDialog();
    g.events.clear();
    g.tap(std::string(kDialog) + "/Panel/Sound");
    EXPECT_EQ(ControlAudio::inSound, 1);
    EXPECT_EQ(icon("Sound"), "ui/ic_sound_on");
    EXPECT_EQ(g.buttonSounds(), 0);

    g.tap(std::string(kDialog) + "/Panel/Sound");
    EXPECT_EQ(ControlAudio::inSound, 0);
    EXPECT_EQ(icon("Sound"), "ui/ic_sound_off");
    // The events were not cleared between the two taps, so this one click belongs to the second
    // tap.
    EXPECT_EQ(g.buttonSounds(), 1);
    // Kept for the next start.
    g.restart();
    g.boot();
    EXPECT_EQ(ControlAudio::inSound, 0);
}

TEST_F(MenuTest, TheMusicSwitchFlipsAndRefreshesItsPicture) {
    g.boot();
    g.go("Menu");
    openDialog();
    g.tap(std::string(kDialog) + "/Panel/Music");
    EXPECT_EQ(ControlAudio::inMusic, 0);
    EXPECT_EQ(icon("Music"), "ui/ic_music_off");
    EXPECT_EQ(g.f.store().getInt("music", -1), 0);
}

TEST_F(MenuTest, ClosingSetsPlayAndHidesAndReopeningRefreshes) {
    g.boot();
    g.go("Menu");
    openDialog();
    // Set to a different value first; otherwise PLAY after closing would prove nothing.
    ControlGames::inS = ControlGames::GAMES_WIN;
    g.tap(std::string(kDialog) + "/Panel/Close");
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    // A switch changed elsewhere shows when the dialog opens again.
    ControlAudio::mAudio->btnMusic();
    openDialog();
    EXPECT_EQ(icon("Music"), "ui/ic_music_off");
}

TEST_F(MenuTest, RemoveAdsRemovesTheAdvertsForGoodAndExitQuits) {
    g.boot();
    g.go("Menu");
    openDialog();
    g.events.clear();
    Object* done = g.find(std::string(kDialog) + "/Panel/RemoveAds/Done");
    // Stops the test before a null pointer is used. The tick is found although it is inactive.
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->activeSelf());
    g.tap(std::string(kDialog) + "/Panel/RemoveAds");
    EXPECT_EQ(g.buttonSounds(), 1);
    EXPECT_EQ(g.f.store().getInt("removeAds", 0), 1);
    EXPECT_EQ(AdsManager::inRemoveAds, 1);
    EXPECT_TRUE(done->activeSelf()) << "the tick shows it";
    // The dialog has to stay open, since Exit is tapped on it next.
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(g.world().quitRequested());
    g.tap(std::string(kDialog) + "/Panel/Exit");
    EXPECT_TRUE(g.world().quitRequested());
}

TEST_F(MenuTest, PlayLeadsToTheMap) {
    g.boot();
    g.go("Menu");
    g.events.clear();
    g.tap("Play");
    EXPECT_EQ(g.buttonSounds(), 1);
    EXPECT_EQ(g.world().sceneName(), "Maps");
}

TEST_F(MenuTest, TheClosingScreenLeadsBackToTheMapByButtonAndByBackKey) {
    g.boot();
    g.go("ComingSoon");
    g.events.clear();
    g.tap("Back");
    EXPECT_EQ(g.world().sceneName(), "Maps");
    EXPECT_EQ(g.buttonSounds(), 1);

    // The tap on Back has just loaded a scene, so its guard must run out before the next change.
    g.waitGuard();
    g.go("ComingSoon");
    g.f.rt().backKey().press();
    g.f.frames(2);
    EXPECT_EQ(g.world().sceneName(), "Maps");
    EXPECT_FALSE(g.world().quitRequested());
}

} // namespace
} // namespace qv::test
