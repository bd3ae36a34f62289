/*
 * Drives banner, interstitial and rewarded adverts through SdkWorld frame by frame, checking when
 * loads report, what the overlay shows, who receives presses and in which order callbacks run. The
 * numbers given to adSettings are, in order, the fill rate, the seconds a load takes, the delay
 * before an interstitial can be closed and the length of a video. A load only starts the work and
 * its outcome arrives in a later frame, so the tests step the world before they look at it.
 */
#include "sdk_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include <gtest/gtest.h>

using namespace qv;
using qv::test::adSettings;
using qv::test::SdkWorld;

namespace {

/// Counts the pointer edges that reach a component's update, as a level piece reads them.
struct PointerProbe : Component {
    int presses = 0, releases = 0;
    void update(float) override {
        Pointer* p = world().system<Pointer>();
        // Polling is a second way for presses to reach the game besides the down events, so a
        // panel has to block both for the interstitial test to pass.
        presses += p->pressedThisFrame();
        releases += p->releasedThisFrame();
    }
};

} // namespace

TEST(DesktopAds, WithFillZeroNothingEverLoadsAndEachLoadReportsFailed) {
    SdkWorld w(adSettings(0));
    auto inter = w.ads().createInterstitial("unit-f");
    // The rewarded video is one object held by the service and loaded again and again, while
    // banners and interstitials are owned by the caller and end with reset().
    RewardedVideo& video = w.ads().rewardedVideo();
    std::vector<std::string> why;
    video.onFailedToLoad([&](const std::string& reason) { why.push_back(reason); });
    inter->load();
    video.load("unit-r");
    w.seconds(5);
    EXPECT_FALSE(inter->isLoaded());
    EXPECT_FALSE(video.isLoaded());
    // Only the video has a failure callback, so one reason is heard for the two loads; the
    // interstitial's failure shows in the reports alone.
    EXPECT_EQ(why, (std::vector<std::string>{"No fill"}));
    EXPECT_EQ(w.adReports(), (std::vector<std::string>{"interstitial:failed", "rewarded:failed"}));

    // A failed advert may be asked again, and fails again; showing it shows nothing.
    video.load("unit-r");
    w.seconds(2);
    EXPECT_EQ(why.size(), 2u);
    video.show();
    w.frame();
    EXPECT_FALSE(w.shown("AdOverlay/Video"));
}

TEST(DesktopAds, WithFillOneALoadReportsAfterItsSecondsOfUnscaledFramesOnTheMainThread) {
    SdkWorld w(adSettings(1, 1.5f));
    w.world.setTimeScale(0);  // a dialog has stopped the game clock
    w.frame();
    auto banner = w.ads().createBanner("unit-b", 411, BannerPosition::Bottom);
    int heard = 0;
    bool onMain = false;
    banner->onLoaded([&] {
        // Counted rather than flagged, so a report delivered twice would fail the check for 1.
        ++heard;
        onMain = std::this_thread::get_id() == w.mainThread;
    });
    auto inter = w.ads().createInterstitial("unit-f");
    banner->load();
    inter->load();
    // At 60 frames a second this is about 1.48 s, one frame short of the 1.5 s a load takes here.
    w.frames(89);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(inter->isLoaded());
    EXPECT_FALSE(w.shown("AdOverlay/Banner"));
    w.frame();  // the 90th frame: 1.5 s
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(inter->isLoaded());
    // Both loads fall due in the same frame and report in the order they were asked for.
    EXPECT_EQ(w.adReports(), (std::vector<std::string>{"banner:loaded", "interstitial:loaded"}));
    // A loaded banner is on screen until hidden, and goes with its object.
    EXPECT_TRUE(w.shown("AdOverlay/Banner"));
    banner->hide();
    EXPECT_FALSE(w.shown("AdOverlay/Banner"));
    banner->show();
    EXPECT_TRUE(w.shown("AdOverlay/Banner"));
    // Hiding, showing and destroying a banner take effect at once, so no frame is run between
    // these checks.
    banner.reset();
    EXPECT_FALSE(w.shown("AdOverlay/Banner"));
}

