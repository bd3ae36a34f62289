// Button swell, dialog slide-in, loading spin and twinkle.
#include "platform/ui/image.h"
#include "presentation/eff_button.h"
#include "presentation/eff_dialog.h"
#include "presentation/eff_twink.h"
#include "support/game_fixture.h"
#include <algorithm>
#include <vector>

namespace qv {
namespace {

struct InterfaceEffects : ::testing::Test {
    test::GameFixture f{"effects"};
    Object* make(const char* tmpl) {
        Object* o = f.world().instantiate(tmpl, nullptr);
        EXPECT_NE(o, nullptr);
        f.frames(1);
        return o;
    }
    Vec2 screenOf(const char* path) {
        return f.rt().viewport().canvasToScreen(f.world().find(path)->canvasPoint());
    }
};

TEST_F(InterfaceEffects, AButtonGrowsByATenthWhilePressed) {
    make("presentation/button_probe");
    struct Case { const char* path; Vec2 normal, pressed; };
    for (const Case& c : {Case{"Canvas/Btn", {1, 1}, {1.1f, 1.1f}}, Case{"Canvas/Small", {0.5f, 0.5f}, {0.6f, 0.6f}}}) {
        SCOPED_TRACE(c.path);
        Object* btn = f.world().find(c.path);
        Vec2 at = screenOf(c.path);
        f.rt().pointer().press(at);
        f.frames(1);
        EXPECT_NEAR(btn->localScale().x, c.pressed.x, 1e-5f);
        EXPECT_NEAR(btn->localScale().y, c.pressed.y, 1e-5f);
        f.rt().pointer().press(at);  // held: pressing again does not grow it further
        f.frames(3);
        EXPECT_NEAR(btn->localScale().x, c.pressed.x, 1e-5f);
        // Released away from the button, the up still reaches it.
        f.rt().pointer().release(at + Vec2{0, 400});
        f.frames(1);
        EXPECT_EQ(btn->localScale(), c.normal);
    }
}

struct Slide {
    std::vector<float> xs;
    float lastY = 0;
};

// Shows the panel and records its x for `frames` frames.
Slide open(test::GameFixture& f, Object& panel, int frames, float timeScale = 1) {
    panel.setActive(true);
    f.world().setTimeScale(timeScale);  // as the in-level dialogs do right after showing
    Slide s;
    for (int i = 0; i < frames; ++i) {
        f.frames(1);
        s.xs.push_back(panel.anchoredPosition().x);
        s.lastY = panel.anchoredPosition().y;
    }
    return s;
}

void expectBounceIn(const Slide& s) {
    ASSERT_FALSE(s.xs.empty());
    EXPECT_LT(s.xs.front(), -1100) << "starts from the left";
    EXPECT_EQ(s.xs.back(), 0);
    EXPECT_EQ(s.lastY, 0);
    EXPECT_LE(*std::max_element(s.xs.begin(), s.xs.end()), 0.0f) << "a bounce never passes its end";
    // Bouncing: the panel falls back from the end at least once before settling.
    int reversals = 0;
    for (size_t i = 1; i < s.xs.size(); ++i) reversals += s.xs[i] < s.xs[i - 1] - 1e-3f;
    EXPECT_GE(reversals, 2);
    auto firstAtEnd = std::find(s.xs.begin(), s.xs.end(), 0.0f) - s.xs.begin();
    EXPECT_NEAR(firstAtEnd / 60.0, EffDialog::kSlideSeconds, 2.0 / 60);
}

TEST_F(InterfaceEffects, ADialogSlidesInFromTheLeftEachTimeItOpens) {
    Object* panel = make("presentation/dialog_probe")->find("Panel");
    {
        SCOPED_TRACE("first opening");
        expectBounceIn(open(f, *panel, 70));
    }
    panel->setActive(false);
    EXPECT_EQ(panel->anchoredPosition(), EffDialog::kPosHidden);
    {
        SCOPED_TRACE("second opening");
        expectBounceIn(open(f, *panel, 70));
    }
    // Closed halfway through a slide, it is parked and does not creep on while hidden.
    panel->setActive(false);
    open(f, *panel, 20);
    panel->setActive(false);
    f.frames(60);
    EXPECT_EQ(panel->anchoredPosition(), EffDialog::kPosHidden);
}

TEST_F(InterfaceEffects, ADialogSlidesInWhileTheGameClockIsStopped) {
    Object* panel = make("presentation/dialog_probe")->find("Panel");
    expectBounceIn(open(f, *panel, 70, 0));
}

TEST_F(InterfaceEffects, TheLoadingMarkTurnsTwoDegreesEveryFrameEvenWithTheClockStopped) {
    Object* spinner = make("presentation/effects_probe")->find("Spinner");
    float before = spinner->rotation();
    f.frames(10);
    EXPECT_NEAR(spinner->rotation() - before, 20, 1e-3f);
    f.world().setTimeScale(0);
    f.frames(1);
    before = spinner->rotation();
    f.frames(200);  // 400 degrees: wraps within a turn
    EXPECT_NEAR(spinner->rotation(), std::fmod(before + 400, 360.0f), 1e-3f);
    EXPECT_LT(spinner->rotation(), 360);
}

TEST_F(InterfaceEffects, ATwinkleSwingsItsAlphaBetweenItsBoundsInWhite) {
    Object* star = make("presentation/effects_probe")->find("Star");
    Image* img = star->getComponent<Image>();
    float lo = 2, hi = -1;
    int turns = 0;
    float last = img->color.a;
    bool falling = true;
    for (int i = 0; i < 60 * 3; ++i) {
        f.frames(1);
        float a = img->color.a;
        EXPECT_EQ(img->color, (Color{1, 1, 1, a}));
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        if (falling != (a < last)) {
            falling = !falling;
            ++turns;
        }
        last = a;
    }
    EXPECT_GE(lo, 0.1f);
    EXPECT_LT(lo, 0.1f + 5.0f / 60);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi, 1.0f - 5.0f / 60);
    // A half swing of 0.9 takes 0.18 s, plus the frame that turns it.
    EXPECT_NEAR(turns, 3 / (0.18 + 1.0 / 60), 1.5);

    f.world().setTimeScale(0);  // on the game clock: it freezes with it
    f.frames(1);
    float frozen = img->color.a;
    f.frames(30);
    EXPECT_EQ(img->color.a, frozen);
}

} // namespace
} // namespace qv
