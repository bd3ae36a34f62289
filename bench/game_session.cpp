#include "bench/game_session.h"
#include "core/control_data.h"
#include "game_types.h"
#include "platform/engine/object.h"
#include "platform/engine/trace.h"
#include "platform/render/renderer.h"
#include "platform/store/preferences.h"
#include "screens/maps_btn.h"
#include <malloc.h>
#include <thread>
#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

namespace qv::bench {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

static double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// Sleeps out the rest of the 60 Hz display period of a frame begun at `start`.
static void waitOutPeriod(Clock::time_point start) {
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
}

GameSession::GameSession(const SessionOptions& options) {
    RuntimeOptions o;
    o.headless = !options.window;
    o.draw = true;
    o.audioDevice = options.window;  // as the game does in a window: its start-up opens one
    o.width = options.width;
    o.height = options.height;
    o.dataDir = options.dataDir;
    o.seed = 1;
    o.registerTypes = registerGameTypes;
    rt_ = std::make_unique<Runtime>(o);
    // As a player who has reached `furthest`: the map scrolls to it.
    for (int level = 1; level <= ControlData::mLvMax; ++level)
        rt_->store().setInt(ControlData::SAVE_LV + std::to_string(level),
                            level < options.furthest ? ControlData::LV_WIN
                            : level == options.furthest ? ControlData::LV_PLAY
                                                        : ControlData::LV_LOCK);
    rt_->world().trace().listener = [this](const nlohmann::json& e) {
        const std::string kind = e.value("event", "");
        if (kind == "scene_loaded") scene_ = e.value("name", "");
        else if (kind == "game_status") playing_ = e.value("status", "") == "PLAY";
    };
    if (Renderer* r = rt_->renderer()) r->bandColor = Color{0x2E / 255.f, 0x3A / 255.f, 0x59 / 255.f, 1};
    if (!rt_->world().loadScene("Start")) throw std::runtime_error("the start scene does not load");
}

GameSession::~GameSession() {
    // The listener captures this, and scene_ and playing_ are destroyed before rt_, so an event
    // emitted while the runtime shuts down would otherwise write to dead members.
    if (rt_) rt_->world().trace().listener = nullptr;
}

double GameSession::frame() {
    auto t0 = Clock::now();
    rt_->frame(1.0f / 60);
    return msSince(t0);
}

double GameSession::drawnFrame() {
    auto t0 = Clock::now();
    rt_->requestRedraw();
    rt_->frame(1.0f / 60);
    return msSince(t0);
}

bool GameSession::untilScene(const std::string& scene, int maxFrames) {
    for (int i = 0; i < maxFrames && scene_ != scene; ++i) frame();
    return scene_ == scene;
}

void GameSession::idle(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

// Depth-first search, parents before children; a destroyed object is passed over but its children
// are still searched.
static Object* findNamed(const std::vector<std::unique_ptr<Object>>& objects, const std::string& name) {
    for (const auto& o : objects) {
        if (o->name == name && !o->destroyed()) return o.get();
        if (Object* found = findNamed(o->children(), name)) return found;
    }
    return nullptr;
}

LevelLoad GameSession::pressLevel(int level) {
    LevelLoad load;
    Object* button = findNamed(rt_->world().roots(), "Level" + MapsBtn::label(level));
    if (!button) return load;
    const Vec2 centre = (Vec2{0.5f, 0.5f} - button->rect().pivot).mul(button->size());
    const Vec2 at = rt_->viewport().canvasToScreen(button->canvasPoint(centre));
    playing_ = false;
    rt_->pointer().press(at);
    // The finger stays down for a tenth of a second of real time, as on a phone at 60 Hz:
    // what the game does ahead while it is held runs in that time, not in frames run flat out.
    for (int i = 0; i < kTapFrames; ++i) {
        auto start = Clock::now();
        frame();
        waitOutPeriod(start);
    }
    rt_->pointer().release(at);
    auto t0 = Clock::now();
    // Paced as the game's loop paces its frames: one that was shown waits for the next 60 Hz
    // period, one the game held (its scene not in place yet) is followed at once. The frame
    // that turns the status to play draws the level with its question.
    while (load.frames < 120) {
        auto start = Clock::now();
        double ms = frame();
        ++load.frames;
        load.worstFrameMs = std::max(load.worstFrameMs, ms);
        if (ms > 1000.0 / 60) ++load.slowFrames;
        if (playing_) break;
        if (!rt_->frameHeld()) {
            ++load.shownBefore;
            waitOutPeriod(start);
        }
    }
    load.ms = msSince(t0);
    load.ok = playing_;
    return load;
}

std::vector<double> GameSession::drawnFrames(int n) {
    std::vector<double> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) out.push_back(drawnFrame());
    return out;
}

std::vector<int> builtLevels(const std::string& contentDir) {
    std::vector<int> levels;
    const fs::path manifest = fs::path(contentDir) / "levels.json";
    if (std::ifstream in(manifest); in) {
        // With exceptions off, malformed JSON gives a discarded value that is neither object nor
        // array, so the list stays empty; the Prefabs folder is read only when the manifest cannot
        // be opened.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        const nlohmann::json& rows = j.is_object() && j.contains("levels") ? j["levels"] : j;
        if (rows.is_array())
            for (const auto& row : rows) {
                if (!row.is_object() || !row.value("built", false)) continue;
                // A row holding both keys adds both numbers; equal ones are merged after sorting.
                for (const char* key : {"number", "level"})
                    if (row.contains(key) && row[key].is_number_integer()) levels.push_back(row[key].get<int>());
            }
    } else {
        const std::regex name(R"(GS(\d+)\.json)");
        std::error_code ec;
        // The error code turns a missing folder into an empty listing instead of an exception.
        for (const auto& entry : fs::directory_iterator(fs::path(contentDir) / "Prefabs", ec)) {
            std::smatch m;
            const std::string file = entry.path().filename().string();
            if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
        }
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

double peakResidentMB() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, so 204800 becomes 200 MB.
    return double(usage.ru_maxrss) / 1024.0;
}

double heapInUseMB() {
    struct mallinfo2 info = mallinfo2();
    // Blocks obtained through mmap are counted apart from the arenas, so both are added.
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

} // namespace qv::bench
