/*
 * Runs the desktop services inside a real Runtime and through the program's command line. The
 * first case loads adverts, steps frames by hand and reads pixels back from saved screenshots, so
 * it checks what is drawn and not just object state. The other two cover the service flags: first
 * the parser alone, then runApp() with --reminders on a notifications file written beforehand.
 * Results are judged by pixels, exit codes and captured output.
 */
#include "platform/app/app.h"
#include "platform/app/command_line.h"
#include "platform/app/runtime.h"
#include "platform/sdk/desktop/desktop_notifications.h"
#include "platform/sdk/services.h"
#include "support/test_support.h"
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <cstdlib>

using namespace qv;
using namespace std::chrono_literals;
using qv::test::TempDir;

namespace {

// One pixel's colour, each channel from 0 to 255; alpha is dropped.
struct Rgb {
    int r, g, b;
};

// Converts the picture to RGBA32 first, so the bytes lie in the order r, g, b, a whatever format
// the PNG had. Rows are stepped by pitch, since a surface may pad them beyond width * 4. The point
// must lie inside the picture. A file that can't be loaded fails the test and gives black.
Rgb pixelAt(const std::string& png, int x, int y) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    EXPECT_TRUE(raw) << IMG_GetError();
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
}

/// Screenshots go to QV_SDK_SHOTS when it is set, to look at; otherwise to the test's folder.
std::string shotPath(const TempDir& dir, const std::string& name) {
    const char* keep = std::getenv("QV_SDK_SHOTS");
    return ((keep ? std::filesystem::path(keep) : dir.path) / (name + ".png")).string();
}

int runProgram(std::vector<std::string> args) {
    // The program name goes in before any pointer is taken: a later insert would move the strings
    // and leave argv dangling. args is this function's own copy, so the strings outlive the call.
    args.insert(args.begin(), "quorvel");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return runApp(int(argv.size()), argv.data(), [](Registry&) {});
}

} // namespace

TEST(DesktopServicesInTheRuntime, EachAdvertIsDrawnAboveTheSceneAndTheServicesGoWithTheRuntime) {
    TempDir dir("qv-sdk-rt-");
    dir.write("content/settings.json", R"({"desktopServices": {"ads": {"fillRate": 1, "loadSeconds": 0,
        "interstitialClosableAfter": 3, "videoSeconds": 5}}, "notificationChannels": []})");
    // A portrait and then a landscape window. Each pass builds its own Runtime and destroys it at
    // the end of the loop body, so the second one starts in a process and data folder that the
    // first has already used.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{960, 540}}) {
        RuntimeOptions o;
        o.dataDir = (dir.path / "data").string();
        o.contentDirs = {(dir.path / "content").string()};
        o.width = w;
        o.height = h;
        Runtime rt(o);
        ASSERT_TRUE(rt.world().loadScene("Sandbox"));
        AdsSdk* ads = rt.world().system<AdsSdk>();
        ASSERT_TRUE(ads);
        ASSERT_TRUE(rt.world().system<AnalyticsClient>());
        ASSERT_TRUE(rt.world().system<NotificationService>());
        const std::string size = std::to_string(w) + "x" + std::to_string(h);

        auto banner = ads->createBanner("b", w / ads->deviceScale(), BannerPosition::Bottom);
        banner->load();
        auto inter = ads->createInterstitial("f");
        inter->load();
        rt.frame(1 / 60.f);
        rt.frame(1 / 60.f);
        // A later scene keeps the overlay, on top.
        ASSERT_TRUE(rt.world().loadScene("Sandbox"));
        rt.frame(1 / 60.f);
        std::string shot = shotPath(dir, "banner-" + size);
        ASSERT_TRUE(rt.screenshot(shot));
        // The strip's white shows at the bottom centre of the canvas.
        Vec2 strip = rt.viewport().canvasToScreen({0, -960 + 20});
        // The canvas has its origin in the centre with y growing upwards, so -960 is the bottom
        // edge of a 1920-high canvas and -940 lies 20 units above it. canvasToScreen() makes the
        // same point usable for both window shapes.
        Rgb bottom = pixelAt(shot, int(strip.x), int(strip.y));
        // More than 690 of a possible 765, so close to white without asking for an exact colour.
        EXPECT_GT(bottom.r + bottom.g + bottom.b, 3 * 230);

        inter->show();
        rt.frame(1 / 60.f);
        shot = shotPath(dir, "interstitial-" + size);
        ASSERT_TRUE(rt.screenshot(shot));
        // Beside the card the ink veil covers the scene.
        Vec2 side = rt.viewport().canvasToScreen({-510, 0});
        Rgb veil = pixelAt(shot, int(side.x), int(side.y));
        // The point at -510 is 30 units inside the left edge of the 1080-wide canvas, which ends
        // at -540.
        EXPECT_LT(veil.r, 80);
        EXPECT_LT(veil.b, 110);
        // 200 frames at 1/60 s are about 3.3 s, just past the 3 s of interstitialClosableAfter.
        for (int i = 0; i < 200; ++i) rt.frame(1 / 60.f);
        ASSERT_TRUE(rt.screenshot(shotPath(dir, "interstitial-closable-" + size)));

        rt.world().system<AdsSdk>()->rewardedVideo().load("r");
        rt.frame(1 / 60.f);
        rt.world().find("AdOverlay/Interstitial")->setActive(false);  // as if closed, for the picture
        ads->rewardedVideo().show();
        rt.frame(1 / 60.f);
        ASSERT_TRUE(rt.screenshot(shotPath(dir, "video-" + size)));
        // 320 frames are about 5.3 s, enough to pass the 5 s of videoSeconds.
        for (int i = 0; i < 320; ++i) rt.frame(1 / 60.f);
        ASSERT_TRUE(rt.screenshot(shotPath(dir, "video-done-" + size)));
        EXPECT_EQ(rt.world().roots().back()->name, "AdOverlay");
    }
}

