// Colliders sized from templates, their fields, and the bodies they end up on.
#include "physics_fixture.h"
#include "support/test_support.h"
#include <algorithm>

using namespace qv;
using namespace qv::test;
using nlohmann::json;

namespace {

struct Bounds {
    Vec2 lo, hi;
};

// The shape's extent in world units, without Box2D's polygon skin.
Bounds boundsOf(const b2Fixture& f) {
    // Box2D stores vertices and circle centres relative to the body, so the body's transform has
    // to carry them into the world; without it a moved or turned object would show its unmoved
    // shape.
    const b2Transform& xf = f.GetBody()->GetTransform();
    // Circles are told apart by the cast and any other shape is read as a polygon, so a new kind
    // of collider shape needs its own branch here.
    if (auto* circle = dynamic_cast<const b2CircleShape*>(f.GetShape())) {
        b2Vec2 c = b2Mul(xf, circle->m_p);
        float r = circle->m_radius;
        return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
    }
    auto* poly = static_cast<const b2PolygonShape*>(f.GetShape());
    // The bounds start inside out, so the first vertex replaces all four values and later ones can
    // only widen them.
    Bounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (int i = 0; i < poly->m_count; ++i) {
        b2Vec2 p = b2Mul(xf, poly->m_vertices[i]);
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
    }
    return b;
}

// One row of the size table: two objects go in, and the world bounds of the resulting fixture come
// out. The name also becomes the test's suffix, so it must be unique and made of letters, digits
// or underscores.
struct SizeCase {
    const char* name;
    json rootRect;  // the parent's rectangle
    json thing;     // the object with the collider, under it
    Bounds expected;
};

class ColliderSize : public ::testing::TestWithParam<SizeCase> {};

// json::array keeps the single collider inside a list; plain braces around one value could be
// taken as that value itself.
json thing(json rect, json collider) {
    return {{"name", "Thing"}, {"rect", rect}, {"components", json::array({collider})}};
}

} // namespace

// Each row gets its own scene with no Body in it, so the collider has to make a body of its own.
// The bounds are read before any step runs. Looking the collider up by its base class lets one
// test serve boxes, circles and polygons.
TEST_P(ColliderSize, ComesFromTheRectangleAndTheScalesAbove) {
    const SizeCase& c = GetParam();
    PhysicsScene s;
    std::string error;
    Object* root = s.build({{"name", "Root"}, {"rect", c.rootRect}, {"children", json::array({c.thing})}}, &error);
    ASSERT_NE(root, nullptr) << error;
    Collider* collider = root->find("Thing")->getComponent<Collider>();
    ASSERT_NE(collider, nullptr);
    ASSERT_NE(collider->fixture(), nullptr);
    EXPECT_TRUE(collider->ownsBody());
    Bounds b = boundsOf(*collider->fixture());
    EXPECT_NEAR(b.lo.x, c.expected.lo.x, 1e-4);
    EXPECT_NEAR(b.lo.y, c.expected.lo.y, 1e-4);
    EXPECT_NEAR(b.hi.x, c.expected.hi.x, 1e-4);
    EXPECT_NEAR(b.hi.y, c.expected.hi.y, 1e-4);
}

namespace {
// At 100 reference pixels to the world unit this is 2 by 1 units.
const json kRect = {{"size", {200, 100}}};
// Pairs that start with a number stay an array of points; nlohmann::json turns a list of pairs
// into an object only when each one starts with a string.
const json kTriangle = {{0, 0}, {100, 0}, {0, 100}};
} // namespace

