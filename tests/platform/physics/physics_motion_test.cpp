// Motion of bodies in fixed steps of game time.
#include "physics_fixture.h"
#include <cmath>

using namespace qv;
using namespace qv::test;

// Fifty steps give 9.81 * 0.0004 * 50 * 51 / 2, about 5.003 units of fall, so the ball ends near
// -2.003 units and its object near -200.3 pixels.
TEST(PhysicsSteps, ABallFallsUnderGravityAndItsObjectFollows) {
    PhysicsScene s;
    Body& ball = s.ball("Ball", {0, 300});
    s.frames(50);  // one second
    EXPECT_EQ(s.physics.steps(), 50);
    // Box2D's integrator runs slightly ahead of the exact 0.5 g t^2 (4.905).
    EXPECT_NEAR(bodyPosition(ball).y, 3 - fallenAfterSteps(50), 1e-3);
    // The integrator's lead over the exact formula is about 0.098 after 50 steps, just inside this
    // tolerance.
    EXPECT_NEAR(bodyPosition(ball).y, 3 - 0.5f * kG, 0.1f);
    EXPECT_NEAR(ball.velocity().y, -kG, 1e-3);
    EXPECT_NEAR(ball.object().anchoredPosition().y, 300 - 100 * fallenAfterSteps(50), 0.1f);
    EXPECT_FLOAT_EQ(ball.object().anchoredPosition().x, 0);
}

// A frame of 1/60 s is shorter than a step of 0.02 s, so some frames make no step and the
// remainder must carry over: 60 frames make 50 steps.
TEST(PhysicsSteps, FrameTimesAddUpToWholeStepsDespiteRounding) {
    PhysicsScene s;
    Body& ball = s.ball("Ball", {0, 0});
    s.frames(60, 1 / 60.f);
    EXPECT_EQ(s.physics.steps(), 50);
    EXPECT_NEAR(bodyPosition(ball).y, -fallenAfterSteps(50), 1e-3);
    // 0.14 s of game time, a hair short of it in floats: still seven steps.
    PhysicsScene slow;
    slow.world.setTimeScale(0.7f);
    // Each frame adds 0.02 * 0.7 = 0.014 s; cutting the sum off without a tolerance could lose the
    // seventh step.
    slow.frames(10);
    EXPECT_EQ(slow.physics.steps(), 7);
}

TEST(PhysicsSteps, TimeScaleZeroMakesNoStepsAndThePaceFollowsTheScale) {
    PhysicsScene s;
    Body& ball = s.ball("Ball", {0, 0});
    s.frames(5);
    float y = bodyPosition(ball).y;
    s.world.setTimeScale(0);
    s.frames(30);
    EXPECT_EQ(s.physics.steps(), 5);
    // Compared exactly, since a paused world must not touch the body at all.
    EXPECT_EQ(bodyPosition(ball).y, y);
    EXPECT_EQ(ball.object().anchoredPosition().y, 100 * y);
    s.world.setTimeScale(0.5f);
    s.frames(10);  // 0.1 s of game time
    EXPECT_EQ(s.physics.steps(), 10);
    s.world.setTimeScale(1);
    s.frames(5);
    EXPECT_EQ(s.physics.steps(), 15);
    // The fall matches 15 unbroken steps, so neither the pause nor the half pace changed the
    // ball's speed.
    EXPECT_NEAR(bodyPosition(ball).y, -fallenAfterSteps(15), 1e-3);
}

// One second would need 50 steps, but a frame makes at most 8. The other 42 are dropped, so the
// next normal frame adds just one and the count reaches 9.
TEST(PhysicsSteps, ALongHitchIsCappedAndNotCaughtUpLater) {
    PhysicsScene s;
    s.ball("Ball", {0, 0});
    s.frames(1, 1.0f);
    EXPECT_EQ(s.physics.steps(), 8);
    s.frames(1);
    EXPECT_EQ(s.physics.steps(), 9);
}

namespace {

// One second of each kind of body, from rest at the origin unless it has a velocity.
struct MotionCase {
    const char* name;
    BodyType type;
    float gravityScale;
    // In world units per second; over one second without gravity it equals the distance moved.
    Vec2 velocity;
    bool simulated;
    Vec2 expected;  // world units after 50 steps
};

class BodyMotion : public ::testing::TestWithParam<MotionCase> {};

} // namespace

