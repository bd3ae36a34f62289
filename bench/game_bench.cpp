// The game's benchmark: the real map and every built level at 540 x 960 (the software renderer,
// or a real window with --window). For each: the median and 95th percentile of a whole frame
// drawn in full (what a frame costs while something moves); for each level the cold load, from
// the tap on its map button (the release) to its first frame drawn with its question, in wall
// time with the frames paced as the game's loop paces them, and the frames shown before it,
// played for the first time as the furthest level reached; the start-up to the
// first drawn frame; the peak memory. Prints a table, then the same figures as JSON.
// Each run (a start-up, the map, each level) is a process of its own, as a player's run of
// the game is: what one run's screen leaves behind (the GL driver keeps much of what it took)
// would otherwise weigh on the next run's memory and time.
#include "bench/game_session.h"
#include "platform/app/runtime.h"
#include "platform/engine/log.h"
#include <CLI/CLI.hpp>
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using namespace qv::bench;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

double round2(double v) { return std::round(v * 100) / 100; }

/// A fresh data folder for each run, so every load is a first one.
class Folders {
public:
    Folders() : root_(fs::temp_directory_path() / ("quorvel-game-bench-" + std::to_string(::getpid()))) {}
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string next() {
        fs::path dir = root_ / std::to_string(++count_);
        fs::create_directories(dir);
        return dir.string();
    }

private:
    fs::path root_;
    int count_ = 0;
};

/// Runs `body` in a child process and returns the JSON it returned, with the child's peak
/// resident memory added ("rss_MB"). Throws when the child fails.
json inChild(const std::function<json()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe to a child run");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("no child process for a run");
    if (pid == 0) {
        ::close(fds[0]);
        int code = 0;
        std::string out;
        try {
            json figures = body();
            figures["rss_MB"] = peakResidentMB();
            out = figures.dump();
        } catch (const std::exception& e) {
            out = json{{"error", e.what()}}.dump();
            code = 1;
        }
        SDL_Quit();
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += size_t(n);
        }
        ::_exit(code);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    json figures = json::parse(text, nullptr, false);
    if (!figures.is_object()) {
        throw std::runtime_error("a run ended without its figures (" +
                                 (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                      : "exit " + std::to_string(WEXITSTATUS(status))) + ")");
    }
    if (figures.contains("error")) throw std::runtime_error(figures["error"].get<std::string>());
    return figures;
}

struct Config {
    bool window = false;
    int frames = 240;
    int startups = 5;
    std::string jsonFile;
    std::vector<int> levels;
};

json frameFigures(const std::vector<double>& ms) {
    return {{"median_ms", round2(percentile(ms, 0.5))}, {"p95_ms", round2(percentile(ms, 0.95))}};
}

