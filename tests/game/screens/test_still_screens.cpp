// A still screen costs no drawing: once the map has settled no frame is drawn, and every kind
// of change to what is on it draws the frames it shows in, then the map is still again.
#include "core/control_games.h"
#include "platform/app/script_host.h"
#include "platform/effects/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/maps_btn.h"
#include "support/game_fixture.h"
#include <functional>

namespace qv::test {
namespace {

struct StillMap : ::testing::Test {
    GameFixture f{"still", true};

    void SetUp() override {
        ASSERT_TRUE(f.scene("Start"));
        for (int i = 0; i < 10 && f.world().sceneName() != "Maps"; ++i) f.frames(1);
        ASSERT_EQ(f.world().sceneName(), "Maps");
        f.seconds(2);
    }
    int drawn() { return f.rt().renderer()->stats().framesDrawn; }
    /// Frames drawn while `n` frames run.
    int drawnOver(int n) {
        int before = drawn();
        f.frames(n);
        return drawn() - before;
    }
    Object& button(int level) { return *f.world().find("Canvas/Scroll/Content/Level" + MapsBtn::label(level)); }
};

TEST_F(StillMap, DrawsNoFrame) { EXPECT_EQ(drawnOver(120), 0); }

struct Change {
    const char* name;
    int frames;  // that the change shows in, each drawn
    std::function<void(StillMap&)> make;
};

TEST_F(StillMap, EveryKindOfChangeDrawsTheFramesItShowsIn) {
    const Change changes[] = {
        {"tween_step", 20,
         [](StillMap& t) {
             Object& b = t.button(1);
             TweenDef<float> def;
             def.from = 1, def.to = 1.2f, def.time = 0.5f;
             def.onUpdate = [&b](float s) { b.setLocalScale({s, s}); };
             t.f.world().system<TweenSystem>()->start(b, *b.getComponent<MapsBtn>(), def);
         }},
        {"text_change", 1, [](StillMap& t) { t.button(1).getComponent<MapsBtn>()->mText->text = "1!"; }},
        {"image_colour", 1,
         [](StillMap& t) { t.button(2).getComponent<Image>()->color = {0.5f, 0.5f, 0.5f, 1}; }},
        {"hidden_object", 1, [](StillMap& t) { t.button(3).setActive(false); }},
        {"particles", 20,
         [](StillMap& t) {
             auto& e = t.button(2).addComponent<ParticleEmitter>();
             e.playOnStart = false;
             e.rate = 0;
             t.f.frames(1);  // its start-up, before it can emit
             e.emit(5);
         }},
        {"press_effect", 10,
         [](StillMap& t) {
             Vec2 at = t.f.rt().viewport().canvasToScreen({0, -500});
             t.f.rt().pointer().press(at);
             t.f.frames(1);
             t.f.rt().pointer().release(at);
         }},
        {"window_lost_its_picture", 1, [](StillMap& t) { t.f.rt().requestRedraw(); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.make(*this);
        EXPECT_EQ(drawnOver(c.frames), c.frames);
        f.seconds(2);
        EXPECT_EQ(drawnOver(30), 0) << "still again afterwards";
    }
}

// The level, its question and play come on frames of their own; none is drawn before the
// frame that has them all, and they follow one another without waiting for the display.
TEST_F(StillMap, ALevelIsFirstDrawnInPlaceOnTheFrameItsPlayStarts) {
    Vec2 at = f.rt().viewport().canvasToScreen(rectCentre(button(1)));
    f.rt().pointer().press(at);
    f.frames(6);
    f.rt().pointer().release(at);
    int drawnBefore = drawn(), held = 0;
    for (int i = 0; i < 10 && ControlGames::inS != ControlGames::GAMES_PLAY; ++i) {
        f.frames(1);
        held += f.rt().frameHeld();
    }
    ASSERT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    EXPECT_EQ(held, 3) << "the frame of the tap, then the level's and the question's";
    EXPECT_FALSE(f.rt().frameHeld());
    EXPECT_EQ(drawn() - drawnBefore, 1) << "only the frame with the level in place";
    EXPECT_NE(f.world().find("Canvas/Board/GQ1"), nullptr);
}

} // namespace
} // namespace qv::test
