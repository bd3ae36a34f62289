// Objects and bodies kept in one place: scripted moves go to the body, body moves come
// back to the object in its parent's units.
#include "physics_fixture.h"
#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Box2D reports radians, while the cases are written in degrees.
constexpr float kDegrees = 180 / b2_pi;

struct MoveCase {
    const char* name;
    std::function<void(Body&, Object& parent)> move;
    Vec2 expected;          // world units
    float expectedDegrees;  // the body's angle
};

class ScriptedMove : public ::testing::TestWithParam<MoveCase> {};

} // namespace

TEST_P(ScriptedMove, PutsTheBodyWhereTheObjectNowIs) {
    const MoveCase& c = GetParam();
    PhysicsScene s;
    Object& parent = s.object("Parent", {0, 0});
    Body& b = s.ball("Ball", {100, 0}, BodyType::Dynamic, &parent);
    // Without this the ball would also fall during the frame after the move, and the 1e-5
    // tolerance would fail.
    b.setGravityScale(0);
    s.frames(2);
    // 100 object units make 1 world unit. Cases such as parentMoved build on this start, so the
    // test stops if it differs.
    ASSERT_EQ(bodyPosition(b), Vec2(1, 0));
    c.move(b, parent);
    s.frames(1);
    EXPECT_NEAR(bodyPosition(b).x, c.expected.x, 1e-5);
    EXPECT_NEAR(bodyPosition(b).y, c.expected.y, 1e-5);
    EXPECT_NEAR(b.box2dBody()->GetAngle() * kDegrees, c.expectedDegrees, 1e-3);
    EXPECT_TRUE(b.box2dBody()->IsAwake());
}

