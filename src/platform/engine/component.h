#pragma once
// Components: behaviour attached to an object. The world calls the entry points
// in this order: awake (on creation), onEnable, start (before the first frame,
// after the call that created the component has returned), update every frame,
// onContact on a first contact of the object's body, onDisable, onDestroy.
#include "platform/engine/handle.h"
#include <functional>
#include <memory>
#include <string>

namespace qv {

class Object;
class World;
struct ComponentType;

/// What a first contact reports: the other object and its tag at that moment.
struct Contact {
    Handle<Object> other;
    std::string otherTag;
};

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    /// `dt` is the scaled frame time (game clock), in seconds.
    virtual void update(float dt) { (void)dt; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onContact(const Contact& contact) { (void)contact; }

    Object& object() const { return *object_; }
    World& world() const;
    const std::shared_ptr<Life>& life() const { return life_; }
    bool destroyed() const { return !life_->alive; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Runs `fn` once after `seconds` of game time, unless this component is destroyed first.
    void after(float seconds, std::function<void()> fn);
    /// Runs the handler registered under `method` for this component's type after `seconds`
    /// of game time (the by-name delayed call). An unknown name is logged and ignored.
    void invoke(const std::string& method, float seconds);

    /// The registered type of this component (nullptr for unregistered code-only types).
    const ComponentType* type() const { return type_; }

private:
    friend class Object;
    friend class World;
    friend class TemplateLoader;
    friend class Registry;
    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
};

} // namespace qv
