#include "platform/app/back_key.h"
#include "platform/app/open_url.h"
#include "platform/app/runtime.h"
#include "platform/render/renderer.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics_world.h"
#include "platform/store/preferences.h"
#include "platform/tween/tween_system.h"
#include "support/test_support.h"
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace qv;
using qv::test::TempDir;
namespace fs = std::filesystem;

namespace {

// The data folder is a subfolder that does not exist yet, so the runtime has to create it; the
// first test checks that it did.
RuntimeOptions headless(const TempDir& dir) {
    RuntimeOptions o;
    o.dataDir = (dir.path / "data").string();
    return o;
}

/// Notes whether every subsystem could still be reached when its object was destroyed.
struct Probe : Component {
    // -1 means onDestroy never ran, 0 that some subsystem was already gone, 1 that they were all
    // there. It is static because the component no longer exists when the test reads it.
    static inline int destroyedWithSystems = -1;
    void onDestroy() override {
        World& w = world();
        destroyedWithSystems = w.system<Audio>() && w.system<PhysicsWorld>() && w.system<TweenSystem>() &&
                               w.system<PreferencesStore>() && w.system<BackKey>() && w.system<Runtime>();
    }
};

} // namespace

TEST(Runtime, RunsTheSandboxHeadlessAndSavesWhatIsOnScreen) {
    TempDir dir("qv-runtime-");
    RuntimeOptions o = headless(dir);
    o.width = 300;
    o.height = 500;
    Runtime rt(o);
    ASSERT_TRUE(rt.world().loadScene("Sandbox"));
    for (int i = 0; i < 10; ++i) rt.frame(1 / 60.f);
    EXPECT_TRUE(fs::is_directory(dir.path / "data"));
    std::string shot = (dir.path / "s.png").string();
    ASSERT_TRUE(rt.screenshot(shot));
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 300);
    EXPECT_EQ(png->h, 500);
    SDL_FreeSurface(png);

    // Headless resizes make the surface again at the new size.
    rt.resize(200, 240);
    EXPECT_EQ(rt.viewport().windowWidth(), 200);
    ASSERT_TRUE(rt.screenshot(shot));
    png = IMG_Load(shot.c_str());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 240);
    SDL_FreeSurface(png);
}

// Under a sanitizer, blocks come from the sanitizer's allocator rather than glibc's.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QV_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QV_SANITIZED_ALLOCATOR 1
#endif

#if defined(__GLIBC__) && !defined(QV_SANITIZED_ALLOCATOR)
// Without drawing, a picture-sized block is mapped on its own and unmapped when freed, the
// second time too: a threshold raised by the first free would keep the second in the heap.
// Under the software renderer a freed one serves the next from the heap, as SDL's scratch
// surfaces of every scaled copy need. Each case in a process of its own, so that no block
// freed by an earlier test serves these ones.
TEST(RuntimeDeathTest, LargeBlocksFreedGoBackToTheSystemUnlessDrawingInSoftware) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool softwareDrawing : {false, true}) {
        SCOPED_TRACE(softwareDrawing ? "drawing in software" : "not drawing");
        auto check = [softwareDrawing] {
            TempDir dir("qv-runtime-");
            RuntimeOptions o = headless(dir);
            o.draw = softwareDrawing;
            Runtime rt(o);
            rt.frame(1 / 60.f);  // settled at the first frame
            constexpr size_t kPicture = size_t(1) << 20;
            for (int round = 0; round < 2; ++round) {
                const size_t before = mallinfo2().hblkhd;
                void* block = std::malloc(kPicture);
                if (!block) return 10;
                asm volatile("" : : "g"(block) : "memory");  // the block is used: not optimised away
                const bool mapped = mallinfo2().hblkhd >= before + kPicture;
                std::free(block);
                if (softwareDrawing) {
                    if (round == 1 && mapped) return 40;  // the first one freed did not serve it
                } else {
                    if (!mapped) return 20 + round;
                    if (mallinfo2().hblkhd > before) return 30 + round;  // kept by the process
                }
            }
            return 0;
        };
        EXPECT_EXIT(std::_Exit(check()), ::testing::ExitedWithCode(0), "");
    }
}
#endif

/// Holds every frame while `holding` is set.
struct Holder : Component {
    bool holding = true;
    void update(float) override {
        if (holding) world().holdFrame();
    }
};