TEST(DesktopAds, TheInterstitialTakesEveryPressAndClosesOnlyAfterItsDelay) {
    SdkWorld w(adSettings(1, 0, 3));
    Object& game = w.world.createObject("Game");
    game.setSizeDelta({1080, 1920});
    game.addComponent<Image>().pointerReceptive = true;
    int gamePresses = 0;
    game.events.down.push_back({{}, nullptr, 0, [&] { ++gamePresses; }});
    auto& probe = game.addComponent<PointerProbe>();

    auto inter = w.ads().createInterstitial("unit-f");
    int closed = 0;
    inter->onClosed([&] { ++closed; });
    inter->load();
    w.frame();
    ASSERT_TRUE(inter->isLoaded());
    inter->show();
    EXPECT_FALSE(inter->isLoaded());  // one showing per load
    w.frame();
    ASSERT_TRUE(w.shown("AdOverlay/Interstitial"));
    // A root made after the overlay still lies under it.
    Object& later = w.world.createObject("LateRoot");
    later.addComponent<Image>().pointerReceptive = true;
    later.events.down.push_back({{}, nullptr, 0, [&] { ++gamePresses; }});

    Object* close = w.world.find("AdOverlay/Interstitial/Card/Close");
    ASSERT_TRUE(close);
    // Taken while the button is still inactive, so the tests can tap the place where it will
    // appear.
    const Vec2 closeAt = close->canvasPoint();
    EXPECT_FALSE(close->activeInHierarchy());
    EXPECT_TRUE(w.shown("AdOverlay/Interstitial/Card/Countdown"));
    // One tap where the button will be and two elsewhere: none may close the panel early or fall
    // through to the game.
    for (Vec2 at : {closeAt, Vec2{0, 0}, Vec2{-500, -900}}) w.tap(at);
    w.seconds(2.5f);  // 2.5 s + the frames above: still before 3 s
    w.tap(closeAt);
    EXPECT_TRUE(w.shown("AdOverlay/Interstitial"));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(gamePresses, 0);
    EXPECT_EQ(probe.presses + probe.releases, 0);

    // With the 2.5 s before it this makes 3 s, so the button replaces the countdown.
    w.seconds(0.5f);
    EXPECT_TRUE(close->activeInHierarchy());
    EXPECT_FALSE(w.shown("AdOverlay/Interstitial/Card/Countdown"));
    w.tap(closeAt);
    EXPECT_FALSE(w.shown("AdOverlay/Interstitial"));
    EXPECT_EQ(closed, 1);  // in the frame of the click
    EXPECT_EQ(gamePresses, 0);
    EXPECT_EQ(probe.presses, 0);

    // With the panel gone, presses reach the game again.
    w.tap(Vec2{300, 300});
    // The game and the late root add to the same counter, so 1 means that a single handler took
    // the tap.
    EXPECT_EQ(gamePresses, 1);
    EXPECT_EQ(probe.presses, 1);
}

