#pragma once
// A bare world with a physics world and the physics component types, stepped in frames
// of the fixed step unless a test says otherwise.
#include "platform/engine/template_loader.h"
#include "platform/engine/world.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/physics_world.h"
#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

constexpr float kStep = 0.02f;
constexpr float kG = 9.81f;

/// Distance fallen from rest after `n` steps of Box2D's integrator (velocity first, then
/// position), which runs a little ahead of 0.5 g t^2.
inline float fallenAfterSteps(int n, float gravityScale = 1) {
    return gravityScale * kG * kStep * kStep * float(n) * float(n + 1) / 2;
}

/// Records every contact its object hears of, and whether physics was mid-step then. The
/// record is shared so that a test can read it after the object is gone.
class ContactLog : public Component {
public:
    struct Seen {
        std::string other, tag;
        bool duringStep;
    };
    using Record = std::shared_ptr<std::vector<Seen>>;
    Record seen = std::make_shared<std::vector<Seen>>();
    void onContact(const Contact& c) override {
        seen->push_back({c.other ? c.other->name : std::string("<gone>"), c.otherTag,
                        world().system<PhysicsWorld>()->stepping()});
    }
};

/// Destroys whatever its object touches.
class DestroyOther : public Component {
public:
    int heard = 0;
    void onContact(const Contact& c) override {
        ++heard;
        if (Object* o = c.other.get()) world().destroy(*o);
    }
};

/// Destroys its own object on its first contact.
class DestroySelf : public Component {
public:
    void onContact(const Contact&) override { world().destroy(object()); }
};

struct PhysicsScene {
    World world;
    PhysicsWorld physics{world};

    PhysicsScene() {
        world.content().addFolder(QV_TEST_DATA);
        registerPhysicsTypes(world.registry());
    }
    void frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    /// A root object with its pivot at `canvas` (reference pixels), or under `parent`.
    Object& object(const std::string& name, Vec2 anchored, Vec2 size = {100, 100}, Object* parent = nullptr) {
        Object& o = world.createObject(name, parent);
        o.setAnchoredPosition(anchored);
        o.setSizeDelta(size);
        return o;
    }
    /// A body of `type` with a circle filling the object.
    Body& ball(const std::string& name, Vec2 anchored, BodyType type = BodyType::Dynamic, Object* parent = nullptr) {
        Object& o = object(name, anchored, {100, 100}, parent);
        Body& b = o.addComponent<Body>();
        b.setBodyType(type);
        o.addComponent<CircleCollider>();
        return b;
    }
    /// A static floor of the object's rectangle, with a tag.
    Object& floor(Vec2 anchored, Vec2 size = {1000, 40}, const std::string& tag = "floor") {
        Object& o = object("Floor", anchored, size);
        o.tag = tag;
        o.addComponent<BoxCollider>();
        return o;
    }
    /// A copy of an in-memory template as a root; fails the test when it is refused.
    Object* build(const nlohmann::json& root, std::string* error = nullptr) {
        Template t;
        t.resource = "inline";
        t.file = "inline.json";
        t.root = root;
        std::string why;
        Object* made = world.templates().instantiate(t, nullptr, &why);
        if (error) *error = why;
        return made;
    }
};

inline Vec2 bodyPosition(const Body& b) {
    b2Vec2 p = b.box2dBody()->GetPosition();
    return {p.x, p.y};
}

} // namespace qv::test
