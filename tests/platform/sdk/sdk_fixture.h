#pragma once
// A bare world with a pointer, a dispatcher and the services, driven a frame at a time,
// with its own data folder and settings file.
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/sdk/services.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/viewport.h"
#include "support/test_support.h"
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

/// Settings with the given advert values (loadSeconds 1.5, closable after 3, video 5 by default).
inline std::string adSettings(float fill, float load = 1.5f, float closable = 3, float video = 5) {
    return R"({"desktopServices": {"ads": {"fillRate": )" + std::to_string(fill) +
           R"(, "loadSeconds": )" + std::to_string(load) + R"(, "interstitialClosableAfter": )" +
           std::to_string(closable) + R"(, "videoSeconds": )" + std::to_string(video) +
           R"(}}, "notificationChannels": [{"id": "notify_1", "name": "Reminders", "description": "", "importance": "high"}]})";
}

struct SdkWorld {
    TempDir dir{"qv-sdk-"};
    World world;
    Random random{1};
    Pointer pointer;
    Viewport viewport;
    std::unique_ptr<PointerDispatcher> dispatcher;
    std::unique_ptr<Services> services;
    std::vector<nlohmann::json> events;  // the trace, as emitted
    std::thread::id mainThread = std::this_thread::get_id();

    explicit SdkWorld(const std::string& settings, ServiceOptions options = {}) {
        dir.write("content/settings.json", settings);
        world.content().addFolder((dir.path / "content").string());
        registerUiTypes(world.registry());
        viewport.setWindowSize(1080, 1920);
        world.provide<Random>(&random);
        world.provide<Viewport>(&viewport);
        world.trace().listener = [this](const nlohmann::json& e) { events.push_back(e); };
        // As the runtime does: the overlay goes on top before presses are delivered.
        world.addHook(Phase::Input, [this] {
            if (services) services->beforeInput();
        });
        dispatcher = std::make_unique<PointerDispatcher>(world, pointer, viewport);
        options.dataDir = dir.path.string();
        services = std::make_unique<Services>(world, options);
        world.addHook(Phase::Late, [this] {
            if (services) services->beforeDraw();
        });
    }
    ~SdkWorld() {
        world.clear();
        services.reset();
    }

    AdsSdk& ads() { return services->ads(); }
    void frame() {
        world.step(1 / 60.f);
        pointer.endFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    /// A press and a release at a canvas point, in one frame.
    void tap(Vec2 canvas) {
        Vec2 at = viewport.canvasToScreen(canvas);
        pointer.press(at);
        pointer.release(at);
        frame();
    }
    /// Taps the centre of the object at `path`.
    void tap(const std::string& path) {
        Object* o = world.find(path);
        ASSERT_TRUE(o) << path;
        tap(o->canvasPoint());
    }
    bool shown(const std::string& path) {
        Object* o = world.find(path);
        return o && o->activeInHierarchy();
    }
    /// The "report" fields of the "ad_report" events so far, as "kind:report".
    std::vector<std::string> adReports() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e["event"] == "ad_report") out.push_back(e["kind"].get<std::string>() + ":" + e["report"].get<std::string>());
        return out;
    }
};

} // namespace qv::test
