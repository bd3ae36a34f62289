// The start-up screen and the level map: what the stored progress looks like on the map,
// where the map is scrolled, and what pressing a level button does.
#include "platform/app/back_key.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "screens/maps_btn.h"
#include "screens/maps_scene.h"
#include "test_outside_fixture.h"

namespace qv::test {
namespace {

constexpr const char* kContent = "Scroll/Content";

struct MapsTest : ::testing::Test {
    OutsideFixture g;

    Object& content() { return *g.find(kContent); }
    /// The button of `level` (1-based), in creation order under the content.
    Object& button(int level) {
        return *content().children().at(level - 1);
    }
    MapsBtn& btn(int level) { return *button(level).getComponent<MapsBtn>(); }
    std::string sprite(int level) { return button(level).getComponent<Image>()->sprite.path; }
    /// The label's text, or "-" once the label has been removed.
    std::string label(int level) {
        Text* t = btn(level).mText.get();
        return t ? t->text : "-";
    }
    bool hasTick(int level) { return bool(btn(level).mGOTicker); }
    bool hasLock(int level) { return bool(btn(level).mGOLock); }
    void store(const std::string& key, int value) { g.f.store().setInt(key, value); }
};

TEST_F(MapsTest, FreshInstallShowsLevelOnePlayableAndTheRestLocked) {
    g.boot();
    EXPECT_EQ(content().children().size(), 62u);
    EXPECT_EQ(content().anchoredPosition().y, -700);
    EXPECT_EQ(sprite(1), "ui/ui_munlock");
    EXPECT_EQ(label(1), "01");
    EXPECT_FALSE(hasTick(1));
    EXPECT_FALSE(hasLock(1));
    for (int level = 2; level <= 62; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(btn(level).mID, level);
        EXPECT_EQ(btn(level).inLS, ControlData::LV_LOCK);
        EXPECT_EQ(sprite(level), "ui/ui_mlock");
        EXPECT_EQ(label(level), "-");
        EXPECT_FALSE(hasTick(level));
        EXPECT_TRUE(hasLock(level));
    }
    // The start-up screen went with its scene; the long-lived components stayed.
    EXPECT_EQ(g.world().find("Keep/Loading"), nullptr);
    EXPECT_NE(ControlData::mData.get(), nullptr);
    EXPECT_EQ(RateScene::inRateLevel, 6);
}

TEST_F(MapsTest, WonSkippedAndPlayableLevelsAreDressedByTheirStatus) {
    for (int level = 1; level <= 8; ++level) store("lv" + std::to_string(level), ControlData::LV_WIN);
    store("lv9", ControlData::LV_PLAY);
    // Level 9 bought past: the skip leaves it playable and opens level 10.
    store("skip9", 1);
    store("lv10", ControlData::LV_PLAY);
    g.boot();
    // Highest reached is 10: ((10 - 1) / 4) * 200 - 700.
    EXPECT_EQ(content().anchoredPosition().y, -300);
    for (int level : {1, 8}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(sprite(level), "ui/ui_mcomple");
        EXPECT_EQ(label(level), level == 1 ? "01" : "08");
        EXPECT_TRUE(hasTick(level));
        EXPECT_FALSE(hasLock(level));
    }
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(sprite(level), "ui/ui_munlock");
        EXPECT_EQ(label(level), level == 9 ? "09" : "10");
        EXPECT_FALSE(hasTick(level));
        EXPECT_FALSE(hasLock(level));
    }
    EXPECT_TRUE(hasLock(11));
}

TEST_F(MapsTest, ScrollRowsAreFourLevelsTwoHundredUnitsApart) {
    struct Case { int highest, y; } cases[] = {{1, -700}, {4, -700}, {5, -500}, {9, -300}, {32, 700}, {61, 2300}, {62, 2300}};
    for (auto c : cases) EXPECT_EQ(MapsScene::scrollFor(c.highest), c.y) << c.highest;
    // On the map itself the view keeps the content without a gap below the last row.
    store("lv62", ControlData::LV_PLAY);
    g.boot();
    Object& last = button(62);
    Object& view = *g.find("Scroll");
    float viewBottom = view.canvasPoint({0, -view.size().y / 2}).y;
    float lastBottom = last.canvasPoint({0, -last.size().y / 2}).y;
    EXPECT_GE(lastBottom, viewBottom);
    EXPECT_LT(content().anchoredPosition().y, 2300);
}

TEST_F(MapsTest, LabelsCarryALeadingZeroBelowTen) {
    struct Case { int level; const char* text; } cases[] = {{1, "01"}, {9, "09"}, {10, "10"}, {62, "62"}};
    for (auto c : cases) EXPECT_EQ(MapsBtn::label(c.level), c.text);
}

TEST_F(MapsTest, APlayableButtonStartsItsLevelOnlyOnceTheGuardHasRunOut) {
    store("lv2", ControlData::LV_PLAY);
    g.boot();
    // While the guard runs the press changes nothing at all.
    g.scenes().mTimeScene = 0.5f;
    btn(2).btnClick();
    EXPECT_EQ(g.data().mLv, 1);
    g.f.frames(1);
    EXPECT_EQ(g.world().sceneName(), "Maps");

    g.waitGuard();
    g.events.clear();
    g.tap(button(2));
    EXPECT_EQ(g.data().mLv, 2);
    EXPECT_EQ(g.scenesRequested(), std::vector<std::string>{"Games"});
    EXPECT_EQ(g.buttonSounds(), 0);
}

TEST_F(MapsTest, ALockedButtonTakesThePressWithoutStartingItsLevel) {
    g.boot();
    g.events.clear();
    g.tap(button(5));
    EXPECT_EQ(g.data().mLv, 1);
    EXPECT_TRUE(g.scenesRequested().empty());
}

TEST_F(MapsTest, BackOnTheMapQuitsWithAClick) {
    g.boot();
    g.events.clear();
    g.f.rt().backKey().press();
    g.f.frames(1);
    EXPECT_TRUE(g.world().quitRequested());
    EXPECT_EQ(g.buttonSounds(), 1);
}

// The panel's switches work and show how they stand, as the in-level settings dialog's do;
// remove-adverts only clicks. Music starts off here, so its icon must not say "on".
TEST_F(MapsTest, TheMapsSettingsPanelShowsAndFlipsTheSwitches) {
    store("music", 0);
    g.boot();
    Object* panel = g.find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    auto icon = [&](const char* control) {
        return g.find(std::string("Panel/") + control + "/Icon")->getComponent<Image>()->sprite.path;
    };
    g.events.clear();
    g.tap("Header/Settings");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(icon("Music"), "ui/ic_music_off");
    EXPECT_EQ(icon("Sound"), "ui/ic_sound_on");
    g.tap("Panel/Music");
    EXPECT_EQ(ControlAudio::inMusic, 1);
    EXPECT_EQ(icon("Music"), "ui/ic_music_on");
    g.tap("Panel/Sound");
    EXPECT_EQ(ControlAudio::inSound, 0);
    EXPECT_EQ(icon("Sound"), "ui/ic_sound_off");
    g.tap("Panel/NoAds");
    EXPECT_EQ(ControlAudio::inMusic, 1);
    EXPECT_EQ(ControlAudio::inSound, 0);
    EXPECT_TRUE(panel->activeSelf());
    g.tap("Panel/Back");
    EXPECT_FALSE(panel->activeSelf());
    // The header, music and sound presses click; sound is off for the last two.
    EXPECT_EQ(g.buttonSounds(), 3);
    EXPECT_FALSE(g.world().quitRequested());
}

TEST_F(MapsTest, TheStartUpScreenReadsTheStoredRateThreshold) {
    store("rate", 30);
    g.boot();
    EXPECT_EQ(RateScene::inRateLevel, 30);
}

} // namespace
} // namespace qv::test