// The anchored position (250, -50) is (2.5, -0.5) in the world, while setWorldPosition and moveTo
// take world units already. Turning the parent by 90 carries the ball from (100, 0) to (0, 100),
// which is (0, 1), and the body turns by 90 too.
INSTANTIATE_TEST_SUITE_P(
    Physics, ScriptedMove,
    ::testing::Values(
        MoveCase{"anchoredPosition", [](Body& b, Object&) { b.object().setAnchoredPosition({250, -50}); }, {2.5f, -0.5f}, 0},
        MoveCase{"worldPosition", [](Body& b, Object&) { b.object().setWorldPosition({-1, 2}); }, {-1, 2}, 0},
        MoveCase{"moveTo", [](Body& b, Object&) { b.moveTo({3, 4}); }, {3, 4}, 0},
        MoveCase{"parentMoved", [](Body&, Object& p) { p.setAnchoredPosition({0, 300}); }, {1, 3}, 0},
        MoveCase{"parentTurned", [](Body&, Object& p) { p.setRotation(90); }, {0, 1}, 90},
        MoveCase{"rotation", [](Body& b, Object&) { b.object().setRotation(30); }, {1, 0}, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsPlacement, MoveToTakesEffectAtOnceAndATeleportKeepsTheSpeed) {
    PhysicsScene s;
    Body& b = s.ball("Ball", {0, 0});
    s.frames(10);
    float speed = b.velocity().y;
    b.moveTo({2, 5});
    EXPECT_NEAR(bodyPosition(b).x, 2, 1e-5);
    EXPECT_NEAR(bodyPosition(b).y, 5, 1e-5);
    EXPECT_NEAR(b.position().y, 5, 1e-5);
    s.frames(1);
    // The step adds gravity to the velocity first and then moves the body with the new velocity,
    // so the drop below 5 uses the speed read after the frame.
    EXPECT_NEAR(b.velocity().y, speed - kG * kStep, 1e-4);
    EXPECT_NEAR(bodyPosition(b).y, 5 + b.velocity().y * kStep, 1e-4);
}

TEST(PhysicsPlacement, MovingAFloorFromScriptWakesWhatRestsOnIt) {
    PhysicsScene s;
    Object& floor = s.floor({0, -200});
    Body& ball = s.ball("Ball", {0, 0});
    s.frames(200);  // long enough for the ball to fall asleep
    // Were the ball still awake here, its later fall would not show that the floor woke it.
    ASSERT_FALSE(ball.box2dBody()->IsAwake());
    floor.setAnchoredPosition({0, -400});
    s.frames(150);
    // The ball rests 0.7 above the floor's new y of -4. Left asleep it would have stayed near
    // -1.3.
    EXPECT_NEAR(bodyPosition(ball).y, -3.3f, 0.02f);
}

namespace {

// A kinematic child moving at `velocity` and turning at `spin` for one second, under a
// parent at (200, 300) with the given scale and rotation.
struct ParentCase {
    const char* name;
    bool hasParent;
    Vec2 parentScale;
    float parentRotation;
    Vec2 velocity;           // world units per second
    float spin;              // degrees per second
    Vec2 expectedShift;      // of the anchored position, in the parent's units
    float expectedRotation;  // change of the object's own rotation
};

class WriteBack : public ::testing::TestWithParam<ParentCase> {};

} // namespace

TEST_P(WriteBack, MovesTheObjectInItsParentsUnits) {
    const ParentCase& c = GetParam();
    PhysicsScene s;
    Object* parent = nullptr;
    if (c.hasParent) {
        parent = &s.object("Parent", {200, 300});
        parent->setLocalScale(c.parentScale);
        parent->setRotation(c.parentRotation);
    }
    Body& b = s.ball("Child", {50, 0}, BodyType::Kinematic, parent);
    b.object().setRotation(10);
    Vec2 start = b.object().worldPosition();
    b.setVelocity(c.velocity);
    b.setAngularVelocity(c.spin);
    // Fifty frames are one second, so the world shift has the same numbers as the velocity,
    // whatever the parent.
    s.frames(50);
    Vec2 shift = b.object().anchoredPosition() - Vec2{50, 0};
    EXPECT_NEAR(shift.x, c.expectedShift.x, 0.01f);
    EXPECT_NEAR(shift.y, c.expectedShift.y, 0.01f);
    EXPECT_NEAR(b.object().rotation() - 10, c.expectedRotation, 0.01f);
    Vec2 moved = b.object().worldPosition() - start;
    EXPECT_NEAR(moved.x, c.velocity.x, 1e-4);
    EXPECT_NEAR(moved.y, c.velocity.y, 1e-4);
}

// One world unit is 100 units at the root and 50 under a scale of 2. In unevenScale (1, 1) becomes
// (100 / 2, 100 / 0.5) = (50, 200). Under a parent turned by 90, world +x is the parent's -y,
// hence (0, -100). A mirrored parent flips x and also the sense of turning, so a spin of 90 is
// written back as -90.
INSTANTIATE_TEST_SUITE_P(
    Physics, WriteBack,
    ::testing::Values(ParentCase{"root", false, {1, 1}, 0, {1, 0}, 90, {100, 0}, 90},
                      ParentCase{"offsetParent", true, {1, 1}, 0, {1, 0}, 90, {100, 0}, 90},
                      ParentCase{"scaledParent", true, {2, 2}, 0, {1, 0}, 90, {50, 0}, 90},
                      ParentCase{"unevenScale", true, {2, 0.5f}, 0, {1, 1}, 0, {50, 200}, 0},
                      ParentCase{"turnedParent", true, {1, 1}, 90, {1, 0}, 45, {0, -100}, 45},
                      ParentCase{"mirroredParent", true, {-1, 1}, 0, {1, 0}, 90, {-100, 0}, -90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsPlacement, FixedRotationKeepsTheObjectsRotation) {
    PhysicsScene s;
    Object& ramp = s.object("Ramp", {0, -200}, {1000, 40});
    ramp.setRotation(-20);
    ramp.addComponent<BoxCollider>();
    Body& free = s.ball("Free", {-200, 0});
    free.object().getComponent<CircleCollider>()->setFriction(1);
    Body& fixed = s.ball("Fixed", {200, 0});
    fixed.setFixedRotation(true);
    s.frames(100);  // both roll (or slide) down the ramp
    EXPECT_GT(std::abs(free.object().rotation()), 10);
    EXPECT_EQ(fixed.object().rotation(), 0);
    // The ball did travel, so its zero rotation is not just that of a ball that never moved.
    EXPECT_LT(fixed.object().anchoredPosition().y, -100);
}
