/*
 * Moves a content object behind a view rectangle by drag, wheel, glide or direct positioning, and
 * pulls it back whenever it leaves its range. Offsets and corrections are measured in the view's
 * local space and turned into the content's anchored position in one place, moveContent(). The
 * usual order is layout, move, clamp, because the range depends on the content's laid-out size. A
 * drag feeds velocity_, which update() spends as a glide after the drag has ended.
 */
#include "platform/ui/scroll_view.h"
#include "platform/engine/world.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_geometry.h"
#include <algorithm>
#include <cmath>

namespace qv {

Vec2 ScrollView::contentPosition() const {
    Object* c = content.get();
    return c ? c->anchoredPosition() : Vec2{};
}

void ScrollView::setContentPosition(Vec2 anchoredPosition) {
    Object* c = content.get();
    if (!c) return;
    c->setAnchoredPosition(anchoredPosition);
    // Without this, a glide in progress would carry the content away from the position just set.
    velocity_ = {};
    clamp();
}

Vec2 ScrollView::scrollOffset() const {
    Object* c = content.get();
    if (!c) return {};
    Box view = localBox(object());
    Box box = boxIn(*c, object());
    // With a view from y 0 to 100 and content from -150 to 100, the y offset is 0; moving the
    // content up by 30 puts its top at 130 and the offset at 30. On x, moving the content left
    // raises the offset.
    return {view.min.x - box.min.x, box.max.y - view.max.y};
}

Vec2 ScrollView::maxScroll() const {
    Object* c = content.get();
    if (!c) return {};
    Vec2 extra = boxIn(*c, object()).size() - localBox(object()).size();
    return {std::max(extra.x, 0.f), std::max(extra.y, 0.f)};
}

float ScrollView::normalizedPosition() const {
    Vec2 range = maxScroll(), offset = scrollOffset();
    float r = vertical ? range.y : horizontal ? range.x : 0;
    float o = vertical ? offset.y : offset.x;
    return r > 0 ? std::clamp(o / r, 0.f, 1.f) : 0;
}

void ScrollView::setNormalizedPosition(float fraction) {
    if (!content || (!vertical && !horizontal)) return;
    // A pending grid layout can change the content's size, so it has to run before the range is
    // measured.
    layoutContent();
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.f, 1.f) : 0;
    Vec2 range = maxScroll(), offset = scrollOffset();
    // Offsets grow downwards and to the right; content moves the other way.
    if (vertical) moveContent({0, fraction * range.y - offset.y});
    else moveContent({offset.x - fraction * range.x, 0});
    velocity_ = {};
    clamp();
}

void ScrollView::scrollBy(Vec2 delta) {
    layoutContent();
    moveContent(masked(delta));
    clamp();
}

void ScrollView::clamp() {
    layoutContent();
    clampNow();
}

// Returns the correction made, in view units.
Vec2 ScrollView::clampNow() {
    if (!content) return {};
    Vec2 offset = scrollOffset(), range = maxScroll();
    Vec2 fix;
    // The two axes have opposite signs because a larger offset means content further left but
    // further up. An x offset of -20 gives a fix of -20 (left, closing the gap); a y offset of 170
    // in a range of 150 also gives -20 (down).
    if (horizontal) fix.x = offset.x - std::clamp(offset.x, 0.f, range.x);
    if (vertical) fix.y = std::clamp(offset.y, 0.f, range.y) - offset.y;
    // Rounding in the transforms must not nudge a content that is already in range.
    const float tolerance = 1e-3f;
    if (std::fabs(fix.x) < tolerance) fix.x = 0;
    if (std::fabs(fix.y) < tolerance) fix.y = 0;
    if (fix.x != 0 || fix.y != 0) moveContent(fix);
    return fix;
}

void ScrollView::layoutContent() {
    if (Object* c = content.get())
        if (auto* grid = c->getComponent<GridLayout>(); grid && grid->isActiveAndEnabled()) grid->layoutIfChanged();
}

