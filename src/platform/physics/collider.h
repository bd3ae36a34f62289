#pragma once
// Colliders give the body of their object a shape. Sizes and points are in the object's
// own rectangle units and go to world units through the object's transform to the canvas,
// so a scaled object (or a scaled parent) has a scaled collider. A collider on an object
// without a Body makes a static body of its own. The shape is made when the collider is
// enabled; rebuild() makes it again after the object's size or scale changed.
#include "platform/engine/math.h"
#include "platform/engine/registry.h"
#include "platform/physics/physics_fields.h"
#include "platform/physics/physics_world.h"
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class b2Body;
class b2Fixture;

namespace qv {

/// Where a collider's object stands, for turning its local units into the body's frame.
struct ShapeFrame {
    /// Local rectangle units to the body's frame in world units (linear part only).
    Affine toBody;
    Vec2 rectSize;    ///< the rectangle's size, local units
    Vec2 rectCentre;  ///< the rectangle's centre relative to the pivot, local units
    /// Length in world units of one local unit along the object's x and y axes.
    Vec2 unitLength;
};
using ColliderShape = std::variant<b2CircleShape, b2PolygonShape>;

class Collider : public PhysicsComponent {
public:
    /// Fields every collider has: "friction", "restitution", "density", "isTrigger", "offset".
    template <class T>
    static void describeCommon(TypeBuilder<T>& t);

    float friction() const { return friction_; }
    void setFriction(float friction);        ///< 0 or more
    float restitution() const { return restitution_; }
    void setRestitution(float restitution);  ///< 0 or more; 1 bounces back as fast
    float density() const { return density_; }
    void setDensity(float density);          ///< mass per square world unit, 0 or more
    /// A trigger reports contacts but does not push or stop anything.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    /// Shift of the shape in local rectangle units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    /// Makes the fixture again from the object's present size and scale (when enabled).
    void rebuild();
    /// The Box2D fixture, or nullptr while the collider is disabled or its shape is refused.
    b2Fixture* fixture() const { return fixture_; }
    /// True while the collider has a static body of its own (no Body on its object).
    bool ownsBody() const { return ownBody_ != nullptr; }

    void onEnable() override { attach(); }
    void onDisable() override { detach(); }
    void onDestroy() override { detach(); }

protected:
    /// The shape in the body's frame; nothing (with `why` set) when it can't be made.
    virtual std::optional<ColliderShape> makeShape(const ShapeFrame& frame, std::string& why) const = 0;
    /// Box2D needs corners this far apart at least (world units).
    static float minFeature();

    float friction_ = 0.2f;
    float restitution_ = 0;
    float density_ = 1;
    bool trigger_ = false;
    Vec2 offset_{0, 0};

private:
    void attach();
    void detach();
    void forgetPhysics() override { fixture_ = nullptr; ownBody_ = nullptr; }
    void forgetFixture(b2Fixture* fixture) override {
        if (fixture == fixture_) fixture_ = nullptr;
    }

    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;
};

/// A box ("size" [w, h]; by default the object's rectangle), centred on the rectangle's
/// centre plus the offset.
class BoxCollider final : public Collider {
public:
    static void describe(TypeBuilder<BoxCollider>& t);
    /// The box size in local units: the one set, or the rectangle's size now.
    Vec2 size() const;
    /// Both sides above 0; anything else is refused with a log line.
    void setSize(Vec2 size);
    /// Follow the object's rectangle size again.
    void useRectSize();

protected:
    std::optional<ColliderShape> makeShape(const ShapeFrame& frame, std::string& why) const override;

private:
    std::optional<Vec2> size_;
};

/// A circle ("radius"; by default half the rectangle's smaller side), centred on the
/// rectangle's centre plus the offset. Under a non-uniform scale it takes the smaller one.
class CircleCollider final : public Collider {
public:
    static void describe(TypeBuilder<CircleCollider>& t);
    /// The radius in local units: the one set, or half the rectangle's smaller side now.
    float radius() const;
    /// Above 0; anything else is refused with a log line.
    void setRadius(float radius);

protected:
    std::optional<ColliderShape> makeShape(const ShapeFrame& frame, std::string& why) const override;

private:
    std::optional<float> radius_;
};

/// A convex polygon of 3 to 8 "points" [x, y] in local units (origin at the pivot), moved
/// by the offset. Without points it is the rectangle.
class PolygonCollider final : public Collider {
public:
    static void describe(TypeBuilder<PolygonCollider>& t);
    const std::vector<Vec2>& points() const { return points_; }
    /// Refuses (false, with a log line, keeping the old points) a list that is not a convex
    /// polygon of 3 to 8 points.
    bool setPoints(std::vector<Vec2> points);

protected:
    std::optional<ColliderShape> makeShape(const ShapeFrame& frame, std::string& why) const override;

private:
    std::vector<Vec2> points_;
};

template <class T>
void Collider::describeCommon(TypeBuilder<T>& t) {
    using nlohmann::json;
    t.field("friction", [](T& c, const json& j, FieldContext& ctx) { return parseNonNegative(j, c.friction_, ctx); });
    t.field("restitution", [](T& c, const json& j, FieldContext& ctx) { return parseNonNegative(j, c.restitution_, ctx); });
    t.field("density", [](T& c, const json& j, FieldContext& ctx) { return parseNonNegative(j, c.density_, ctx); });
    t.field("isTrigger", [](T& c, const json& j, FieldContext& ctx) { return parseField(j, c.trigger_, ctx); });
    t.field("offset", [](T& c, const json& j, FieldContext& ctx) { return parseFiniteVec2(j, c.offset_, ctx); });
}

} // namespace qv
