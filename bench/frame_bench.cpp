// Frame benchmark: a scene of 300 images, 60 bodies and 30 texts, headless at 540 x 960.
// Reports the median and 95th percentile of a whole frame (update, physics, draw), the time
// from start-up to the first drawn frame, and the peak memory of the process.
#include "platform/app/runtime.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

json rect(float x, float y, float w, float h) { return {{"pos", {x, y}}, {"size", {w, h}}}; }

/// Writes the benchmark scene into a content folder of its own and returns the folder.
std::string writeScene() {
    json children = json::array();
    const char* palette[] = {"#f4a261", "#2a9d8f", "#e9c46a", "#e76f51", "#264653"};
    for (int i = 0; i < 300; ++i) {
        float x = float(i % 20) * 52 - 494, y = float(i / 20) * 110 - 800;
        // Pictures carry their own colours, as the game's art does; plain shapes are tinted.
        json image = {{"type", "Image"}};
        if (i % 3 == 0) image["sprite"] = "bench/round";
        else image["color"] = palette[i % 5];
        children.push_back({{"name", "img" + std::to_string(i)}, {"rect", rect(x, y, 48, 48)},
                            {"components", {image}}});
        if (i % 10 == 0) children.back()["rect"]["rotation"] = float(i % 7) * 10;
    }
    for (int i = 0; i < 30; ++i)
        children.push_back({{"name", "txt" + std::to_string(i)}, {"rect", rect(float(i % 3) * 340 - 340, float(i / 3) * 70 + 150, 320, 60)},
                            {"components", {{{"type", "Text"}, {"text", "Label number " + std::to_string(i)}, {"size", 36}}}}});
    children.push_back({{"name", "floor"}, {"rect", rect(0, -900, 1080, 40)},
                        {"components", {{{"type", "Image"}, {"color", "#264653"}},
                                        {{"type", "Body"}, {"bodyType", "static"}},
                                        {{"type", "BoxCollider"}}}}});
    for (int i = 0; i < 60; ++i)
        children.push_back({{"name", "ball" + std::to_string(i)}, {"rect", rect(float(i % 12) * 80 - 440, float(i / 12) * 90 + 200, 60, 60)},
                            {"components", {{{"type", "Image"}, {"sprite", "bench/round"}},
                                            {{"type", "Body"}, {"bodyType", "dynamic"}},
                                            {{"type", "CircleCollider"}}}}});
    json scene = {{"name", "Bench"}, {"rect", {{"stretch", true}}}, {"children", children}};

    fs::path dir = fs::temp_directory_path() / ("quorvel-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Scenes");
    fs::create_directories(dir / "bench");
    std::ofstream(dir / "Scenes" / "Bench.json") << scene.dump(1);
    std::ofstream(dir / "bench" / "round.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="#e76f51"/></svg>)";
    return dir.string();
}

const std::string& contentDir() {
    static const std::string dir = writeScene();
    return dir;
}

std::unique_ptr<qv::Runtime> startRuntime() {
    qv::RuntimeOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    options.contentDirs = {contentDir()};
    options.dataDir = contentDir() + "/data";
    auto runtime = std::make_unique<qv::Runtime>(options);
    if (!runtime->world().loadScene("Bench")) throw std::runtime_error("the benchmark scene does not load");
    runtime->frame(1 / 60.f);
    return runtime;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

void Startup(benchmark::State& state) {
    for (auto _ : state) {
        auto runtime = startRuntime();  // construction, scene load and the first drawn frame
        benchmark::DoNotOptimize(runtime.get());
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void Frame(benchmark::State& state) {
    // One runtime for all repetitions: the scene goes on running from frame to frame.
    static std::unique_ptr<qv::Runtime> runtime = startRuntime();
    // Drawn in full each time, as while something moves, even once the balls have come to rest.
    for (auto _ : state) {
        runtime->requestRedraw();
        runtime->frame(1 / 60.f);
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}
// Each repetition is one frame, so the aggregates are statistics over single frames.
BENCHMARK(Frame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(600)
    ->ComputeStatistics("p95", [](const std::vector<double>& v) { return percentile(v, 0.95); })
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::AddCustomContext("build_type", QV_BUILD_TYPE);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(contentDir(), ec);
    return 0;
}
