/*
 * Gives an enabled collider its Box2D fixture and takes it away again. attach() measures the
 * object, asks the subclass for a shape and hangs the fixture on the Body's b2Body or, failing
 * that, on a static body kept in ownBody_, which detach() must then destroy. Friction,
 * restitution, density and trigger changes go straight to a live fixture, while a new offset needs
 * rebuild(). The setters store their values even with no fixture, and the next attach() uses them.
 */
#include "platform/physics/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics/body.h"
#include <box2d/box2d.h>
#include <cmath>

namespace qv {

namespace {

ShapeFrame frameOf(const Object& o) {
    Affine linear = o.localToCanvas();
    linear.tx = linear.ty = 0;
    // The body turns with the object, so its frame is the object's transform without
    // that rotation, in world units.
    const float k = 1 / World::kUnitsPerWorld;
    ShapeFrame f;
    f.toBody = Affine::scale({k, k}) * Affine::rotate(-linear.rotationDegrees()) * linear;
    f.rectSize = o.size();
    // Relative to the pivot: a 100 by 40 rectangle gives (50, 20) with pivot (0, 0) and (0, 0)
    // with pivot (0.5, 0.5).
    f.rectCentre = (Vec2{0.5f, 0.5f} - o.rect().pivot).mul(f.rectSize);
    f.unitLength = {linear.applyLinear({1, 0}).length() * k, linear.applyLinear({0, 1}).length() * k};
    return f;
}

// Returns ok unchanged, so true means the value was accepted; only false is logged.
bool refuse(bool ok, const Component& c, const char* what) {
    if (!ok) log::error(std::string("collider of '") + c.object().name + "': refused " + what);
    return ok;
}

} // namespace

float Collider::minFeature() { return b2_linearSlop; }

void Collider::attach() {
    if (fixture_ || destroyed()) return;
    PhysicsWorld* pw = physics();
    if (!pw) return;
    std::string why;
    std::optional<ColliderShape> shape = makeShape(frameOf(object()), why);
    if (!shape) {
        log::error("collider of '" + object().name + "' has no shape: " + why);
        return;
    }
    b2Body* host = nullptr;
    if (Body* body = object().getComponent<Body>()) host = body->ensureBody();
    if (!host) {
        b2BodyDef def;
        def.type = b2_staticBody;
        host = ownBody_ = pw->createBody(object(), def, *this);
    }
    if (!host) return;
    b2FixtureDef fd;
    fd.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, *shape);
    fd.friction = friction_;
    fd.restitution = restitution_;
    fd.density = density_;
    fd.isSensor = trigger_;
    // Cast to the base first, because PhysicsWorld reads this pointer back as a PhysicsComponent.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<PhysicsComponent*>(this));
    fixture_ = host->CreateFixture(&fd);
}

void Collider::detach() {
    PhysicsWorld* pw = world().system<PhysicsWorld>();
    if (!pw) return;
    // A fixture on a shared body is removed alone; one on ownBody_ goes when that body is
    // destroyed below.
    if (fixture_ && !ownBody_) fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (ownBody_) pw->destroyBody(ownBody_);
    ownBody_ = nullptr;
}

void Collider::rebuild() {
    // The old fixture's contacts end here, so a pair that still touches can be reported as a first
    // contact again.
    detach();
    if (isActiveAndEnabled()) attach();
}

void Collider::setFriction(float friction) {
    if (!refuse(std::isfinite(friction) && friction >= 0, *this, "a friction below 0")) return;
    friction_ = friction;
    if (fixture_) fixture_->SetFriction(friction);
}

void Collider::setRestitution(float restitution) {
    if (!refuse(std::isfinite(restitution) && restitution >= 0, *this, "a restitution below 0")) return;
    restitution_ = restitution;
    if (fixture_) fixture_->SetRestitution(restitution);
}

void Collider::setDensity(float density) {
    if (!refuse(std::isfinite(density) && density >= 0, *this, "a density below 0")) return;
    density_ = density;
    if (fixture_) {
        fixture_->SetDensity(density);
        // Box2D does not update the body's mass when a fixture's density changes.
        fixture_->GetBody()->ResetMassData();
    }
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    if (fixture_) fixture_->SetSensor(trigger);
}

void Collider::setOffset(Vec2 offset) {
    if (!refuse(std::isfinite(offset.x) && std::isfinite(offset.y), *this, "an offset that is not finite")) return;
    offset_ = offset;
    rebuild();
}

} // namespace qv
