/*
 * Owns the root objects and drives their components through creation, updates and destruction.
 * Activation runs awake and onEnable at once and queues start, which step() works off at fixed
 * points of the frame. Destroying marks objects dead and runs their exit callbacks immediately,
 * while flushDestroyed() frees the memory later, so pointers held during the frame's callbacks do
 * not dangle at once. A scene change replaces the roots not marked to be kept, and refused
 * templates or scenes are logged and leave the current tree as it was.
 */
#include "platform/engine/world.h"
#include "platform/engine/log.h"

namespace qv {

World::World() = default;

// Clearing in the destructor body lets onDisable and onDestroy run while the world's members still
// exist.
World::~World() { clear(); }

void World::clear() {
    // Entry points first, while the whole tree is still there, then the memory.
    destroyAllRoots(false);
    roots_.clear();
    destroyedThisFrame_ = false;
}

// onDestroy may make new roots, so walk a snapshot.
void World::destroyAllRoots(bool sparingKept) {
    std::vector<Object*> snapshot;
    for (auto& r : roots_) snapshot.push_back(r.get());
    for (Object* r : snapshot)
        if (!r->destroyed() && !(sparingKept && r->keepAcrossScenes)) destroy(*r);
}

Object& World::createObject(const std::string& name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, name);
    return parent ? parent->adoptChild(std::move(obj)) : adoptRoot(std::move(obj));
}

// Gathers the components not yet destroyed, parents before children, including those whose awake
// has not run; destroy() tells these apart by awoken_.
static void collectAwoken(Object& o, std::vector<Component*>& out) {
    for (auto& c : o.components())
        if (!c->destroyed()) out.push_back(c.get());
    for (auto& ch : o.children())
        if (!ch->destroyed()) collectAwoken(*ch, out);
}

void World::destroy(Object& object) {
    if (object.destroyed()) return;
    std::vector<Component*> dying;
    collectAwoken(object, dying);
    std::vector<std::pair<Component*, bool>> calls;  // component, had onEnable run
    // The flag is saved for the whole subtree before any callback runs, so a callback that changes
    // another component cannot alter who gets onDisable.
    for (Component* c : dying) calls.push_back({c, c->enabledCalled_});
    // Marking comes before the callbacks, so a nested destroy() of the same object returns at once
    // and no exit callback runs twice.
    object.markDestroyedRecursive();
    destroyedThisFrame_ = true;
    for (auto [c, wasEnabled] : calls) {
        c->enabledCalled_ = false;
        if (wasEnabled) c->onDisable();
        if (c->awoken_) c->onDestroy();
    }
}

void World::destroy(Component& c) {
    if (c.destroyed()) return;
    bool wasEnabled = c.enabledCalled_;
    c.life_->alive = false;
    c.enabledCalled_ = false;
    destroyedThisFrame_ = true;
    if (wasEnabled) c.onDisable();
    if (c.awoken_) c.onDestroy();
}

// For "A/B/C" the root is matched on "A" and searched for "B/C". The first live root of that name
// decides the result, even if the rest of the path is found only under a later namesake.
Object* World::find(const std::string& path) {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_)
        if (!r->destroyed() && r->name == first)
            return slash == std::string::npos ? r.get() : r->find(path.substr(slash + 1));
    return nullptr;
}

// Depth-first; an inactive object hides its whole subtree from the search.
static Object* findTag(Object& o, const std::string& tag) {
    if (o.destroyed() || !o.activeSelf()) return nullptr;
    if (o.tag == tag) return &o;
    for (auto& ch : o.children())
        if (auto f = findTag(*ch, tag)) return f;
    return nullptr;
}

Object* World::findWithTag(const std::string& tag) {
    for (auto& r : roots_)
        if (auto f = findTag(*r, tag)) return f;
    return nullptr;
}

Object* World::instantiate(const std::string& path, Object* parent) {
    std::string error;
    auto t = templates_.load(path, &error);
    Object* made = t ? templates_.instantiate(*t, parent, &error) : nullptr;
    if (!made) log::error("template refused: " + error);
    return made;
}

Object* World::instantiate(const TemplateRef& ref, Object* parent) {
    if (!ref.tmpl) {
        log::error("copy of an empty template reference '" + ref.path + "'");
        return nullptr;
    }
    std::string error;
    Object* made = templates_.instantiate(*ref.tmpl, parent, &error);
    if (!made) log::error("template refused: " + error);
    return made;
}

static Object* placeAtWorld(Object* made, Vec2 worldPosition) {
    if (made) {
        made->setRotation(0);
        made->setWorldPosition(worldPosition);
    }
    return made;
}

Object* World::instantiateAt(const TemplateRef& ref, Vec2 worldPosition) {
    return placeAtWorld(instantiate(ref, nullptr), worldPosition);
}

