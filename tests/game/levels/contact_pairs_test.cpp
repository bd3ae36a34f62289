// Contacts that decide a level must be able to happen. Box2D makes no contact at all between
// a static or kinematic body and another static or kinematic one, sensors included, so a
// "win" or "lose" body that only ever meets such a partner never decides anything. These
// tests first hold the rule to the physics engine itself, then walk every built level's
// template as it stands on the board and check each tagged body against the bodies that
// hear contacts.
#include "game/levels/level_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_fixture.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fstream>
#include <string>
#include <vector>

namespace qv::test {
namespace {

/// One body of a template: where it is, its tag, how it moves, and who listens on it.
struct ContactBody {
    std::string path;
    std::string tag;
    BodyType type = BodyType::Static;
    bool shaped = false;  ///< it has at least one collider (without one nothing can touch it)
    bool hears = false;   ///< a component on its object is told of its contacts
};

bool decides(const ContactBody& b) { return b.tag == "win" || b.tag == "lose"; }

/// Whether Box2D can ever report a contact between the two: both have a shape and at least
/// one is dynamic.
bool canMeet(const ContactBody& a, const ContactBody& b) {
    return a.shaped && b.shaped && (a.type == BodyType::Dynamic || b.type == BodyType::Dynamic);
}

/// Every body under `root`, hidden ones too (a level may show them later). A collider on an
/// object without a Body makes a static body of its own.
void collectBodies(const Object& o, const Object& root, const Registry& registry, std::vector<ContactBody>& out) {
    const Body* body = o.getComponent<Body>();
    const Collider* collider = o.getComponent<Collider>();
    if (body || collider) {
        ContactBody b;
        b.path = &o == &root ? std::string(".") : o.pathFrom(&root);
        b.tag = o.tag;
        b.type = body ? body->bodyType() : BodyType::Static;
        b.shaped = collider != nullptr;
        for (const auto& c : o.components()) {
            const ComponentType* t = registry.typeOf(*c);
            b.hears = b.hears || (t && t->hearsContacts);
        }
        out.push_back(b);
    }
    for (const auto& child : o.children())
        if (!child->destroyed()) collectBodies(*child, root, registry, out);
}

/// What is wrong with the contacts of a template: every body that hears contacts must be
/// able to meet some "win" or "lose" body, and every such body must be met by some body
/// that hears contacts. Empty when all is well.
std::vector<std::string> contactFaults(const std::vector<ContactBody>& bodies) {
    std::vector<std::string> faults;
    for (const ContactBody& h : bodies) {
        if (!h.hears) continue;
        bool met = false;
        for (const ContactBody& t : bodies) met = met || (&t != &h && decides(t) && canMeet(h, t));
        if (!met) faults.push_back(h.path + " hears contacts but can meet no \"win\" or \"lose\" body");
    }
    for (const ContactBody& t : bodies) {
        if (!decides(t)) continue;
        bool met = false;
        for (const ContactBody& h : bodies) met = met || (&t != &h && h.hears && canMeet(h, t));
        if (!met) faults.push_back(t.path + " is tagged \"" + t.tag + "\" but no body that hears contacts can meet it");
    }
    return faults;
}

/// A component that hears contacts, registered as the levels' pieces are.
class Hears : public Component {
public:
    int heard = 0;
    static void describe(TypeBuilder<Hears>&) {}
    void onContact(const Contact&) override { ++heard; }
};
/// One that does not.
class Deaf : public Component {
public:
    static void describe(TypeBuilder<Deaf>&) {}
};

TEST(ContactPairs, TheRegistryKnowsWhichTypesHearContacts) {
    Registry r;
    r.add<Hears>("Hears");
    r.add<Deaf>("Deaf");
    EXPECT_TRUE(r.find("Hears")->hearsContacts);
    EXPECT_FALSE(r.find("Deaf")->hearsContacts);
}

struct PairCase {
    const char* name;
    BodyType listener, other;
    bool otherSensor;
    bool meets;
};

class ContactPairsRule : public ::testing::TestWithParam<PairCase> {};

// The rule against the engine: two overlapping bodies, one listening, stepped for a while;
// a contact is heard exactly when the rule says the pair can meet.
TEST_P(ContactPairsRule, AgreesWithThePhysicsEngine) {
    const PairCase& c = GetParam();
    PhysicsScene s;
    s.world.registry().add<Hears>("Hears");
    Object* made = s.build({{"name", "Pair"},
                            {"children",
                             {{{"name", "Listener"},
                               {"rect", {{"pos", {0, 0}}, {"size", {100, 100}}}},
                               {"components",
                                {{{"type", "Body"}, {"bodyType", bodyTypeName(c.listener)}, {"gravityScale", 0}},
                                 {{"type", "BoxCollider"}},
                                 {{"type", "Hears"}}}}},
                              {{"name", "Goal"},
                               {"tag", "win"},
                               {"rect", {{"pos", {30, 0}}, {"size", {100, 100}}}},
                               {"components",
                                {{{"type", "Body"}, {"bodyType", bodyTypeName(c.other)}, {"gravityScale", 0}},
                                 {{"type", "BoxCollider"}, {"isTrigger", c.otherSensor}}}}}}}});
    ASSERT_NE(made, nullptr);
    // A kinematic body moves on its own; give both a push through each other.
    made->find("Listener")->getComponent<Body>()->setVelocity({0.5f, 0});
    s.frames(20);
    Hears* h = made->find("Listener")->getComponent<Hears>();
    EXPECT_EQ(h->heard > 0, c.meets);

    std::vector<ContactBody> bodies;
    collectBodies(*made, *made, s.world.registry(), bodies);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(canMeet(bodies[0], bodies[1]), c.meets);
    EXPECT_EQ(contactFaults(bodies).empty(), c.meets);
}

INSTANTIATE_TEST_SUITE_P(
    ContactPairs, ContactPairsRule,
    ::testing::Values(PairCase{"dynamicWithStatic", BodyType::Dynamic, BodyType::Static, false, true},
                      PairCase{"dynamicWithStaticSensor", BodyType::Dynamic, BodyType::Static, true, true},
                      PairCase{"kinematicWithDynamic", BodyType::Kinematic, BodyType::Dynamic, false, true},
                      PairCase{"kinematicWithStatic", BodyType::Kinematic, BodyType::Static, false, false},
                      PairCase{"kinematicWithStaticSensor", BodyType::Kinematic, BodyType::Static, true, false},
                      PairCase{"kinematicWithKinematic", BodyType::Kinematic, BodyType::Kinematic, false, false},
                      PairCase{"kinematicWithKinematicSensor", BodyType::Kinematic, BodyType::Kinematic, true, false},
                      PairCase{"staticWithDynamicSensor", BodyType::Static, BodyType::Dynamic, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The walk finds each kind of fault in a small template, and passes a sound one.
TEST(ContactPairs, FaultsNameTheBodyThatCanNeverDecide) {
    PhysicsScene s;
    s.world.registry().add<Hears>("Hears");
    auto body = [](const char* name, const char* tag, const char* type, bool hears, bool shaped = true) {
        nlohmann::json comps = {{{"type", "Body"}, {"bodyType", type}}};
        if (shaped) comps.push_back({{"type", "BoxCollider"}});
        if (hears) comps.push_back({{"type", "Hears"}});
        return nlohmann::json{{"name", name}, {"tag", tag}, {"components", comps}};
    };
    struct Case {
        const char* name;
        nlohmann::json children;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"sound", {body("Ball", "", "dynamic", true), body("Goal", "win", "static", false)}, {}},
        {"kinematicCarStaticGoal",
         {body("Car", "", "kinematic", true), body("Goal", "win", "static", false)},
         {"Car hears contacts but can meet no \"win\" or \"lose\" body",
          "Goal is tagged \"win\" but no body that hears contacts can meet it"}},
        {"goalNobodyHears",
         {body("Ball", "", "dynamic", false), body("Pit", "lose", "static", false)},
         {"Pit is tagged \"lose\" but no body that hears contacts can meet it"}},
        {"listenerWithoutShape",
         {body("Ball", "", "dynamic", true, false), body("Goal", "win", "static", false)},
         {"Ball hears contacts but can meet no \"win\" or \"lose\" body",
          "Goal is tagged \"win\" but no body that hears contacts can meet it"}},
        // One child: spelled as an array, since a braced single json is a copy to one compiler
        // and a one-element array to another.
        {"aTaggedListenerDoesNotMeetItself", nlohmann::json::array({body("Bomb", "lose", "dynamic", true)}),
         {"Bomb hears contacts but can meet no \"win\" or \"lose\" body",
          "Bomb is tagged \"lose\" but no body that hears contacts can meet it"}},
        {"oneGoodPartnerIsEnough",
         {body("Ball", "", "dynamic", true), body("Wall", "win", "static", false), body("Gate", "win", "kinematic", false),
          body("Crate", "", "kinematic", false)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* made = s.build({{"name", std::string("Case_") + c.name}, {"children", c.children}});
        ASSERT_NE(made, nullptr);
        std::vector<ContactBody> bodies;
        collectBodies(*made, *made, s.world.registry(), bodies);
        EXPECT_EQ(contactFaults(bodies), c.faults);
        s.world.destroy(*made);
    }
}

std::vector<int> builtLevels() {
    std::ifstream in(std::string(QV_CONTENT) + "/levels.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<int> built;
    for (const auto& r : doc.at("levels"))
        if (r.at("built").get<bool>()) built.push_back(r.at("level").get<int>());
    return built;
}

// Every built level, placed on the board as the player meets it: each body that hears
// contacts can meet a "win" or "lose" body, and each such body can be met.
TEST(ContactPairs, EveryBuiltLevelsDecidingContactsCanHappen) {
    std::vector<int> built = builtLevels();
    ASSERT_FALSE(built.empty());
    for (int n : built) {
        SCOPED_TRACE("level " + std::to_string(n));
        LevelFixture level(n);
        ASSERT_NE(level.root(), nullptr);
        std::vector<ContactBody> bodies;
        collectBodies(*level.root(), *level.root(), level.world().registry(), bodies);
        EXPECT_EQ(contactFaults(bodies), std::vector<std::string>{});
    }
}

} // namespace
} // namespace qv::test
