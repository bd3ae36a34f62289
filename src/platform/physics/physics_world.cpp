#include "platform/physics/physics_world.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics/body_record.h"
#include "platform/physics/contact_collector.h"
#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;
// Scaled frame times are rounded floats: ten frames of 0.02 s at a time scale of 0.7
// add up to a hair under seven steps, and without some slack the seventh would slip.
constexpr double kStepSlack = 1e-6;

struct Pose {
    Vec2 position;  // world units
    float angle;    // degrees, counter-clockwise
};

Pose poseOf(const Object& object) {
    Affine t = object.localToCanvas();
    return {Vec2{t.tx, t.ty} / World::kUnitsPerWorld, t.rotationDegrees()};
}

bool finite(Pose p) { return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle); }

} // namespace

PhysicsWorld* PhysicsComponent::physics() const {
    PhysicsWorld* p = world().system<PhysicsWorld>();
    if (!p)
        log::once(log::Level::Error, "physics-missing",
                  "bodies and colliders need a PhysicsWorld; '" + object().name + "' and the like stay inert");
    return p;
}

PhysicsWorld::PhysicsWorld(World& world, PhysicsSettings settings)
    : world_(world), settings_(settings), contacts_(std::make_unique<ContactCollector>()),
      box2d_(std::make_unique<b2World>(b2Vec2(settings.gravity.x, settings.gravity.y))) {
    box2d_->SetContactListener(contacts_.get());
    box2d_->SetDestructionListener(this);
    world.provide<PhysicsWorld>(this);
    // The hook outlives this object inside the world, so it checks that it still may run.
    world.addHook(Phase::Physics, [this, alive = alive_] {
        if (*alive) frame();
    });
}