TEST(Runtime, AHeldFrameIsNotDrawnAndAHoldThatNeverEndsStillShows) {
    TempDir dir("qv-runtime-");
    Runtime rt(headless(dir));
    auto& holder = rt.world().createObject("holder").addComponent<Holder>();
    auto drawn = [&rt] { return rt.renderer()->stats().framesDrawn; };
    for (int i = 1; i <= Runtime::kMostFramesHeld; ++i) {
        rt.frame(1 / 60.f);
        EXPECT_TRUE(rt.frameHeld()) << i;
    }
    EXPECT_EQ(drawn(), 0);
    rt.frame(1 / 60.f);
    EXPECT_FALSE(rt.frameHeld()) << "held for too long";
    EXPECT_EQ(drawn(), 1);
    rt.frame(1 / 60.f);
    EXPECT_TRUE(rt.frameHeld()) << "a new run of held frames";
    holder.holding = false;
    rt.frame(1 / 60.f);
    EXPECT_FALSE(rt.frameHeld());
}

#if defined(__linux__)
TEST(Runtime, AWindowIsDrawnInSoftwareOnlyWithoutAGraphicsDeviceOrAChosenRenderer) {
    TempDir dir("qv-runtime-");
    fs::create_directories(dir.path / "none");
    dir.write("card/card0", "");
    dir.write("gpu/card0", "");
    dir.write("gpu/renderD128", "");
    struct Case { const char* hint; std::string folder; bool software; };
    for (const Case& c : {Case{nullptr, "none", true}, Case{nullptr, "missing", true}, Case{nullptr, "card", true},
                          Case{nullptr, "gpu", false}, Case{"", "none", true}, Case{"opengl", "none", false}}) {
        EXPECT_EQ(windowDrawsInSoftware(c.hint, (dir.path / c.folder).string()), c.software)
            << (c.hint ? c.hint : "no hint") << ", " << c.folder;
    }
}
#endif

TEST(Runtime, ObjectsAreDestroyedWhileTheSubsystemsStillExist) {
    TempDir dir("qv-runtime-");
    // Reset because the static keeps its value when the test is repeated in one process.
    Probe::destroyedWithSystems = -1;
    {
        // The inner block destroys the runtime at its end, so the probe has been through teardown
        // before the check below.
        Runtime rt(headless(dir));
        rt.world().createObject("probe").addComponent<Probe>();
        rt.frame(1 / 60.f);
    }
    EXPECT_EQ(Probe::destroyedWithSystems, 1);
}

TEST(Runtime, RefusesATraceOrDataFolderItCannotWrite) {
    TempDir dir("qv-runtime-");
    RuntimeOptions badTrace = headless(dir);
    badTrace.tracePath = (dir.path / "no" / "such" / "t.jsonl").string();
    // The braces matter: Runtime(badTrace) as a statement would declare a new variable called
    // badTrace instead of building a runtime from the options.
    EXPECT_THROW(Runtime{badTrace}, std::runtime_error);
    fs::path file = dir.write("file", "x");
    RuntimeOptions badData = headless(dir);
    badData.dataDir = (file / "data").string();  // under a file: can't be a folder
    EXPECT_THROW(Runtime{badData}, std::runtime_error);
}

TEST(Runtime, ExtraContentFoldersComeBeforeTheBuiltInOne) {
    TempDir dir("qv-runtime-");
    // Has the same relative path as the built-in Sandbox scene, so finding the object "Mine" after
    // loading shows that the extra folder was searched first.
    dir.write("extra/Scenes/Sandbox.json", R"({"name": "Mine"})");
    RuntimeOptions o = headless(dir);
    o.contentDirs = {(dir.path / "extra").string()};
    Runtime rt(o);
    ASSERT_EQ(rt.world().content().folders().size(), 2u);
    EXPECT_EQ(rt.world().content().folders().back(), builtInContentFolder());
    ASSERT_TRUE(rt.world().loadScene("Sandbox"));
    EXPECT_TRUE(rt.world().find("Mine"));
}

TEST(OpenUrl, HeadlessRunsTraceTheAddressAndLaunchNothingAndOddAddressesAreRefused) {
    TempDir dir("qv-runtime-");
    Runtime rt(headless(dir));
    std::vector<nlohmann::json> seen;
    rt.world().trace().listener = [&](const nlohmann::json& j) { seen.push_back(j); };
    EXPECT_TRUE(openUrl(rt.world(), "https://example.org/privacy"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["event"], "url_opened");
    EXPECT_EQ(seen[0]["url"], "https://example.org/privacy");
    EXPECT_EQ(seen[0]["launched"], false);
    // Schemes other than web ones, an address with a space, one without a host and an empty one
    // are refused.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "https://", "", "ftp://x"})
        EXPECT_FALSE(openUrl(rt.world(), bad)) << bad;
    // Still the single entry from the accepted address: a refused one leaves no trace event.
    EXPECT_EQ(seen.size(), 1u);
}
