#include "platform/effects/particle_emitter.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

// A product such as 60 frames x (1/60 s) x 10 per second can land a hair under 10.
constexpr double kCountEpsilon = 1e-4;
// A tiny looping duration against a long frame must not spin for ever.
constexpr int kMaxCyclesPerFrame = 1000;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

Random& ParticleEmitter::random() {
    if (Random* shared = world().system<Random>()) return *shared;
    return fallbackRandom_;
}

void ParticleEmitter::start() {
    started_ = true;
    if (playOnStart) play();
}

void ParticleEmitter::onEnable() {
    hideDeadParticles();
    // The first enable comes before start, which plays; later ones replay here.
    if (started_ && playOnStart) play();
}

void ParticleEmitter::onDisable() {
    emitting_ = false;
    for (int i = 0; i < int(pool_.size()); ++i)
        if (pool_[i].alive) kill(i);
    // While the whole object is being switched off its children must not be touched (the
    // switch is walking them); they are hidden with it, and properly on the next enable.
    if (object().activeInHierarchy()) hideDeadParticles();
}

void ParticleEmitter::onDestroy() {
    // Only this component may be going; its particles must not stay behind on the object.
    for (Particle& p : pool_)
        if (Object* o = p.object.get()) world().destroy(*o);
    pool_.clear();
    free_.clear();
    alive_ = 0;
}

void ParticleEmitter::play() {
    emitting_ = true;
    cycleTime_ = 0;
    cycleEmitted_ = 0;
    emit(burst);
}

void ParticleEmitter::stop() { emitting_ = false; }

void ParticleEmitter::clear() {
    for (int i = 0; i < int(pool_.size()); ++i)
        if (pool_[i].alive) kill(i);
    hideDeadParticles();
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count && alive_ < maxParticles; ++i) spawn();
}

void ParticleEmitter::spawn() {
    if (alive_ >= maxParticles || object().destroyed()) return;
    int index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = int(pool_.size());
        pool_.emplace_back();
    }
    Particle& p = pool_[index];
    Object* o = p.object.get();
    if (!o || !p.image) {
        if (o) world().destroy(*o);  // its image was taken away: make a whole new one
        o = &world().createObject("particle", &object());
        Image& image = o->addComponent<Image>();
        image.pointerReceptive = false;  // particles never catch presses meant for the game
        p.object = Handle<Object>(o);
        p.image = Handle<Image>(&image);
    } else {
        o->setActive(true);
    }
    Random& rng = random();
    p.image->sprite = sprite;
    p.alive = true;
    p.age = 0;
    p.life = lifetime.pick(rng);
    p.position = {rng.range(-area.x / 2, area.x / 2), rng.range(-area.y / 2, area.y / 2)};
    float degrees = direction + rng.range(-spread / 2, spread / 2);
    float radians = degrees * std::numbers::pi_v<float> / 180;
    p.velocity = Vec2{std::cos(radians), std::sin(radians)} * speed.pick(rng);
    p.size0 = startSize.pick(rng);
    p.size1 = endSize ? endSize->pick(rng) : p.size0;
    p.rotation = startRotation.pick(rng);
    p.spin = rotationSpeed.pick(rng);
    ++alive_;
    ++emitted_;
    show(p);
}

void ParticleEmitter::kill(int index) {
    Particle& p = pool_[index];
    if (!p.alive) return;
    p.alive = false;
    --alive_;
    free_.push_back(index);
}

void ParticleEmitter::hideDeadParticles() {
    for (Particle& p : pool_)
        if (Object* o = p.object.get(); o && !p.alive && o->activeSelf()) o->setActive(false);
}

void ParticleEmitter::show(Particle& p) {
    Object* o = p.object.get();
    Image* image = p.image.get();
    if (!o || !image) return;
    float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    float size = lerp(p.size0, p.size1, t);
    RectFields r = o->rect();
    r.anchoredPosition = p.position;
    r.sizeDelta = {size, size * aspect};
    r.rotation = p.rotation;
    o->setRect(r);
    image->color = endColor ? Color::lerp(startColor, *endColor, t) : startColor;
}

void ParticleEmitter::update(float dt) {
    if (dt <= 0) return;
    for (int i = 0; i < int(pool_.size()); ++i) {
        Particle& p = pool_[i];
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life || !p.object || !p.image) {
            kill(i);
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        show(p);
    }
    if (emitting_) runEmission(dt);
    // After emission, so that slots reused this frame are not switched off and on again.
    hideDeadParticles();
}

void ParticleEmitter::runEmission(float dt) {
    cycleTime_ += dt;
    for (int cycles = 0; duration > 0 && cycleTime_ >= duration; ++cycles) {
        emitDue(duration);
        if (!loop) {
            emitting_ = false;
            return;
        }
        cycleTime_ = cycles < kMaxCyclesPerFrame ? cycleTime_ - duration : std::fmod(cycleTime_, duration);
        cycleEmitted_ = 0;
        emit(burst);
    }
    emitDue(cycleTime_);
}

// Emits what the rate owes for the time since the cycle began.
void ParticleEmitter::emitDue(double until) {
    double due = std::floor(until * rate + kCountEpsilon);
    if (due > cycleEmitted_) {
        // Counted in doubles: an absurd rate must not overflow an integer.
        emit(int(std::min(due - cycleEmitted_, double(maxParticles))));
        cycleEmitted_ = due;
    }
}

} // namespace qv
