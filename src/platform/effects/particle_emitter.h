#pragma once
// A particle emitter: rain, fire, smoke, sparks, a touch ripple. Each particle is a child
// object of the emitter carrying an Image, so the renderer draws it like any other image;
// the objects are kept in a pool and reused rather than made and destroyed every frame.
// Particles live in the emitter's local space (its rectangle's centre is the origin, units
// are the emitter's parent units: reference pixels when nothing is scaled), so they move
// with the emitter.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include <optional>
#include <vector>

namespace qv {

class Image;

/// A value picked at random, uniformly, in [min, max] for each particle.
struct FloatRange {
    float min = 0, max = 0;
    float pick(Random& random) const { return random.range(min, max); }
    bool operator==(const FloatRange&) const = default;
};

class ParticleEmitter : public Component {
public:
    // --- Emission ---------------------------------------------------------------
    float rate = 10;          ///< particles per second while emitting; 0 for bursts only
    int burst = 0;            ///< particles emitted at once when emission (or each loop) starts
    float duration = 0;       ///< seconds of emission; 0 emits until stopped
    bool loop = false;        ///< with a duration: start over (burst included) when it runs out
    bool playOnStart = true;  ///< emission starts with the component (and again when re-enabled)
    int maxParticles = 100;   ///< live particles at most; emission beyond it is dropped
    Vec2 area{0, 0};          ///< width and height of the box, centred on the emitter, where particles are born

    // --- Each particle, picked at birth ---------------------------------------------
    FloatRange lifetime{1, 1};  ///< seconds of game time
    FloatRange speed{100, 100}; ///< units per second
    float direction = 90;       ///< degrees, counter-clockwise from +x (90 is up)
    float spread = 0;           ///< degrees: directions fall within direction +- spread / 2
    Vec2 gravity{0, 0};         ///< units per second squared
    FloatRange startSize{20, 20};        ///< width in units at birth
    std::optional<FloatRange> endSize;   ///< width at the end of life; unset keeps the start size
    float aspect = 1;                    ///< height / width (rain drops are tall)
    Color startColor;                    ///< colour and alpha at birth
    std::optional<Color> endColor;       ///< colour at the end of life; unset keeps the start colour
    Sprite sprite;                       ///< empty: plain rectangles
    FloatRange startRotation{0, 0};      ///< degrees, counter-clockwise
    FloatRange rotationSpeed{0, 0};      ///< degrees per second, counter-clockwise

    /// Starts (or restarts) emission now: the burst, then `rate` for `duration`. Particles
    /// already flying go on.
    void play();
    /// Stops emitting; particles already flying live out their lives.
    void stop();
    /// Removes every live particle now (their objects go back to the pool, hidden).
    void clear();
    /// Emits `count` particles now, within the maximum, whether or not emission is playing.
    void emit(int count);

    bool emitting() const { return emitting_; }
    /// Particles alive now.
    int aliveCount() const { return alive_; }
    /// Particles born since the component was made.
    long emittedCount() const { return emitted_; }

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    /// Ages and moves the particles, then emits what the rate asks for this frame.
    void update(float dt) override;
    static void describe(TypeBuilder<ParticleEmitter>& t);

private:
    struct Particle {
        Handle<Object> object;
        Handle<Image> image;
        bool alive = false;
        float age = 0, life = 0;
        Vec2 position, velocity;
        float size0 = 0, size1 = 0;
        float rotation = 0, spin = 0;
    };
    Random& random();
    void spawn();
    void kill(int index);
    void show(Particle& p);
    void runEmission(float dt);
    void emitDue(double until);
    void hideDeadParticles();

    std::vector<Particle> pool_;
    std::vector<int> free_;  // pool slots of dead particles
    int alive_ = 0;
    long emitted_ = 0;
    bool emitting_ = false;
    bool started_ = false;
    double cycleTime_ = 0;   // seconds into the current emission cycle
    double cycleEmitted_ = 0;  // particles the rate has emitted in this cycle
    Random fallbackRandom_;  // when the world provides no Random
};

} // namespace qv
