/*
 * Animates values over game time and hands each one to a callback. reports() wraps a typed
 * definition in two closures, one for progress and one for the end, so a single list of Tween
 * holds numbers, points and colours alike. The world's Animate hook calls advance(), which takes
 * each tween through its delay, its steps and its completion. Callbacks may start or stop tweens
 * during that pass, so ending one only sets flags, and compact() removes it once stepping_ is
 * false.
 */
#include "platform/tween/tween_system.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Frame times such as 1/60 s do not add up exactly, so a tween of one second would
// otherwise finish a frame late; a tenth of a millisecond early is not visible.
constexpr float kTimeEpsilon = 1e-4f;

// The templates below choose distance and lerp by overload, so a new value type needs one of each,
// declared before them.
float distance(float a, float b) { return std::fabs(b - a); }
float distance(Vec2 a, Vec2 b) { return Vec2::distance(a, b); }

// Used only to turn a speed into a duration. Opaque black to opaque white is sqrt(3), about 1.73,
// so at speed 1 that fade takes 1.73 seconds.
float distance(Color a, Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return Vec2::lerp(a, b, t); }
Color lerp(Color a, Color b, float t) { return Color::lerp(a, b, t); }

// Infinity and NaN are refused as well as negatives: with such a duration the end test in
// stepOne() would never hold and the tween would run forever.
float nonNegative(float v, const char* what, const Object& owner) {
    if (std::isfinite(v) && v >= 0) return v;
    log::error(std::string("tween of '") + owner.pathFrom(nullptr) + "': " + what +
               " must be a number of 0 or more; 0 is used");
    return 0;
}

template <class V>
float durationOf(const TweenDef<V>& def, const Object& owner) {
    float speed = nonNegative(def.speed, "speed", owner);
    float time = nonNegative(def.time, "time", owner);
    if (speed > 0 && time > 0)
        log::error("tween of '" + owner.pathFrom(nullptr) + "' was given both a speed and a time; the time is used");
    // A distance of 300 at speed 600 gives 0.5 seconds. With neither speed nor time the duration
    // is 0, and the tween completes on its first step after any delay.
    if (speed > 0 && time == 0) return distance(def.from, def.to) / speed;
    return time;
}

} // namespace

TweenSystem::TweenSystem(World& world) : world_(world), self_(std::make_shared<TweenSystem*>(this)) {
    world.provide<TweenSystem>(this);
    // The hook outlives the system in the world's list, so it reaches it through a token.
    world.addHook(Phase::Animate, [token = std::weak_ptr<TweenSystem*>(self_)] {
        // lock() yields null once the system and its self_ are gone, and the hook then does
        // nothing.
        if (auto self = token.lock()) (*self)->advance((*self)->world_.clock().dt());
    });
}

TweenSystem::~TweenSystem() {
    // Clears the registration only if it is still this system's, so that another one registered
    // since stays in place.
    if (world_.system<TweenSystem>() == this) world_.provide<TweenSystem>(nullptr);
}

// The per-frame and the final report of a tween of values of type V.
template <class V>
static std::pair<std::function<void(float)>, std::function<void()>> reports(V from, V to, std::function<void(V)> onUpdate) {
    // Each closure holds its own copy of onUpdate, so state that a callback captures by value is
    // not shared between the steps and the final report.
    auto step = [from, to, onUpdate](float eased) {
        if (onUpdate) onUpdate(lerp(from, to, eased));
    };
    // Passes `to` itself rather than a lerp at 1, because a + (b - a) can differ from b by
    // rounding.
    auto finish = [to, onUpdate] {
        if (onUpdate) onUpdate(to);
    };
    return {std::move(step), std::move(finish)};
}

template <class V>
TweenId TweenSystem::startOf(Object& owner, Component& callbackTarget, TweenDef<V> def) {
    // Only onUpdate is moved out here; durationOf() still needs the remaining fields of `def`.
    auto [step, finish] = reports(def.from, def.to, std::move(def.onUpdate));
    return add(owner, callbackTarget, durationOf(def, owner), nonNegative(def.delay, "delay", owner), def.ease,
               std::move(step), std::move(finish), std::move(def.onComplete));
}

// The public overloads are plain functions, which keeps the startOf template and its
// instantiations inside this source file.
TweenId TweenSystem::start(Object& owner, Component& callbackTarget, TweenDef<Vec2> def) {
    return startOf(owner, callbackTarget, std::move(def));
}

TweenId TweenSystem::start(Object& owner, Component& callbackTarget, TweenDef<Color> def) {
    return startOf(owner, callbackTarget, std::move(def));
}

TweenId TweenSystem::start(Object& owner, Component& callbackTarget, TweenDef<float> def) {
    return startOf(owner, callbackTarget, std::move(def));
}

TweenId TweenSystem::add(Object& owner, Component& target, float duration, float delay, Ease ease,
                         std::function<void(float)> step, std::function<void()> finish,
                         std::function<void()> onComplete) {
    // Leaves before an id is taken. Ids count up from 1, so 0 can't be mistaken for a tween.
    if (owner.destroyed() || target.destroyed()) return 0;
    auto t = std::make_unique<Tween>();
    t->id = nextId_++;
    t->owner = Handle<Object>(&owner);
    t->target = Handle<Component>(&target);
    t->duration = duration;
    t->delay = delay;
    t->ease = ease;
    t->step = std::move(step);
    t->finish = std::move(finish);
    t->onComplete = std::move(onComplete);
    TweenId id = t->id;
    tweens_.push_back(std::move(t));
    return id;
}

