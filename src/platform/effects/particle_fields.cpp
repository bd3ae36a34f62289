// The template fields of ParticleEmitter, each checked as it is read so that a template
// with a value that makes no sense is refused with its place instead of misbehaving.
#include "platform/effects/particle_emitter.h"
#include <cmath>
#include <limits>
#include <string>

namespace qv {

namespace {

using nlohmann::json;
using Emitter = ParticleEmitter;

// Keeps a template from asking for more objects than a phone should carry.
constexpr int kParticleLimit = 10000;
// Stands for "no upper limit" and, negated, for no lower one: no finite number fails a comparison
// with it. The error messages test for it so that they name the lower limit alone.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

std::string text(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

/// A number (the same for every particle) or [min, max], within [lowest, highest].
bool parseRange(const json& j, FloatRange& out, FieldContext& ctx, float lowest, float highest) {
    // Filled on the side and copied to `out` at the very end, so a refused value leaves the field
    // as it was.
    FloatRange r;
    if (j.is_number()) {
        if (!parseField(j, r.min, ctx)) return false;
        r.max = r.min;
    } else if (j.is_array() && j.size() == 2) {
        // The index is pushed so that a failure is placed at the element it belongs to, and popped
        // before the early return so that pushes and pops stay paired.
        ctx.pushIndex(0);
        bool ok = parseField(j[0], r.min, ctx);
        ctx.popIndex();
        if (!ok) return false;
        ctx.pushIndex(1);
        ok = parseField(j[1], r.max, ctx);
        ctx.popIndex();
        if (!ok) return false;
        if (r.min > r.max) return ctx.fail("the range's minimum is above its maximum");
    } else {
        return ctx.fail("expected a number or [min, max]");
    }
    // min is not above max by now, so testing the two ends covers the whole range: with a lowest
    // of 0, [-1, 5] is refused for its -1.
    if (r.min < lowest || r.max > highest)
        return ctx.fail(highest == kNoLimit ? "values here can't be below " + text(lowest)
                                            : "values here go from " + text(lowest) + " to " + text(highest));
    out = r;
    return true;
}

using RangeMember = FloatRange Emitter::*;
// Builds the reader for one FloatRange member. The lambda captures the member pointer and limits
// by value because it is called after this function has returned.
std::function<bool(Emitter&, const json&, FieldContext&)> range(RangeMember member, float lowest,
                                                                 float highest = kNoLimit) {
    return [member, lowest, highest](Emitter& e, const json& j, FieldContext& ctx) {
        return parseRange(j, e.*member, ctx, lowest, highest);
    };
}

// The same for a single float, both limits included: `spread` accepts 360, while 400 fails with
// "goes from 0 to 360".
std::function<bool(Emitter&, const json&, FieldContext&)> number(float Emitter::*member, float lowest,
                                                                  float highest = kNoLimit) {
    return [member, lowest, highest](Emitter& e, const json& j, FieldContext& ctx) {
        float v = 0;
        if (!parseField(j, v, ctx)) return false;
        if (v < lowest || v > highest)
            return ctx.fail(highest == kNoLimit ? "can't be below " + text(lowest)
                                                : "goes from " + text(lowest) + " to " + text(highest));
        e.*member = v;
        return true;
    };
}

// The upper end is kParticleLimit for each count, so only the lowest value is passed in: 0 for
// `burst`, 1 for `maxParticles`.
std::function<bool(Emitter&, const json&, FieldContext&)> count(int Emitter::*member, int lowest) {
    return [member, lowest](Emitter& e, const json& j, FieldContext& ctx) {
        int v = 0;
        if (!parseField(j, v, ctx)) return false;
        if (v < lowest || v > kParticleLimit)
            return ctx.fail("goes from " + std::to_string(lowest) + " to " + std::to_string(kParticleLimit));
        e.*member = v;
        return true;
    };
}

} // namespace

// Fields with limits go through the reader builders above, those without are bound straight to
// their member, and the lambdas cover the area's two-sided check and the optional members.
void ParticleEmitter::describe(TypeBuilder<ParticleEmitter>& t) {
    t.field("rate", number(&Emitter::rate, 0))
        .field("burst", count(&Emitter::burst, 0))
        .field("duration", number(&Emitter::duration, 0))
        .field("loop", &Emitter::loop)
        .field("playOnStart", &Emitter::playOnStart)
        .field("maxParticles", count(&Emitter::maxParticles, 1))
        .field("area", [](Emitter& e, const json& j, FieldContext& ctx) {
            Vec2 v;
            if (!parseField(j, v, ctx)) return false;
            // spawn() picks positions from -x / 2 to x / 2, so a negative size would turn the ends
            // of that range around.
            if (v.x < 0 || v.y < 0) return ctx.fail("the area's width and height can't be negative");
            e.area = v;
            return true;
        })
        .field("lifetime", range(&Emitter::lifetime, 0))
        .field("speed", range(&Emitter::speed, -kNoLimit))
        .field("direction", number(&Emitter::direction, -kNoLimit))
        .field("spread", number(&Emitter::spread, 0, 360))
        .field("gravity", &Emitter::gravity)
        .field("startSize", range(&Emitter::startSize, 0))
        .field("endSize", [](Emitter& e, const json& j, FieldContext& ctx) {
            // range() takes a pointer to a plain FloatRange, which an optional member can't give.
            // Once set, each particle picks its own end size and show() blends towards it.
            FloatRange r;
            if (!parseRange(j, r, ctx, 0, kNoLimit)) return false;
            e.endSize = r;
            return true;
        })
        .field("aspect", number(&Emitter::aspect, 0))
        .field("startColor", &Emitter::startColor)
        .field("endColor", [](Emitter& e, const json& j, FieldContext& ctx) {
            // Parsed into a local so that a failure doesn't set the optional, whose mere presence
            // makes show() blend colours.
            Color c;
            if (!parseField(j, c, ctx)) return false;
            e.endColor = c;
            return true;
        })
        .field("sprite", &Emitter::sprite)
        .field("startRotation", range(&Emitter::startRotation, -kNoLimit))
        .field("rotationSpeed", range(&Emitter::rotationSpeed, -kNoLimit))
        .handler("play", &Emitter::play)
        .handler("stop", &Emitter::stop)
        .handler("clear", &Emitter::clear)
        .handler("emit", &Emitter::emit);
}

} // namespace qv