Object* World::instantiateAt(const std::string& path, Vec2 worldPosition) {
    return placeAtWorld(instantiate(path, nullptr), worldPosition);
}

bool World::loadScene(const std::string& name) {
    std::string error;
    auto t = templates_.load("Scenes/" + name, &error);
    // The new scene is built in full before anything is destroyed, so a refusal leaves the old one
    // running.
    auto built = t ? templates_.buildDetached(*t, &error) : nullptr;
    if (!built) {
        log::error("scene '" + name + "' can't be loaded: " + error);
        trace_.emit("scene_failed", {{"name", name}, {"error", error}});
        return false;
    }
    destroyAllRoots(true);
    flushDestroyed();
    sceneName_ = name;
    // Traced before place(), so events set off by the new scene's entry points follow it in the
    // trace.
    trace_.emit("scene_loaded", {{"name", name}});
    templates_.place(std::move(built), nullptr);
    return true;
}

void World::setTimeScale(float scale) {
    // The trace records the scale the clock holds, not the one asked for.
    if (clock_.setTimeScale(scale)) trace_.emit("time_scale", {{"scale", clock_.timeScale()}});
}

void World::holdClock(bool held) {
    if (clock_.setHeld(held)) trace_.emit("clock_held", {{"held", held}});
}

void World::activateTree(Object& object) {
    if (!object.activeInHierarchy() || object.building) return;
    // Entry points may add components or children, so both lists are walked as copies.
    std::vector<Component*> comps;
    for (auto& c : object.components()) comps.push_back(c.get());
    for (Component* c : comps) activateComponent(*c);
    std::vector<Object*> kids;
    for (auto& ch : object.children()) kids.push_back(ch.get());
    for (Object* ch : kids)
        if (ch->activeSelf() && !ch->destroyed()) activateTree(*ch);
}

void World::activateComponent(Component& c) {
    if (c.destroyed()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Checked again because awake() may have destroyed or disabled the component or hidden its
    // object.
    if (c.destroyed() || !c.enabled_ || !c.object_->activeInHierarchy() || c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.onEnable();
    // A component can be queued twice if it is disabled and enabled again before its start;
    // runStarts() skips the second entry by started_.
    if (!c.started_) pendingStarts_.push_back(Handle<Component>(&c));
}

void World::runStarts() {
    // Loops until the queue is empty, so components enabled by a start() also start in this call.
    // One that is inactive now is dropped, and queued again when activateComponent() next enables
    // it.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& h : batch) {
            Component* c = h.get();
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

std::unique_ptr<Object> World::detachRoot(Object* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == root) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    return nullptr;
}

Object& World::adoptRoot(std::unique_ptr<Object> root) {
    Object& ref = *root;
    roots_.push_back(std::move(root));
    return ref;
}

void World::runHooks(Phase phase) {
    auto it = hooks_.find(phase);
    if (it == hooks_.end()) return;
    for (auto& h : it->second) h();
}

// Testing activeSelf() is enough here, since the descent stops at the first inactive ancestor.
void World::updateTree(Object& object, std::vector<Handle<Component>>& out) {
    if (object.destroyed() || !object.activeSelf()) return;
    for (auto& c : object.components())
        if (c->enabled_ && c->started_ && !c->destroyed()) out.emplace_back(c.get());
    for (auto& ch : object.children()) updateTree(*ch, out);
}

void World::flushDestroyed() {
    if (!destroyedThisFrame_) return;
    destroyedThisFrame_ = false;
    std::erase_if(roots_, [](const std::unique_ptr<Object>& r) { return r->destroyed(); });
    for (auto& r : roots_) r->eraseDestroyedChildren();
}

void World::step(float unscaledDt) {
    frameHeld_ = false;
    clock_.advance(unscaledDt);
    runStarts();
    runHooks(Phase::Input);
    runHooks(Phase::Physics);
    // Objects made by the input and physics hooks start here and so get an update in this same
    // frame.
    runStarts();
    std::vector<Handle<Component>> updating;
    updating.reserve(256);
    for (auto& r : roots_) updateTree(*r, updating);
    float dt = clock_.dt();
    // The list was gathered beforehand, so an earlier update may have destroyed or disabled this
    // component. Objects made during these updates are not in it and first update in the next
    // step.
    for (auto& h : updating)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->update(dt);
    scheduler_.runDue(clock_.time());
    runHooks(Phase::Animate);
    flushDestroyed();
    if (!pendingScene_.empty()) {
        // The name is taken out before loading, so a scene requested while this one loads stays
        // pending for the next step.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadScene(name);
    }
    // What this frame made (by its updates, delayed calls or a scene load) starts before it
    // is drawn, so that nothing shows for a frame in the state its template left it in.
    runStarts();
    runHooks(Phase::Late);
}

} // namespace qv
