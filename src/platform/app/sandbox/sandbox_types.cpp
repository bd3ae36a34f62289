/*
 * Gives scene objects four small behaviours (dragging, sliding in, a clicking button and a looping
 * gauge) and adds them to a registry by name. Each type's describe function names the fields that
 * can be set from data and the handlers that events can be bound to. Numeric limits are enforced
 * while fields are parsed, whereas the components look up their systems and sibling components
 * when they run and cope when one is absent.
 */
#include "platform/app/sandbox/sandbox_types.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/body.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/viewport.h"
#include <cmath>
#include <numbers>

namespace qv {

// A number field that must be at least `least` (strictly above it when `strict`).
template <class T>
static auto atLeast(float T::*member, float least, bool strict) {
    // The captures are by value because the returned parser is used after this call has ended. The
    // member is written last, so a rejected value leaves the component as it was.
    return [member, least, strict](T& c, const nlohmann::json& j, FieldContext& ctx) {
        float v = 0;
        if (!parseField(j, v, ctx)) return false;
        if (strict ? v <= least : v < least)
            return ctx.fail(std::string("expected a number ") + (strict ? "above " : "of at least ") +
                            std::to_string(int(least)));
        c.*member = v;
        return true;
    };
}

// --- SandboxDrag ------------------------------------------------------------------

static Vec2 pointerWorld(World& world) {
    // If either system is absent, grab and update both get the same default point, so a held
    // object keeps its place.
    Pointer* pointer = world.system<Pointer>();
    Viewport* viewport = world.system<Viewport>();
    if (!pointer || !viewport) return {};
    return viewport->screenToWorld(pointer->position());
}

void SandboxDrag::grab() {
    held_ = true;
    // Keeping the offset stops the object from jumping to the pointer. With the object at (5, 2)
    // and the pointer at (4, 2) it is (1, 0), so moving the pointer to (7, 3) puts the object at
    // (8, 3).
    grabOffset_ = object().worldPosition() - pointerWorld(world());
    carryBody(true);
}

void SandboxDrag::drop() {
    // Without this check a drop with no grab before it would wipe the velocity of a body that is
    // moving freely.
    if (!held_) return;
    held_ = false;
    carryBody(false);
}

// A carried body must not fall or gather speed under the pointer, and it leaves the hand at rest.
void SandboxDrag::carryBody(bool carried) {
    Body* body = object().getComponent<Body>();
    if (!body) return;
    body->setSimulated(!carried);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
}

void SandboxDrag::update(float) {
    if (!held_) return;
    object().setWorldPosition(pointerWorld(world()) + grabOffset_);
}

void SandboxDrag::describe(TypeBuilder<SandboxDrag>& t) {
    t.handler("grab", &SandboxDrag::grab).handler("drop", &SandboxDrag::drop);
}

// --- SandboxSlideIn ------------------------------------------------------------------

void SandboxSlideIn::start() {
    Object& o = object();
    Vec2 rest = o.anchoredPosition();
    // Shifted before the tween exists, so the object is already at its starting point whatever the
    // tween does during the delay.
    o.setAnchoredPosition(rest + offset);
    TweenSystem* tweens = world().system<TweenSystem>();
    if (!tweens) {
        log::error("SandboxSlideIn on '" + o.name + "' needs a TweenSystem; it stays in place");
        // Undoes the shift above; with no tween to bring it back, the object would stay at the
        // offset.
        o.setAnchoredPosition(rest);
        return;
    }
    TweenDef<Vec2> def;
    def.from = rest + offset;
    def.to = rest;
    def.time = duration;
    def.delay = delay;
    def.ease = ease;
    // The callback holds a reference to the object, so the object must outlive the tween.
    def.onUpdate = [&o](Vec2 p) { o.setAnchoredPosition(p); };
    tweens->start(o, *this, def);
}

void SandboxSlideIn::describe(TypeBuilder<SandboxSlideIn>& t) {
    t.field("offset", &SandboxSlideIn::offset)
        .field("delay", atLeast(&SandboxSlideIn::delay, 0, false))
        .field("duration", atLeast(&SandboxSlideIn::duration, 0, false))
        .field("ease", &SandboxSlideIn::ease);
}

// --- SandboxSoundButton -------------------------------------------------------------

void SandboxSoundButton::play() {
    // One-shots overlap, so quick taps each get their own click.
    if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(source->clip);
    else log::once(log::Level::Warn, "sandbox-sound-" + object().name, "'" + object().name + "' has no AudioSource");
    // The count is kept even when there is no counter text to show it.
    ++plays_;
    if (Text* t = counter.get()) t->text = "Played " + std::to_string(plays_) + (plays_ == 1 ? " time" : " times");
}

// These are absolute scales, so a repeated press does not shrink the object further.
void SandboxSoundButton::pressDown() { object().setLocalScale({0.94f, 0.94f}); }
void SandboxSoundButton::pressUp() { object().setLocalScale({1, 1}); }

void SandboxSoundButton::describe(TypeBuilder<SandboxSoundButton>& t) {
    t.field("counter", &SandboxSoundButton::counter)
        .handler("play", &SandboxSoundButton::play)
        .handler("pressDown", &SandboxSoundButton::pressDown)
        .handler("pressUp", &SandboxSoundButton::pressUp);
}

// --- SandboxGauge --------------------------------------------------------------------

void SandboxGauge::update(float dt) {
    time_ += dt;
    // The guard avoids dividing by zero, since code can set the public field without the parser's
    // check. With a period of 6, time 1.5 gives a quarter turn and 50%, time 3 gives 100%, and
    // time 6 is back at 0%.
    float turn = period > 0 ? time_ / period : 0;
    // Up and down again along a cosine, so the gauge eases at both ends.
    float fill = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * turn);
    if (Image* image = object().getComponent<Image>()) image->fillAmount = fill;
    if (Text* t = label.get()) t->text = std::to_string(int(std::lround(fill * 100))) + "%";
}

void SandboxGauge::describe(TypeBuilder<SandboxGauge>& t) {
    // The limit is strict here because a period of zero has no cycle, while a delay or duration of
    // zero is allowed.
    t.field("period", atLeast(&SandboxGauge::period, 0, true)).field("label", &SandboxGauge::label);
}

void registerSandboxTypes(Registry& registry) {
    registry.add<SandboxDrag>("SandboxDrag");
    registry.add<SandboxSlideIn>("SandboxSlideIn");
    registry.add<SandboxSoundButton>("SandboxSoundButton");
    registry.add<SandboxGauge>("SandboxGauge");
}

} // namespace qv
