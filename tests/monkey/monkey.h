#pragma once
// The monkey: random input for the real program. A seeded generator writes scripts of taps,
// presses, moves, releases, drags, back keys and waits (docs/scripts.md); the program plays
// them headless; the checker reads what the run left (its trace, its output, its exit and its
// save) and says what went wrong. Everything a case does follows from its seed, so a failing
// case is replayed by its command line and its scripts can be cut down.
#include <nlohmann/json.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace monkey {

/// splitmix64: small, fast and the same on every platform (the standard distributions are not).
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// A whole number from lo to hi, both included.
    long range(long lo, long hi) { return lo + long(next() % uint64_t(hi - lo + 1)); }
    /// A number from 0 to 1.
    double unit() { return double(next() >> 11) / double(1ull << 53); }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }

private:
    uint64_t s_;
};

/// Where a case starts: an empty data folder, a save with every level open and coins to
/// spend, or inside one level (its save opens it and holds coins).
enum class Start { Fresh, Open, Level };

struct Case {
    Start start = Start::Fresh;
    int level = 0;  ///< for Start::Level
    uint64_t seed = 1;
    int width = 540, height = 960;
    double adFill = 1;
    /// Seconds an advert takes to load; below 0 the settings' own.
    double adDelay = -1;
    long events = 2000;
    /// Scales every wait: short rounds keep the game's clock moving less between inputs.
    double pace = 1;

    std::string name() const;
    /// The monkey flags that run this case alone.
    std::string flags() const;
};

/// One level of content/levels.json.
struct LevelInfo {
    int level = 0;
    bool built = false;
};
std::vector<LevelInfo> readLevels(const std::string& levelsJson, std::string* error);

/// The save a case starts from (prefs.json's content); empty for a fresh install.
nlohmann::json startSave(const Case& c);

/// Writes the scripts of a case, one segment (one run of the program) at a time, all drawn
/// from the case's seed in order.
class Generator {
public:
    explicit Generator(const Case& c);
    /// The next segment: its lines, the first `preamble` of which bring the game where the case
    /// plays (not counted as events). At most `events` counted events.
    struct Segment {
        std::vector<std::string> lines;
        size_t preamble = 0;
        /// Per line, whether it is a counted event (waits and gestures are; re-entries are not).
        std::vector<bool> counted;
    };
    Segment next(long events);

private:
    std::string target();
    std::string seconds(double lo, double hi);
    void gesture(Segment& s);
    void add(Segment& s, std::string line, bool counted);

    Case c_;
    Rng rng_;
    bool held_ = false;
    long untilReentry_ = 0;
};

/// What a save says about progress: the coins, and per level its status, hint and skip flags.
struct Progress {
    int coins = 0;
    std::map<int, int> status, hint, skip;
    static Progress of(const nlohmann::json& prefs);
    int statusOf(int level) const;
};

/// Everything a run left behind.
struct RunResult {
    bool exited = false;  ///< ended by itself (not by a signal, not killed for taking too long)
    int exitCode = -1;
    int signal = 0;
    bool timedOut = false;
    std::string output;  ///< standard output and error
    std::vector<nlohmann::json> trace;
    bool traceReadable = true;
    std::optional<nlohmann::json> endSave;  ///< prefs.json after the run; nothing when unreadable
    bool endSaveMissing = false;
};

/// How a run ended, when it did not fail.
enum class Ending { Finished, Quit, Guarded };

struct Verdict {
    Ending ending = Ending::Finished;
    std::vector<std::string> faults;
    /// The last script line that started (1-based), 0 when none.
    int lastLine = 0;
    bool ok() const { return faults.empty(); }
    /// The first fault's kind (the words before its colon) and, for a crash, a sanitizer report
    /// or a log line, its words without their numbers: what a cut-down script must keep.
    std::string signature() const;
};

/// Checks one run that started from `before` (the save it was given, empty for none).
/// `builtLevels` tells a broken level that should work from one that is not made yet.
Verdict check(const RunResult& run, const nlohmann::json& before, const std::vector<int>& builtLevels);

/// Lines a run may log although nothing is wrong, each with its reason (monkey.cpp).
bool expectedLogLine(const std::string& line, const std::vector<int>& builtLevels);

/// Makes a cut-down script playable again: a release with nothing held goes, and a release is
/// put before a tap, press or drag that would find the pointer held.
std::vector<std::string> repairScript(const std::vector<std::string>& lines);

} // namespace monkey
