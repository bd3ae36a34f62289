#pragma once
// 2D physics over Box2D: one Box2D world stepped in fixed steps of game time during
// the frame's physics phase. Objects and bodies meet at the object's pivot: a script
// that moves an object moves its body before the next step, and after each step the
// bodies that moved write their place back to their objects. First contacts are
// collected during a step and delivered to the components of both objects after it.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include <box2d/b2_world_callbacks.h>
#include <memory>
#include <vector>

class b2World;
class b2Body;
class b2Fixture;
struct b2BodyDef;

namespace qv {

class World;
class ContactCollector;
struct BodyRecord;

/// How the physics world runs; the defaults are the game's.
struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};      ///< world units per second squared
    float stepSeconds = 0.02f;    ///< one fixed step, in seconds of game time
    int maxStepsPerFrame = 8;     ///< game time beyond this many steps in one frame is dropped
    int velocityIterations = 8;   ///< Box2D solver iterations per step
    int positionIterations = 3;
};

/// A component that owns Box2D bodies or fixtures (Body and the colliders). When the
/// physics world goes away before them, it tells them, so nothing of theirs dangles.
class PhysicsComponent : public Component {
protected:
    friend class PhysicsWorld;
    /// Drops every Box2D pointer without touching it: its world is gone.
    virtual void forgetPhysics() = 0;
    /// A fixture of this component went with its body; it must not be used again.
    virtual void forgetFixture(b2Fixture* fixture) { (void)fixture; }
    /// The physics world of this component's world; logs once and returns nullptr if there is none.
    class PhysicsWorld* physics() const;
};

class PhysicsWorld final : private b2DestructionListener {
public:
    /// Plugs into `world`: provides itself as world.system<PhysicsWorld>() and runs its
    /// steps in the physics phase of every frame.
    explicit PhysicsWorld(World& world, PhysicsSettings settings = {});
    /// Tells the bodies and colliders still alive that their Box2D parts are gone.
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    World& world() const { return world_; }
    const PhysicsSettings& settings() const { return settings_; }
    /// The Box2D world, for queries and joints. Positions are in world units.
    b2World& box2d() { return *box2d_; }

    Vec2 gravity() const { return settings_.gravity; }
    /// In world units per second squared; wakes nothing by itself.
    void setGravity(Vec2 gravity);

    /// Fixed steps run since the start.
    long steps() const { return steps_; }
    /// True while Box2D is stepping (contacts are being collected, not delivered).
    bool stepping() const;

    /// The physics phase of one frame: adds the frame's game time and runs as many fixed
    /// steps as fit (none while the time scale is 0). Each step first moves the bodies of
    /// objects that scripts moved, then steps, writes moved bodies back to their objects and
    /// delivers the step's first contacts. The world's hook calls this.
    void frame();

    // --- Used by Body and the colliders ------------------------------------------------
    /// Makes a Box2D body for `object`, placed at its pivot (world units) with its canvas
    /// rotation, and keeps it in step with the object from now on. nullptr while stepping.
    b2Body* createBody(Object& object, const b2BodyDef& def, PhysicsComponent& owner);
    /// Removes a body made by createBody, with its fixtures (their colliders are told).
    void destroyBody(b2Body* body);
    /// Moves a body to where its object is now, at once (no wait for the next step).
    void placeAtObject(b2Body* body);

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
    void stepOnce();
    void moveBodiesOfMovedObjects();
    void writeBackMovedBodies();
    void deliverContacts();
    void teleport(BodyRecord& record);

    World& world_;
    PhysicsSettings settings_;
    std::unique_ptr<ContactCollector> contacts_;
    std::unique_ptr<b2World> box2d_;
    std::vector<std::unique_ptr<BodyRecord>> records_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    double accumulator_ = 0;
    long steps_ = 0;
};

} // namespace qv
