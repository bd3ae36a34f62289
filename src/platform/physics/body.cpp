/*
 * Gives an object its Box2D body and keeps the two in step. def_ holds the settings, filled by
 * template fields and setters, and ensureBody() builds the body from it when the component or a
 * collider first needs one; from then on setters write both. Angles are degrees here and radians
 * in Box2D. Colliders on the object are rebuilt when the body appears or goes, because it carries
 * their shapes.
 */
#include "platform/physics/body.h"
#include "platform/engine/named_enum.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_fields.h"
#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;

b2BodyType toBox2d(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Code that hands a body a value Box2D can't take gets a log line; the body keeps its old value.
bool accepted(bool ok, const Object& o, const char* what) {
    // `what` finishes the sentence: "Body of 'Ball': refused a velocity that is not finite".
    // Callers return on false before touching def_ or the body.
    if (!ok) log::error(std::string("Body of '") + o.name + "': refused " + what);
    return ok;
}

} // namespace

namespace {
constexpr NamedEnum<BodyType, 3> kBodyTypes{
    "body type",
    {{{"dynamic", BodyType::Dynamic}, {"kinematic", BodyType::Kinematic}, {"static", BodyType::Static}}}};
} // namespace

std::optional<BodyType> bodyTypeFromName(const std::string& name) { return kBodyTypes.parse(name); }
const char* bodyTypeName(BodyType type) { return kBodyTypes.name(type); }

// The fields write def_ alone and touch no live body, so they count only for what ensureBody()
// builds afterwards.
void Body::describe(TypeBuilder<Body>& t) {
    using nlohmann::json;
    t.field("bodyType", [](Body& b, const json& j, FieldContext& ctx) { return kBodyTypes.parseField(j, b.def_.type, ctx); });
    t.field("gravityScale", [](Body& b, const json& j, FieldContext& ctx) { return parseField(j, b.def_.gravityScale, ctx); });
    t.field("simulated", [](Body& b, const json& j, FieldContext& ctx) { return parseField(j, b.def_.simulated, ctx); });
    t.field("fixedRotation", [](Body& b, const json& j, FieldContext& ctx) { return parseField(j, b.def_.fixedRotation, ctx); });
    t.field("bullet", [](Body& b, const json& j, FieldContext& ctx) { return parseField(j, b.def_.bullet, ctx); });
    t.field("velocity", [](Body& b, const json& j, FieldContext& ctx) { return parseFiniteVec2(j, b.def_.velocity, ctx); });
    t.field("angularVelocity", [](Body& b, const json& j, FieldContext& ctx) { return parseField(j, b.def_.angularVelocity, ctx); });
    t.field("linearDamping", [](Body& b, const json& j, FieldContext& ctx) { return parseNonNegative(j, b.def_.linearDamping, ctx); });
    t.field("angularDamping", [](Body& b, const json& j, FieldContext& ctx) { return parseNonNegative(j, b.def_.angularDamping, ctx); });
}

b2Body* Body::ensureBody() {
    if (body_) return body_;
    if (destroyed()) return nullptr;
    // Only the first Body of an object may own a Box2D body. A second one keeps body_ null, so its
    // setters change def_ and nothing else.
    if (object().getComponent<Body>() != this) {
        log::once(log::Level::Error, "physics-second-body-" + object().name,
                  "object '" + object().name + "' has more than one Body; only the first is used");
        return nullptr;
    }
    PhysicsWorld* pw = physics();
    if (!pw) return nullptr;
    b2BodyDef bd;
    bd.type = toBox2d(def_.type);
    bd.gravityScale = def_.gravityScale;
    bd.fixedRotation = def_.fixedRotation;
    bd.linearVelocity = {def_.velocity.x, def_.velocity.y};
    bd.angularVelocity = def_.angularVelocity * kRadiansPerDegree;
    bd.linearDamping = def_.linearDamping;
    bd.angularDamping = def_.angularDamping;
    bd.bullet = def_.bullet;
    // A body made while the component is off starts disabled; onEnable switches it on through
    // applyEnabled().
    bd.enabled = def_.simulated && isActiveAndEnabled();
    body_ = pw->createBody(object(), bd, *this);
    return body_;
}

