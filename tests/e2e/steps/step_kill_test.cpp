// A player's step (a win with the next level's unlock and the first-win bonus, a hint bought
// with coins, a skip bought with coins) is one durable write. The real program plays such
// steps from a script and is killed right after each of its saves in turn; every file left
// behind must hold whole steps only.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kSeedCoins = 145;

struct Played {
    int status = 0;
    fs::path data;
    fs::path trace;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Plays the script over a fresh save holding kSeedCoins; with `crashAfter` > 0 the program
/// kills itself right after that many saves.
Played play(const fs::path& work, int crashAfter) {
    Played r;
    r.data = work / ("data-" + std::to_string(crashAfter));
    r.trace = work / ("trace-" + std::to_string(crashAfter) + ".jsonl");
    fs::create_directories(r.data);
    std::ofstream(r.data / "prefs.json") << json{{"coin", kSeedCoins}}.dump();
    std::vector<std::string> args = {QV_EXE, "--headless", "--data-dir", r.data.string(), "--trace", r.trace.string(),
                                     "--content", QV_PLACEHOLDER_LEVELS, "--script", QV_STEP_SCRIPT};
    if (crashAfter > 0) {
        args.push_back("--crash-after-saves");
        args.push_back(std::to_string(crashAfter));
    }
    pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::waitpid(pid, &r.status, 0);
    return r;
}

int savesIn(const fs::path& trace) {
    std::ifstream in(trace);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find("\"event\":\"store_saved\"") != std::string::npos;
    return n;
}

int value(const json& prefs, const std::string& key, int absent) {
    auto it = prefs.find(key);
    return it == prefs.end() ? absent : it->get<int>();
}

/// What is wrong with a saved state for a play that buys hints and skips only with coins and
/// earns nothing but first-win bonuses; empty when every step in it is whole.
std::string halfDone(const json& prefs) {
    int wins = 0, hints = 0, skips = 0;
    for (int n = 1; n <= 62; ++n) {
        int status = value(prefs, "lv" + std::to_string(n), n == 1 ? 1 : 0);
        bool won = status == 2, skipped = value(prefs, "skip" + std::to_string(n), 0) == 1;
        wins += won;
        hints += value(prefs, "hint" + std::to_string(n), 0) == 1;
        skips += skipped;
        if ((won || skipped) && value(prefs, "lv" + std::to_string(n + 1), 0) < 1)
            return "level " + std::to_string(n) + " is done but level " + std::to_string(n + 1) + " is not open";
    }
    int coins = value(prefs, "coin", 0);
    int expected = kSeedCoins + 10 * wins - 45 * hints - 100 * skips;
    if (coins != expected)
        return std::to_string(coins) + " coins after " + std::to_string(wins) + " wins, " + std::to_string(hints) +
               " hints and " + std::to_string(skips) + " skips (expected " + std::to_string(expected) + ")";
    return {};
}

} // namespace

TEST(StepKill, AKillAfterAnySaveLeavesOnlyWholeSteps) {
    fs::path work = fs::temp_directory_path() / ("qv-step-kill-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);

    Played whole = play(work, 0);
    ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << "the play itself fails: " << whole.trace;
    const int saves = savesIn(whole.trace);
    ASSERT_GE(saves, 3) << "the play makes too few saves to test";
    const json final = json::parse(slurp(whole.data / "prefs.json"));
    ASSERT_EQ(halfDone(final), "");
    EXPECT_EQ(value(final, "coin", 0), kSeedCoins - 45 + 10 - 100) << "the play buys a hint, wins and skips";

    std::set<std::string> states;
    for (int k = 1; k <= saves; ++k) {
        Played r = play(work, k);
        ASSERT_TRUE(WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGKILL) << "the program was not killed at save " << k;
        json prefs = json::parse(slurp(r.data / "prefs.json"), nullptr, false);
        ASSERT_TRUE(prefs.is_object()) << "torn file after save " << k;
        EXPECT_EQ(halfDone(prefs), "") << "killed after save " << k << " of " << saves << ": " << prefs.dump();
        states.insert(prefs.dump());
    }
    // Before any step, after the hint, after the win, after the skip: every step was reached.
    EXPECT_GE(states.size(), 3u);
    fs::remove_all(work);
}
