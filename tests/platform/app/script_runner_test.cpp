/*
 * Plays short scripts through a ScriptRunner against a small world and checks what the pointer,
 * back key, trace and screenshots saw in each frame. TestHost owns the world and the input state
 * the runner drives. Its play() parses the text, lets the runner act before each frame, steps the
 * world, records the input and then ends the input frame. Script coordinates run over a 1080 x
 * 1920 canvas from its top-left corner with y downwards, while recorded positions are window
 * pixels, half as large. The last test registers listeners on the back key directly and uses a
 * script only to press it.
 */
#include "platform/app/back_key.h"
#include "platform/app/script_runner.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

/// A bare world seen through a 540 x 960 window (half the canvas size, no bands).
struct TestHost : ScriptHost {
    World w;
    Pointer p;
    Viewport v;
    // Built from w, so it must stay declared after it: members are initialised in declaration
    // order.
    BackKey back{w};
    Expectations forms;
    std::vector<std::string> shots;
    bool shotsFail = false;

    // Input as it stood after one world step and before that frame's endFrame.
    struct Seen {
        bool held, pressed, released, back;
        Vec2 position;
    };
    // One entry for each frame played. play() appends, so a test that plays twice clears this to
    // count from zero.
    std::vector<Seen> frames;

    TestHost() {
        v.setWindowSize(540, 960);
        addPlatformExpectations(forms);
        // A button whose centre is at canvas (200, 250): pivot at its bottom-left corner.
        Object& canvas = w.createObject("Canvas");
        // Stretched over its parent with nothing added, so the canvas fills the whole area and its
        // middle is the origin for the children's positions.
        canvas.setAnchors({0, 0}, {1, 1});
        canvas.setSizeDelta({0, 0});
        Object& button = w.createObject("Button", &canvas);
        button.setPivot({0, 0});
        button.setAnchoredPosition({100, 200});
        button.setSizeDelta({200, 100});
        w.createObject("Hidden", &canvas).setActive(false);
        w.createObject("Label", &canvas).addComponent<Text>().text = "Played 2";
    }
    World& world() override { return w; }
    Pointer& pointer() override { return p; }
    const Viewport& viewport() override { return v; }
    void pressBack() override { back.press(); }
    bool screenshot(const std::string& path, std::string* error) override {
        // A failure fills in the reason and records no path, so shots lists only the screenshots
        // that succeeded.
        if (shotsFail) { *error = "disk full"; return false; }
        shots.push_back(path);
        return true;
    }

    /// Parses and plays a script to its end, recording what each frame's input saw.
    ScriptRunner play(const std::string& text, float dt = 1 / 60.f) {
        auto parsed = parseScript(text, "t.script", forms);
        EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors[0]);
        ScriptRunner runner(parsed.script, forms, *this);
        // beforeFrame returns false once the script has ended or failed, and no frame is stepped
        // or recorded for that call. A script whose lines take no time therefore leaves frames
        // empty.
        while (runner.beforeFrame(dt)) {
            w.step(dt);
            // Recorded before the endFrame calls, because pressed and released hold only for the
            // frame in which they happen.
            frames.push_back({p.held(), p.pressedThisFrame(), p.releasedThisFrame(), back.pressedThisFrame(), p.position()});
            p.endFrame();
            back.endFrame();
        }
        return runner;
    }
};

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

} // namespace

TEST(ScriptRunner, TapPressesForOneFrameAndReleasesInTheNextAtTheObjectCentre) {
    TestHost h;
    // The offset counts y downwards like script coordinates, so +20 takes the centre's canvas y
    // from 250 to 230.
    auto r = h.play("tap @Canvas/Button+10,20\n");
    ASSERT_FALSE(r.failed()) << r.error();
    ASSERT_EQ(h.frames.size(), 2u);
    // Canvas (210, 230) through a half-size window: ((210 + 540) / 2, (960 - 230) / 2).
    expectNear(h.frames[0].position, {375, 365});
    EXPECT_TRUE(h.frames[0].pressed && h.frames[0].held && !h.frames[0].released);
    EXPECT_TRUE(h.frames[1].released && !h.frames[1].held && !h.frames[1].pressed);
    expectNear(h.frames[1].position, {375, 365});
}

