#pragma once
// Scene objects: a name, a tag, an active flag, an ordered list of children
// (sibling order is drawing and hit-test order), a rectangle and components.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class Component;
class World;
struct HandlerSpec;

/// One listener of a pointer event: a registered handler of a component (bound by a
/// template, with its integer argument when the handler takes one) or a code callback.
struct EventBinding {
    Handle<Component> target;
    const HandlerSpec* handler = nullptr;
    int arg = 0;
    std::function<void()> code;
};

/// The pointer events an object can receive (delivered by the UI layer).
struct PointerEvents {
    std::vector<EventBinding> down, up, click;
    bool any() const { return !down.empty() || !up.empty() || !click.empty(); }
    /// Calls every listener in order; listeners whose component is gone are skipped.
    static void fire(const std::vector<EventBinding>& listeners);
};

/// The rectangle every object has, with the meaning the common UI toolkits give it.
/// Positions and sizes are in the parent's units (board units: 1 = one reference pixel).
struct RectFields {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};
    float rotation = 0;  ///< degrees, counter-clockwise
};

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag;

    World& world() const { return *world_; }
    const std::shared_ptr<Life>& life() const { return life_; }
    bool destroyed() const { return !life_->alive; }

    // --- Active flags ----------------------------------------------------
    bool activeSelf() const { return active_; }
    /// Active itself and every ancestor active (and not destroyed).
    bool activeInHierarchy() const;
    /// Shows or hides the object; runs enable/disable entry points of what changes.
    void setActive(bool active);

    // --- Tree -------------------------------------------------------------
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// Moves the object under `newParent` (nullptr: a root), last among its siblings.
    /// The rectangle's fields are kept, so its local placement is kept.
    void setParent(Object* newParent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    /// First descendant reached by a slash-separated path of names ("Panel/Button");
    /// "." is this object, ".." its parent.
    Object* find(const std::string& path);
    /// Path of names from `ancestor` (exclusive) down to this object.
    std::string pathFrom(const Object* ancestor) const;

    /// Pointer-down, pointer-up and click listeners.
    PointerEvents events;

    /// Survives scene loads (only meaningful on a root object).
    bool keepAcrossScenes = false;

    // --- Rectangle --------------------------------------------------------
    const RectFields& rect() const { return rect_; }
    void setRect(const RectFields& r) { rect_ = r; touch(); }
    Vec2 anchoredPosition() const { return rect_.anchoredPosition; }
    void setAnchoredPosition(Vec2 p) { rect_.anchoredPosition = p; touch(); }
    Vec2 sizeDelta() const { return rect_.sizeDelta; }
    void setSizeDelta(Vec2 s) { rect_.sizeDelta = s; touch(); }
    Vec2 localScale() const { return rect_.localScale; }
    void setLocalScale(Vec2 s) { rect_.localScale = s; touch(); }
    float rotation() const { return rect_.rotation; }
    void setRotation(float degrees) { rect_.rotation = degrees; touch(); }
    void setAnchors(Vec2 min, Vec2 max) { rect_.anchorMin = min; rect_.anchorMax = max; touch(); }
    void setPivot(Vec2 p) { rect_.pivot = p; touch(); }

    /// Width and height of the rectangle in its own units (anchors resolved).
    Vec2 size() const;
    /// Transform from this rectangle's local space (origin at its pivot) to canvas space
    /// (reference pixels, origin at the canvas centre, y up).
    Affine localToCanvas() const;
    /// Point in canvas space of a local point of this rectangle.
    Vec2 canvasPoint(Vec2 local = {}) const { return localToCanvas().apply(local); }
    /// Local point of this rectangle for a canvas point.
    Vec2 localPoint(Vec2 canvas) const { return localToCanvas().inverse().apply(canvas); }
    /// Pivot position in world units (canvas / 100).
    Vec2 worldPosition() const;
    /// Moves the object so that its pivot sits at a world position; rotation is kept.
    void setWorldPosition(Vec2 world);
    /// Rotation on screen, degrees counter-clockwise: the object's own plus its ancestors'.
    float worldRotation() const { return localToCanvas().rotationDegrees(); }
    /// Turns the object so that it shows `degrees` on screen, whatever its ancestors' turn;
    /// its position is kept.
    void setWorldRotation(float degrees);
    /// Counts every change to the rectangle; physics uses it to see scripted moves.
    unsigned rectVersion() const { return rectVersion_; }

    // --- Components ---------------------------------------------------------
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Adds a component. On an object already in play its creation entry point runs now,
    /// then its enable entry point; start-up runs before its first frame.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto t = dynamic_cast<T*>(c.get()); t && !isDead(*c)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() {
        if (auto t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (!ch->destroyed())
                if (auto t = ch->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() {
        for (Object* o = this; o; o = o->parent_)
            if (auto t = o->getComponent<T>()) return t;
        return nullptr;
    }

    // Used by the world and the template loader.
    Component& attach(std::unique_ptr<Component> c);
    std::unique_ptr<Object> detachChild(Object* child);
    Object& adoptChild(std::unique_ptr<Object> child, int index = -1);
    void markDestroyedRecursive();
    void eraseDestroyedChildren();
    void eraseDestroyedComponents();
    /// While a template is being built its components do not run yet.
    bool building = false;

private:
    static bool isDead(const Component& c);
    void touch();
    void propagateActive(bool becomingActive);

    World* world_;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool active_ = true;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectFields rect_;
    unsigned rectVersion_ = 0;
};

} // namespace qv
