#pragma once
// The game as a player meets it: the start-up scene with its long-lived components, then
// whichever outside screen a test needs, reached through the scene switcher.
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/control_audio.h"
#include "screens/end_scene.h"
#include "screens/rate_scene.h"
#include "support/game_fixture.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qv::test {

class OutsideFixture {
public:
    OutsideFixture() { listen(); }

    World& world() { return f.world(); }
    ControlData& data() { return *ControlData::mData.get(); }
    ControlScene& scenes() { return *ControlScene::mControl.get(); }

    /// Starts the game and runs until the map is up and the scene guard has run out.
    void boot() {
        ASSERT_TRUE(f.scene("Start"));
        for (int i = 0; i < 10 && world().sceneName() != "Maps"; ++i) f.frames(1);
        ASSERT_EQ(world().sceneName(), "Maps");
        waitGuard();
    }
    /// A program restart on the same data folder.
    void restart() {
        f.restart();
        listen();
    }
    /// Requests `name` through the scene switcher and waits until it is up and the guard is over.
    void go(const std::string& name) {
        scenes().sendScene(name);
        f.frames(1);
        ASSERT_EQ(world().sceneName(), name);
        waitGuard();
    }
    void waitGuard() {
        f.seconds(1);
        ASSERT_LT(scenes().mTimeScene, 0);
    }

    Object* find(const std::string& path) { return world().find("Canvas/" + path); }
    void tap(const std::string& path) { f.tap("Canvas/" + path); }
    /// Presses and releases on the centre of `o` (for objects that share their name).
    void tap(Object& o) {
        Vec2 screen = f.rt().viewport().canvasToScreen(rectCentre(o));
        f.rt().pointer().press(screen);
        f.frames(1);
        f.rt().pointer().release(screen);
        f.frames(1);
    }

    /// Events of one kind seen since the last clear (with `clip` for sounds when given).
    int count(const std::string& kind, const std::string& clip = "") const {
        int n = 0;
        for (const auto& e : events)
            n += e.value("event", "") == kind && (clip.empty() || e.value("clip", "") == clip);
        return n;
    }
    int buttonSounds() const { return count("sound_played", "sounds/button"); }
    std::vector<std::string> scenesRequested() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.value("event", "") == "scene_requested") out.push_back(e.value("name", ""));
        return out;
    }

    GameFixture f{"outside"};
    std::vector<nlohmann::json> events;

private:
    void listen() {
        world().trace().listener = [this](const nlohmann::json& e) { events.push_back(e); };
    }
};

} // namespace qv::test
