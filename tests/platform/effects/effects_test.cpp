/*
 * Steps a world frame by frame and checks particle emitters, the effect templates built on them,
 * and timed removal of objects. EffectsWorld supplies the content, the registered types and a
 * seeded Random, and frames() advances the clock by a sixtieth of a second unless told otherwise.
 * Particles are child objects of the emitter, hidden when they expire and reused for later births,
 * so the tests compare the emitter's counts with the children that are actually shown. Expected
 * values follow from frame counts, and checks near a time limit stay a frame or so away from it.
 */
#include "platform/effects/destroy_after.h"
#include "platform/effects/effects_types.h"
#include "platform/effects/particle_emitter.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qv;

namespace {

constexpr float kFrame = 1 / 60.f;

/// A world with the effect types, the effects test content and a seeded Random.
struct EffectsWorld {
    World world;
    Random random;
    explicit EffectsWorld(std::uint64_t seed = 7) : random(seed) {
        world.content().addFolder(QV_TEST_DATA "/effects");
        registerEffectsTypes(world.registry());
        // The world is given the address of a member, so an EffectsWorld must not be moved or
        // copied once built.
        world.provide<Random>(&random);
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    /// An emitter that only does what the test sets: no rate, long-lived particles.
    ParticleEmitter& emitter(const std::string& name = "Emitter") {
        Object& o = world.createObject(name);
        auto& e = o.addComponent<ParticleEmitter>();
        // No frame runs here, so a test can still set burst and the other fields before the
        // emitter starts. A ten-second life outlasts the tests that keep it, so there the alive
        // count changes through births alone.
        e.rate = 0;
        e.lifetime = {10, 10};
        return e;
    }
};

/// The particle objects the renderer would draw: active children carrying an Image.
std::vector<Object*> shownParticles(const Object& emitter) {
    std::vector<Object*> out;
    for (auto& ch : emitter.children())
        if (!ch->destroyed() && ch->activeSelf() && ch->getComponent<Image>()) out.push_back(ch.get());
    return out;
}

} // namespace

// The capped emitter asks for 50 but may hold 20, and the surplus is dropped. Both bursts are
// complete after a single frame.
TEST(ParticleEmitter, BurstEmitsItsCountAtStartWithinTheMaximum) {
    EffectsWorld w;
    auto& e = w.emitter();
    e.burst = 25;
    auto& capped = w.emitter("Capped");
    capped.burst = 50;
    capped.maxParticles = 20;
    w.frames(1);
    EXPECT_EQ(e.aliveCount(), 25);
    auto shown = shownParticles(e.object());
    ASSERT_EQ(shown.size(), 25u);
    // Particles must not take pointer input from whatever lies beneath them.
    EXPECT_FALSE(shown[0]->getComponent<Image>()->pointerReceptive);
    EXPECT_EQ(capped.aliveCount(), 20);
    EXPECT_EQ(shownParticles(capped.object()).size(), 20u);
    w.frames(60);
    EXPECT_EQ(e.emittedCount(), 25);  // a burst is once, and no rate was asked for
}

TEST(ParticleEmitter, RateEmitsOverTimeForTheDurationAndLoops) {
    EffectsWorld w;
    auto& forever = w.emitter("Forever");
    forever.rate = 30;
    auto& timed = w.emitter("Timed");
    timed.rate = 30;
    timed.duration = 0.5f;
    auto& looping = w.emitter("Looping");
    looping.rate = 10;
    looping.burst = 5;
    looping.duration = 0.5f;
    looping.loop = true;
    // Set well above the 38 births expected, so that the cap can't distort the count.
    looping.maxParticles = 500;
    w.frames(60);
    // Sixty frames are one second: 30 births at rate 30, and half as many for the emitter that
    // stops after 0.5 s.
    EXPECT_EQ(forever.emittedCount(), 30);
    EXPECT_EQ(timed.emittedCount(), 15);
    EXPECT_FALSE(timed.emitting());
    w.frames(50);  // 1.83 s: three whole cycles of 5 + 5, then 5 + 3
    // 110 frames are 1.83 s, and 30 x 1.83 gives 55.
    EXPECT_EQ(forever.emittedCount(), 55);
    EXPECT_EQ(timed.emittedCount(), 15);
    EXPECT_EQ(looping.emittedCount(), 38);
    EXPECT_EQ(int(shownParticles(forever.object()).size()), forever.aliveCount());
}

TEST(ParticleEmitter, ExpiredParticlesAreHiddenAndTheirObjectsReused) {
    EffectsWorld w;
    auto& e = w.emitter();
    e.burst = 10;
    e.lifetime = {0.5f, 0.5f};
    // A life of 0.5 s is 30 frames. The checks at 29 and 31 frames sit on either side, so rounding
    // at the limit can't decide the result.
    w.frames(29);
    EXPECT_EQ(e.aliveCount(), 10);
    w.frames(2);
    EXPECT_EQ(e.aliveCount(), 0);
    EXPECT_TRUE(shownParticles(e.object()).empty());
    // Hidden but not destroyed: the ten objects are kept for reuse.
    EXPECT_EQ(e.object().children().size(), 10u);
    e.play();  // a second burst takes the same objects again
    // play() emits its burst at once, before any further frame.
    EXPECT_EQ(shownParticles(e.object()).size(), 10u);
    w.frames(1);
    EXPECT_EQ(e.object().children().size(), 10u);
}

TEST(ParticleEmitter, ParticlesMoveGrowAndFadeOverTheirLife) {
    EffectsWorld w;
    auto& e = w.emitter();
    e.burst = 1;
    e.speed = {100, 100};
    e.direction = 0;  // along +x
    e.gravity = {0, -100};
    e.lifetime = {1, 1};
    e.startSize = {10, 10};
    e.endSize = FloatRange{30, 30};
    e.aspect = 2;
    e.startColor = {1, 0, 0, 1};
    e.endColor = Color{0, 0, 1, 0};
    e.rotationSpeed = {90, 90};
    w.frames(30);  // born at the start of the first frame, half a second old after thirty
    auto shown = shownParticles(e.object());
    ASSERT_EQ(shown.size(), 1u);
    Object& p = *shown[0];
    EXPECT_NEAR(p.anchoredPosition().x, 50, 0.5);
    // The wider tolerance leaves room for stepping the motion by frames: updating speed before
    // position would land about 0.42 lower than the exact -12.5.
    EXPECT_NEAR(p.anchoredPosition().y, -12.5, 1);  // half of g t^2
    EXPECT_NEAR(p.sizeDelta().x, 20, 0.1);
    EXPECT_NEAR(p.sizeDelta().y, 40, 0.2);
    EXPECT_NEAR(p.rotation(), 45, 0.1);
    Color c = p.getComponent<Image>()->color;
    EXPECT_NEAR(c.r, 0.5, 0.01);
    EXPECT_NEAR(c.b, 0.5, 0.01);
    EXPECT_NEAR(c.a, 0.5, 0.01);
    // A paused clock freezes them where they are.
    Vec2 at = p.anchoredPosition();
    w.world.setTimeScale(0);
    w.frames(60);
    // Compared exactly, since no movement at all is allowed while time stands still.
    EXPECT_EQ(p.anchoredPosition(), at);
    EXPECT_EQ(e.aliveCount(), 1);
}

TEST(ParticleEmitter, StopDisableAndDestroy) {
    EffectsWorld w;
    auto& e = w.emitter();
    e.rate = 60;
    e.lifetime = {1, 1};
    w.frames(30);
    e.stop();  // no more births; those flying live out their lives
    long born = e.emittedCount();
    int alive = e.aliveCount();
    EXPECT_GT(alive, 20);
    // 70 frames have now passed, about 1.17 s. Particles born in roughly the first 0.17 s are gone
    // and the later ones still fly, so the count falls but not to zero.
    w.frames(40);  // the oldest have reached their one second
    EXPECT_EQ(e.emittedCount(), born);
    EXPECT_LT(e.aliveCount(), alive);
    EXPECT_GT(e.aliveCount(), 0);

    e.play();
    w.frames(10);
    e.object().setActive(false);  // switched off with its object: everything goes
    EXPECT_EQ(e.aliveCount(), 0);
    EXPECT_FALSE(e.emitting());
    e.object().setActive(true);  // and plays again when it comes back
    EXPECT_TRUE(e.emitting());
    // It is emitting again, but the particles from before the switch-off do not return; new ones
    // need frames to be born.
    EXPECT_TRUE(shownParticles(e.object()).empty());
    w.frames(10);
    EXPECT_GT(e.aliveCount(), 0);
    EXPECT_EQ(int(shownParticles(e.object()).size()), e.aliveCount());

    e.setEnabled(false);
    EXPECT_TRUE(shownParticles(e.object()).empty());
    e.setEnabled(true);
    w.frames(5);
    EXPECT_GT(e.aliveCount(), 0);

    // Taken before the destroy call, because e can't be used to reach its object afterwards.
    Object& o = e.object();
    w.world.destroy(e);  // the component alone: its particles leave with it
    w.frames(1);
    EXPECT_TRUE(o.children().empty());
}

// Each call builds a fresh world, so the seed is the one thing that differs between runs. An area
// of 400 is centred on the emitter, which limits positions to 200 either way. Equal seeds must
// give exactly equal positions.
TEST(ParticleEmitter, PicksFromTheWorldsRandom) {
    auto positions = [](std::uint64_t seed) {
        EffectsWorld w(seed);
        auto& e = w.emitter();
        e.burst = 5;
        e.area = {400, 400};
        w.frames(1);
        std::vector<Vec2> out;
        for (Object* p : shownParticles(e.object())) out.push_back(p->anchoredPosition());
        return out;
    };
    auto first = positions(3);
    ASSERT_EQ(first.size(), 5u);
    for (Vec2 p : first) {
        EXPECT_LE(std::abs(p.x), 200);
        EXPECT_LE(std::abs(p.y), 200);
    }
    EXPECT_EQ(positions(3), first);
    EXPECT_NE(positions(4), first);
}

TEST(Effects, RainFireSmokeExplosionAndRippleRunFromTemplates) {
    EffectsWorld w;
    Object& canvas = w.world.createObject("Canvas");
    canvas.setSizeDelta(World::kCanvasSize);
    struct Case { const char* path; bool removesItself; };
    const Case cases[] = {{"Prefabs/Rain", false}, {"Prefabs/Fire", false}, {"Prefabs/Smoke", false},
                          {"Prefabs/Explosion", true}, {"Prefabs/Ripple", true}};
    // Handles rather than pointers, because two of the objects remove themselves during the test
    // and a handle then tests false. The order matches cases, so index 1 is Fire and 3 is
    // Explosion.
    std::vector<Handle<Object>> made;
    for (const Case& c : cases) {
        Object* o = w.world.instantiate(c.path, &canvas);
        ASSERT_NE(o, nullptr) << c.path;
        made.emplace_back(o);
    }
    w.frames(6);  // a tenth of a second: everything has started
    for (size_t i = 0; i < made.size(); ++i) {
        auto* e = made[i]->getComponent<ParticleEmitter>();
        ASSERT_NE(e, nullptr) << cases[i].path;
        EXPECT_GT(e->aliveCount(), 0) << cases[i].path;
    }
    EXPECT_EQ(made[3]->getComponent<ParticleEmitter>()->aliveCount(), 60);  // the whole burst at once
    EXPECT_EQ(made[1]->getComponent<ParticleEmitter>()->sprite.path, "fx/dot");
    // With the six frames before, this makes two seconds, by which time the explosion and the
    // ripple must be gone and the others still there.
    w.frames(114);
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(!made[i], cases[i].removesItself) << cases[i].path;
    auto& rain = *made[0]->getComponent<ParticleEmitter>();
    EXPECT_GT(rain.aliveCount(), 100);  // steady rain: rate x lifetime
    EXPECT_LE(rain.aliveCount(), rain.maxParticles);
}

TEST(Effects, TemplatesWithBadEmitterFieldsAreRefusedWithThePlace) {
    EffectsWorld w;
    struct Case { const char* fields; const char* message; };
    // Each message is a fragment of the expected error: the place of the bad value or the wording.
    // A bad element inside a range is named by its index, as in speed/1.
    const Case cases[] = {
        {R"("spread": 400)", "/components/0/spread"},
        {R"("lifetime": [2, 1])", "minimum is above its maximum"},
        {R"("lifetime": [-1, 1])", "/components/0/lifetime"},
        {R"("speed": [1, "fast"])", "/components/0/speed/1"},
        {R"("startSize": "big")", "expected a number or [min, max]"},
        {R"("maxParticles": 0)", "/components/0/maxParticles"},
        {R"("burst": 1000000)", "/components/0/burst"},
        {R"("rate": -5)", "/components/0/rate"},
        {R"("area": [-1, 10])", "/components/0/area"},
        {R"("sprite": "fx/nothing")", "unknown sprite 'fx/nothing'"},
        {R"("endColor": "red")", "/components/0/endColor"},
        {R"("sparks": 3)", "unknown field 'sparks'"},
    };
    for (const Case& c : cases) {
        Template t;
        t.resource = "Prefabs/Broken";
        t.file = "Broken.json";
        t.root = nlohmann::json::parse(std::string(R"({"name": "Broken", "components": [{"type": "ParticleEmitter", )") +
                                       c.fields + "}]}");
        std::string error;
        // Validation is called directly on a template built in memory, so no object is created and
        // no file is read.
        EXPECT_FALSE(w.world.templates().validate(t, &error)) << c.fields;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.fields << " -> " << error;
    }
    Template negative;
    negative.resource = "Prefabs/Broken";
    negative.root = nlohmann::json::parse(R"({"components": [{"type": "DestroyAfter", "seconds": -1}]})");
    std::string error;
    EXPECT_FALSE(w.world.templates().validate(negative, &error));
    EXPECT_NE(error.find("/components/0/seconds"), std::string::npos) << error;
}

TEST(DestroyAfter, RemovesItsObjectAfterGameTime) {
    EffectsWorld w;
    Object& o = w.world.createObject("Spark");
    w.world.createObject("Child", &o);
    o.addComponent<DestroyAfter>().seconds = 1;
    // The handle is what the checks go through, since the reference o is no good once the object
    // is destroyed.
    Handle<Object> h(&o);
    w.frames(30);
    w.world.setTimeScale(0);  // paused: no time passes for it
    w.frames(300);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->getComponent<DestroyAfter>()->remaining(), 0.5, 1e-3);
    w.world.setTimeScale(0.5f);  // half speed: the last half second takes a second
    // At half speed a frame is worth 1/120 s, so 59 frames use 0.492 s of the remaining 0.5 and
    // the object survives. Two more bring it to 0.508 s, past the limit.
    w.frames(59);
    EXPECT_TRUE(h);
    w.frames(2);
    EXPECT_FALSE(h);
    EXPECT_EQ(w.world.find("Spark"), nullptr);
}
