// The heads-up display, the free-coins, settings and message dialogs, and the way back
// from a level that can't be shown.
#include "screens/control_notify.h"
#include "screens/game_free_coins.h"
#include "screens/game_setting.h"
#include "screens/game_ui.h"
#include "test_games_fixture.h"
#include "platform/ui/text.h"
#include <SDL_ttf.h>
#include <climits>
#include <filesystem>

namespace qv::test {
namespace {

// Paths are relative to the canvas. Both tests that walk this list build a new fixture for each
// button, so a press that did react could not carry its dialog, clock or level change into the
// next case.
const char* const kHudButtons[] = {"HUD/Top/BtnSetting", "HUD/Bottom/BtnShop", "HUD/Bottom/BtnFreeCoins",
                                   "HUD/Bottom/BtnSkip", "HUD/Bottom/BtnHints"};

// What any press of a heads-up button leaves behind.
bool anyReaction(GamesFixture& g) {
    // Sounds and scene requests are counted from the recorded events, while the clock and the
    // dialogs are read as they stand. Callers therefore clear the events just before the tap and
    // start with the clock at 1 and these dialogs closed. A change of level is not covered, so the
    // tests check mLv themselves.
    return g.count("sound_played") > 0 || g.timeScale() != 1 || g.count("scene_requested") > 0 ||
           g.active("HintDialog") || g.active("SkipDialog") || g.active("FreeCoinsDialog") ||
           g.active("SettingDialog");
}

// Enters the level by hand, one frame at a time, to catch the board while its status is still
// GAMES_BEGIN, then taps one button.
TEST(GamesHud, ButtonsDoNothingWhileTheBoardLoads) {
    for (const char* button : kHudButtons) {
        SCOPED_TRACE(button);
        GamesFixture g(500);
        g.f.store().setInt("skip2", 1);  // so the skip button would move on at once
        g.addLevel(2);
        g.addLevel(3);
        g.data().mLv = 2;
        // A negative time means the scene guard has run out, so the request that follows is
        // accepted.
        g.scenes().mTimeScene = -1;
        g.scenes().sendScene("Games");
        g.f.frames(1);
        g.scenes().mTimeScene = -1;  // the guard must not be what stops the buttons
        // Drops the scene request made above, which anyReaction would otherwise count as the
        // button's doing.
        g.clearEvents();
        // Loaded, then the tap's two frames: the board's first two frames.
        g.f.frames(1);
        // Precondition of the case: were the board already in play, the tap would test another
        // state.
        ASSERT_EQ(ControlGames::inS, ControlGames::GAMES_BEGIN);
        g.tap(button);
        EXPECT_FALSE(anyReaction(g));
        // With skip2 stored, a skip button that answered would leave 3 here.
        EXPECT_EQ(g.data().mLv, 2);
    }
}

// The pointer to member lets one body run both endings, each against the five buttons: ten
// fixtures in all.
TEST(GamesHud, ButtonsDoNothingOnceTheLevelIsWonOrLost) {
    struct Case { const char* name; void (ControlGames::*end)(); };
    for (Case c : {Case{"won", &ControlGames::sendStatusWin}, Case{"lost", &ControlGames::sendStatusLose}}) {
        for (const char* button : kHudButtons) {
            SCOPED_TRACE(std::string(c.name) + " " + button);
            GamesFixture g(500);
            g.f.store().setInt("skip2", 1);
            g.addLevel(2);
            g.enterLevel(2);
            (ControlGames::mGames.get()->*c.end)();
            // Whatever the ending itself traced must not count as a reaction to the tap.
            g.clearEvents();
            g.tap(button);
            EXPECT_FALSE(anyReaction(g));
            EXPECT_EQ(g.data().mLv, 2);
        }
    }
}

// The counterpart of the two tests above: the same five buttons, tapped in play, each click once.
// The four that open a dialog also stop the clock. The shop has no dialog to name, hence the null,
// and leaves the clock at 1.
TEST(GamesHud, EachButtonAnswersDuringPlay) {
    struct Case { const char* button; const char* dialog; };
    for (Case c : {Case{"HUD/Top/BtnSetting", "SettingDialog"}, Case{"HUD/Bottom/BtnFreeCoins", "FreeCoinsDialog"},
                   Case{"HUD/Bottom/BtnSkip", "SkipDialog"}, Case{"HUD/Bottom/BtnHints", "HintDialog"},
                   Case{"HUD/Bottom/BtnShop", nullptr}}) {
        SCOPED_TRACE(c.button);
        GamesFixture g;
        g.addLevel(7);
        g.addHintPicture(7, R"({"name": "GH7"})");  // the hint button offers only a hint that loads
        g.enterLevel(7);
        g.clearEvents();
        g.tap(c.button);
        EXPECT_EQ(g.count("sound_played"), 1);
        if (c.dialog) {
            EXPECT_TRUE(g.active(c.dialog));
            EXPECT_EQ(g.timeScale(), 0);
            EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);  // the clock stops, not the game
        } else {
            EXPECT_EQ(g.timeScale(), 1);
        }
    }
}

TEST(GamesHud, LabelsShowLevelCoinsAndPrices) {
    GamesFixture g(123);
    g.addLevel(7);
    g.enterLevel(7);
    EXPECT_EQ(g.text("HUD/Top/Level"), "LEVEL 7");
    EXPECT_EQ(g.text("HUD/Top/Coins"), "123");
    // Both dialogs are still closed here: their labels can be read, and must be right, before they
    // are first opened.
    EXPECT_EQ(g.text("HintDialog/Card/BtnCoins/Price"), "45");
    EXPECT_EQ(g.text("FreeCoinsDialog/Card/Offer"), "Watch video ads get 40 coins.");
}

// The coin label holds any balance the store can: one line, inside its own rectangle, measured
// with the font it is drawn in.
TEST(GamesHud, TheCoinLabelFitsAnyBalanceOnOneLine) {
    // Starts the font library only if nothing has yet: TTF_Init runs when TTF_WasInit returns 0,
    // and itself returns 0 on success.
    ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
    // The balance saturates at ControlData::mCoinMax, the largest one the label must hold.
    for (int balance : {0, 999999, 1234567, ControlData::mCoinMax}) {
        SCOPED_TRACE(balance);
        GamesFixture g(balance);
        g.addLevel(1);
        g.enterLevel(1);
        Object* label = g.world().find("Canvas/HUD/Top/Coins");
        ASSERT_NE(label, nullptr);
        const Text* text = label->getComponent<Text>();
        EXPECT_EQ(text->text, std::to_string(balance));
        // The width below is measured as a single line, so it only speaks for a label that does
        // not wrap.
        EXPECT_FALSE(text->wrap);
        // The component names its font relative to the content folder and without the extension.
        std::string font = (std::filesystem::path(QV_CONTENT) / (text->font + ".ttf")).string();
        TTF_Font* f = TTF_OpenFont(font.c_str(), text->fontSize);
        ASSERT_NE(f, nullptr) << TTF_GetError();
        int w = 0, h = 0;
        TTF_SizeUTF8(f, text->text.c_str(), &w, &h);
        TTF_CloseFont(f);
        EXPECT_LE(w, label->sizeDelta().x) << "font size " << text->fontSize;
        // Keeps the width check from being met by simply shrinking the font.
        EXPECT_GE(text->fontSize, 24) << "still readable";
    }
}

TEST(GamesHud, CoinLabelFollowsARewardWithinOneFrame) {
    GamesFixture g(0);
    g.addLevel(1);
    g.enterLevel(1);
    EXPECT_EQ(g.text("HUD/Top/Coins"), "0");
    g.tap("HUD/Bottom/BtnFreeCoins");
    ASSERT_NE(GameFreeCoins::mCoin.get(), nullptr);
    // Calls the reward directly, with no video played. The 40 coins are in the store at once (0 +
    // 40), but the label is only checked after the next frame.
    GameFreeCoins::mCoin->callGetAds();
    EXPECT_EQ(g.f.store().getInt("coin", -1), 40);
    EXPECT_FALSE(g.active("FreeCoinsDialog"));
    EXPECT_EQ(g.timeScale(), 1);  // opened on its own, so closing it starts the clock
    g.f.frames(1);
    EXPECT_EQ(g.text("HUD/Top/Coins"), "40");
}

// The veil of an open dialog takes the presses meant for the display behind it.
TEST(GamesHud, OpenDialogShieldsTheDisplay) {
    GamesFixture g(500);
    g.addLevel(3);
    g.enterLevel(3);
    g.tap("HUD/Bottom/BtnFreeCoins");
    g.settle();
    // Both buttons answer during play, so a dialog opening here would mean the press got through
    // the veil.
    g.tap("HUD/Bottom/BtnSkip");
    g.tap("HUD/Top/BtnSetting");
    EXPECT_FALSE(g.active("SkipDialog"));
    EXPECT_FALSE(g.active("SettingDialog"));
    EXPECT_TRUE(g.active("FreeCoinsDialog"));
}

TEST(GamesHud, SettingsDialogShowsTheSwitchesEachTimeAndResumesPlay) {
    GamesFixture g;
    g.addLevel(4);
    g.enterLevel(4);
    auto sprite = [&](const char* path) {
        return g.world().find(std::string("Canvas/SettingDialog/Card/") + path)->getComponent<Image>()->sprite.path;
    };
    // Writes the static directly, so the dialog can only show the right icon by reading the
    // switches as it opens.
    ControlAudio::inMusic = 0;  // as if switched elsewhere (the menu) since the scene began
    g.tap("HUD/Top/BtnSetting");
    EXPECT_EQ(sprite("BtnMusic/Icon"), "ui/ic_music_off");
    EXPECT_EQ(sprite("BtnSound/Icon"), "ui/ic_sound_on");
    g.settle();

    g.tap("SettingDialog/Card/BtnSound");
    EXPECT_EQ(ControlAudio::inSound, 0);
    EXPECT_EQ(sprite("BtnSound/Icon"), "ui/ic_sound_off");
    EXPECT_EQ(g.f.store().getInt("sound", -1), 0);

    // Closing turns a paused game back to play; the next test covers the statuses it must leave
    // alone.
    ControlGames::inS = ControlGames::GAMES_PAUSE;
    g.tap("SettingDialog/Card/BtnClose");
    EXPECT_FALSE(g.active("SettingDialog"));
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    EXPECT_EQ(g.timeScale(), 1);

    // Changed again while the dialog is closed: the second opening must refresh the icon too, not
    // just the first.
    ControlAudio::inMusic = 1;
    g.tap("HUD/Top/BtnSetting");
    EXPECT_EQ(sprite("BtnMusic/Icon"), "ui/ic_music_on");
}

TEST(GamesHud, ALevelThatEndsUnderTheSettingsDialogStaysEndedWhenItCloses) {
    for (int ended : {ControlGames::GAMES_WIN, ControlGames::GAMES_LOSE}) {
        SCOPED_TRACE(ControlGames::statusName(ended));
        GamesFixture g;
        g.addLevel(4);
        g.enterLevel(4);
        g.tap("HUD/Top/BtnSetting");
        g.settle();
        // Sets the status without sendStatusWin or sendStatusLose, so the ending's own steps do
        // not run and the dialog stays open.
        ControlGames::inS = ended;  // the level's last move landed as it opened
        g.clearEvents();
        g.tap("SettingDialog/Card/BtnClose");
        EXPECT_FALSE(g.active("SettingDialog"));
        EXPECT_EQ(ControlGames::inS, ended);
        // No status event at all: closing must not pass through play and back. The clock still
        // restarts, since opening the dialog had stopped it.
        EXPECT_EQ(g.count("game_status"), 0);
        EXPECT_EQ(g.timeScale(), 1);
        g.clearEvents();
        g.tap("HUD/Bottom/BtnSkip");  // a finished level sells nothing
        EXPECT_FALSE(g.active("SkipDialog"));
    }
}

TEST(GamesHud, SettingsDialogLeadsOut) {
    struct Case { const char* button; const char* scene; };
    for (Case c : {Case{"BtnMap", "Maps"}, Case{"BtnHome", "Menu"}, Case{"BtnExit", nullptr}}) {
        SCOPED_TRACE(c.button);
        GamesFixture g;
        g.addLevel(4);
        g.enterLevel(4);
        g.tap("HUD/Top/BtnSetting");
        g.settle();
        g.clearEvents();
        g.tap(std::string("SettingDialog/Card/") + c.button);
        EXPECT_EQ(g.count("sound_played"), 1);
        if (c.scene) {
            EXPECT_EQ(g.scenes().mTextScene, c.scene);
            // The dialog held the clock at 0, so leaving through it has to start the clock again.
            EXPECT_EQ(g.timeScale(), 1);
        } else {
            EXPECT_TRUE(g.world().quitRequested());
        }
    }
}

TEST(GamesHud, MessageDialogStandsOverAnyDialogAndLeavesTheClockAlone) {
    GamesFixture g;
    g.addLevel(4);
    g.enterLevel(4);
    ASSERT_NE(ControlNotify::mControlNotify.get(), nullptr);
    EXPECT_FALSE(g.active("NotifyDialog"));

    g.tap("HUD/Bottom/BtnHints");
    g.settle();
    // One call fills in the title and text and opens the dialog, here over the open hint dialog.
    ControlNotify::mControlNotify->setNotify("Ad Notice", "Ad is not available. Please wait a few seconds.");
    EXPECT_TRUE(g.active("NotifyDialog"));
    EXPECT_EQ(g.text("NotifyDialog/Card/Title/Text"), "Ad Notice");
    EXPECT_EQ(g.text("NotifyDialog/Card/Desc"), "Ad is not available. Please wait a few seconds.");
    EXPECT_EQ(g.timeScale(), 0);
    g.settle();
    g.tap("HintDialog/Card/BtnCoins");  // under the message: not reached
    EXPECT_FALSE(g.active("FreeCoinsDialog"));

    g.tap("NotifyDialog/Card/BtnOk");
    EXPECT_FALSE(g.active("NotifyDialog"));
    EXPECT_TRUE(g.active("HintDialog"));
    // The clock is still held by the hint dialog beneath; dismissing the message must not start
    // it.
    EXPECT_EQ(g.timeScale(), 0);
}

TEST(GamesHud, LevelThatCannotBeShownOffersTheWayBackToTheMap) {
    // Declared before the fixture, so it is in place while the fixture is built and outlives it.
    LogCapture log;
    GamesFixture g;
    // A level whose template is missing or refused: here, refused.
    g.addBrokenLevel(7);
    g.data().mLv = 7;
    g.scenes().sendScene("Games");
    g.f.seconds(1);
    // The scene itself still opens for a refused level; the notice takes the place of the board.
    ASSERT_EQ(g.world().sceneName(), "Games");
    EXPECT_TRUE(g.active("Board/Broken"));
    g.clearEvents();
    g.tap("Board/Broken/BtnBack");
    EXPECT_EQ(g.count("sound_played"), 1);
    EXPECT_EQ(g.scenes().mTextScene, "Maps");
}

} // namespace
} // namespace qv::test