void TweenSystem::stepOne(Tween& t, float dt) {
    // Tested before any callback runs, since callbacks may hold references to the owner or the
    // component.
    if (!t.owner || !t.target) {
        t.ended = true;
        return;
    }
    float left = dt;
    if (t.delay > 0) {
        if (left + kTimeEpsilon < t.delay) {
            t.delay -= left;
            return;
        }
        // The part of the frame beyond the delay counts towards the tween: a delay of 0.010 in a
        // frame of 0.016 leaves 0.006. The max covers a delay that ended early within the
        // tolerance, where the difference is slightly negative.
        left = std::max(0.0f, left - t.delay);
        t.delay = 0;
    }
    t.elapsed += left;
    if (t.elapsed + kTimeEpsilon >= t.duration) {
        // Marked first, so that the callbacks see it ended and may start its successor.
        t.ended = true;
        t.finish();
        // The final onUpdate may itself have stopped the tween or destroyed its owner or
        // component, so all are checked again. `ended` is already true by now, which is why a
        // separate `stopped` flag tells a stop from a natural end.
        if (!t.stopped && t.owner && t.target && t.onComplete) t.onComplete();
        return;
    }
    // The division can't be by zero: a duration of 0 has already met the end test above.
    t.step(applyEase(t.ease, t.elapsed / t.duration));
}

void TweenSystem::advance(float dt) {
    // A stopped clock freezes every tween where it is, zero-length ones included.
    if (dt > 0 && !stepping_) {
        // Keeps a callback that calls advance() from stepping the tweens a second time, and holds
        // compact() back during the pass.
        stepping_ = true;
        // Tweens started by callbacks during this pass begin next frame.
        size_t n = tweens_.size();
        // Goes by index because a callback that starts a tween may reallocate the vector and
        // invalidate iterators.
        for (size_t i = 0; i < n; ++i) {
            Tween& t = *tweens_[i];
            // A callback earlier in this pass may have stopped a tween that comes later in the
            // list.
            if (!t.ended) stepOne(t, dt);
        }
        stepping_ = false;
    }
    // Runs with a stopped clock too, so tweens whose owner or component has gone are still
    // dropped.
    compact();
}

void TweenSystem::compact() {
    // Erasing during a pass would shift the indexes and could destroy the very tween whose
    // callback is running.
    if (stepping_) return;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->ended || !t->owner || !t->target; });
}

// When called from a callback this only sets the flags; advance() skips the marked tweens and
// removes them after its loop.
void TweenSystem::stopAll(Object& owner) {
    for (auto& t : tweens_)
        if (t->owner.get() == &owner) t->ended = t->stopped = true;
    compact();
}

bool TweenSystem::stop(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id) {
            // Read before the flags change, or the answer would always be false. From the tween's
            // own final onUpdate the result is false, yet setting `stopped` still suppresses
            // onComplete.
            bool wasRunning = !t->ended && t->owner && t->target;
            t->ended = t->stopped = true;
            // May destroy the tween and shift the vector, so the loop must not continue after it.
            compact();
            return wasRunning;
        }
    return false;
}

bool TweenSystem::running(const Object& owner) const {
    for (auto& t : tweens_)
        if (!t->ended && t->target && t->owner.get() == &owner) return true;
    return false;
}

// An id of 0, one never issued and one already removed all give false.
bool TweenSystem::running(TweenId id) const {
    for (auto& t : tweens_)
        if (t->id == id) return !t->ended && t->owner && t->target;
    return false;
}

// Filters instead of returning the list's size, because ended tweens stay in the list until the
// next compact().
size_t TweenSystem::count() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                [](const std::unique_ptr<Tween>& t) { return !t->ended && t->owner && t->target; }));
}

// --- Moving anchored positions --------------------------------------------------------

static TweenId moveAnchored(Object& object, Component& callbackTarget, Vec2 to, float speed, float seconds,
                            std::function<void()> onComplete, Ease ease) {
    TweenSystem* tweens = object.world().system<TweenSystem>();
    // Nothing moves and onComplete is never called in this case, so a caller that waits for it has
    // to check for 0.
    if (!tweens) {
        log::error("can't move '" + object.pathFrom(nullptr) + "': the world has no tween system");
        return 0;
    }
    TweenDef<Vec2> def;
    def.from = object.anchoredPosition();
    def.to = to;
    // The two public functions each pass 0 for the value they don't use, so durationOf() sees just
    // one of speed and time.
    def.speed = speed;
    def.time = seconds;
    def.ease = ease;
    // The tween ends when the object goes, so it is alive whenever this runs.
    def.onUpdate = [&object](Vec2 p) { object.setAnchoredPosition(p); };
    def.onComplete = std::move(onComplete);
    return tweens->start(object, callbackTarget, std::move(def));
}

TweenId moveAnchoredPosition(Object& object, Component& callbackTarget, Vec2 to, float speed,
                             std::function<void()> onComplete, Ease ease) {
    return moveAnchored(object, callbackTarget, to, speed, 0, std::move(onComplete), ease);
}

TweenId moveAnchoredPositionOver(Object& object, Component& callbackTarget, Vec2 to, float seconds,
                                 std::function<void()> onComplete, Ease ease) {
    return moveAnchored(object, callbackTarget, to, 0, seconds, std::move(onComplete), ease);
}

} // namespace qv
