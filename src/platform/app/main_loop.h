#pragma once
// The two main loops of the program: headless at a fixed frame time, and windowed at the
// real frame time with SDL's events.
#include "platform/app/command_line.h"

namespace qv {

class Runtime;
class ScriptRunner;

/// Headless frame time, in seconds.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
/// Longest frame time a windowed frame passes on, in seconds (after a stall or a debugger stop).
constexpr float kMaxFrameTime = 0.1f;

/// Runs frames until the script ends (when there is one), the seconds are up or the game quits.
void runHeadless(Runtime& runtime, ScriptRunner* script, const AppOptions& options);
/// Runs the window until it is closed, the game quits, or the script or --seconds ends.
void runWindowed(Runtime& runtime, ScriptRunner* script, const AppOptions& options);

} // namespace qv
