#pragma once
// One run of the real game for the benchmark: its runtime with the game plugged in, on a data
// folder of its own where the levels up to a given one are playable, driven as a player would drive it (the
// start-up screen, the map, a press on a level's button) and timed frame by frame.
#include "platform/app/runtime.h"
#include <memory>
#include <string>
#include <vector>

namespace qv::bench {

struct SessionOptions {
    bool window = false;         ///< a real window (needs a display) instead of the software renderer
    int width = 540, height = 960;
    std::string dataDir;         ///< made fresh by the caller
    int furthest = 62;           ///< the levels up to this one are playable, the rest locked
};

/// A tap as a finger makes it: down, about a tenth of a second, up.
constexpr int kTapFrames = 6;

/// What a press on a level's button cost until the level and its question were first drawn.
struct LevelLoad {
    bool ok = false;        ///< the level reached play
    double ms = 0;          ///< wall time from the press to the end of that first drawn frame
    double worstFrameMs = 0;
    int frames = 0;         ///< frames run meanwhile
    int shownBefore = 0;    ///< frames shown before it, each a display period long
    int slowFrames = 0;     ///< frames longer than one 60 Hz period
};

class GameSession {
public:
    /// Builds the runtime and loads the start-up scene; nothing has run yet.
    explicit GameSession(const SessionOptions& options);
    ~GameSession();

    Runtime& rt() { return *rt_; }
    /// Runs one frame of 1/60 s and returns its wall time in milliseconds.
    double frame();
    /// Runs one frame that draws whatever it shows, still or not (what a frame costs while
    /// something moves), in milliseconds.
    double drawnFrame();
    /// Runs frames until `scene` is the loaded scene; false after `maxFrames`.
    bool untilScene(const std::string& scene, int maxFrames = 600);
    void idle(int frames);
    /// Taps the map's button of `level` and runs frames until the level plays and has been
    /// drawn; the load counts from the release, which is when the game takes the press.
    LevelLoad pressLevel(int level);

    /// Wall times in milliseconds of `n` frames that each draw the whole screen.
    std::vector<double> drawnFrames(int n);

private:
    std::unique_ptr<Runtime> rt_;
    std::string scene_;
    bool playing_ = false;
};

/// The levels that are built: rows of content/levels.json marked "built" when it exists,
/// else every Prefabs/GS<n>.json, in ascending order.
std::vector<int> builtLevels(const std::string& contentDir);

/// Peak resident memory of the process so far, in MB.
double peakResidentMB();
/// Bytes the program's heap holds now, in MB.
double heapInUseMB();

} // namespace qv::bench
