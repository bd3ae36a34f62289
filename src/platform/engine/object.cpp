/*
 * Keeps the scene tree: objects own their children and components, and placement is worked out on
 * demand by walking up the parents. Activity changes run down the tree, going through the world to
 * activate and calling onDisable directly to deactivate. Destruction has two stages: marking
 * clears the life flags, so handles read empty at once, and erasing later frees what was marked.
 * Objects without a parent are held in the world's root list, so moves and sibling order go
 * through that list for them.
 */
#include "platform/engine/object.h"
#include "platform/engine/component.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include <algorithm>

namespace qv {

// The canvas that root objects are laid out in: reference size, pivot at its centre.
static Vec2 parentSize(const Object* parent) {
    return parent ? parent->size() : World::kCanvasSize;
}
static Vec2 parentPivot(const Object* parent) {
    return parent ? parent->rect().pivot : Vec2{0.5f, 0.5f};
}

Object::Object(World& world, std::string n) : name(std::move(n)), world_(&world) {}

Object::~Object() {
    // Runs before the members are torn down, so handles to this object or its components already
    // read empty while those are being freed.
    life_->alive = false;
    for (auto& c : components_) c->life_->alive = false;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed()) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active == active_ || destroyed()) return;
    // Under an inactive ancestor only the flag changes, because the effective state stays off and
    // no entry points are due.
    bool parentsActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    if (parentsActive && !building) propagateActive(active);
}

// Runs the entry points of everything below whose effective activity just changed.
void Object::propagateActive(bool becomingActive) {
    if (becomingActive) {
        world_->activateTree(*this);
        return;
    }
    // onDisable may add components or children, so walk snapshots.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    // The flag is cleared before the call so that a nested deactivation from onDisable doesn't
    // call it a second time.
    for (Component* c : comps)
        if (c->enabledCalled_ && !c->destroyed()) { c->enabledCalled_ = false; c->onDisable(); }
    std::vector<Object*> kids;
    for (auto& ch : children_) kids.push_back(ch.get());
    for (Object* ch : kids)
        if (ch->active_ && !ch->destroyed()) ch->propagateActive(false);
}

void Object::setParent(Object* newParent) {
    if (newParent == parent_ && parent_) { setAsLastSibling(); return; }
    std::unique_ptr<Object> self = parent_ ? parent_->detachChild(this) : world_->detachRoot(this);
    if (!self) return;
    if (newParent) newParent->adoptChild(std::move(self));
    else world_->adoptRoot(std::move(self));
    touch();
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void Object::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->mutableRoots();
    int from = siblingIndex();
    if (from < 0) return;
    // The index is the final place, counted after removal: moving A to 1 in [A, B, C] gives [B, A,
    // C]. Too large an index means last, which setAsLastSibling relies on.
    index = std::clamp(index, 0, int(list.size()) - 1);
    auto self = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void Object::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Object::setAsFirstSibling() { setSiblingIndex(0); }

Object* Object::find(const std::string& path) {
    Object* at = this;
    size_t start = 0;
    // The <= lets a trailing slash through: "Panel/" ends with an empty part and still gives
    // Panel. An empty path gives this object, and ".." above a root gives null.
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") at = at->parent_;
        else if (!part.empty() && part != ".") {
            Object* next = nullptr;
            for (auto& ch : at->children_)
                if (ch->name == part && !ch->destroyed()) { next = ch.get(); break; }
            at = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

std::string Object::pathFrom(const Object* ancestor) const {
    std::string path;
    for (const Object* o = this; o && o != ancestor; o = o->parent_)
        path = path.empty() ? o->name : o->name + "/" + path;
    return path;
}

Vec2 Object::size() const {
    Vec2 ps = parentSize(parent_);
    // Equal anchors leave sizeDelta as the size. Anchors from 0 to 1 in a parent 200 wide with a
    // sizeDelta.x of -20 give 180.
    return (rect_.anchorMax - rect_.anchorMin).mul(ps) + rect_.sizeDelta;
}

Affine Object::localToCanvas() const {
    Vec2 ps = parentSize(parent_);
    Vec2 pp = parentPivot(parent_);
    // Anchor reference points in the parent's local space (origin at the parent's pivot).
    Vec2 minPos = (rect_.anchorMin - pp).mul(ps);
    Vec2 maxPos = (rect_.anchorMax - pp).mul(ps);
    Vec2 pivotInParent = Vec2{minPos.x + (maxPos.x - minPos.x) * rect_.pivot.x,
                         minPos.y + (maxPos.y - minPos.y) * rect_.pivot.y} + rect_.anchoredPosition;
    // Points are scaled, then turned, then moved, so the object's own scale and rotation don't
    // affect where its pivot lands.
    Affine local = Affine::translate(pivotInParent) * Affine::rotate(rect_.rotation) * Affine::scale(rect_.localScale);
    return parent_ ? parent_->localToCanvas() * local : local;
}

Vec2 Object::worldPosition() const { return canvasPoint() / World::kUnitsPerWorld; }

void Object::setWorldPosition(Vec2 world) {
    Vec2 canvas = world * World::kUnitsPerWorld;
    Vec2 inParent = parent_ ? parent_->localPoint(canvas) : canvas;
    // The anchored position is an offset from the anchors, not a point in the parent, so the move
    // is taken as the difference of two parent-space points and added to it.
    Vec2 current = parent_ ? parent_->localPoint(canvasPoint()) : canvasPoint();
    setAnchoredPosition(rect_.anchoredPosition + (inParent - current));
}

void Object::setWorldRotation(float degrees) {
    float inherited = parent_ ? parent_->worldRotation() : 0;
    setRotation(degrees - inherited);
}

Component& Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    if (!c->type_) c->type_ = world_->registry().typeOf(*c);
    Component& ref = *c;
    components_.push_back(std::move(c));
    // While building, or when the object is not active in the hierarchy, the component is stored
    // without being activated.
    if (!building && activeInHierarchy()) world_->activateComponent(ref);
    return ref;
}

std::unique_ptr<Object> Object::detachChild(Object* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == child) {
            auto owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    return nullptr;
}

Object& Object::adoptChild(std::unique_ptr<Object> child, int index) {
    child->parent_ = this;
    Object& ref = *child;
    if (index < 0 || index >= int(children_.size())) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
    return ref;
}

void Object::markDestroyedRecursive() {
    for (auto& ch : children_) ch->markDestroyedRecursive();
    for (auto& c : components_) c->life_->alive = false;
    life_->alive = false;
}

void Object::eraseDestroyedChildren() {
    // Marked children go with their whole subtree; the survivors are then searched for marked
    // descendants and components.
    std::erase_if(children_, [](const std::unique_ptr<Object>& ch) { return ch->destroyed(); });
    for (auto& ch : children_) ch->eraseDestroyedChildren();
    eraseDestroyedComponents();
}

void Object::eraseDestroyedComponents() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyed(); });
}

void PointerEvents::fire(const std::vector<EventBinding>& listeners) {
    // A listener may change the list (or destroy the object), so walk a copy.
    std::vector<EventBinding> copy = listeners;
    for (auto& l : copy) {
        // A code callback takes precedence over a bound handler. The target is looked up at its
        // own turn, since an earlier listener may have destroyed it.
        if (l.code) { l.code(); continue; }
        if (Component* c = l.target.get(); c && l.handler) l.handler->call(*c, l.arg);
    }
}

bool Object::isDead(const Component& c) { return c.destroyed(); }

void Object::touch() { ++rectVersion_; }

} // namespace qv
