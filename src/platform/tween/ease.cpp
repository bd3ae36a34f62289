/*
 * Converts between ease names and Ease values, and evaluates an ease through tweeny's curves.
 * kFamilies ties the two name directions together: easeByName() lowercases a name, strips the
 * direction from either end and looks up the remaining family, while easeName() builds its table
 * from the same rows. Both rely on integer arithmetic over the enum, so its order and the table
 * have to change together. parseField() puts the name lookup behind template fields, and
 * applyEase() does the numeric work for a running tween.
 */
#include "platform/tween/ease.h"
#include "platform/engine/field_parse.h"
#include <tweeny/easing.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace qv {

namespace {

using E = tweeny::easing;

// Running the curve from 0 to 1 makes its result the eased fraction itself, which callers then
// scale to their own range.
template <class Curve>
float run(const Curve& curve, float t) { return curve.run(t, 0.0f, 1.0f); }

struct Family {
    const char* name;   // the usual name, as in "easeOutQuad"
    const char* alias;  // tweeny's name of the family
    // Only the In value is stored; Out is in + 1 and InOut is in + 2.
    Ease in;
};

// The eased families in the order of the enum: each has In, Out and InOut in a row.
constexpr std::array<Family, 10> kFamilies{{
    {"Quad", "quadratic", Ease::QuadIn},
    {"Cubic", "cubic", Ease::CubicIn},
    {"Quart", "quartic", Ease::QuartIn},
    {"Quint", "quintic", Ease::QuintIn},
    {"Sine", "sinusoidal", Ease::SineIn},
    {"Expo", "exponential", Ease::ExpoIn},
    {"Circ", "circular", Ease::CircIn},
    {"Back", "back", Ease::BackIn},
    {"Elastic", "elastic", Ease::ElasticIn},
    {"Bounce", "bounce", Ease::BounceIn},
}};

// The cast matters because std::tolower is undefined for negative values, which a plain char can
// hold for bytes above 127.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Expects `family` in lower case already, as only the table's side is lowered here. For "quad" and
// mode 1 the row holds QuadIn = 1, so the result is Ease(2), QuadOut. An empty family matches no
// row.
std::optional<Ease> familyEase(std::string_view family, int mode) {
    for (const Family& f : kFamilies)
        if (family == lower(f.name) || family == f.alias) return Ease(int(f.in) + mode);
    return std::nullopt;
}

// On a mismatch `s` is left as it was. substr cuts the count to what is there, so a text shorter
// than the prefix just compares unequal.
bool consumePrefix(std::string_view& s, std::string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// The size test has to come first: for a shorter text the unsigned subtraction would wrap and
// substr would throw.
bool consumeSuffix(std::string_view& s, std::string_view suffix) {
    if (s.size() < suffix.size() || s.substr(s.size() - suffix.size()) != suffix) return false;
    s.remove_suffix(suffix.size());
    return true;
}

} // namespace

float applyEase(Ease ease, float t) {
    // Limits only the input; the result may still leave [0, 1] on curves that overshoot.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return run(E::linear, t);
    case Ease::QuadIn: return run(E::quadraticIn, t);
    case Ease::QuadOut: return run(E::quadraticOut, t);
    case Ease::QuadInOut: return run(E::quadraticInOut, t);
    case Ease::CubicIn: return run(E::cubicIn, t);
    case Ease::CubicOut: return run(E::cubicOut, t);
    case Ease::CubicInOut: return run(E::cubicInOut, t);
    case Ease::QuartIn: return run(E::quarticIn, t);
    case Ease::QuartOut: return run(E::quarticOut, t);
    case Ease::QuartInOut: return run(E::quarticInOut, t);
    case Ease::QuintIn: return run(E::quinticIn, t);
    case Ease::QuintOut: return run(E::quinticOut, t);
    case Ease::QuintInOut: return run(E::quinticInOut, t);
    case Ease::SineIn: return run(E::sinusoidalIn, t);
    case Ease::SineOut: return run(E::sinusoidalOut, t);
    case Ease::SineInOut: return run(E::sinusoidalInOut, t);
    case Ease::ExpoIn: return run(E::exponentialIn, t);
    case Ease::ExpoOut: return run(E::exponentialOut, t);
    case Ease::ExpoInOut: return run(E::exponentialInOut, t);
    case Ease::CircIn: return run(E::circularIn, t);
    case Ease::CircOut: return run(E::circularOut, t);
    case Ease::CircInOut: return run(E::circularInOut, t);
    case Ease::BackIn: return run(E::backIn, t);
    case Ease::BackOut: return run(E::backOut, t);
    case Ease::BackInOut: return run(E::backInOut, t);
    case Ease::ElasticIn: return run(E::elasticIn, t);
    case Ease::ElasticOut: return run(E::elasticOut, t);
    case Ease::ElasticInOut: return run(E::elasticInOut, t);
    case Ease::BounceIn: return run(E::bounceIn, t);
    case Ease::BounceOut: return run(E::bounceOut, t);
    case Ease::BounceInOut: return run(E::bounceInOut, t);
    }
    // Reached only by a value outside the enum, which then behaves as linear.
    return t;
}

std::optional<Ease> easeByName(std::string_view name) {
    // `s` and `rest` are views into this string, so it has to stay alive until the lookup is done.
    std::string all = lower(name);
    std::string_view s = all;
    if (s == "linear" || s == "easelinear") return Ease::Linear;
    consumePrefix(s, "ease");
    // Mode 0 is In, 1 Out, 2 InOut; "inout" is tried before "in" on either side.
    std::string_view rest = s;
    if (consumePrefix(rest, "inout")) return familyEase(rest, 2);
    rest = s;
    if (consumePrefix(rest, "in")) {
        if (auto e = familyEase(rest, 0)) return e;
    }
    rest = s;
    if (consumePrefix(rest, "out")) return familyEase(rest, 1);
    rest = s;
    // "quadraticInOut" arrives here as "quadraticinout" and leaves "quadratic" with mode 2.
    // Testing "out" first would leave "quadraticin", which is no family.
    if (consumeSuffix(rest, "inout")) return familyEase(rest, 2);
    rest = s;
    if (consumeSuffix(rest, "out")) return familyEase(rest, 1);
    rest = s;
    if (consumeSuffix(rest, "in")) return familyEase(rest, 0);
    // A family without a direction, such as "easeQuad", ends here.
    return std::nullopt;
}

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid and must not be freed.
const char* easeName(Ease ease) {
    static const std::array<std::string, kEaseCount> names = [] {
        std::array<std::string, kEaseCount> n;
        n[0] = "linear";
        for (const Family& f : kFamilies) {
            // For Cubic, CubicIn is 4, so its three names fill slots 4, 5 and 6.
            int i = int(f.in);
            n[i] = std::string("easeIn") + f.name;
            n[i + 1] = std::string("easeOut") + f.name;
            n[i + 2] = std::string("easeInOut") + f.name;
        }
        return n;
    }();
    int i = int(ease);
    return i >= 0 && i < kEaseCount ? names[i].c_str() : "linear";
}

// `out` is written only after the name has been recognised, so a rejected field keeps its earlier
// value.
bool parseField(const nlohmann::json& j, Ease& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected an ease name such as \"easeOutQuad\"");
    auto e = easeByName(j.get<std::string>());
    if (!e) return ctx.fail("unknown ease '" + j.get<std::string>() + "' (linear, easeInQuad, easeOutBack, ...)");
    out = *e;
    return true;
}

} // namespace qv