// Pixels times scale, divided by 100, give the bounds. "boxSizeAndOffset": 50 pixels around x =
// 100 span 0.75 to 1.25. "boxUnderOffsetParent": the centre moves to (3, -1), so x runs from 2 to
// 4. "circleDefault" takes half the shorter side, 50 pixels. "circleRadiusUnderUnevenScale": a
// circle cannot stretch, so 30 pixels grow by 2 and not 3, to 0.6. "polygonMirrored": x = 100
// times -2 lands at -2, which also reverses the winding of the points.
INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderSize,
    ::testing::Values(
        SizeCase{"boxDefault", json::object(), thing(kRect, {{"type", "BoxCollider"}}), {{-1, -0.5f}, {1, 0.5f}}},
        SizeCase{"boxSizeAndOffset", json::object(),
                 thing(kRect, {{"type", "BoxCollider"}, {"size", {50, 50}}, {"offset", {100, 0}}}),
                 {{0.75f, -0.25f}, {1.25f, 0.25f}}},
        SizeCase{"boxPivotAtCorner", json::object(), thing({{"size", {200, 100}}, {"pivot", {0, 0}}}, {{"type", "BoxCollider"}}),
                 {{0, 0}, {2, 1}}},
        SizeCase{"boxScaledParent", {{"scale", {2, 2}}}, thing(kRect, {{"type", "BoxCollider"}}), {{-2, -1}, {2, 1}}},
        SizeCase{"boxOwnScale", json::object(), thing({{"size", {200, 100}}, {"scale", {1, 3}}}, {{"type", "BoxCollider"}}),
                 {{-1, -1.5f}, {1, 1.5f}}},
        SizeCase{"boxTurned", json::object(), thing({{"size", {200, 100}}, {"rotation", 90}}, {{"type", "BoxCollider"}}),
                 {{-0.5f, -1}, {0.5f, 1}}},
        SizeCase{"boxUnderOffsetParent", {{"pos", {300, -100}}}, thing(kRect, {{"type", "BoxCollider"}}),
                 {{2, -1.5f}, {4, -0.5f}}},
        SizeCase{"circleDefault", json::object(), thing(kRect, {{"type", "CircleCollider"}}), {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
        SizeCase{"circleRadiusUnderUnevenScale", {{"scale", {2, 3}}}, thing(kRect, {{"type", "CircleCollider"}, {"radius", 30}}),
                 {{-0.6f, -0.6f}, {0.6f, 0.6f}}},
        SizeCase{"circleOffset", json::object(),
                 thing(kRect, {{"type", "CircleCollider"}, {"radius", 50}, {"offset", {0, 100}}}), {{-0.5f, 0.5f}, {0.5f, 1.5f}}},
        SizeCase{"polygonPoints", json::object(), thing(kRect, {{"type", "PolygonCollider"}, {"points", kTriangle}}),
                 {{0, 0}, {1, 1}}},
        SizeCase{"polygonMirrored", json::object(),
                 thing({{"size", {200, 100}}, {"scale", {-2, 1}}}, {{"type", "PolygonCollider"}, {"points", kTriangle}}),
                 {{-2, 0}, {0, 1}}},
        SizeCase{"polygonDefaultIsTheRectangle", json::object(), thing(kRect, {{"type", "PolygonCollider"}}),
                 {{-1, -0.5f}, {1, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The values differ from Box2D's own defaults, so a field that is not passed on shows up. The body
// is kinematic because Box2D drops a velocity set on a static one. No step runs before the checks,
// so damping has had no chance to change the velocities.
TEST(PhysicsColliders, TemplateFieldsReachTheBox2dBodyAndFixture) {
    PhysicsScene s;
    std::string error;
    Object* o = s.build({{"name", "Thing"},
                         {"components",
                          {{{"type", "Body"}, {"bodyType", "kinematic"}, {"gravityScale", 0.5}, {"fixedRotation", true},
                            {"velocity", {1, 2}}, {"angularVelocity", 90}, {"linearDamping", 0.25}, {"angularDamping", 0.5},
                            {"bullet", true}, {"simulated", false}},
                           {{"type", "BoxCollider"}, {"friction", 0.75}, {"restitution", 0.5}, {"density", 2},
                            {"isTrigger", true}}}}},
                        &error);
    ASSERT_NE(o, nullptr) << error;
    b2Body* b = o->getComponent<Body>()->box2dBody();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetType(), b2_kinematicBody);
    EXPECT_FLOAT_EQ(b->GetGravityScale(), 0.5f);
    EXPECT_TRUE(b->IsFixedRotation());
    EXPECT_EQ(b->GetLinearVelocity(), b2Vec2(1, 2));
    // The template gives degrees and Box2D keeps radians: 90 becomes pi / 2.
    EXPECT_NEAR(b->GetAngularVelocity(), b2_pi / 2, 1e-6);
    EXPECT_FLOAT_EQ(b->GetLinearDamping(), 0.25f);
    EXPECT_FLOAT_EQ(b->GetAngularDamping(), 0.5f);
    EXPECT_TRUE(b->IsBullet());
    EXPECT_FALSE(b->IsEnabled());
    b2Fixture* f = o->getComponent<BoxCollider>()->fixture();
    ASSERT_NE(f, nullptr);
    // The collider joined the Body beside it instead of making one of its own.
    EXPECT_EQ(f->GetBody(), b);
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.75f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.5f);
    EXPECT_FLOAT_EQ(f->GetDensity(), 2);
    EXPECT_TRUE(f->IsSensor());
}

namespace {

// One row holds a single faulty component. Its JSON stays text until the test parses it, so the
// table shows just what a template author would write.
struct BrokenCase {
    const char* name;
    const char* component;  // JSON
    const char* place;    // where the error must point
    const char* message;  // and part of what it must say
};

class BrokenPhysicsTemplate : public ::testing::TestWithParam<BrokenCase> {};

} // namespace

// The faulty component comes second, after a valid Body, so the path must say components/1, and a
// body count of 0 shows that the valid one was not left behind either. The error must name the
// file, the path down to the field and the reason; the reason is matched as a substring, so the
// rest of the wording may change.
TEST_P(BrokenPhysicsTemplate, IsRefusedWithThePlaceAndNothingRuns) {
    const BrokenCase& c = GetParam();
    PhysicsScene s;
    std::string error;
    json root = {{"name", "Broken"},
                 {"children", {{{"name", "Thing"}, {"components", {{{"type", "Body"}}, json::parse(c.component)}}}}}};
    EXPECT_EQ(s.build(root, &error), nullptr);
    EXPECT_NE(error.find("inline.json"), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("/children/0/components/1/") + c.place), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 0);
}

// The polygon rows each need a check of their own. "dented" turns the other way at (50, 20).
// "star" turns the same way at all five corners but goes round twice, so comparing turn directions
// alone would let it pass. "inLine" has area, yet (50, 0) is no real corner between its
// neighbours; "flat" has nothing but such points and must be reported as having no area.
// "ninePoints" is one above Box2D's limit of 8 vertices. "pointNotAPair" expects the path to go on
// to the index of the bad point.
INSTANTIATE_TEST_SUITE_P(
    Physics, BrokenPhysicsTemplate,
    ::testing::Values(
        BrokenCase{"unknownBodyType", R"({"type": "Body", "bodyType": "floating"})", "bodyType", "\"dynamic\", \"kinematic\" or \"static\""},
        BrokenCase{"bodyTypeNotAString", R"({"type": "Body", "bodyType": 2})", "bodyType", "\"dynamic\""},
        BrokenCase{"gravityScaleNotANumber", R"({"type": "Body", "gravityScale": "high"})", "gravityScale", "number"},
        BrokenCase{"negativeDamping", R"({"type": "Body", "linearDamping": -1})", "linearDamping", "0 or more"},
        BrokenCase{"velocityOneNumber", R"({"type": "Body", "velocity": [1]})", "velocity", "[x, y]"},
        BrokenCase{"boxSizeZero", R"({"type": "BoxCollider", "size": [0, 10]})", "size", "above 0"},
        BrokenCase{"negativeFriction", R"({"type": "BoxCollider", "friction": -0.5})", "friction", "0 or more"},
        BrokenCase{"triggerNotAFlag", R"({"type": "CircleCollider", "isTrigger": "yes"})", "isTrigger", "true or false"},
        BrokenCase{"radiusZero", R"({"type": "CircleCollider", "radius": 0})", "radius", "above 0"},
        BrokenCase{"twoPoints", R"({"type": "PolygonCollider", "points": [[0, 0], [1, 0]]})", "points", "3 to 8"},
        BrokenCase{"ninePoints",
                   R"({"type": "PolygonCollider",
                       "points": [[0, 0], [1, 0], [2, 1], [3, 2], [3, 3], [2, 4], [1, 4], [0, 3], [-1, 1]]})",
                   "points", "3 to 8"},
        BrokenCase{"dented", R"({"type": "PolygonCollider", "points": [[0, 0], [100, 0], [50, 20], [100, 100], [0, 100]]})",
                   "points", "convex"},
        BrokenCase{"star", R"({"type": "PolygonCollider", "points": [[0, 100], [59, -81], [-95, 31], [95, 31], [-59, -81]]})",
                   "points", "convex"},
        BrokenCase{"inLine", R"({"type": "PolygonCollider", "points": [[0, 0], [50, 0], [100, 0], [0, 100]]})", "points", "convex"},
        BrokenCase{"repeated", R"({"type": "PolygonCollider", "points": [[0, 0], [0, 0], [100, 0], [0, 100]]})", "points", "too close"},
        BrokenCase{"flat", R"({"type": "PolygonCollider", "points": [[0, 0], [50, 0], [100, 0]]})", "points", "no area"},
        BrokenCase{"pointNotAPair", R"({"type": "PolygonCollider", "points": [[0, 0], [100, 0], ["a", 1]]})", "points/2", "[x, y]"}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one collider through every change of owner. The body count is checked after the changes,
// since a body left behind would not show in the collider's own state.
TEST(PhysicsColliders, ACollidersBodyIsTheBodyOnItsObjectWheneverThatExists) {
    PhysicsScene s;
    // Listed before its Body in the template: still one dynamic body.
    Object* drop = s.world.instantiate("physics/Drop", nullptr);
    ASSERT_NE(drop, nullptr);
    Object& ball = *drop->find("Ball");
    EXPECT_EQ(ball.getComponent<CircleCollider>()->fixture()->GetBody(), ball.getComponent<Body>()->box2dBody());
    // Floor and ball have one body each; a leftover static body from the ball's collider would
    // make three.
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 2);

    // A Body added later takes the collider over from its static body of its own...
    Object& crate = s.object("Crate", {300, 0});
    auto& box = crate.addComponent<BoxCollider>();
    EXPECT_TRUE(box.ownsBody());
    auto& body = crate.addComponent<Body>();
    EXPECT_FALSE(box.ownsBody());
    EXPECT_EQ(box.fixture()->GetBody(), body.box2dBody());
    // Drop's two bodies plus one for the crate: the collider's static body went when the new Body
    // took over.
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 3);
    EXPECT_NEAR(body.mass(), 1, 1e-4);  // one square world unit at density 1
    // ...and gives it back when it goes.
    s.world.destroy(body);
    // The change is expected as soon as destroy returns, with no step in between.
    EXPECT_TRUE(box.ownsBody());
    EXPECT_EQ(box.fixture()->GetBody()->GetType(), b2_staticBody);
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 3);

    // A disabled collider has no fixture; enabled again, it has one, sized afresh.
    box.setEnabled(false);
    EXPECT_EQ(box.fixture(), nullptr);
    // The collider's own static body goes together with its fixture, which leaves Drop's two.
    EXPECT_EQ(s.physics.box2d().GetBodyCount(), 2);
    crate.setSizeDelta({200, 200});
    box.setEnabled(true);
    ASSERT_NE(box.fixture(), nullptr);
    // The centre at 3 units plus half of 200 pixels gives 4; a fixture kept from the old 100 pixel
    // size would end at 3.5.
    EXPECT_NEAR(boundsOf(*box.fixture()).hi.x, 4, 1e-4);
    // No result is checked here: the steps only have to get through after all the swaps.
    s.frames(5);
}