TEST(DesktopAds, TheRewardComesAfterTheVideoSecondsAndBeforeTheClosedReport) {
    SdkWorld w(adSettings(1, 0, 3, 5));
    w.world.setTimeScale(0);
    RewardedVideo& video = w.ads().rewardedVideo();
    std::vector<std::string> heard;
    video.onRewardEarned([&] { heard.push_back("reward"); });
    video.onClosed([&] {
        heard.push_back("closed");
        // The game asks for the next video from the closed report, as it does after every close.
        video.load("unit-r");
    });
    video.load("unit-r");
    w.frame();
    ASSERT_TRUE(video.isLoaded());
    video.show();
    w.frame();
    EXPECT_EQ(w.world.find("AdOverlay/Video/Card/Countdown")->getComponent<Text>()->text, "Reward in 5");
    EXPECT_FALSE(w.shown("AdOverlay/Video/Card/Close"));
    // 294 frames, and at most one more from the frame after show(), stay below the 300 that make 5
    // s; the next 0.1 s adds 6 and reaches them.
    w.seconds(4.9f);
    EXPECT_TRUE(heard.empty());
    w.seconds(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward"}));
    EXPECT_TRUE(w.shown("AdOverlay/Video/Card/Close"));
    EXPECT_EQ(w.world.find("AdOverlay/Video/Card/Countdown")->getComponent<Text>()->text, "Reward earned");
    w.tap("AdOverlay/Video/Card/Close");
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_FALSE(w.shown("AdOverlay/Video"));
    // The load asked for inside the closed report has to survive the end of that closing: with a
    // load time of 0 it is ready one frame later.
    w.frame();
    EXPECT_TRUE(video.isLoaded());
    EXPECT_EQ(w.adReports(), (std::vector<std::string>{"rewarded:loaded", "rewarded:reward", "rewarded:closed",
                                                       "rewarded:loaded"}));
}

TEST(DesktopAds, ADestroyedAdvertHearsNothingAndAShowingOneLeavesTheScreen) {
    SdkWorld w(adSettings(1, 1));
    auto inter = w.ads().createInterstitial("unit-f");
    bool heard = false;
    inter->onClosed([&] { heard = true; });
    inter->load();
    w.seconds(1);
    inter->show();
    w.frame();
    ASSERT_TRUE(w.shown("AdOverlay/Interstitial"));
    // Destroying a showing advert is not closing it: the panel goes, but the closed callback stays
    // silent.
    inter.reset();
    w.frame();
    EXPECT_FALSE(w.shown("AdOverlay/Interstitial"));

    auto second = w.ads().createInterstitial("unit-f");
    second->load();
    second.reset();  // before its load reports
    // Twice the load time of 1 s, so a report from the destroyed advert would have had time to
    // arrive.
    w.seconds(2);
    EXPECT_FALSE(heard);
    EXPECT_EQ(w.adReports(), (std::vector<std::string>{"interstitial:loaded"}));
}

TEST(DesktopAds, ThePartialFillRateRepeatsWithTheSeedAndTheCallsAreTraced) {
    auto outcomes = [](std::uint64_t seed) {
        SdkWorld w(adSettings(0.5f, 0));
        w.random.seed(seed);
        RewardedVideo& video = w.ads().rewardedVideo();
        std::string got;
        video.onFailedToLoad([&](const std::string&) { got += 'F'; });
        // Each round adds one letter, F from the callback or L here. A loaded video is played to
        // its end and closed before the next load, so that rounds don't overlap.
        for (int i = 0; i < 24; ++i) {
            video.load("unit-r");
            w.frame();
            if (video.isLoaded()) {
                got += 'L';
                video.show();
                w.seconds(5);
                w.tap("AdOverlay/Video/Card/Close");
            }
        }
        return got;
    };
    std::string a = outcomes(7);
    // A second world with the same seed must give the same letters in the same order. The two
    // checks after it make sure that the sequence mixes both outcomes, as a constant one would
    // repeat trivially.
    EXPECT_EQ(a, outcomes(7));
    EXPECT_NE(a.find('L'), std::string::npos);
    EXPECT_NE(a.find('F'), std::string::npos);

    SdkWorld w(adSettings(1, 0));
    w.ads().initialise("app-1");
    auto inter = w.ads().createInterstitial("unit-f");
    inter->onClosed([] {});
    inter->show();  // not loaded: refused
    std::vector<std::string> calls;
    for (const auto& e : w.events)
        if (e["event"] == "ad_call") calls.push_back(e["call"].get<std::string>() + ":" + e["kind"].get<std::string>());
    EXPECT_EQ(calls, (std::vector<std::string>{"initialise:sdk", "create:interstitial", "subscribe:interstitial",
                                               "show:interstitial"}));
    // The refused call is traced too, as the last event. Were the field missing, the lookup would
    // give null, which does not equal false.
    EXPECT_EQ(w.events.back()["shown"], false);
}