int runBench(const Config& config) {
    Folders folders;
    SessionOptions options;
    options.window = config.window;
    double heapPeak = 0;
    json out = {{"build_type", QV_BUILD_TYPE}, {"renderer", config.window ? "window" : "software"},
                {"width", options.width}, {"height", options.height}};

    double rssPeak = 0;
    auto tally = [&](const json& figures) {
        rssPeak = std::max(rssPeak, figures.value("rss_MB", 0.0));
        heapPeak = std::max(heapPeak, figures.value("heap_MB", 0.0));
    };

    // Start-up: the runtime, the start-up scene and its first drawn frame, from nothing.
    std::vector<double> startups;
    for (int i = 0; i < config.startups; ++i) {
        options.dataDir = folders.next();
        json figures = inChild([&] {
            auto t0 = std::chrono::steady_clock::now();
            GameSession session(options);
            session.frame();
            return json{{"ms", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count()},
                        {"heap_MB", heapInUseMB()}};
        });
        tally(figures);
        startups.push_back(figures["ms"].get<double>());
    }
    out["startup"] = {{"first_ms", round2(startups.front())}, {"median_ms", round2(percentile(startups, 0.5))}};

    options.dataDir = folders.next();
    json map = inChild([&] {
        GameSession session(options);
        if (!session.untilScene("Maps")) throw std::runtime_error("the map never showed");
        session.idle(30);
        json figures = frameFigures(session.drawnFrames(config.frames));
        SDL_RendererInfo info{};
        figures["sdl_renderer"] = SDL_GetRendererInfo(session.rt().sdlRenderer(), &info) == 0 ? info.name : "?";
        figures["heap_MB"] = heapInUseMB();
        return figures;
    });
    tally(map);
    out["map"] = {{"median_ms", map["median_ms"]}, {"p95_ms", map["p95_ms"]}};
    out["sdl_renderer"] = map["sdl_renderer"];

    const std::vector<int> levels = config.levels.empty() ? builtLevels(qv::builtInContentFolder()) : config.levels;
    json rows = json::array();
    for (int level : levels) {
        options.dataDir = folders.next();
        options.furthest = level;  // its first play: the furthest level reached
        json row = inChild([&] {
            GameSession session(options);
            if (!session.untilScene("Maps")) throw std::runtime_error("the map never showed");
            session.idle(60);  // a second on the map, as a player looks before pressing
            LevelLoad load = session.pressLevel(level);
            json r = {{"level", level}, {"ok", load.ok}, {"load_ms", round2(load.ms)},
                      {"load_worst_frame_ms", round2(load.worstFrameMs)}, {"load_frames", load.frames},
                      {"load_slow_frames", load.slowFrames}, {"load_shown_before", load.shownBefore}};
            r.update(frameFigures(session.drawnFrames(config.frames)));
            r["heap_MB"] = heapInUseMB();
            return r;
        });
        tally(row);
        row.erase("rss_MB");
        row.erase("heap_MB");
        rows.push_back(row);
    }
    out["levels"] = rows;
    out["peak_rss_MB"] = round2(rssPeak);
    out["peak_heap_MB"] = round2(heapPeak);

    std::printf("Quorvel game benchmark (%s build, %s, SDL's %s renderer, %d x %d)\n", QV_BUILD_TYPE,
                config.window ? "window" : "offscreen", out["sdl_renderer"].get<std::string>().c_str(), options.width,
                options.height);
    std::printf("start-up to first drawn frame: %.1f ms cold, %.1f ms median of %d\n", startups.front(),
                percentile(startups, 0.5), config.startups);
    std::printf("%-8s %9s %9s %9s %11s %6s %13s\n", "scene", "median", "p95", "load", "worst load", "slow",
                "shown before");
    std::printf("%-8s %7.2fms %7.2fms %9s %11s %6s %13s\n", "map", double(out["map"]["median_ms"]),
                double(out["map"]["p95_ms"]), "-", "-", "-", "-");
    for (const auto& r : rows)
        std::printf("%-8s %7.2fms %7.2fms %7.1fms %9.1fms %6d %13d%s\n", ("GS" + std::to_string(int(r["level"]))).c_str(),
                    double(r["median_ms"]), double(r["p95_ms"]), double(r["load_ms"]), double(r["load_worst_frame_ms"]),
                    int(r["load_slow_frames"]), int(r["load_shown_before"]), r["ok"] ? "" : "  (never reached play)");
    std::printf("peak memory of one run: %.1f MB resident, %.1f MB heap (the screen driver's included)\n",
                double(out["peak_rss_MB"]), heapPeak);
    std::printf("%s\n", out.dump().c_str());
    if (!config.jsonFile.empty()) std::ofstream(config.jsonFile) << out.dump(2) << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Times the real game: map, levels, start-up and memory."};
    Config config;
    app.add_flag("--window", config.window, "draw in a real window (needs a display) instead of the software renderer");
    app.add_option("--frames", config.frames, "frames timed per scene")->check(CLI::Range(10, 100000));
    app.add_option("--startups", config.startups, "start-ups timed")->check(CLI::Range(1, 100));
    app.add_option("--json", config.jsonFile, "also write the figures as JSON to this file");
    app.add_option("--levels", config.levels, "only these levels (default: every built level)")->delimiter(',');
    CLI11_PARSE(app, argc, argv);
    // The game's warnings would break up the table; errors still show.
    qv::log::setSink([](qv::log::Level level, const std::string& line) {
        if (level == qv::log::Level::Error) std::cerr << line << "\n";
    });
    int code = 1;
    try {
        code = runBench(config);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game_bench: %s\n", e.what());
    }
    SDL_Quit();
    return code;
}
