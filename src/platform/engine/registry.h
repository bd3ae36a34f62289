#pragma once
// The component registry: every component type declares once, by name, the fields
// a template may set and the handlers a template may bind. Templates are checked
// against it when they load.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace qv {

/// A handler a template can bind to a pointer event or call by name after a delay.
struct HandlerSpec {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
};

struct FieldSpec {
    std::string name;
    /// Sets the field from JSON; on a bad value it reports through the context and returns false.
    std::function<bool(Component&, const nlohmann::json&, FieldContext&)> set;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, FieldSpec> fields;
    std::map<std::string, HandlerSpec> handlers;
    /// The type overrides Component::onContact: its object's first contacts reach it.
    bool hearsContacts = false;
    const HandlerSpec* handler(const std::string& n) const {
        auto it = handlers.find(n);
        return it == handlers.end() ? nullptr : &it->second;
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    /// A field set from the template by the same name, parsed by its C++ type
    /// (numbers, flags, strings, vectors, colours, sprites, handles, lists of these).
    template <class V>
    TypeBuilder& field(const std::string& name, V T::*member) {
        type_.fields[name] = {name, [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            return parseField(j, static_cast<T&>(c).*member, ctx);
        }};
        return *this;
    }
    /// A field with its own parser.
    TypeBuilder& field(const std::string& name,
                       std::function<bool(T&, const nlohmann::json&, FieldContext&)> set) {
        type_.fields[name] = {name, [set](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            return set(static_cast<T&>(c), j, ctx);
        }};
        return *this;
    }
    /// A number field that must lie in [lo, hi] (no upper bound when `hi` is left out): a
    /// value outside refuses the template, naming the field and its range, so a component
    /// never runs backwards, divides by zero or indexes past a list on a template's say-so.
    TypeBuilder& rangedField(const std::string& name, float T::*member, float lo, float hi = INFINITY) {
        type_.fields[name] = {name, [member, lo, hi](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            return parseInRange(j, static_cast<T&>(c).*member, ctx, lo, hi);
        }};
        return *this;
    }
    TypeBuilder& rangedField(const std::string& name, int T::*member, int lo, int hi = INT_MAX) {
        type_.fields[name] = {name, [member, lo, hi](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            return parseInRange(j, static_cast<T&>(c).*member, ctx, lo, hi);
        }};
        return *this;
    }
    TypeBuilder& handler(const std::string& name, void (T::*method)()) {
        type_.handlers[name] = {name, false, [method](Component& c, int) { (static_cast<T&>(c).*method)(); }};
        return *this;
    }
    TypeBuilder& handler(const std::string& name, void (T::*method)(int)) {
        type_.handlers[name] = {name, true, [method](Component& c, int a) { (static_cast<T&>(c).*method)(a); }};
        return *this;
    }

private:
    ComponentType& type_;
};

class Registry {
public:
    /// Registers T under `name`; T describes itself in `static void describe(TypeBuilder<T>&)`.
    template <class T>
    void add(const std::string& name) {
        auto& type = types_[name];
        type.name = name;
        type.create = [] { return std::unique_ptr<Component>(new T()); };
        // &T::onContact names Component's own member unless T (or a base between) overrides it.
        type.hearsContacts = !std::is_same_v<decltype(&T::onContact), void (Component::*)(const Contact&)>;
        TypeBuilder<T> builder(type);
        T::describe(builder);
        byCppType_[typeid(T).name()] = &type;
    }
    const ComponentType* find(const std::string& name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : &it->second;
    }
    /// The registered type of a live component, by its C++ type.
    const ComponentType* typeOf(const Component& c) const {
        auto it = byCppType_.find(typeid(c).name());
        return it == byCppType_.end() ? nullptr : it->second;
    }
    /// Every registered name, in name order.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : types_) all.push_back(entry.first);
        return all;
    }
    /// Creates a registered component by name; nullptr for an unknown name.
    std::unique_ptr<Component> create(const std::string& name) const;

private:
    std::map<std::string, ComponentType> types_;
    std::map<std::string, const ComponentType*> byCppType_;
};

} // namespace qv