PhysicsWorld::~PhysicsWorld() {
    *alive_ = false;
    if (world_.system<PhysicsWorld>() == this) world_.provide<PhysicsWorld>(nullptr);
    for (b2Body* b = box2d_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            if (auto* part = reinterpret_cast<PhysicsComponent*>(f->GetUserData().pointer)) part->forgetPhysics();
    for (auto& r : records_) r->owner->forgetPhysics();
    records_.clear();
    box2d_.reset();
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    box2d_->SetGravity({gravity.x, gravity.y});
}

bool PhysicsWorld::stepping() const { return box2d_->IsLocked(); }

void PhysicsWorld::frame() {
    float dt = world_.clock().dt();
    if (!(dt > 0)) return;
    accumulator_ += double(dt);
    const double step = settings_.stepSeconds;
    int made = 0;
    while (accumulator_ + kStepSlack >= step && made < settings_.maxStepsPerFrame) {
        stepOnce();
        accumulator_ -= step;
        ++made;
    }
    // After a long hitch the world jumps ahead instead of trying to catch up for ever.
    if (accumulator_ + kStepSlack >= step) accumulator_ = std::fmod(accumulator_, step);
}

void PhysicsWorld::stepOnce() {
    moveBodiesOfMovedObjects();
    box2d_->Step(settings_.stepSeconds, settings_.velocityIterations, settings_.positionIterations);
    ++steps_;
    writeBackMovedBodies();
    deliverContacts();
}

void PhysicsWorld::moveBodiesOfMovedObjects() {
    for (auto& r : records_) {
        Object* o = r->object.get();
        if (!o) continue;
        // A root's place depends on its own rectangle only; anything deeper may have been
        // carried by an ancestor, so its pose is compared.
        if (!o->parent() && o->rectVersion() == r->version) continue;
        r->version = o->rectVersion();
        Pose p = poseOf(*o);
        if (p.position == r->objectPosition && p.angle == r->objectAngle) continue;
        teleport(*r);
    }
}

void PhysicsWorld::teleport(BodyRecord& r) {
    Object* o = r.object.get();
    if (!o) return;
    Pose p = poseOf(*o);
    r.version = o->rectVersion();
    if (!finite(p)) {
        log::once(log::Level::Error, "physics-nonfinite-" + o->name,
                  "object '" + o->name + "' has no finite place; its body stays where it was");
        return;
    }
    r.body->SetTransform({p.position.x, p.position.y}, p.angle * kRadiansPerDegree);
    r.body->SetAwake(true);
    // What rested on it must notice that it has gone.
    for (b2ContactEdge* e = r.body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    r.objectPosition = p.position;
    r.objectAngle = p.angle;
    r.bodyPosition = r.body->GetPosition();
    r.bodyAngle = r.body->GetAngle();
}

void PhysicsWorld::writeBackMovedBodies() {
    for (auto& r : records_) {
        b2Body* b = r->body;
        Object* o = r->object.get();
        if (!o || b->GetType() == b2_staticBody) continue;
        b2Vec2 pos = b->GetPosition();
        float angle = b->GetAngle();
        bool moved = !(pos == r->bodyPosition);
        bool turned = angle != r->bodyAngle && !b->IsFixedRotation();
        if (!moved && !turned) continue;
        if (moved) o->setWorldPosition({pos.x, pos.y});
        if (turned) {
            // The turn is applied to the object's own rotation, so parents' rotations and
            // mirroring need no untangling; a mirrored parent turns it the other way.
            bool mirrored = o->parent() && o->parent()->localToCanvas().determinant() < 0;
            float degrees = (angle - r->bodyAngle) / kRadiansPerDegree;
            o->setRotation(o->rotation() + (mirrored ? -degrees : degrees));
        }
        r->bodyPosition = pos;
        r->bodyAngle = angle;
        // Remember what the object reads now, so this write is not taken for a scripted move.
        Pose p = poseOf(*o);
        r->objectPosition = p.position;
        r->objectAngle = p.angle;
        r->version = o->rectVersion();
    }
}

// One object's components hear of a contact, as long as both objects are alive; a
// handler may destroy either object, or change the component list.
static void tell(const Handle<Object>& self, const Handle<Object>& other) {
    Object* o = self.get();
    if (!o || !other) return;
    std::vector<Handle<Component>> listeners;
    listeners.reserve(o->components().size());
    for (auto& c : o->components()) listeners.emplace_back(c.get());
    for (auto& h : listeners) {
        Component* c = h.get();
        Object* otherObject = other.get();
        if (!self || !otherObject) return;
        if (c && c->isActiveAndEnabled()) c->onContact(Contact{other, otherObject->tag});
    }
}

void PhysicsWorld::deliverContacts() {
    for (auto& e : contacts_->take()) {
        tell(e.a, e.b);
        tell(e.b, e.a);
    }
}

b2Body* PhysicsWorld::createBody(Object& object, const b2BodyDef& def, PhysicsComponent& owner) {
    if (box2d_->IsLocked()) {
        log::error("a body for '" + object.name + "' can't be made while the physics world steps");
        return nullptr;
    }
    auto record = std::make_unique<BodyRecord>();
    Pose p = poseOf(object);
    if (!finite(p)) {
        log::error("object '" + object.name + "' has no finite place; its body starts at the origin");
        p = {};
    }
    b2BodyDef d = def;
    d.position = {p.position.x, p.position.y};
    d.angle = p.angle * kRadiansPerDegree;
    d.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
    b2Body* body = box2d_->CreateBody(&d);
    record->body = body;
    record->object = Handle<Object>(&object);
    record->owner = &owner;
    record->version = object.rectVersion();
    record->objectPosition = p.position;
    record->objectAngle = p.angle;
    record->bodyPosition = body->GetPosition();
    record->bodyAngle = body->GetAngle();
    record->index = records_.size();
    records_.push_back(std::move(record));
    return body;
}

void PhysicsWorld::destroyBody(b2Body* body) {
    if (!body) return;
    BodyRecord* record = recordOf(body);
    if (box2d_->IsLocked()) {
        log::error("a body can't be removed while the physics world steps");
        return;
    }
    box2d_->DestroyBody(body);
    if (!record) return;
    size_t i = record->index;
    if (i + 1 != records_.size()) {
        records_[i] = std::move(records_.back());
        records_[i]->index = i;
    }
    records_.pop_back();
}

void PhysicsWorld::placeAtObject(b2Body* body) {
    if (body && !box2d_->IsLocked())
        if (BodyRecord* r = recordOf(body)) teleport(*r);
}

void PhysicsWorld::SayGoodbye(b2Joint*) {}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    // A body went with its fixtures; their colliders must not keep them.
    if (auto* part = reinterpret_cast<PhysicsComponent*>(fixture->GetUserData().pointer)) part->forgetFixture(fixture);
}

} // namespace qv
