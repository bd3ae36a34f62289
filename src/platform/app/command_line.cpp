/*
 * Turns the command line into AppOptions with CLI11. Most options are bound straight to a field of
 * the result, which parse then fills. Those that must be able to stay unset go through local
 * variables and are copied after parsing, only when the flag was given. The two validators at the
 * top refuse bad text before any of it is converted.
 */
#include "platform/app/command_line.h"
#include "platform/sdk/wall_clock.h"
#include <CLI/CLI.hpp>
#include <charconv>

namespace qv {

// CLI11's number parser would wrap "-3" around, or cut a number too big; both are refused.
static const CLI::Validator digitsOnly(
    [](std::string& s) {
        std::uint64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars stops at the first character that is no digit, so "12x" reads as 12 but
        // leaves end short of the string's end and is refused. A number above the 64-bit range is
        // caught by ec.
        bool ok = !s.empty() && s.front() != '-' && ec == std::errc() && end == s.data() + s.size();
        // For CLI11 an empty string from a validator means the value is accepted; other text is
        // the error message.
        return ok ? std::string() : "expected a whole number from 0 to 18446744073709551615, got '" + s + "'";
    },
    "");

static const CLI::Validator localTime(
    [](std::string& s) {
        // Uses the same parser as the conversion after parsing, so a time accepted here also
        // converts there.
        return parseIsoTime(s) ? std::string()
                               : "expected a local date and time from " + std::to_string(kEarliestYear) + " to " +
                                     std::to_string(kLatestYear) + " such as 2026-12-22T10:00:00, got '" + s + "'";
    },
    "");

std::optional<int> parseCommandLine(int argc, char** argv, const std::string& defaultScene, AppOptions& out) {
    // Has to be set before the --scene option is declared: capture_default_str copies the value at
    // that moment into the help text. It also stays in force when the flag is absent.
    out.scene = defaultScene;
    CLI::App app{"Quorvel: a puzzle game of tricks. Without flags it opens a window.", "quorvel"};
    app.add_flag("--headless", out.headless, "Run without a window or sound, at a fixed frame time of 1/60 s");
    // The option is kept so its count can be read later, which tells a given --seconds from the
    // default even if the numbers are equal.
    auto* seconds = app.add_option("--seconds", out.seconds,
                                   "Run this many seconds (at 60 frames a second when headless), then stop; "
                                   "a headless run without a script runs 2")
                        ->type_name("S")
                        ->check(CLI::Range(0.0, 86400.0));
    app.add_option("--data-dir", out.dataDir, "Folder of saves and service files (default: the user data folder)")
        ->type_name("DIR");
    // Each flag takes exactly one folder and repeats add up: "--content a --content b" yields a
    // and b in that order. Without the limit, one flag would also swallow the plain words after
    // it.
    app.add_option("--content", out.contentDirs,
                   "Extra content folder, searched before the built-in one (may be repeated)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory)
        ->take_all()
        ->allow_extra_args(false);
    app.add_option("--scene", out.scene, "Start scene (a resource under Scenes/)")
        ->type_name("NAME")
        ->capture_default_str();
    // A local, since out.seed has to stay empty when no seed is given; run then picks one itself.
    std::uint64_t seed = 0;
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random numbers (default: 1 headless, else fresh)")
                           ->type_name("N")
                           ->check(digitsOnly);
    app.add_option("--script", out.script, "Play this script (docs/scripts.md); the run ends with it")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    app.add_option("--trace", out.trace, "Write one JSON line per event to this file (docs/trace.md)")
        ->type_name("FILE");
    app.add_option("--screenshot", out.screenshot, "Save what is on screen at the end of the run as PNG")
        ->type_name("FILE");
    app.add_option("--width", out.width, "Window (or offscreen) width in pixels")
        ->type_name("W")
        ->capture_default_str()
        ->check(CLI::Range(64, 8192));
    app.add_option("--height", out.height, "Window (or offscreen) height in pixels")
        ->type_name("H")
        ->capture_default_str()
        ->check(CLI::Range(64, 8192));
    // The zeros here are no defaults. Zero is a valid setting for both, so only the option's count
    // shows whether the user chose it.
    float adFill = 0, adDelay = 0;
    auto* adFillOption = app.add_option("--ad-fill", adFill,
                                        "Chance from 0 to 1 that an advert load succeeds (default: from the "
                                        "settings; 0 never fills, 1 always)")
                             ->type_name("RATE")
                             ->check(CLI::Range(0.0f, 1.0f));
    auto* adDelayOption = app.add_option("--ad-delay", adDelay,
                                         "Seconds an advert takes to load (default: from the settings)")
                              ->type_name("S")
                              ->check(CLI::Range(0.0f, 600.0f));
    app.add_flag("--analytics-unavailable", out.analyticsUnavailable,
                 "The analytics dependency check reports UnavailableOther (to try the failure path)");
    std::string now;
    auto* nowOption = app.add_option("--now", now,
                                     "Fix the services' clock (reminder times, analytics stamps) at this local "
                                     "time, e.g. 2026-12-22T10:00:00")
                          ->type_name("TIME")
                          ->check(localTime);
    // Zero and negative counts are refused.
    app.add_option("--crash-after-saves", out.crashAfterSaves,
                   "End the program with SIGKILL right after its Nth save of the progress, as a crash "
                   "would (to test what a crash leaves on disk)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    app.add_flag("--reminders", out.reminders,
                 "Print the scheduled reminders (fire time, channel, title, text) and exit without starting the game");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints. CLI11's own code is dropped, so every bad command line
        // ends with 2.
        app.exit(e);
        return 2;
    }
    // The counts are meaningful only after parse has succeeded, so these copies come last. With
    // "--ad-fill 0" the count is 1 and out.adFill holds 0; without the flag it is left untouched.
    out.secondsGiven = seconds->count() > 0;
    if (seedOption->count() > 0) out.seed = seed;
    if (adFillOption->count() > 0) out.adFill = adFill;
    if (adDelayOption->count() > 0) out.adDelay = adDelay;
    if (nowOption->count() > 0) out.now = parseIsoTime(now);
    return std::nullopt;
}

} // namespace qv
