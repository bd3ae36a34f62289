#pragma once
// Easing curves for tweens: the classic set, computed by tweeny's easing functions,
// with names that templates and game code can use.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace qv {

class FieldContext;

/// The classic easing curves. Each maps progress in [0, 1] to eased progress that starts
/// at 0 and ends at 1 (back and elastic curves overshoot in between).
enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

/// Number of values of Ease, for tables that walk them all.
inline constexpr int kEaseCount = int(Ease::BounceInOut) + 1;

/// The ease of every tween that names none. Quadratic ease-out: a move made in answer to
/// the player starts at full speed, so it reacts at once, and settles gently on its target
/// without overshooting it; it is also the default of the common tweening libraries, so
/// motion feels as players expect.
inline constexpr Ease kDefaultEase = Ease::QuadOut;

/// Eased progress for `t` in [0, 1] (clamped), from tweeny's curve for `ease`.
float applyEase(Ease ease, float t);

/// The ease a name stands for, ignoring case: "linear", "easeOutQuad", "easeInOutSine",
/// "easeOutBounce", ...; the short forms "quadOut", "outQuad" and tweeny's long family names
/// ("quadraticOut", "sinusoidalInOut", "exponentialOut") are accepted too. Nothing for
/// any other name.
std::optional<Ease> easeByName(std::string_view name);

/// The usual name of an ease ("linear", "easeOutQuad", ...), which easeByName reads back.
const char* easeName(Ease ease);

/// Template field of type Ease: a name as easeByName reads it.
bool parseField(const nlohmann::json& j, Ease& out, FieldContext& ctx);

} // namespace qv