void ScrollView::moveContent(Vec2 viewDelta) {
    Object* c = content.get();
    if (!c || (viewDelta.x == 0 && viewDelta.y == 0)) return;
    // The content's anchored position lives in its parent's space, which may be turned or scaled.
    Vec2 canvasDelta = object().localToCanvas().applyLinear(viewDelta);
    // The linear part alone is applied both ways, since a movement must not pick up either
    // transform's translation.
    Vec2 parentDelta = c->parent() ? c->parent()->localToCanvas().inverse().applyLinear(canvasDelta) : canvasDelta;
    c->setAnchoredPosition(c->anchoredPosition() + parentDelta);
}

bool ScrollView::scrollsAlong(Vec2 canvasDelta) const {
    Vec2 d = object().localToCanvas().inverse().applyLinear(canvasDelta);
    // An exact diagonal counts as vertical.
    return std::fabs(d.y) >= std::fabs(d.x) ? vertical : horizontal;
}

void ScrollView::beginDrag(Vec2 canvas) {
    dragging_ = true;
    velocity_ = {};
    lastLocal_ = object().localPoint(canvas);
}

void ScrollView::dragTo(Vec2 canvas) {
    if (!dragging_) return;
    Vec2 local = object().localPoint(canvas);
    Vec2 delta = masked(local - lastLocal_);
    // The pointer's own point is kept even when clamping holds the content back, so turning round
    // after pulling past an end moves the content at once.
    lastLocal_ = local;
    layoutContent();
    moveContent(delta);
    Vec2 fix = clampNow();
    // The glide speed follows the recent drag, smoothed over about a tenth of a second.
    float dt = world().clock().unscaledDt();
    if (dt > 0) {
        // The correction cancels the part of the drag that went past an end, so pulling against an
        // end builds up no speed. At dt 0.02 the new speed weighs 0.2; from dt 0.1 upwards it
        // replaces the old one entirely.
        Vec2 moved = delta + fix;
        velocity_ = Vec2::lerp(velocity_, moved / dt, std::min(1.f, dt * 10));
    }
}

void ScrollView::endDrag() { dragging_ = false; }

void ScrollView::wheel(float notches) {
    if (!vertical && !horizontal) return;
    velocity_ = {};
    // Away from the user shows what comes before: the content moves down (or right).
    scrollBy(vertical ? Vec2{0, -notches * wheelStep} : Vec2{notches * wheelStep, 0});
}

void ScrollView::update(float) {
    layoutContent();
    float dt = world().clock().unscaledDt();
    if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
        moveContent(masked(velocity_ * dt));
        // Raising to the power dt makes the slowdown independent of frame rate: with deceleration
        // 0.25, half a second leaves 0.25^0.5 = half the speed, however many frames it took.
        velocity_ = velocity_ * std::pow(std::clamp(deceleration, 0.f, 1.f), dt);
        // The power by itself only approaches zero, so anything under one unit per second is cut
        // to a stop.
        if (velocity_.length() < 1) velocity_ = {};
    } else if (!dragging_ && !inertia) {
        velocity_ = {};
    }
    // This runs even with no drag or glide, so a content or view that changed size is brought back
    // in range too.
    Vec2 fix = clampNow();
    // Running into an end stops the glide along that axis.
    if (fix.x != 0) velocity_.x = 0;
    if (fix.y != 0) velocity_.y = 0;
}

void ScrollView::onDisable() {
    // Any dragTo() that still arrives is ignored until the next beginDrag().
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::describe(TypeBuilder<ScrollView>& t) {
    t.field("content", &ScrollView::content)
        .field("vertical", &ScrollView::vertical)
        .field("horizontal", &ScrollView::horizontal)
        .field("wheelStep", &ScrollView::wheelStep)
        .field("inertia", &ScrollView::inertia)
        .field("deceleration", [](ScrollView& s, const nlohmann::json& j, FieldContext& ctx) {
            float v = 0;
            if (!parseField(j, v, ctx)) return false;
            // At 1 the glide would never lose speed, hence the open upper bound.
            if (v < 0 || v >= 1) return ctx.fail("deceleration goes from 0 up to (not including) 1");
            s.deceleration = v;
            return true;
        });
}

} // namespace qv
