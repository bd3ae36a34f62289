// Templates that build on templates: merging, and the refusals that name file and place.
#include "test_components.h"
#include <gtest/gtest.h>
#include <map>

using namespace qv;
using qv::test::events;
using qv::test::Recorder;
using qv::test::TestWorld;

TEST(TemplateBases, OwnKeysAndOverridesLayOverTheBaseAndTheBaseStaysAsItWas) {
    TestWorld t;
    Object* big = t.world.instantiate("Prefabs/BigButton", nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->name, "Big");
    EXPECT_EQ(big->anchoredPosition(), (Vec2{40, 0}));  // rectangle fields one by one
    EXPECT_EQ(big->size(), (Vec2{200, 100}));
    auto* rec = big->getComponent<Recorder>();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(big->components().size(), 1u) << "a component of the base's type changes it, adds none";
    EXPECT_FLOAT_EQ(rec->speed, 3);
    EXPECT_EQ(rec->label, "button");
    EXPECT_EQ(rec->values, (std::vector<int>{1, 2}));
    // The reference must lead to the Face of this very copy, and the click below must reach this
    // copy's Recorder, which logs its label, the handler and the argument 2.
    EXPECT_EQ(rec->buddy.get(), big->find("Face"));
    ASSERT_EQ(big->events.click.size(), 1u);
    PointerEvents::fire(big->events.click);
    EXPECT_EQ(events().back(), "button:pick2");

    Object* face = big->find("Face");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->getComponent<Recorder>()->flag);
    EXPECT_EQ(face->getComponent<Recorder>()->label, "face");
    ASSERT_NE(big->find("Face/Shine"), nullptr);
    EXPECT_EQ(big->find("Face/Shine")->size(), (Vec2{20, 20}));

    // A child with a base of its own comes after the base's children, with its own override.
    ASSERT_EQ(big->children().size(), 2u);
    EXPECT_EQ(big->children()[1]->name, "Extra");
    EXPECT_NE(big->find("Extra/Front/Shine"), nullptr);
    // Inside Extra the inner object answers to Front, so the path by the name Face finds nothing
    // there, while the top-level Face keeps its name.
    EXPECT_EQ(big->find("Extra/Face"), nullptr);

    // Copying the base after the template built on it shows that merging left the base alone:
    // speed is 1 and not 3, the flag is off, and Shine measures 10 x 10 and not 20 x 20.
    Object* plain = t.world.instantiate("Prefabs/Button", nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name, "Button");
    EXPECT_FLOAT_EQ(plain->getComponent<Recorder>()->speed, 1);
    EXPECT_FALSE(plain->find("Face")->getComponent<Recorder>()->flag);
    EXPECT_EQ(plain->find("Face/Shine")->size(), (Vec2{10, 10}));
}

TEST(TemplateBases, ABaseMayBuildOnABase) {
    qv::test::TempDir dir("qv-bases-");
    // Override paths go by the names the base ends up with: the inner object is already Front in
    // BigButton, and this layer renames it to Back. The component entry meets the inherited one by
    // type, so it replaces the label and leaves the other fields.
    dir.write("Prefabs/Bigger.json", R"({"base": "Prefabs/BigButton", "override": {"Extra/Front": {"name": "Back"}},
                                         "components": [{"type": "Recorder", "label": "bigger"}]})");
    TestWorld t;
    t.world.content().prependFolder(dir.path.string());
    Object* made = t.world.instantiate("Prefabs/Bigger", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Big");
    EXPECT_EQ(made->getComponent<Recorder>()->label, "bigger");
    // Bigger says nothing of speed or of the flag on Face; both come through from BigButton, where
    // the test above finds the same 3 and true.
    EXPECT_FLOAT_EQ(made->getComponent<Recorder>()->speed, 3);
    EXPECT_NE(made->find("Extra/Back"), nullptr);
    EXPECT_TRUE(made->find("Face")->getComponent<Recorder>()->flag);
}

// One set of files that must be refused. The place is a JSON path in Broken.json or, for faults
// found after merging, in the merged result: an unknown field added by an override of Face is
// reported at /children/0/components/0/sped, because Face is child 0 there.
struct BaseCase {
    // Becomes the suffix of the test's name, so GoogleTest needs it to be unique in the table and
    // made of plain letters and digits.
    const char* name;
    std::map<std::string, std::string> files;  // besides the test content; "Prefabs/Broken" is copied
    const char* place;                          // where the message must point
    const char* phrase;                         // what it must say
};

// GoogleTest finds this function by argument-dependent lookup and prints the case by name when it
// fails; without it the output would be a dump of the struct's bytes.
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class RefusedBases : public ::testing::TestWithParam<BaseCase> {};

