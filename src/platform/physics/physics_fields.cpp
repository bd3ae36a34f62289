/*
 * Parsers that read into a local value and assign it to out only once every check has passed, so a
 * refused field keeps what it held before. parsePositiveVec2 builds on parseFiniteVec2 and so
 * refuses infinite sizes too.
 */
#include "platform/physics/physics_fields.h"
#include <cmath>

namespace qv {

bool parseFiniteVec2(const nlohmann::json& j, Vec2& out, FieldContext& ctx) {
    Vec2 v;
    if (!parseField(j, v, ctx)) return false;
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return ctx.fail("expected finite numbers");
    out = v;
    return true;
}

bool parseNonNegative(const nlohmann::json& j, float& out, FieldContext& ctx) {
    float v = 0;
    if (!parseField(j, v, ctx)) return false;
    if (v < 0) return ctx.fail("expected a number of 0 or more");
    out = v;
    return true;
}

bool parsePositive(const nlohmann::json& j, float& out, FieldContext& ctx) {
    float v = 0;
    if (!parseField(j, v, ctx)) return false;
    // Written as a negation so that NaN, which fails every comparison, is refused along with 0.
    if (!(v > 0)) return ctx.fail("expected a number above 0");
    out = v;
    return true;
}

bool parsePositiveVec2(const nlohmann::json& j, Vec2& out, FieldContext& ctx) {
    Vec2 v;
    if (!parseFiniteVec2(j, v, ctx)) return false;
    if (!(v.x > 0 && v.y > 0)) return ctx.fail("expected [w, h] above 0");
    out = v;
    return true;
}

} // namespace qv