void Body::awake() {
    if (!ensureBody()) return;
    // Colliders that came first made static bodies of their own; they join this one now.
    for (auto& c : object().components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->destroyed() && collider->ownsBody())
            collider->rebuild();
}

void Body::onEnable() {
    ensureBody();
    applyEnabled();
}

void Body::onDisable() {
    // The body is kept, velocity included, so enabling carries on from there.
    if (body_) body_->SetEnabled(false);
}

void Body::onDestroy() {
    if (PhysicsWorld* pw = world().system<PhysicsWorld>(); pw && body_) pw->destroyBody(body_);
    // Cleared before the colliders rebuild, so that none can pick up the freed body; ensureBody()
    // gives them nothing either, as this component is already marked destroyed.
    body_ = nullptr;
    // Colliders that stay on the object fall back to static bodies of their own.
    for (auto& c : object().components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->isActiveAndEnabled())
            collider->rebuild();
}

void Body::applyEnabled() {
    // Both must hold: setSimulated(true) on an inactive component only changes def_, and the body
    // comes on at the next onEnable.
    if (body_) body_->SetEnabled(def_.simulated && isActiveAndEnabled());
}

BodyType Body::bodyType() const { return def_.type; }

void Body::setBodyType(BodyType type) {
    def_.type = type;
    // Box2D zeroes the velocities of a body that turns static, while def_.velocity keeps the last
    // value set.
    if (body_) body_->SetType(toBox2d(type));
}

Vec2 Body::velocity() const {
    if (!body_) return def_.velocity;
    // The simulation changes the live velocity and nothing writes it back, so def_.velocity is
    // only the last value given.
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body::setVelocity(Vec2 velocity) {
    if (!accepted(finite(velocity), object(), "a velocity that is not finite")) return;
    def_.velocity = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Body::angularVelocity() const {
    // Multiplying by the constant goes to Box2D and dividing comes back: 90 degrees per second is
    // about 1.571 radians per second there.
    return body_ ? body_->GetAngularVelocity() / kRadiansPerDegree : def_.angularVelocity;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (!accepted(std::isfinite(degreesPerSecond), object(), "an angular velocity that is not finite")) return;
    def_.angularVelocity = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

float Body::gravityScale() const { return def_.gravityScale; }

void Body::setGravityScale(float scale) {
    if (!accepted(std::isfinite(scale), object(), "a gravity scale that is not finite")) return;
    def_.gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes; one asleep in mid-air would
        // hang there despite the new value.
        body_->SetAwake(true);
    }
}

void Body::setSimulated(bool simulated) {
    def_.simulated = simulated;
    applyEnabled();
}

void Body::setFixedRotation(bool fixed) {
    def_.fixedRotation = fixed;
    if (body_) body_->SetFixedRotation(fixed);
}

void Body::setLinearDamping(float damping) {
    if (!accepted(std::isfinite(damping) && damping >= 0, object(), "a damping below 0")) return;
    def_.linearDamping = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void Body::setBullet(bool bullet) {
    def_.bullet = bullet;
    if (body_) body_->SetBullet(bullet);
}

void Body::addImpulse(Vec2 impulse) {
    if (!accepted(finite(impulse), object(), "an impulse that is not finite")) return;
    // The speed gained is impulse divided by mass: 6 on a mass of 2 adds 3 world units per second.
    // Nothing is kept in def_, so without a body the impulse is dropped.
    if (body_) body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

float Body::mass() const { return body_ ? body_->GetMass() : 0; }

Vec2 Body::position() const { return object().worldPosition(); }

void Body::moveTo(Vec2 target) {
    if (!accepted(finite(target), object(), "a position that is not finite")) return;
    // The object goes first because placeAtObject() puts the body where the object is; the other
    // way round it would land at the old spot.
    object().setWorldPosition(target);
    if (PhysicsWorld* pw = world().system<PhysicsWorld>(); pw && body_) pw->placeAtObject(body_);
}

} // namespace qv
