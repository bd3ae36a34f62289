/*
 * Turns JSON values from templates into C++ fields, one parser per field type. A parser checks the
 * JSON kind, then the value, and reports a mismatch through the context, whose fail supplies the
 * false it returns. Apart from template references, an output is written only once its value has
 * been accepted. The ranged versions reuse the plain number parsers before one shared bounds
 * check, and references to objects are only queued here.
 */
#include "platform/engine/field_parse.h"
#include <cfloat>
#include <climits>
#include <cmath>
#include <sstream>

namespace qv {
using nlohmann::json;

namespace {

/// A JSON number that a float holds (converting a larger one is undefined behaviour).
bool asFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    // Checking as a double first matters: 1e39 is finite here but above FLT_MAX (about 3.4e38), so
    // it is refused and out keeps its value.
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > double(FLT_MAX)) return false;
    out = float(v);
    return true;
}

} // namespace

bool parseField(const json& j, int& out, FieldContext& ctx) {
    // JSON numbers come as unsigned, signed 64-bit or double; each is checked against int's
    // range before it is converted, so 3000000000 or 1e30 is refused instead of wrapping.
    const char* range = "expected a whole number from -2147483648 to 2147483647";
    if (j.is_number_unsigned()) {
        // nlohmann::json stores a non-negative whole number read from text as unsigned, so this
        // branch needs only an upper limit: 2147483647 passes and 2147483648 does not.
        if (j.get<unsigned long long>() > unsigned(INT_MAX)) return ctx.fail(range);
        out = int(j.get<unsigned long long>());
        return true;
    }
    if (j.is_number_integer()) {
        long long v = j.get<long long>();
        if (v < INT_MIN || v > INT_MAX) return ctx.fail(range);
        out = int(v);
        return true;
    }
    if (j.is_number_float()) {
        double v = j.get<double>();
        // 5.0 becomes 5 and 2.5 is refused. NaN stops here too, since it never equals itself,
        // while infinity equals its own floor and is caught by the range test below.
        if (std::floor(v) != v) return ctx.fail("expected a whole number, not a fraction");
        if (!(v >= double(INT_MIN) && v <= double(INT_MAX))) return ctx.fail(range);
        out = int(v);
        return true;
    }
    return ctx.fail("expected a whole number");
}

bool parseField(const json& j, float& out, FieldContext& ctx) {
    if (!j.is_number()) return ctx.fail("expected a number");
    if (!asFloat(j, out)) return ctx.fail("expected a finite number a float can hold");
    return true;
}

bool parseField(const json& j, bool& out, FieldContext& ctx) {
    if (!j.is_boolean()) return ctx.fail("expected true or false");
    out = j.get<bool>();
    return true;
}

bool parseField(const json& j, std::string& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected a string");
    out = j.get<std::string>();
    return true;
}

bool parseField(const json& j, Vec2& out, FieldContext& ctx) {
    Vec2 v;
    if (!j.is_array() || j.size() != 2 || !asFloat(j[0], v.x) || !asFloat(j[1], v.y))
        return ctx.fail("expected [x, y] of finite numbers");
    out = v;
    return true;
}

bool parseField(const json& j, IntTriple& out, FieldContext& ctx) {
    if (!j.is_array() || j.size() != 3) return ctx.fail("expected three whole numbers [a, b, c]");
    IntTriple t;
    bool ok = true;
    int* parts[3] = {&t.a, &t.b, &t.c};
    for (std::size_t i = 0; i < 3; ++i) {
        ctx.pushIndex(i);
        // The parser stands left of && so that it runs even after an earlier failure: [1.5, 2,
        // "x"] reports elements 0 and 2 in one pass.
        ok = parseField(j[i], *parts[i], ctx) && ok;
        ctx.popIndex();
    }
    if (ok) out = t;
    return ok;
}

bool parseField(const json& j, std::vector<bool>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.fail("expected a list");
    std::vector<bool> flags(j.size());
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.pushIndex(i);
        // A bool& can't bind to an entry of a std::vector<bool>, so each element is parsed into
        // this local and then stored.
        bool flag = false;
        ok = parseField(j[i], flag, ctx) && ok;
        flags[i] = flag;
        ctx.popIndex();
    }
    if (ok) out = std::move(flags);
    return ok;
}

namespace {

template <class V>
std::string shown(V v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// One wording for every bounded field: the template author learns the range, not the rule.
template <class V>
bool checkRange(V v, V& out, FieldContext& ctx, V low, V high, V none) {
    if (!(v >= low && v <= high)) {
        // `none` is the top value that stands for no upper bound. v can't exceed it, so only the
        // low bound can have failed and only that one is named.
        if (high == none) return ctx.fail("must be " + shown(low) + " or more");
        return ctx.fail("must lie between " + shown(low) + " and " + shown(high));
    }
    out = v;
    return true;
}

} // namespace

bool parseInRange(const json& j, float& out, FieldContext& ctx, float low, float high) {
    float v = 0;
    if (!parseField(j, v, ctx)) return false;
    return checkRange(v, out, ctx, low, high, INFINITY);
}

bool parseInRange(const json& j, int& out, FieldContext& ctx, int low, int high) {
    int v = 0;
    if (!parseField(j, v, ctx)) return false;
    return checkRange(v, out, ctx, low, high, INT_MAX);
}

bool parseField(const json& j, Color& out, FieldContext& ctx) {
    if (j.is_string()) {
        auto c = Color::parse(j.get<std::string>());
        if (!c) return ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        out = *c;
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1 for the three-number form: [1, 0.5, 0] gives an opaque colour, while
        // [255, 0, 0] is refused by the 0 to 1 check.
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!asFloat(j[i], v[i])) return ctx.fail("expected colour components from 0 to 1");
            if (v[i] < 0 || v[i] > 1) return ctx.fail("colour components go from 0 to 1");
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return ctx.fail("expected a colour \"#rrggbb\" or [r, g, b, a]");
}

bool parseField(const json& j, Sprite& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected a sprite path");
    std::string path = j.get<std::string>();
    if (!path.empty() && !ctx.spriteExists(path)) return ctx.fail("unknown sprite '" + path + "'");
    out.path = path;
    return true;
}

bool parseField(const json& j, TemplateRef& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected a template path");
    out.path = j.get<std::string>();
    out.tmpl = ctx.loadTemplate(out.path);
    return bool(out.tmpl);
}

bool parseField(const json& j, Handle<Object>& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected a path to an object");
    // The lambda keeps a reference to out and runs after the build, so the field must stay at the
    // same address until then. The true returned below only means that the path was a string and
    // has been queued.
    ctx.deferReference(j.get<std::string>(), [&out](Object& target) {
        out = Handle<Object>(&target);
        return true;
    });
    return true;
}

} // namespace qv
