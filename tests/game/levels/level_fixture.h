#pragma once
// A real level as the player meets it: the start-up scene with its long-lived components,
// the level's own template from content/ placed on the board of the "Games" scene, and a
// pointer that works in board units. Every clip played is kept, in order.
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "levels/toolkit/toolkit.h"
#include "platform/engine/random.h"
#include "game/levels/board_touch.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qv::test {

class LevelFixture : public BoardTouch {
public:
    /// Starts the game with `seed` for its random choices and enters level `level`; returns
    /// in the first frame of play, so the level's own delays count from about 2 frames ago.
    /// `drawnElsewhere` numbers are drawn from the run's generator first, as adverts and
    /// particles would before the level is entered.
    explicit LevelFixture(int level, int seed = 1, int drawnElsewhere = 0) : BoardTouch("level"), mLevel(level) {
        if (auto* random = world().system<Random>()) {
            random->seed(static_cast<std::uint64_t>(seed));
            for (int i = 0; i < drawnElsewhere; ++i) random->range(0, 100);
        }
        world().trace().listener = [this](const nlohmann::json& e) {
            if (e.value("event", "") == "sound_played") sounds.push_back(e.value("clip", ""));
            if (e.value("event", "") == "game_status") statuses.push_back(e.value("status", ""));
        };
        f.store().setInt("lv" + std::to_string(level), ControlData::LV_PLAY);
        enter();
    }
    ~LevelFixture() { world().trace().listener = nullptr; }

    World& world() { return f.world(); }
    /// The level's root on the board ("Canvas/Board/GS<n>").
    Object* root() { return world().find(rootPath()); }
    /// An object of the level by its path under the root ("" is the root itself).
    Object* find(const std::string& path) { return world().find(path.empty() ? rootPath() : rootPath() + "/" + path); }
    template <class T> T* component(const std::string& path = "") {
        Object* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    using BoardTouch::tap;
    void tap(const std::string& path) {
        Object* o = find(path);
        ASSERT_NE(o, nullptr) << "no object " << path << " in level " << mLevel;
        tap(*o);
    }
    /// Presses at `from`, moves there and on to `to` in `steps` frames, and releases.
    void drag(Vec2 from, Vec2 to, int steps = 20) {
        press(from);
        f.frames(1);
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            f.frames(1);
        }
        release(to);
        f.frames(1);
    }

    int count(const std::string& clip) const {
        int n = 0;
        for (const auto& s : sounds) n += s == clip;
        return n;
    }
    bool won() const { return ControlGames::inS == ControlGames::GAMES_WIN; }

    std::vector<std::string> sounds;    // clips played, in order
    std::vector<std::string> statuses;  // game statuses entered, in order

private:
    std::string rootPath() const { return "Canvas/Board/GS" + std::to_string(mLevel); }
    void enter() {
        ASSERT_TRUE(f.scene("Start"));
        for (int i = 0; i < 10 && world().sceneName() != "Maps"; ++i) f.frames(1);
        ASSERT_EQ(world().sceneName(), "Maps");
        f.seconds(1);  // the scene guard
        ControlData::mData.get()->mLv = mLevel;
        ControlScene::mControl.get()->sendScene("Games");
        for (int i = 0; i < 10 && ControlGames::inS != ControlGames::GAMES_PLAY; ++i) f.frames(1);
        ASSERT_EQ(world().sceneName(), "Games");
        ASSERT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
        ASSERT_NE(root(), nullptr) << "level " << mLevel << " was not placed on the board";
    }

    int mLevel;
};

} // namespace qv::test
