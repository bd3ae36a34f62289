// First contacts: collected during a step, delivered after it to both objects.
#include "physics_fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

struct Drop {
    PhysicsScene s;
    Object* root = s.world.instantiate("physics/Drop", nullptr);
    Object& floor = *root->find("Floor");
    Object& ball = *root->find("Ball");
    ContactLog& floorLog = floor.addComponent<ContactLog>();
    ContactLog& ballLog = ball.addComponent<ContactLog>();
    const std::vector<ContactLog::Seen>& floorSeen = *floorLog.seen;
    const std::vector<ContactLog::Seen>& ballSeen = *ballLog.seen;
};

} // namespace

TEST(PhysicsContacts, ALandingIsReportedOnceToBothAfterTheStepWithTheOthersTag) {
    Drop d;
    d.s.frames(25);  // still falling: 1.3 world units to go
    EXPECT_TRUE(d.floorSeen.empty());
    d.s.frames(125);  // lands and comes to rest
    ASSERT_EQ(d.floorSeen.size(), 1u);
    ASSERT_EQ(d.ballSeen.size(), 1u);
    EXPECT_EQ(d.floorSeen[0].other, "Ball");
    EXPECT_EQ(d.floorSeen[0].tag, "ball");
    EXPECT_EQ(d.ballSeen[0].other, "Floor");
    EXPECT_EQ(d.ballSeen[0].tag, "floor");
    EXPECT_FALSE(d.floorSeen[0].duringStep);
    EXPECT_FALSE(d.ballSeen[0].duringStep);
}

TEST(PhysicsContacts, EveryNewTouchIsReportedAgain) {
    Drop d;
    d.ball.getComponent<CircleCollider>()->setRestitution(0.8f);
    d.s.frames(100);
    // The ball bounces: each landing is a first contact of its own.
    EXPECT_GE(d.ballSeen.size(), 2u);
    EXPECT_EQ(d.ballSeen.size(), d.floorSeen.size());
}

TEST(PhysicsContacts, ABodyWithSeveralCollidersReportsOneTouchOnce) {
    PhysicsScene s;
    s.floor({0, -200});
    Object& plank = s.object("Plank", {0, 0}, {300, 40});
    plank.addComponent<Body>();
    // Three boxes side by side land flat on the floor in the same step.
    for (float x : {-100.f, 0.f, 100.f}) {
        auto& box = plank.addComponent<BoxCollider>();
        box.setSize({100, 40});
        box.setOffset({x, 0});
    }
    auto seen = plank.addComponent<ContactLog>().seen;
    s.frames(100);
    EXPECT_EQ(seen->size(), 1u);
}

TEST(PhysicsContacts, TriggersReportButDoNotStop) {
    Drop d;
    d.floor.getComponent<BoxCollider>()->setTrigger(true);
    d.s.frames(100);
    EXPECT_EQ(d.ballSeen.size(), 1u);
    EXPECT_EQ(d.floorSeen.size(), 1u);
    EXPECT_LT(d.ball.worldPosition().y, -5);  // fell through
}

TEST(PhysicsContacts, HiddenOrNotSimulatedBodiesNeitherCollideNorReport) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden floor" : "floor not simulated");
        Drop d;
        if (hide) d.floor.setActive(false);
        else d.floor.getComponent<Body>()->setSimulated(false);
        d.s.frames(100);
        EXPECT_TRUE(d.ballSeen.empty());
        EXPECT_LT(d.ball.worldPosition().y, -5);
    }
}

TEST(PhysicsContacts, DisabledComponentsAreNotTold) {
    Drop d;
    d.ballLog.setEnabled(false);
    d.s.frames(100);
    EXPECT_TRUE(d.ballSeen.empty());
    EXPECT_EQ(d.floorSeen.size(), 1u);
}

TEST(PhysicsContacts, AHandlerThatDestroysTheOtherStopsTheRestOfItsDelivery) {
    PhysicsScene s;
    Object& floor = s.floor({0, -200});
    auto& destroyer = floor.addComponent<DestroyOther>();
    auto floorSeen = floor.addComponent<ContactLog>().seen;  // after the destroyer: never hears
    // Two balls land in the same step; each is destroyed by the floor's first listener.
    Handle<Object> left = &s.ball("Left", {-200, 0}).object();
    Handle<Object> right = &s.ball("Right", {200, 0}).object();
    left->addComponent<ContactLog>();
    right->addComponent<ContactLog>();
    s.frames(100);
    EXPECT_EQ(destroyer.heard, 2);
    EXPECT_TRUE(floorSeen->empty());
    EXPECT_FALSE(left);
    EXPECT_FALSE(right);
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 1);
    s.frames(10);
}

TEST(PhysicsContacts, AHandlerThatDestroysItsOwnObjectStopsItsOtherListeners) {
    PhysicsScene s;
    Object& floor = s.floor({0, -200});
    auto floorSeen = floor.addComponent<ContactLog>().seen;
    Handle<Object> ball = &s.ball("Ball", {0, 0}).object();
    ball->addComponent<DestroySelf>();
    auto ballSeen = ball->addComponent<ContactLog>().seen;
    s.frames(100);
    EXPECT_FALSE(ball);
    EXPECT_TRUE(ballSeen->empty());
    // The floor hears of it only if its turn came first; it never hears of a dead ball.
    for (auto& seen : *floorSeen) EXPECT_EQ(seen.other, "Ball");
    EXPECT_LE(floorSeen->size(), 1u);
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 1);
}
