#include "platform/ui/pointer_dispatcher.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_geometry.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/viewport.h"
#include <cmath>

namespace qv {
namespace {

bool receptive(const Object& o) {
    auto* img = o.getComponent<Image>();
    return img && img->pointerReceptive && img->isActiveAndEnabled();
}

ScrollView* liveScrollView(const Object& o) {
    auto* sv = o.getComponent<ScrollView>();
    return sv && sv->isActiveAndEnabled() ? sv : nullptr;
}

// Depth-first from the top of the drawing order down: children (last first) before their parent.
template <class Pred>
Object* topmost(Object& o, Vec2 canvas, const Pred& pred) {
    if (o.destroyed() || !o.activeSelf()) return nullptr;
    const auto& kids = o.children();
    // Children clipped away by a mask can't be pressed where they are not drawn.
    bool masked = RectMask::of(o) && !rectContains(o, canvas);
    if (!masked)
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (Object* hit = topmost(**it, canvas, pred)) return hit;
    return pred(o) && rectContains(o, canvas) ? &o : nullptr;
}

template <class Pred>
Object* topmostInWorld(const World& world, Vec2 canvas, const Pred& pred) {
    const auto& roots = world.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Object* hit = topmost(**it, canvas, pred)) return hit;
    return nullptr;
}

void collectReceptive(Object& o, std::vector<Object*>& out) {
    if (o.destroyed() || !o.activeSelf()) return;
    if (receptive(o)) out.push_back(&o);
    for (auto& kid : o.children()) collectReceptive(*kid, out);
}

} // namespace

std::vector<Object*> reachableObjects(const World& world) {
    std::vector<Object*> receptiveOnes;
    for (auto& root : world.roots()) collectReceptive(*root, receptiveOnes);
    std::vector<Object*> out;
    for (Object* o : receptiveOnes) {
        Box box = localBox(*o);
        Vec2 centre = o->canvasPoint((box.min + box.max) * 0.5f);
        bool onCanvas = std::fabs(centre.x) <= World::kCanvasSize.x * 0.5f && std::fabs(centre.y) <= World::kCanvasSize.y * 0.5f;
        if (onCanvas && topmostInWorld(world, centre, [](const Object& c) { return receptive(c); }) == o)
            out.push_back(o);
    }
    return out;
}

PointerDispatcher::PointerDispatcher(World& world, Pointer& pointer, const Viewport& viewport)
    : world_(world), pointer_(pointer), viewport_(viewport) {
    world_.provide<PointerDispatcher>(this);
    world_.provide<Pointer>(&pointer_);
    // The world keeps its hooks for its whole life; the token makes this one inert once we are gone.
    std::weak_ptr<bool> alive = alive_;
    world_.addHook(Phase::Input, [this, alive] {
        if (alive.lock()) dispatch();
    });
}

PointerDispatcher::~PointerDispatcher() {
    alive_.reset();
    if (world_.system<PointerDispatcher>() == this) world_.provide<PointerDispatcher>(nullptr);
    if (world_.system<Pointer>() == &pointer_) world_.provide<Pointer>(nullptr);
}

Vec2 PointerDispatcher::screenToCanvas(Vec2 screen) const { return viewport_.screenToCanvas(screen); }
Vec2 PointerDispatcher::screenToLocal(Vec2 screen, const Object& rect) const { return viewport_.screenToLocal(screen, rect); }
Vec2 PointerDispatcher::canvasPoint() const { return screenToCanvas(pointer_.position()); }

Object* PointerDispatcher::hitTest(Vec2 screen) const { return hitTestCanvas(screenToCanvas(screen)); }

Object* PointerDispatcher::hitTestCanvas(Vec2 canvas) const {
    return topmostInWorld(world_, canvas, [](const Object& o) { return receptive(o); });
}

std::vector<Handle<ScrollView>> PointerDispatcher::scrollViewsAt(Vec2 canvas) const {
    // The gesture belongs to whatever is on top there, a receptive image or a scroll view
    // itself, and to the scroll views around it; an unrelated element on top keeps it away.
    Object* top = topmostInWorld(world_, canvas, [](const Object& o) { return receptive(o) || liveScrollView(o); });
    std::vector<Handle<ScrollView>> out;
    for (Object* o = top; o; o = o->parent())
        if (ScrollView* sv = liveScrollView(*o); sv && rectContains(*o, canvas)) out.emplace_back(sv);
    return out;
}

void PointerDispatcher::dispatch() {
    Vec2 canvas = canvasPoint();
    bool pressedNow = pointer_.pressedThisFrame(), releasedNow = pointer_.releasedThisFrame();
    if (pressedNow && releasedNow && pointer_.held()) {
        // Still held after both edges: the earlier press ended and a new one began this frame.
        if (holding_) release(canvas);
        press(canvas);
        follow(canvas);
    } else {
        if (pressedNow) press(canvas);
        if (holding_) follow(canvas);
        if (releasedNow && holding_) release(canvas);
    }
    // A release that never reached us (its frame's edges were cleared unseen) still ends the press.
    if (holding_ && !pointer_.held()) release(canvas);
    if (float notches = pointer_.wheel(); notches != 0) {
        auto views = scrollViewsAt(canvas);
        if (!views.empty()) views.front()->wheel(notches);
    }
}

void PointerDispatcher::press(Vec2 canvas) {
    holding_ = true;
    clickCancelled_ = false;
    pressCanvas_ = canvas;
    dragging_.reset();
    candidates_ = scrollViewsAt(canvas);
    Object* hit = hitTestCanvas(canvas);
    pressed_ = Handle<Object>(hit);
    if (hit) PointerEvents::fire(hit->events.down);
}

void PointerDispatcher::follow(Vec2 canvas) {
    if (!dragging_ && !candidates_.empty() && Vec2::distance(canvas, pressCanvas_) > kDragThreshold) {
        // The innermost view that scrolls the way the pointer went takes the drag; when none
        // does, the innermost takes it anyway, so the press does not turn into a click.
        Vec2 moved = canvas - pressCanvas_;
        ScrollView* chosen = nullptr;
        for (auto& h : candidates_)
            if (ScrollView* sv = h.get(); sv && sv->isActiveAndEnabled()) {
                if (!chosen) chosen = sv;
                if (sv->scrollsAlong(moved)) { chosen = sv; break; }
            }
        candidates_.clear();
        if (chosen) {
            chosen->beginDrag(canvas);
            dragging_ = Handle<ScrollView>(chosen);
            clickCancelled_ = true;
        }
    }
    if (ScrollView* sv = dragging_.get()) sv->dragTo(canvas);
}

void PointerDispatcher::release(Vec2 canvas) {
    if (ScrollView* sv = dragging_.get()) sv->endDrag();
    dragging_.reset();
    candidates_.clear();
    holding_ = false;
    Handle<Object> was = pressed_;
    pressed_.reset();
    Object* target = was.get();
    if (!target) return;
    PointerEvents::fire(target->events.up);
    // The up handlers may have destroyed it.
    if (!clickCancelled_ && was && hitTestCanvas(canvas) == was.get()) PointerEvents::fire(was->events.click);
}

} // namespace qv
