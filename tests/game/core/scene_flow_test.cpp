// Scene requests and their guard, and how a level ends: status, delays, the scenes asked for.
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "support/game_fixture.h"
#include <nlohmann/json.hpp>
#include <vector>

namespace qv {
namespace {

struct SceneFlow : ::testing::Test {
    test::GameFixture f{"flow"};
    std::vector<nlohmann::json> events;
    ControlScene* scenes = nullptr;
    ControlGames* games = nullptr;

    void SetUp() override {
        f.world().trace().listener = [this](const nlohmann::json& e) { events.push_back(e); };
        ASSERT_TRUE(f.scene("CoreKeep"));
        scenes = ControlScene::mControl.get();
        games = ControlGames::mGames.get();
        ASSERT_TRUE(scenes && games);
        f.frames(1);  // the guard has run out once a frame has passed
        events.clear();
    }
    int count(const std::string& kind, const std::string& name = "") {
        int n = 0;
        for (auto& e : events)
            n += e["event"] == kind && (name.empty() || e.value("name", "") == name);
        return n;
    }
};

TEST_F(SceneFlow, TheSecondRequestOfAFrameIsDropped) {
    scenes->sendScene("CoreKeep");
    scenes->sendScene("CoreBoard");
    f.frames(1);
    EXPECT_EQ(count("scene_loaded", "CoreKeep"), 1);
    EXPECT_EQ(count("scene_refused", "CoreBoard"), 1);
    EXPECT_EQ(f.world().sceneName(), "CoreKeep");
}

TEST_F(SceneFlow, TheGuardHoldsForEightTenthsOfASecond) {
    scenes->sendScene("CoreKeep");
    f.frames(1);
    f.seconds(0.5f);
    scenes->sendScene("CoreBoard");
    EXPECT_EQ(count("scene_refused", "CoreBoard"), 1);
    f.seconds(0.4f);
    scenes->sendScene("CoreBoard");
    f.frames(1);
    EXPECT_EQ(f.world().sceneName(), "CoreBoard");
}

// A dialog opened just after a load stops the game clock; the guard must still run out,
// or every scene button of that dialog stays dead for as long as it is open.
TEST_F(SceneFlow, AStoppedClockDoesNotHoldTheGuardAndALoadRestartsTheClock) {
    scenes->sendScene("CoreKeep");
    f.frames(1);
    f.world().setTimeScale(0);
    f.seconds(0.5f);
    scenes->sendScene("CoreBoard");
    EXPECT_EQ(count("scene_refused", "CoreBoard"), 1) << "the guard's own 0.8 s still hold";
    f.seconds(0.4f);
    scenes->sendScene("CoreBoard");
    f.frames(1);
    EXPECT_EQ(f.world().sceneName(), "CoreBoard");
    EXPECT_EQ(f.world().clock().timeScale(), 1.0f);
}

TEST_F(SceneFlow, AWinPlaysRecordsAndAsksForTheEndScreenLater) {
    ControlData::mData->mLv = 3;
    ControlGames::inS = ControlGames::GAMES_PLAY;
    games->sendStatusWin();
    EXPECT_EQ(count("sound_played"), 1);
    EXPECT_EQ(events.front().value("clip", ""), "sounds/win") << "the win sound comes first";
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_WIN);
    EXPECT_EQ(f.store().getInt("lv3", 0), ControlData::LV_WIN);
    f.seconds(0.75f);
    EXPECT_EQ(count("scene_requested", "Ends"), 0);
    f.seconds(0.1f);
    EXPECT_EQ(count("scene_requested", "Ends"), 1);
}

TEST_F(SceneFlow, ALossAsksForTheSameLevelAgainAfterASecondAndTheStatusOutlivesScenes) {
    ControlData::mData->mLv = 9;
    games->sendStatusLose();
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_LOSE);
    // Another scene in between: the status belongs to the class, the delayed call to a
    // component that lives across scenes.
    f.world().loadScene("CoreKeep");
    f.frames(1);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_LOSE);
    f.world().setTimeScale(0);
    f.seconds(3);
    EXPECT_EQ(count("scene_requested", "Games"), 0) << "the delay runs on game time";
    f.world().setTimeScale(1);
    f.seconds(1.0f);
    EXPECT_EQ(count("scene_requested", "Games"), 1);
    EXPECT_EQ(ControlData::mData->mLv, 9);
}

} // namespace
} // namespace qv
