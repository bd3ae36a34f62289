#pragma once
// A headless runtime with the game's component types, for the game's unit tests, started with
// the class-wide values of a fresh program (class_wide.h). Content
// comes from the test's own folder first (tests/game/data), then the game's content folder;
// saves and service files go to a fresh folder of the test's own.
#include "game_types.h"
#include "platform/app/runtime.h"
#include "platform/app/script_host.h"
#include "platform/engine/registry.h"
#include "platform/store/preferences.h"
#include "platform/ui/viewport.h"
#include "support/class_wide.h"
#include "support/test_support.h"
#include <memory>
#include <string>

namespace qv::test {

class GameFixture {
public:
    /// `draw`: frames are drawn (in software, off screen) as in a window, for tests of drawing.
    explicit GameFixture(const std::string& name = "game", bool draw = false) : dir_("qv-" + name + "-"), draw_(draw) {
        start();
    }
    /// A test's trace listener usually captures members declared after the fixture, which are
    /// gone by now: shutting down must not report to it.
    ~GameFixture() {
        if (rt_) rt_->world().trace().listener = nullptr;
    }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    Runtime& rt() { return *rt_; }
    World& world() { return rt_->world(); }
    PreferencesStore& store() { return rt_->store(); }
    const std::filesystem::path& dataDir() const { return dir_.path; }

    /// Runs `n` frames of 1/60 s (game time follows the time scale).
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt_->frame(1.0f / 60);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    /// Loads a scene now ("Scenes/<name>") and runs one frame so that its start-ups have run.
    bool scene(const std::string& name) {
        bool ok = world().loadScene(name);
        frames(1);
        return ok;
    }

    /// Presses and releases at the centre of the object at `path` (a click), over two frames.
    void tap(const std::string& path) {
        Object* o = world().find(path);
        ASSERT_NE(o, nullptr) << "no object at " << path;
        Vec2 screen = rt_->viewport().canvasToScreen(rectCentre(*o));
        rt_->pointer().press(screen);
        frames(1);
        rt_->pointer().release(screen);
        frames(1);
    }

    /// Ends this runtime and starts a new one on the same data folder (a restart of the program,
    /// so the class-wide values start fresh again).
    void restart() {
        rt_.reset();
        start();
    }

private:
    void start() {
        resetClassWideValues();
        RuntimeOptions o;
        o.headless = true;
        o.draw = draw_;
        o.dataDir = dir_.path.string();
        o.contentDirs = {QV_TEST_DATA, QV_CONTENT};
        o.registerTypes = registerGameTypes;
        rt_ = std::make_unique<Runtime>(o);
    }

    TempDir dir_;
    bool draw_ = false;
    std::unique_ptr<Runtime> rt_;
};

} // namespace qv::test
