#pragma once
// Enumerations that templates spell by name ("radial", "kinematic"): one table per
// enumeration gives both directions and the template field parser.
#include "platform/engine/field_parse.h"
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

template <class E, std::size_t N>
struct NamedEnum {
    const char* what;  ///< for messages: "fill method"
    std::array<std::pair<const char*, E>, N> names;

    std::optional<E> parse(std::string_view name) const {
        for (auto& [n, v] : names)
            if (name == n) return v;
        return std::nullopt;
    }
    const char* name(E value) const {
        for (auto& [n, v] : names)
            if (v == value) return n;
        return "?";
    }
    /// "a, b or c", for messages.
    std::string choices() const {
        std::string out;
        for (std::size_t i = 0; i < N; ++i)
            out += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + "\"" + names[i].first + "\"";
        return out;
    }
    /// Template field: one of the names; anything else is refused with the choices.
    bool parseField(const nlohmann::json& j, E& out, FieldContext& ctx) const {
        if (!j.is_string()) return ctx.fail("expected " + choices());
        std::optional<E> v = parse(j.get<std::string>());
        if (!v) return ctx.fail(std::string("unknown ") + what + " '" + j.get<std::string>() + "': expected " + choices());
        out = *v;
        return true;
    }
};

} // namespace qv
