/*
 * Takes the program from command line to exit code. runApp parses the options and hands them to
 * run, which loads the script, builds the Runtime, loads the start scene and enters the headless
 * or windowed loop. RuntimeHost is the bridge through which a script reaches the world, pointer,
 * viewport and back key. Failures before the loop return 1 at once, while later ones only set the
 * code, so that the closing steps still run.
 */
#include "platform/app/app.h"
#include "platform/app/back_key.h"
#include "platform/app/command_line.h"
#include "platform/app/expectations.h"
#include "platform/app/main_loop.h"
#include "platform/app/runtime.h"
#include "platform/app/script_runner.h"
#include "platform/app/trace_verdicts.h"
#include "platform/engine/log.h"
#include "platform/sdk/desktop/desktop_notifications.h"
#include "platform/store/preferences.h"
#include <SDL.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

namespace qv {

namespace {

/// The runtime as seen by a script.
class RuntimeHost final : public ScriptHost {
public:
    explicit RuntimeHost(Runtime& rt) : rt_(rt) {}
    World& world() override { return rt_.world(); }
    Pointer& pointer() override { return rt_.pointer(); }
    const Viewport& viewport() override { return rt_.viewport(); }
    void pressBack() override { rt_.backKey().press(); }
    bool screenshot(const std::string& path, std::string* error) override {
        if (rt_.screenshot(path)) return true;
        // Callers may pass no error string, so the pointer is tested before the message is
        // written.
        if (error) *error = "can't write '" + path + "'";
        return false;
    }

private:
    Runtime& rt_;
};

// --reminders: what the notification service holds, read without starting the game or
// changing the file.
int printReminders(const AppOptions& options) {
    std::string dir;
    try {
        dir = prepareDataFolder(options.dataDir);
    } catch (const std::exception& e) {
        log::error(e.what());
        return 1;
    }
    std::vector<ScheduledNotification> scheduled;
    std::string error;
    // Built from the same setting as the game's clock, so --now also decides which moment the list
    // is read for.
    WallClock clock(options.now);
    if (!listReminders((std::filesystem::path(dir) / "notifications.json").string(), clock.now(), scheduled, error)) {
        log::error("reminders: " + error);
        return 1;
    }
    std::cout << describeReminders(scheduled) << std::flush;
    return 0;
}

int run(const AppOptions& options, const GameSetup& game) {
    // Comes before everything else, so no script is read and no Runtime is built for this option.
    if (options.reminders) return printReminders(options);

    // All forms have to be in place before loadScript, which checks the script against them. The
    // same object is handed to the runner later.
    Expectations expectations;
    addPlatformExpectations(expectations);
    addRuntimeExpectations(expectations);
    addTraceExpectations(expectations);
    if (game.addExpectations) game.addExpectations(expectations);

    // The whole script is read before anything runs, so a typo costs no run at all.
    std::optional<Script> script;
    if (!options.script.empty()) {
        auto parsed = loadScript(options.script, expectations);
        // Logs every error found, not just the first, before giving up.
        for (const auto& e : parsed.errors) log::error(e);
        if (!parsed.ok()) return 1;
        script = std::move(parsed.script);
    }

    RuntimeOptions ro;
    ro.headless = options.headless;
    // Headless runs draw only for screenshots; what is drawn is the same, and it saves time.
    ro.draw = !options.headless;
    ro.audioDevice = !options.headless;
    ro.width = options.width;
    ro.height = options.height;
    ro.dataDir = options.dataDir;
    ro.contentDirs = options.contentDirs;
    // A given seed wins. Otherwise a headless run gets 1, so it can be repeated, and a windowed
    // run gets a fresh number.
    ro.seed = options.seed.value_or(options.headless ? 1 : std::random_device{}());
    ro.tracePath = options.trace;
    // A script's verdicts look back at every event of the run, start-up included.
    ro.keepTraceHistory = script.has_value();
    ro.registerTypes = game.registerTypes;
    ro.adFill = options.adFill;
    ro.adDelay = options.adDelay;
    ro.analyticsUnavailable = options.analyticsUnavailable;
    ro.now = options.now;
    ro.crashAfterSaves = options.crashAfterSaves;

    std::unique_ptr<Runtime> runtime;
    try {
        runtime = std::make_unique<Runtime>(ro);
    } catch (const std::exception& e) {
        log::error(e.what());
        return 1;
    }
    World& world = runtime->world();
    // Emitted ahead of onStart and the scene load, so their events follow it. It records the seed
    // in use, with which a run on a fresh seed can be repeated.
    world.trace().emit("run_started", {{"seed", ro.seed}, {"headless", ro.headless}, {"scene", options.scene},
                                       {"width", ro.width}, {"height", ro.height}});
    // Has to precede loadScene, so that what the game sets up here already exists when the scene's
    // components start.
    if (game.onStart) game.onStart(*runtime);
    if (!world.loadScene(options.scene)) {
        log::error("the start scene '" + options.scene + "' can't be loaded");
        return 1;
    }

    // Declared after the runtime and before the runner, so destruction runs in reverse: the runner
    // goes first, then the host it was given, then the Runtime the host refers to.
    RuntimeHost host(*runtime);
    std::optional<ScriptRunner> runner;
    if (script) runner.emplace(std::move(*script), expectations, host);
    if (options.headless) runHeadless(*runtime, runner ? &*runner : nullptr, options);
    else runWindowed(*runtime, runner ? &*runner : nullptr, options);

    int code = 0;
    // A failed script doesn't return here: the screenshot, the save and the closing trace event
    // still follow.
    if (runner && runner->failed()) {
        log::error(runner->error());
        code = 1;
    }
    if (!options.screenshot.empty() && !runtime->screenshot(options.screenshot)) code = 1;
    // As a phone app's preferences are, the store is saved when the program ends.
    runtime->store().save();
    // Stays last because it reports the final exit code. The early returns above leave a trace
    // without this event.
    world.trace().emit("run_ended", {{"exit", code}, {"frames", world.clock().frame()}});
    return code;
}

} // namespace

int runApp(int argc, char** argv, const GameSetup& game) {
    AppOptions options;
    // A value means stop now with that code, as after a help request or a bad flag; an empty
    // result means go on.
    if (auto code = parseCommandLine(argc, argv, game.startScene, options)) return *code;
    int code = run(options, game);
    // Called once run has returned and its Runtime is destroyed. Inside run, SDL would shut down
    // while the Runtime still lived.
    SDL_Quit();
    return code;
}

// Leaves the other GameSetup members at their defaults: no extra script forms, no onStart, and
// "Sandbox" as the start scene.
int runApp(int argc, char** argv, std::function<void(Registry&)> registerGameTypes) {
    GameSetup game;
    game.registerTypes = std::move(registerGameTypes);
    return runApp(argc, argv, game);
}

} // namespace qv
