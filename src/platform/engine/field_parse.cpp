#include "platform/engine/field_parse.h"
#include <cmath>

namespace qv {
using nlohmann::json;

bool parseField(const json& j, int& out, FieldContext& ctx) {
    if (j.is_number_integer()) { out = j.get<int>(); return true; }
    if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) { out = int(j.get<double>()); return true; }
    return ctx.fail("expected a whole number");
}

bool parseField(const json& j, float& out, FieldContext& ctx) {
    if (!j.is_number()) return ctx.fail("expected a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) return ctx.fail("expected a finite number");
    out = float(v);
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
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return ctx.fail("expected [x, y]");
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool parseField(const json& j, Color& out, FieldContext& ctx) {
    if (j.is_string()) {
        auto c = Color::parse(j.get<std::string>());
        if (!c) return ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        out = *c;
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return ctx.fail("expected colour components from 0 to 1");
            v[i] = j[i].get<float>();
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
    ctx.deferReference(j.get<std::string>(), [&out](Object& target) {
        out = Handle<Object>(&target);
        return true;
    });
    return true;
}

} // namespace qv
