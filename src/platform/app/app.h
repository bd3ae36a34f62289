#pragma once
// The program: command line, the runtime, and the headless or windowed main loop.
#include <functional>
#include <string>

namespace qv {

class Expectations;
class Registry;
class Runtime;

/// What the game plugs into the program.
struct GameSetup {
    /// Registers the game's component types, after the platform's.
    std::function<void(Registry&)> registerTypes;
    /// Adds the game's `expect` forms to the script language, after the platform's.
    std::function<void(Expectations&)> addExpectations;
    /// Runs once the runtime exists, before the start scene loads (services, back-key listeners).
    std::function<void(Runtime&)> onStart;
    /// The scene a run starts in when --scene is not given.
    std::string startScene = "Sandbox";
};

/// Runs the program and returns its exit code: 0 when the run went well, 1 when it failed
/// (a failed or broken script, a start scene that can't load, a trace, data folder or
/// screenshot that can't be written), 2 for a bad command line.
int runApp(int argc, char** argv, const GameSetup& game);

/// The same with only the game's component types.
int runApp(int argc, char** argv, std::function<void(Registry&)> registerGameTypes);

} // namespace qv
