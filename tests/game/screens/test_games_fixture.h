#pragma once
// A "Games" scene reached the way the game reaches it: the long-lived progress, status,
// scene and audio owners alive, the level requested through the scene switcher. Level
// templates are tiny placeholders written into a folder of the test's own, so each test
// says which levels exist.
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "platform/ui/text.h"
#include "presentation/control_audio.h"
#include "support/game_fixture.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qv::test {

class GamesFixture {
public:
    explicit GamesFixture(int coins = 0) : extra_("qv-games-content-") {
        extra_.write("screens/games/click.wav", tinyWav());
        world().content().prependFolder(extra_.path.string());
        f.store().setInt("coin", coins);
        world().trace().listener = [this](const nlohmann::json& e) { events.push_back(e); };
        EXPECT_NE(world().instantiate("screens/games/keep", nullptr), nullptr);
        f.frames(2);  // start-ups, then the scene guard's first count below zero
    }

    World& world() { return f.world(); }
    ControlData& data() { return *ControlData::mData.get(); }
    ControlScene& scenes() { return *ControlScene::mControl.get(); }

    /// Writes an empty level and question template for `level`.
    void addLevel(int level) {
        extra_.write("Prefabs/GS" + std::to_string(level) + ".json", R"({"name": "Level"})");
        extra_.write("Prefabs/GQ" + std::to_string(level) + ".json", R"({"name": "Question"})");
    }
    /// Writes a level template for `level` that the loader refuses (it names a component no
    /// game has), in front of the real one.
    void addBrokenLevel(int level) {
        extra_.write("Prefabs/GS" + std::to_string(level) + ".json",
                     R"({"name": "Level", "components": [{"type": "NoSuchComponent"}]})");
    }
    void addHintPicture(int level, const std::string& json) {
        extra_.write("h/GH" + std::to_string(level) + ".json", json);
    }

    /// Requests "Games" on `level` and runs until play has begun and the scene guard has run out.
    void enterLevel(int level) {
        data().mLv = level;
        scenes().sendScene("Games");
        f.frames(1);
        for (int i = 0; i < 10 && ControlGames::inS != ControlGames::GAMES_PLAY; ++i) f.frames(1);
        ASSERT_EQ(world().sceneName(), "Games");
        ASSERT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
        f.seconds(1);
        ASSERT_LT(scenes().mTimeScene, 0);
    }

    /// Taps a button of the scene ("HUD/Bottom/BtnHints"), then lets its frame end.
    void tap(const std::string& path) { f.tap("Canvas/" + path); }
    /// Lets a dialog's card finish sliding in (on real time, so also with the clock stopped).
    void settle() { f.seconds(1.2f); }

    bool active(const std::string& path) {
        Object* o = world().find("Canvas/" + path);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& path);

    /// How many events of `kind` were traced since the last clearEvents().
    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : events) n += e.value("event", "") == kind;
        return n;
    }
    void clearEvents() { events.clear(); }
    float timeScale() { return world().clock().timeScale(); }

    GameFixture f{"games"};
    std::vector<nlohmann::json> events;

private:
    // A few milliseconds of silence: enough for the audio layer to load and report a play.
    static std::string tinyWav();
    TempDir extra_;
};

inline std::string GamesFixture::text(const std::string& path) {
    Object* o = world().find("Canvas/" + path);
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
}

inline std::string GamesFixture::tinyWav() {
    auto le = [](std::string& s, unsigned v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const unsigned samples = 80;
    std::string w = "RIFF";
    le(w, 36 + samples, 4);
    w += "WAVEfmt ";
    le(w, 16, 4); le(w, 1, 2); le(w, 1, 2); le(w, 8000, 4); le(w, 8000, 4); le(w, 1, 2); le(w, 8, 2);
    w += "data";
    le(w, samples, 4);
    w += std::string(samples, static_cast<char>(0x80));
    return w;
}

} // namespace qv::test