TEST(ScriptRunner, PicksAimAtTheReachableObjectsCountedRoundAndAtTheMiddleWithNone) {
    TestHost h;
    auto r = h.play("tap ?0\n");
    ASSERT_FALSE(r.failed()) << r.error();
    expectNear(h.frames[0].position, {270, 480});  // nothing takes presses: the canvas middle
    h.frames.clear();

    // Without a pointer-receptive image the button was no candidate for a pick. From here on ?0
    // finds it.
    h.w.find("Canvas/Button")->addComponent<Image>().pointerReceptive = true;
    Object& other = h.w.createObject("Other", h.w.find("Canvas"));
    other.setAnchoredPosition({-300, -400});
    other.setSizeDelta({100, 100});
    other.addComponent<Image>().pointerReceptive = true;
    // Two objects are reachable, so index 2 wraps to 2 mod 2 = 0, the button. The offset of 10
    // canvas units is 5 window pixels, which moves x from 370 to 375.
    auto picked = h.play("tap ?0\ntap ?1\ntap ?2+10,0\n");
    ASSERT_FALSE(picked.failed()) << picked.error();
    ASSERT_EQ(h.frames.size(), 6u);
    // Each tap takes two frames, so the presses are entries 0, 2 and 4.
    expectNear(h.frames[0].position, {370, 355});              // the button's centre, canvas (200, 250)
    expectNear(h.frames[2].position, {120, 680});              // Other's centre, canvas (-300, -400)
    expectNear(h.frames[4].position, {375, 355});              // 2 counts round to the button again
}

TEST(ScriptRunner, DragGlidesInEvenStepsThenReleasesAtTheEnd) {
    TestHost h;
    auto r = h.play("drag 0,0 1080,0 0.05\n");  // 3 frames of glide at 60 frames a second
    ASSERT_FALSE(r.failed()) << r.error();
    // One frame for the press, three for the glide and one for the release.
    ASSERT_EQ(h.frames.size(), 5u);
    EXPECT_TRUE(h.frames[0].pressed);
    // 1080 canvas units are 540 window pixels, so each of the three glide steps covers 180. The
    // release repeats the end position instead of moving on.
    const float xs[] = {0, 180, 360, 540, 540};
    for (size_t i = 0; i < 5; ++i) {
        expectNear(h.frames[i].position, {xs[i], 0});
        EXPECT_EQ(h.frames[i].held, i < 4) << i;
    }
    EXPECT_TRUE(h.frames[4].released);
}

TEST(ScriptRunner, PressMoveReleaseKeepsThePointerHeldInBetween) {
    TestHost h;
    auto r = h.play("press 0,0\nmove 1080,1920 0.05\nmove 0,1920\nrelease\n");
    ASSERT_FALSE(r.failed()) << r.error();
    // The press takes 1 frame, the timed move 0.05 * 60 = 3, the move without a duration 1 and the
    // release 1.
    ASSERT_EQ(h.frames.size(), 1u + 3 + 1 + 1);
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(h.frames[i].held) << i;
    expectNear(h.frames[3].position, {540, 960});
    expectNear(h.frames[4].position, {0, 960});
    EXPECT_TRUE(h.frames[5].released);
}

TEST(ScriptRunner, WaitsAndFramesCountFixedFrames) {
    // A line takes whole frames of the given dt: at 0.25 s a frame, 3 frames and then a 1 s wait
    // make 3 + 4 = 7. The 0.1 s case must give exactly 6 although neither 0.1 nor 1/60 is exact in
    // binary. Lines of zero length and expectations use no frame.
    struct Case {
        const char* text;
        float dt;
        size_t frames;
    } cases[] = {
        {"wait 0.5\n", 1 / 60.f, 30},
        {"wait 0.1\n", 1 / 60.f, 6},
        {"wait 0\nframes 0\n", 1 / 60.f, 0},
        {"frames 3\nwait 1\n", 0.25f, 7},
        {"key back\n", 1 / 60.f, 1},
        {"expect scene \"\"\n", 1 / 60.f, 0},
    };
    for (const Case& c : cases) {
        TestHost h;
        auto r = h.play(c.text, c.dt);
        EXPECT_FALSE(r.failed()) << c.text << r.error();
        EXPECT_EQ(h.frames.size(), c.frames) << c.text;
        // The runner's own count must agree with the number of times the world was stepped.
        EXPECT_EQ(r.framesRun(), long(c.frames)) << c.text;
    }
}

