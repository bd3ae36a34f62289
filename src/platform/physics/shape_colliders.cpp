/*
 * Turns the fields of box, circle and polygon colliders into Box2D shapes in the body's frame.
 * Fields arrive from JSON through describe or from setters, which check a value, store it and call
 * rebuild. makeShape then combines the stored value, or a default taken from the object's
 * rectangle, with the ShapeFrame. It returns the shape, or nullopt with the reason in `why`. Boxes
 * and polygons share polygonInBody, while a circle checks its own radius.
 */
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/convex_polygon.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// A polygon in local units, put in the body's frame and checked against Box2D's limits.
std::optional<ColliderShape> polygonInBody(const std::vector<Vec2>& local, const ShapeFrame& frame, float minFeature,
                                           std::string& why) {
    std::vector<Vec2> inBody;
    inBody.reserve(local.size());
    for (Vec2 p : local) inBody.push_back(frame.toBody.applyLinear(p));
    // Checked after the transform, because scale can flatten or shrink a polygon that was valid in
    // local units.
    why = convexPolygonProblem(inBody, minFeature);
    if (!why.empty()) {
        why = "in world units " + why + " (too small or flattened by its scale?)";
        return std::nullopt;
    }
    // The copy below has no bound of its own, so inBody must hold at most kMaxPolygonPoints
    // entries by here.
    b2Vec2 points[kMaxPolygonPoints];
    for (size_t i = 0; i < inBody.size(); ++i) points[i] = {inBody[i].x, inBody[i].y};
    b2PolygonShape shape;
    shape.Set(points, int32(inBody.size()));
    return shape;
}

// Corners run counter-clockwise from the lower left: centre (0, 0) and size (4, 2) give (-2, -1),
// (2, -1), (2, 1), (-2, 1).
std::vector<Vec2> boxCorners(Vec2 centre, Vec2 size) {
    Vec2 h = size * 0.5f;
    return {centre + Vec2{-h.x, -h.y}, centre + Vec2{h.x, -h.y}, centre + Vec2{h.x, h.y}, centre + Vec2{-h.x, h.y}};
}

} // namespace

// --- BoxCollider ------------------------------------------------------------------------

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeCommon(t);
    t.field("size", [](BoxCollider& c, const nlohmann::json& j, FieldContext& ctx) {
        Vec2 size;
        if (!parsePositiveVec2(j, size, ctx)) return false;
        c.size_ = size;
        return true;
    });
}

Vec2 BoxCollider::size() const { return size_ ? *size_ : object().size(); }

void BoxCollider::setSize(Vec2 size) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too. A
    // refusal keeps the old size and skips the rebuild.
    if (!(size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y))) {
        log::error("BoxCollider of '" + object().name + "': refused a size that is not above 0");
        return;
    }
    size_ = size;
    rebuild();
}

void BoxCollider::useRectSize() {
    // With size_ empty, size() and makeShape both fall back to the rectangle.
    size_.reset();
    rebuild();
}

std::optional<ColliderShape> BoxCollider::makeShape(const ShapeFrame& frame, std::string& why) const {
    Vec2 size = size_ ? *size_ : frame.rectSize;
    // The offset is added in local units, before frame.toBody, so it is transformed along with the
    // corners.
    return polygonInBody(boxCorners(frame.rectCentre + offset_, size), frame, minFeature(), why);
}

// --- CircleCollider ---------------------------------------------------------------------

void CircleCollider::describe(TypeBuilder<CircleCollider>& t) {
    describeCommon(t);
    t.field("radius", [](CircleCollider& c, const nlohmann::json& j, FieldContext& ctx) {
        float r = 0;
        if (!parsePositive(j, r, ctx)) return false;
        c.radius_ = r;
        return true;
    });
}

// In local units, before any scale; makeShape applies the scale itself.
float CircleCollider::radius() const {
    Vec2 s = object().size();
    return radius_ ? *radius_ : std::min(s.x, s.y) * 0.5f;
}

void CircleCollider::setRadius(float radius) {
    if (!(radius > 0 && std::isfinite(radius))) {
        log::error("CircleCollider of '" + object().name + "': refused a radius that is not above 0");
        return;
    }
    radius_ = radius;
    rebuild();
}

// For a 4 x 2 rectangle with unitLength (1, 3), a given radius of 1 stays 1 * min(1, 3) = 1, while
// the default becomes min(4, 6) * 0.5 = 2.
std::optional<ColliderShape> CircleCollider::makeShape(const ShapeFrame& frame, std::string& why) const {
    // The default fits the scaled rectangle; a radius given is scaled by the smaller axis.
    float r = radius_ ? *radius_ * std::min(frame.unitLength.x, frame.unitLength.y)
                      : std::min(frame.rectSize.x * frame.unitLength.x, frame.rectSize.y * frame.unitLength.y) * 0.5f;
    // The negated comparison catches NaN; infinity would pass it and needs the second test.
    if (!(r >= minFeature()) || !std::isfinite(r)) {
        why = "its radius in world units is too small";
        return std::nullopt;
    }
    Vec2 centre = frame.toBody.applyLinear(frame.rectCentre + offset_);
    b2CircleShape shape;
    shape.m_radius = r;
    shape.m_p = {centre.x, centre.y};
    return shape;
}

// --- PolygonCollider --------------------------------------------------------------------

void PolygonCollider::describe(TypeBuilder<PolygonCollider>& t) {
    describeCommon(t);
    t.field("points", [](PolygonCollider& c, const nlohmann::json& j, FieldContext& ctx) {
        std::vector<Vec2> points;
        if (!parseField(j, points, ctx)) return false;
        // The minimum feature is 0 here because the scale is not known yet; makeShape checks again
        // with minFeature().
        if (std::string why = convexPolygonProblem(points, 0); !why.empty()) return ctx.fail(why);
        c.points_ = std::move(points);
        return true;
    });
}

// On false the previous points and shape stay as they were.
bool PolygonCollider::setPoints(std::vector<Vec2> points) {
    if (std::string why = convexPolygonProblem(points, 0); !why.empty()) {
        log::error("PolygonCollider of '" + object().name + "': refused points: " + why);
        return false;
    }
    points_ = std::move(points);
    rebuild();
    return true;
}

std::optional<ColliderShape> PolygonCollider::makeShape(const ShapeFrame& frame, std::string& why) const {
    // Without points the collider is a box over the rectangle, centred on rectCentre. Given points
    // are moved by offset_ alone, so they are relative to the local origin instead.
    if (points_.empty()) return polygonInBody(boxCorners(frame.rectCentre + offset_, frame.rectSize), frame, minFeature(), why);
    std::vector<Vec2> local;
    local.reserve(points_.size());
    for (Vec2 p : points_) local.push_back(p + offset_);
    return polygonInBody(local, frame, minFeature(), why);
}

} // namespace qv