// Everything is set before the first step, so all 50 steps run under the same settings. Body and
// object are both compared in world units, which also shows that the object follows.
TEST_P(BodyMotion, MovesAsItsKindSays) {
    const MotionCase& c = GetParam();
    PhysicsScene s;
    Body& b = s.ball("Body", {0, 0}, c.type);
    b.setGravityScale(c.gravityScale);
    b.setVelocity(c.velocity);
    b.setSimulated(c.simulated);
    s.frames(50);
    EXPECT_NEAR(bodyPosition(b).x, c.expected.x, 1e-3);
    EXPECT_NEAR(bodyPosition(b).y, c.expected.y, 1e-3);
    EXPECT_NEAR(b.object().worldPosition().x, c.expected.x, 1e-3);
    EXPECT_NEAR(b.object().worldPosition().y, c.expected.y, 1e-3);
}

// At half gravity the fall is about 2.50 units instead of 5.00, and at -1 the body rises by the
// full 5.00. The thrown body has gravity off, so its path is the velocity alone.
INSTANTIATE_TEST_SUITE_P(
    Physics, BodyMotion,
    ::testing::Values(MotionCase{"dynamic", BodyType::Dynamic, 1, {}, true, {0, -fallenAfterSteps(50)}},
                      MotionCase{"gravityScaleZero", BodyType::Dynamic, 0, {}, true, {0, 0}},
                      MotionCase{"gravityScaleHalf", BodyType::Dynamic, 0.5f, {}, true, {0, -fallenAfterSteps(50, 0.5f)}},
                      MotionCase{"gravityScaleNegative", BodyType::Dynamic, -1, {}, true, {0, fallenAfterSteps(50)}},
                      MotionCase{"dynamicThrown", BodyType::Dynamic, 0, {1.5f, -2}, true, {1.5f, -2}},
                      MotionCase{"staticIgnoresVelocity", BodyType::Static, 1, {3, 0}, true, {0, 0}},
                      MotionCase{"kinematicNoGravity", BodyType::Kinematic, 1, {1, 2}, true, {1, 2}},
                      MotionCase{"notSimulated", BodyType::Dynamic, 1, {3, 0}, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsSteps, ABallComesToRestOnAStaticFloorThatStaysPut) {
    PhysicsScene s;
    Object& floor = s.floor({0, -200});
    Body& ball = s.ball("Ball", {0, 100});
    s.frames(150);
    // Floor top at -1.8, ball radius 0.5 (Box2D keeps a skin of about one centimetre).
    EXPECT_NEAR(bodyPosition(ball).y, -1.3f, 0.02f);
    EXPECT_NEAR(ball.velocity().y, 0, 1e-3);
    // Exact equality holds because a static body is never moved by a step, not even by the
    // landing.
    EXPECT_EQ(floor.anchoredPosition(), Vec2(0, -200));
    EXPECT_EQ(floor.getComponent<BoxCollider>()->fixture()->GetBody()->GetPosition(), b2Vec2(0, -2));
}

TEST(PhysicsSteps, NotSimulatedStaysPutAndSimulatedAgainFallsOntoTheFloor) {
    PhysicsScene s;
    s.floor({0, -100});
    Body& ball = s.ball("Ball", {0, 0});
    ball.setSimulated(false);
    s.frames(10);
    // The floor's top is at -0.8 and the ball's underside at -0.5, so there is a gap to fall
    // through once it is simulated.
    EXPECT_EQ(bodyPosition(ball), Vec2(0, 0));
    ball.setSimulated(true);
    s.frames(100);
    EXPECT_NEAR(bodyPosition(ball).y, -0.3f, 0.02f);  // on the floor, not through it
}

TEST(PhysicsSteps, HiddenObjectsStopAndDestroyedOnesLeaveTheWorld) {
    PhysicsScene s;
    Body& ball = s.ball("Ball", {0, 0});
    // Three units away, so the two balls of radius 0.5 never touch and the fall stays undisturbed.
    Object& other = s.ball("Other", {300, 0}).object();
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 2);
    ball.object().setActive(false);
    // Hiding disables the body at once but keeps it in Box2D's world; only destroying removes it.
    EXPECT_FALSE(ball.box2dBody()->IsEnabled());
    s.frames(10);
    EXPECT_EQ(bodyPosition(ball), Vec2(0, 0));
    ball.object().setActive(true);
    s.frames(10);
    // Ten steps of fall, about 0.216 units: the ten hidden frames added no speed.
    EXPECT_NEAR(bodyPosition(ball).y, -fallenAfterSteps(10), 1e-3);
    s.world.destroy(other);
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 1);
    s.world.destroy(ball.object());
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 0);
    // Stepping a world whose bodies are all gone must still work.
    s.frames(3);
}
