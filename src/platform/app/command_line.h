#pragma once
// The program's command line (docs/command-line.md).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct AppOptions {
    bool headless = false;
    double seconds = 2;          ///< headless run length without a script
    bool secondsGiven = false;   ///< --seconds was on the command line (a windowed run then stops too)
    std::string dataDir;         ///< empty: SDL's user data folder
    std::vector<std::string> contentDirs;
    std::string scene;           ///< start scene
    std::optional<std::uint64_t> seed;
    std::string script, trace, screenshot;
    int width = 540, height = 960;
    // The services (docs/services.md).
    std::optional<float> adFill, adDelay;
    bool analyticsUnavailable = false;
    std::optional<std::chrono::system_clock::time_point> now;
    int crashAfterSaves = 0;  ///< > 0: killed right after that many saves (tests of what a crash leaves)
    bool reminders = false;      ///< print the scheduled reminders and stop
};

/// Reads the command line into `out`. Returns an exit code when the program should stop at
/// once: 0 after --help, 2 after an error (printed by CLI11 with a pointer to --help).
std::optional<int> parseCommandLine(int argc, char** argv, const std::string& defaultScene, AppOptions& out);

} // namespace qv