TEST(ScriptRunner, FailuresNameTheLineAndStopTheScript) {
    struct Case {
        const char* text;
        const char* error;
        size_t frames;
    } cases[] = {
        {"frames 2\nexpect scene Menu\nframes 5\n", "t.script:2: failed 'expect scene Menu': the scene is ''", 2},
        {"frames 1\n\ntap @Canvas/Nope\n", "t.script:3: no object at 'Canvas/Nope'", 1},
        {"tap @Canvas/Hidden\n", "t.script:1: the object at 'Canvas/Hidden' is not active", 0},
        {"release\n", "t.script:1: release while the pointer is not held", 0},
        {"press 1,1\ntap 2,2\n", "t.script:2: tap while the pointer is already held", 1},
        {"press 1,1\ndrag 2,2 3,3\n", "t.script:2: drag while the pointer is already held", 1},
        {"expect active @Canvas/Hidden\n", "the object is inactive", 0},
        {"expect inactive @Canvas/Button\n", "the object is active", 0},
        {"expect exists @Canvas/Gone\n", "there is no such object", 0},
        {"expect missing @Canvas/Label\n", "the object exists", 0},
        {"expect near @Canvas/Button 0,0\n", "its centre is at 740.0,710.0", 0},
        {"expect text @Canvas/Label Played\n", "the text is \"Played 2\"", 0},
        {"expect text @Canvas/Button x\n", "the object has no Text", 0},
    };
    for (const Case& c : cases) {
        TestHost h;
        auto r = h.play(c.text);
        EXPECT_TRUE(r.failed() && r.finished()) << c.text;
        EXPECT_NE(r.error().find(c.error), std::string::npos) << c.text << " gave: " << r.error();
        EXPECT_EQ(h.frames.size(), c.frames) << c.text;
    }
}

TEST(ScriptRunner, PlatformExpectationsHoldOnTheWorld) {
    TestHost h;
    // The centre is at canvas (200, 250), which in script coordinates is (200 + 540, 960 - 250) =
    // (740, 710). The point 745,700 is 5 and 10 away from it, about 11.2 in all, so it needs the
    // tolerance of 12.
    auto r = h.play(
        "expect active @Canvas/Button\n"
        "expect inactive @Canvas/Hidden\n"
        "expect exists @Canvas/Hidden\n"
        "expect missing @Canvas/Gone\n"
        "expect near @Canvas/Button 740,710\n"
        "expect near @Canvas/Button 745,700 12\n"
        "expect text @Canvas/Label \"Played 2\"\n");
    EXPECT_FALSE(r.failed()) << r.error();
}

TEST(ScriptRunner, ScreenshotLinesReachTheHostAndTheirFailureStopsTheRun) {
    TestHost h;
    auto r = h.play("screenshot a.png\nframes 1\nscreenshot b.png\n");
    EXPECT_FALSE(r.failed()) << r.error();
    EXPECT_EQ(h.shots, (std::vector<std::string>{"a.png", "b.png"}));
    TestHost broken;
    broken.shotsFail = true;
    // The failing first line ends the run before `frames 1` starts, so no frame is recorded.
    auto f = broken.play("screenshot a.png\nframes 1\n");
    EXPECT_EQ(f.error(), "t.script:1: screenshot failed: disk full");
    EXPECT_TRUE(broken.frames.empty());
}

TEST(ScriptRunner, LinesAreTracedAsTheyStart) {
    TestHost h;
    std::vector<nlohmann::json> seen;
    h.w.trace().listener = [&](const nlohmann::json& j) { seen.push_back(j); };
    h.play("frames 2\n# a comment\ntap 1,1\n");
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0]["event"], "script_line");
    EXPECT_EQ(seen[0]["line"], 1);
    EXPECT_EQ(seen[1]["command"], "tap 1,1");
    EXPECT_EQ(seen[1]["line"], 3);
    EXPECT_EQ(seen[1]["frame"], 2);
}