TEST(DesktopServicesInTheRuntime, TheCommandLineReadsTheServiceFlagsAndRefusesBadOnes) {
    AppOptions o;
    std::vector<std::string> args = {"quorvel", "--ad-fill", "0", "--ad-delay", "0.5", "--analytics-unavailable",
                                     "--now", "2026-12-22T10:00:00", "--reminders"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // A result that tests false means the line was accepted; a refused one gives 2, as the loop
    // below checks.
    ASSERT_FALSE(parseCommandLine(int(argv.size()), argv.data(), "Start", o));
    EXPECT_EQ(o.adFill, 0.0f);
    EXPECT_EQ(o.adDelay, 0.5f);
    EXPECT_TRUE(o.analyticsUnavailable);
    EXPECT_EQ(o.now, parseIsoTime("2026-12-22T10:00:00"));
    EXPECT_TRUE(o.reminders);
    // 1.5 and -0.1 fall on either side of the allowed 0 to 1, and a date without a time of day is
    // refused just like a word.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--ad-fill", "1.5"}, {"--ad-fill", "-0.1"},
                                         {"--ad-delay", "-1"}, {"--now", "2026-12-22"}, {"--now", "tomorrow"}}) {
        bad.insert(bad.begin(), "quorvel");
        std::vector<char*> v;
        for (auto& a : bad) v.push_back(a.data());
        AppOptions ignored;
        testing::internal::CaptureStderr();
        auto code = parseCommandLine(int(v.size()), v.data(), "Start", ignored);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << bad[1] << " " << bad[2];
    }
}

TEST(DesktopServicesInTheRuntime, RemindersListsWhatIsScheduledWithoutStartingTheGame) {
    TempDir dir("qv-sdk-rt-");
    const WallTime now = *parseIsoTime("2026-12-22T10:00:00");
    {
        // The inner scope ends this DesktopNotifications before the program opens the same file.
        WallClock clock(now);
        DesktopNotifications n((dir.path / "notifications.json").string(), clock, nullptr,
                               {{"notify_1", "Reminders", "", ChannelImportance::Default}});
        for (auto h : {24h, 48h}) {
            Notification r;
            r.title = "Quorvel";
            r.text = "Come back";
            r.fireTime = now + h;
            n.send(r, "notify_1");
        }
    }
    testing::internal::CaptureStdout();
    // The reminders fall due on 23 and 24 December at 10:00. With the clock put at 12:00 on the
    // 23rd, the first is already past, so one is listed.
    int code = runProgram({"--reminders", "--data-dir", dir.path.string(), "--now", "2026-12-23T12:00:00"});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "1 reminder scheduled (fire time, local; channel; title: text):\n"
                   "2026-12-24 10:00:00  notify_1  Quorvel: Come back\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "prefs.json"));  // no game ran

    // The same file is now unreadable: the command must fail with 1 and say why on stderr, not
    // report an empty list.
    dir.write("notifications.json", "{broken");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    code = runProgram({"--reminders", "--data-dir", dir.path.string()});
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("not valid JSON"), std::string::npos) << err;
}
