#pragma once
// Tweens of single numbers, 2D values and colours on the game clock. Each tween belongs to an object: it
// ends, with no callback, when that object is destroyed, and runs on while the object is
// inactive. It reports on behalf of a component, and ends silently when that component is
// gone. Made from a definition struct:
//
//   TweenDef<Vec2> def;
//   def.from = obj.anchoredPosition();
//   def.to = {0, 300};
//   def.time = 0.5f;
//   def.onUpdate = [&obj](Vec2 p) { obj.setAnchoredPosition(p); };
//   world.system<TweenSystem>()->start(obj, *this, def);
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/tween/ease.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qv {

class Component;
class Object;
class World;

/// Names one tween; 0 is no tween.
using TweenId = std::uint64_t;

/// What a tween animates and how. Give exactly one of `speed` and `time`.
template <class V>
struct TweenDef {
    V from{};
    V to{};
    /// Units per second; the duration is distance(from, to) / speed. For numbers the
    /// distance is |to - from|; for colours the Euclidean distance over r, g, b and a
    /// (each 0 to 1).
    float speed = 0;
    /// Duration in seconds of game time, when `speed` is 0.
    float time = 0;
    /// Seconds of game time before the tween begins; nothing is reported meanwhile.
    float delay = 0;
    Ease ease = kDefaultEase;
    /// Called every frame with the value; the last call delivers exactly `to`.
    std::function<void(V)> onUpdate;
    /// Called once after the last onUpdate, unless the tween was stopped or its object or
    /// component has gone.
    std::function<void()> onComplete;
};

class TweenSystem {
public:
    /// Registers itself with the world (world.system<TweenSystem>()) and steps every tween
    /// in the animation phase of each frame, by the scaled frame time.
    explicit TweenSystem(World& world);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// Starts a tween owned by `owner` that calls back on behalf of `callbackTarget`.
    /// It first steps in the next animation phase (a zero distance or time completes
    /// there: onUpdate(to), then onComplete). Returns 0, starting nothing, when the owner
    /// or the component is already destroyed. Safe to call from a tween's callbacks.
    TweenId start(Object& owner, Component& callbackTarget, TweenDef<Vec2> def);
    TweenId start(Object& owner, Component& callbackTarget, TweenDef<Color> def);
    /// A single number: an angle, a scale, a fill amount, a width.
    TweenId start(Object& owner, Component& callbackTarget, TweenDef<float> def);

    /// Ends every tween of `owner` where it is, without completion callbacks.
    void stopAll(Object& owner);
    /// Ends one tween where it is, without its completion callback; false if it had ended.
    bool stop(TweenId id);
    /// Whether `owner` has a tween that has not ended (waiting out its delay counts).
    bool running(const Object& owner) const;
    bool running(TweenId id) const;
    /// Tweens that have not ended, across all objects.
    size_t count() const;

    /// Steps every tween by `dt` seconds of game time; the world's hook calls it each frame.
    void advance(float dt);

private:
    struct Tween {
        TweenId id = 0;
        Handle<Object> owner;
        Handle<Component> target;
        float delay = 0, duration = 0, elapsed = 0;
        Ease ease = kDefaultEase;
        std::function<void(float)> step;  // eased progress -> onUpdate(lerp)
        std::function<void()> finish;     // onUpdate(to)
        std::function<void()> onComplete;
        bool ended = false;
        bool stopped = false;
    };
    template <class V>
    TweenId startOf(Object& owner, Component& callbackTarget, TweenDef<V> def);
    TweenId add(Object& owner, Component& target, float duration, float delay, Ease ease,
                std::function<void(float)> step, std::function<void()> finish, std::function<void()> onComplete);
    void stepOne(Tween& t, float dt);
    void compact();

    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;  // boxed so callbacks may add tweens mid-step
    TweenId nextId_ = 1;
    bool stepping_ = false;
    std::shared_ptr<TweenSystem*> self_;  // the world's hook reaches the system through this
};

/// Moves `object`'s anchored position from where it is to `to` at `speed` parent units per
/// second, with the world's TweenSystem, on behalf of `callbackTarget`; `onComplete` runs on
/// arrival. Returns 0 and logs an error when the world has no TweenSystem.
TweenId moveAnchoredPosition(Object& object, Component& callbackTarget, Vec2 to, float speed,
                             std::function<void()> onComplete = {}, Ease ease = kDefaultEase);

/// Moves `object`'s anchored position from where it is to `to` over `seconds` of game time.
TweenId moveAnchoredPositionOver(Object& object, Component& callbackTarget, Vec2 to, float seconds,
                                 std::function<void()> onComplete = {}, Ease ease = kDefaultEase);

} // namespace qv