TEST(ScriptRunner, StoppingWithLinesLeftIsAFailureButAtTheEndIsNot) {
    TestHost h;
    auto parsed = parseScript("frames 1\nframes 1\n", "t.script", h.forms);
    ScriptRunner early(parsed.script, h.forms, h);
    ASSERT_TRUE(early.beforeFrame(1 / 60.f));
    early.stop("the game quit");
    EXPECT_EQ(early.error(), "t.script:1: the game quit before the script ended");
    EXPECT_FALSE(early.beforeFrame(1 / 60.f));

    ScriptRunner late(parsed.script, h.forms, h);
    // These lines only count frames, so the loop needs no world step.
    while (late.beforeFrame(1 / 60.f)) {}
    late.stop("the game quit");
    EXPECT_FALSE(late.failed());
}

// The game quits after frame `quitAfter`: a failure unless that frame was the script's last.
TEST(ScriptRunner, AQuitInTheLastFrameOfTheLastLineEndsTheScriptWell) {
    // The good cases quit exactly when the last line has used its frames: 2 for a tap, 3 for 0.05
    // s. In the last row the tap is complete, but an expectation is still unchecked, and that
    // fails the run even though it would take no frame.
    struct Case {
        const char* script;
        int quitAfter;
        bool fails;
    } cases[] = {
        {"tap 1,1\n", 2, false},
        {"tap 1,1\n", 1, true},
        {"frames 2\n", 2, false},
        {"frames 2\n", 1, true},
        {"wait 0.05\n", 3, false},
        {"wait 0.05\n", 2, true},
        {"frames 1\nframes 1\n", 1, true},
        {"tap 1,1\nexpect scene Nowhere\n", 2, true},
    };
    for (const Case& c : cases) {
        TestHost h;
        auto parsed = parseScript(c.script, "t.script", h.forms);
        ScriptRunner runner(parsed.script, h.forms, h);
        // Stops right after the chosen frame, without the further beforeFrame call that would let
        // the runner notice the end. stop() has to work that out itself.
        for (int frame = 0; frame < c.quitAfter; ++frame) {
            ASSERT_TRUE(runner.beforeFrame(1 / 60.f)) << c.script;
            h.w.step(1 / 60.f);
            h.p.endFrame();
        }
        runner.stop("the game quit");
        EXPECT_EQ(runner.failed(), c.fails) << c.script << " quit after frame " << c.quitAfter << ": " << runner.error();
        EXPECT_FALSE(runner.beforeFrame(1 / 60.f)) << c.script;
    }
}

namespace {
// Does nothing itself. It gives a back handler an owner that can be deactivated or destroyed.
struct Listener : Component {};
} // namespace

TEST(BackKey, NewestActiveListenerFirstUntilOneConsumes) {
    TestHost h;
    std::vector<std::string> log;
    auto make = [&](const std::string& name, bool consume) -> Listener& {
        Object& o = h.w.createObject(name);
        auto& l = o.addComponent<Listener>();
        // name and consume are copied because the handler runs after make() has returned; log
        // lives on in the test and is captured by reference.
        h.back.listen(l, [&log, name, consume] { log.push_back(name); return consume; });
        return l;
    };
    // From newest to oldest: "newest" declines, "gone" is destroyed, "hidden" is inactive, and
    // "consumer" takes the press, so "old" is not asked. "gone" and "hidden" would also consume,
    // so if either were wrongly called, "consumer" would be missing from the log.
    make("old", false);
    make("consumer", true);
    Listener& hidden = make("hidden", true);
    hidden.object().setActive(false);
    Listener& gone = make("gone", true);
    make("newest", false);
    h.w.destroy(gone.object());
    h.play("key back\n");
    EXPECT_EQ(log, (std::vector<std::string>{"newest", "consumer"}));
    ASSERT_EQ(h.frames.size(), 1u);
    EXPECT_TRUE(h.frames[0].back);
    log.clear();
    h.w.step(1 / 60.f);  // no press, no delivery
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.back.pressedThisFrame());
}