TEST_P(RefusedBases, AreRefusedWithOneMessageNamingFileAndPlace) {
    const BaseCase& c = GetParam();
    qv::test::TempDir dir("qv-bases-");
    for (auto& [resource, text] : c.files) dir.write(resource + ".json", text);
    TestWorld t;
    // The folder goes ahead of the test content, not in its place, so a case can use
    // Prefabs/Button as a base without writing that file.
    t.world.content().prependFolder(dir.path.string());
    qv::test::LogCapture log;
    Object* made = t.world.instantiate("Prefabs/Broken", nullptr);
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(events().empty()) << "a refused template must run nothing";
    ASSERT_EQ(log.lines.size(), 1u);
    // The closing colon pins the exact place, so /base does not pass for /base/0. When the fault
    // lies inside a base, the place is still the one in Broken.json, and the base's own file and
    // place follow in the phrase.
    EXPECT_NE(log.lines[0].find("Broken.json: " + std::string(c.place) + ":"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.phrase), std::string::npos) << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedBases, ::testing::Values(
    BaseCase{"UnknownBase", {{"Prefabs/Broken", R"({"base": "Prefabs/Nope"})"}},
             "/base", "base 'Prefabs/Nope': Prefabs/Nope.json: not found"},
    BaseCase{"BaseNotAPath", {{"Prefabs/Broken", R"({"base": ["Prefabs/Button"]})"}},
             "/base", "expected the resource path of a template"},
    BaseCase{"BuildsOnItself", {{"Prefabs/Broken", R"({"children": [{"base": "Prefabs/Broken"}]})"}},
             "/children/0/base", "'Prefabs/Broken' builds on itself (Prefabs/Broken -> Prefabs/Broken)"},
    BaseCase{"CycleThroughAnother",
             {{"Prefabs/Broken", R"({"base": "Prefabs/Other"})"},
              {"Prefabs/Other", R"({"children": [{"name": "A"}, {"base": "Prefabs/Broken"}]})"}},
             "/base", "Other.json: /children/1/base: 'Prefabs/Broken' builds on itself "
                      "(Prefabs/Broken -> Prefabs/Other -> Prefabs/Broken)"},
    BaseCase{"OverrideOfAMissingObject",
             {{"Prefabs/Broken", R"({"base": "Prefabs/Button", "override": {"Face/Shade": {"name": "x"}}})"}},
             "/override/Face/Shade", "no object 'Face/Shade' in the base Prefabs/Button"},
    BaseCase{"OverrideDeepInside",
             {{"Prefabs/Broken", R"({"children": [{}, {"base": "Prefabs/Button", "override": {"Back": {}}}]})"}},
             "/children/1/override/Back", "no object 'Back'"},
    BaseCase{"OverrideOfAnAmbiguousName",
             {{"Prefabs/Broken", R"({"base": "Prefabs/Twins", "override": {"A": {"tag": "t"}}})"},
              {"Prefabs/Twins", R"({"children": [{"name": "A"}, {"name": "A"}]})"}},
             "/override/A", "the base has more than one 'A'"},
    BaseCase{"OverrideWithoutBase", {{"Prefabs/Broken", R"({"override": {"Face": {}}})"}},
             "/override", "\"override\" needs a \"base\""},
    BaseCase{"OverrideNamingABase",
             {{"Prefabs/Broken", R"({"base": "Prefabs/Button", "override": {"Face": {"base": "Prefabs/Button"}}})"}},
             "/override/Face", "an override can't name a base"},
    BaseCase{"ComponentWithoutType",
             {{"Prefabs/Broken", R"({"base": "Prefabs/Button", "components": [{"speed": 1}]})"}},
             "/components/0", "a component needs a \"type\""},
    BaseCase{"MergedFieldIsCheckedAsUsual",
             {{"Prefabs/Broken", R"({"base": "Prefabs/Button", "override": {"Face": {"components": [{"type": "Recorder", "sped": 2}]}}})"}},
             "/children/0/components/0/sped", "unknown field 'sped'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateBases, ChildrenTooDeepUnderABaseAreRefusedByTheNestingLimit) {
    std::string deep;
    // This loop opens 20000 child lists and the next one closes them around a single empty object.
    // The tree then sits inside an override, so the limit has to hold for merged layers as well as
    // for a plain template.
    for (int i = 0; i < 20000; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 20000; ++i) deep += "]}";
    qv::test::TempDir dir("qv-bases-");
    dir.write("Prefabs/Deep.json", R"({"base": "Prefabs/Button", "override": {"Face": {"children": [)" + deep + "]}}}");
    TestWorld t;
    t.world.content().prependFolder(dir.path.string());
    qv::test::LogCapture log;
    EXPECT_EQ(t.world.instantiate("Prefabs/Deep", nullptr), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("nested deeper than 64 levels"), std::string::npos) << log.lines[0];
}
