#pragma once
// Parsing of template field values into C++ fields. Each overload reports a bad
// value through the FieldContext, which knows where in which file it stands.
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include <nlohmann/json.hpp>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace qv {

class Object;
class Component;
class Content;
struct Template;

/// A picture by resource path ("ui/button" is content/ui/button.svg or .png).
struct Sprite {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const Sprite&) const = default;
};

/// Three whole numbers, written [a, b, c] in a template: a cell and a value, three indices of
/// a rule, an offset with a weight.
struct IntTriple {
    int a = 0, b = 0, c = 0;
    bool operator==(const IntTriple&) const = default;
};

/// A template by resource path, to be copied at run time ("Prefabs/Spark").
struct TemplateRef {
    std::string path;
    std::shared_ptr<const Template> tmpl;
    explicit operator bool() const { return bool(tmpl); }
};

class FieldContext {
public:
    /// Records an error at the current place; returns false so parsers can `return ctx.fail(...)`.
    virtual bool fail(const std::string& message) = 0;
    virtual bool spriteExists(const std::string& path) const = 0;
    virtual std::shared_ptr<const Template> loadTemplate(const std::string& path) = 0;
    /// Runs `resolve` once the whole template is built, with the object the path names
    /// (relative to the template root), or reports that the path does not resolve.
    virtual void deferReference(const std::string& path, std::function<bool(Object&)> resolve) = 0;
    /// Narrows the place reported by errors to an element of a list.
    virtual void pushIndex(size_t i) = 0;
    virtual void popIndex() = 0;
    virtual ~FieldContext() = default;
};

bool parseField(const nlohmann::json& j, int& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, float& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, bool& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, std::string& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, Vec2& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, IntTriple& out, FieldContext& ctx);
/// Lists of flags: std::vector<bool> packs its entries, so it has a parser of its own.
bool parseField(const nlohmann::json& j, std::vector<bool>& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, Color& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, Sprite& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, TemplateRef& out, FieldContext& ctx);
bool parseField(const nlohmann::json& j, Handle<Object>& out, FieldContext& ctx);

/// A handle to a component: the path names an object, which must carry a T.
template <class T>
bool parseField(const nlohmann::json& j, Handle<T>& out, FieldContext& ctx) {
    static_assert(std::is_base_of_v<Component, T>, "handles in templates point at objects or components");
    if (!j.is_string()) return ctx.fail("expected a path to an object");
    ctx.deferReference(j.get<std::string>(), [&out, &ctx](Object& target) {
        T* c = target.template getComponent<T>();
        if (!c) return ctx.fail("the object at this path has no component of the expected type");
        out = Handle<T>(c);
        return true;
    });
    return true;
}

/// A number that must lie in [low, high]; outside it the field is refused with its range
/// ("must be 0 or more", "must lie between 0 and 1"). Infinite bounds mean no bound.
bool parseInRange(const nlohmann::json& j, float& out, FieldContext& ctx, float low, float high);
bool parseInRange(const nlohmann::json& j, int& out, FieldContext& ctx, int low, int high);

template <class V>
bool parseField(const nlohmann::json& j, std::vector<V>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.fail("expected a list");
    // References are resolved after the build, so the list must not reallocate later.
    out.clear();
    out.resize(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        ctx.pushIndex(i);
        ok = parseField(j[i], out[i], ctx) && ok;
        ctx.popIndex();
    }
    return ok;
}

} // namespace qv