// Covers two ways to end up without a usable shape: a good rectangle scaled down too far, and
// points that are refused when they are set.
TEST(PhysicsColliders, AShapeTooSmallForBox2dIsLoggedAndLeftOut) {
    PhysicsScene s;
    LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    Object& speck = s.object("Speck", {0, 0}, {100, 100});
    // 100 pixels times 0.001 are 0.001 world units, below Box2D's linear slop of 0.005. The scale
    // is set before the colliders are added, so their first shape is already too small.
    speck.setLocalScale({0.001f, 0.001f});
    auto& box = speck.addComponent<BoxCollider>();
    auto& poly = speck.addComponent<PolygonCollider>();
    // All three points lie on one line, so they enclose no area at any scale.
    bool accepted = poly.setPoints({{0, 0}, {10, 0}, {5, 0}});
    EXPECT_EQ(box.fixture(), nullptr);
    EXPECT_FALSE(accepted);
    // At least two lines, not exactly two: the polygon may log about its default shape as well.
    // That is why the checks below look at the first line, from the box, and the last, from
    // setPoints.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("'Speck'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("too small"), std::string::npos) << lines[0];
    EXPECT_NE(lines.back().find("refused points"), std::string::npos) << lines.back();
    s.frames(3);
}

// Uses a plain World, because PhysicsScene would bring a PhysicsWorld with it; the component types
// are therefore registered by hand.
TEST(PhysicsColliders, WithoutAPhysicsWorldBodiesStayInertAndSayWhy) {
    World world;
    registerPhysicsTypes(world.registry());
    LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    Object& o = world.createObject("Lonely");
    auto& body = o.addComponent<Body>();
    auto& circle = o.addComponent<CircleCollider>();
    // Setting a velocity must work without a Box2D body behind it, and the steps that follow must
    // not move the object.
    body.setVelocity({1, 0});
    for (int i = 0; i < 3; ++i) world.step(kStep);
    EXPECT_EQ(body.box2dBody(), nullptr);
    EXPECT_EQ(circle.fixture(), nullptr);
    EXPECT_EQ(o.worldPosition(), Vec2(0, 0));
    ASSERT_FALSE(lines.empty());
    // The first line already has to name what is lacking, so that the cause is not buried under
    // later messages.
    EXPECT_NE(lines[0].find("PhysicsWorld"), std::string::npos) << lines[0];
}
