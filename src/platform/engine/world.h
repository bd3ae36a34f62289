#pragma once
// The world: the object tree of the current scene plus the objects kept across
// scenes, the game clock, delayed calls, and the frame. Subsystems (input, physics,
// tweens, ...) plug into the frame through hooks and are found by type.
#include "platform/engine/clock.h"
#include "platform/engine/content.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/template_loader.h"
#include "platform/engine/trace.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace qv {

/// The steps of one frame, in the order they run (see docs/architecture.md).
enum class Phase {
    Input,    ///< read the pointer, deliver pointer events
    Physics,  ///< fixed physics steps, contact events
    // (update of every active component runs here)
    Animate,  ///< after delayed calls: tweens and other clock-driven values
    Late,     ///< after destruction and scene loading, before drawing
};

class World {
public:
    /// Reference canvas size in reference pixels (portrait).
    static constexpr Vec2 kCanvasSize{1080, 1920};
    /// Canvas units (reference pixels) per world unit.
    static constexpr float kUnitsPerWorld = 100;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Registry& registry() { return registry_; }
    Content& content() { return content_; }
    const Content& content() const { return content_; }
    Clock& clock() { return clock_; }
    Trace& trace() { return trace_; }
    Scheduler& scheduler() { return scheduler_; }
    TemplateLoader& templates() { return templates_; }

    /// Subsystems register themselves so that components can reach them by type.
    template <class S>
    void provide(S* system) { systems_[typeid(S)] = system; }
    template <class S>
    S* system() const {
        auto it = systems_.find(typeid(S));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second);
    }
    void addHook(Phase phase, std::function<void()> hook) { hooks_[phase].push_back(std::move(hook)); }

    // --- Objects ------------------------------------------------------------
    /// A new empty object under `parent` (a root when nullptr), last among its siblings.
    Object& createObject(const std::string& name, Object* parent = nullptr);
    /// Destroys an object and everything below it: from now on none of it runs (entry points,
    /// delayed calls, tweens) and every handle to it reads empty; memory goes at the end of the frame.
    void destroy(Object& object);
    void destroy(Component& component);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    std::vector<std::unique_ptr<Object>>& mutableRoots() { return roots_; }
    /// Object by path from the roots ("Canvas/Board/Ball").
    Object* find(const std::string& path);
    /// The first active object with this tag.
    Object* findWithTag(const std::string& tag);

    /// A copy of the template at `path` under `parent`, keeping its local placement.
    /// A template that does not load is logged and nullptr is returned.
    Object* instantiate(const std::string& path, Object* parent);
    Object* instantiate(const TemplateRef& ref, Object* parent);
    /// A copy at a world position (world units), with no rotation, as a root of the scene.
    Object* instantiateAt(const TemplateRef& ref, Vec2 worldPosition);
    Object* instantiateAt(const std::string& path, Vec2 worldPosition);

    // --- Scenes ---------------------------------------------------------------
    /// Asks for the scene "Scenes/<name>" to replace the current one at the end of this frame.
    void requestScene(const std::string& name) { pendingScene_ = name; }
    /// Replaces the current scene now: every root not kept across scenes is destroyed.
    /// Returns false (and keeps the current scene) when the scene does not load.
    bool loadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    /// Sets the global time scale (0 stops the game clock); traced when it changes.
    void setTimeScale(float scale);
    /// Holds the game clock (or lets it go) without touching the time scale; traced when
    /// it changes. What stands over the whole game, such as a full-screen advert, holds it.
    void holdClock(bool held);
    /// Says that this frame's scene is not in place yet (a board still placing its level): the
    /// frame is not shown, and the next one follows at once rather than at the display's pace.
    /// Said again in every frame it holds for; each frame starts unheld.
    void holdFrame() { frameHeld_ = true; }
    bool frameHeld() const { return frameHeld_; }
    /// The frame: input, physics, update, delayed calls, animation, destruction, scene load.
    /// Drawing is the caller's. `unscaledDt` is the real frame time in seconds.
    void step(float unscaledDt);

    /// Destroys every object, kept ones included, and frees them now (for shutting down
    /// while the subsystems that onDestroy may call are still there).
    void clear();

    /// Asks the program to end after this frame; traced as "quit".
    void quit() {
        if (!quitRequested_) trace_.emit("quit");
        quitRequested_ = true;
    }
    bool quitRequested() const { return quitRequested_; }

    // Used by objects and the template loader.
    void activateTree(Object& object);
    void activateComponent(Component& c);
    std::unique_ptr<Object> detachRoot(Object* root);
    Object& adoptRoot(std::unique_ptr<Object> root);
    /// Runs pending start-up entry points (each before its component's first frame).
    void runStarts();

private:
    void runHooks(Phase phase);
    void updateTree(Object& object, std::vector<Handle<Component>>& out);
    void flushDestroyed();
    void destroyAllRoots(bool sparingKept);

    Registry registry_;
    Content content_;
    Clock clock_;
    Trace trace_{clock_};
    Scheduler scheduler_;
    TemplateLoader templates_{*this};
    std::map<std::type_index, void*> systems_;
    std::map<Phase, std::vector<std::function<void()>>> hooks_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Handle<Component>> pendingStarts_;
    std::string pendingScene_, sceneName_;
    bool destroyedThisFrame_ = false;
    bool frameHeld_ = false;
    bool quitRequested_ = false;
};

} // namespace qv
