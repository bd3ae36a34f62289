#pragma once
// A rigid body on an object. Its Box2D body sits at the object's pivot with the object's
// canvas rotation; the colliders on the same object give it its shape. Positions are in
// world units (100 canvas units), velocities in world units per second.
#include "platform/engine/math.h"
#include "platform/engine/registry.h"
#include "platform/physics/physics_world.h"
#include <optional>
#include <string>

class b2Body;

namespace qv {

enum class BodyType {
    Static,     ///< never moves by itself; others collide with it
    Kinematic,  ///< moves by its velocity only: no gravity, not pushed by others
    Dynamic,    ///< moved by gravity, velocity and collisions
};

/// "static", "kinematic" or "dynamic"; nothing for any other name.
std::optional<BodyType> bodyTypeFromName(const std::string& name);
const char* bodyTypeName(BodyType type);

/// How a body starts; a template sets these by the same names ("bodyType" for `type`).
struct BodyDef {
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;
    /// A body that is not simulated neither moves nor collides.
    bool simulated = true;
    bool fixedRotation = false;
    Vec2 velocity{0, 0};        ///< world units per second
    float angularVelocity = 0;  ///< degrees per second, counter-clockwise
    float linearDamping = 0;    ///< per second, 0 or more
    float angularDamping = 0;   ///< per second, 0 or more
    /// Continuous collision against other moving bodies, for small fast bodies.
    bool bullet = false;
};

class Body final : public PhysicsComponent {
public:
    static void describe(TypeBuilder<Body>& t);

    /// Every setter works before and after the Box2D body exists; afterwards it changes the
    /// live body (and wakes it where Box2D would).
    BodyType bodyType() const;
    void setBodyType(BodyType type);
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    float gravityScale() const;
    void setGravityScale(float scale);
    bool simulated() const { return def_.simulated; }
    void setSimulated(bool simulated);
    bool fixedRotation() const { return def_.fixedRotation; }
    void setFixedRotation(bool fixed);
    float linearDamping() const { return def_.linearDamping; }
    void setLinearDamping(float damping);
    bool bullet() const { return def_.bullet; }
    void setBullet(bool bullet);
    const BodyDef& def() const { return def_; }

    /// Adds an impulse at the centre of mass (mass times world units per second); wakes the body.
    void addImpulse(Vec2 impulse);
    /// Mass from the colliders' densities and areas (Box2D gives 1 to a dynamic body without
    /// colliders, 0 to others).
    float mass() const;
    /// The object's pivot in world units.
    Vec2 position() const;
    /// Moves the object's pivot to `target` (world units) and the body with it at once;
    /// velocity is kept.
    void moveTo(Vec2 target);

    /// The Box2D body, made when the component first runs (nullptr before, or with no PhysicsWorld).
    b2Body* box2dBody() const { return body_; }
    /// Makes the Box2D body now if it does not exist yet; colliders call this.
    b2Body* ensureBody();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void forgetPhysics() override { body_ = nullptr; }
    void applyEnabled();

    BodyDef def_;
    b2Body* body_ = nullptr;
};

} // namespace qv
