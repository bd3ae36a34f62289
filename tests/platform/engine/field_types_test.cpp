// Template field kinds that components declare: lists of flags, integer triples and numbers
// with a range, refused with a message naming the field and what it must be.
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <vector>

using namespace qv;

namespace {

class Cells : public Component {
public:
    std::vector<bool> arrIsActive;
    std::vector<IntTriple> arrRule;
    float mSpeed = 1;
    float mAlpha = 1;
    int inFaces = 4;
    static void describe(TypeBuilder<Cells>& t) {
        t.field("arrIsActive", &Cells::arrIsActive).field("arrRule", &Cells::arrRule);
        t.rangedField("mSpeed", &Cells::mSpeed, 0).rangedField("mAlpha", &Cells::mAlpha, 0, 1);
        t.rangedField("inFaces", &Cells::inFaces, 1, 10);
    }
};

/// Fields that refuse the template, where the message points and what it says.
struct Refusal {
    std::string fields, place, phrase;
};

/// A folder with one template of a Cells component, and a world to copy it in.
struct CellsTemplate {
    qv::test::TempDir dir{"qv-fields-"};
    World world;
    CellsTemplate() {
        world.content().addFolder(dir.path.string());
        world.registry().add<Cells>("Cells");
    }
    /// Copies the template with `fields` and gives its Cells, or nullptr with the single log
    /// line of the refusal in `refusal`.
    Cells* load(const std::string& fields, std::string* refusal = nullptr) {
        dir.write("Prefabs/Cells.json", R"({"name": "c", "components": [{"type": "Cells")" +
                                            (fields.empty() ? "" : ", " + fields) + "}]}");
        world.templates().clearCache();  // the file was just rewritten
        qv::test::LogCapture log;
        Object* made = world.instantiate("Prefabs/Cells", nullptr);
        if (refusal) *refusal = log.lines.size() == 1 ? log.lines[0] : std::to_string(log.lines.size()) + " lines";
        return made ? made->getComponent<Cells>() : nullptr;
    }
    void expectRefused(const Refusal& k) {
        std::string refusal;
        EXPECT_EQ(load(k.fields, &refusal), nullptr) << k.fields;
        EXPECT_NE(refusal.find(k.place), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(k.phrase), std::string::npos) << refusal;
    }
};

TEST(FieldTypes, ListsOfFlagsAndTriplesAreReadEntryByEntry) {
    CellsTemplate t;
    Cells* c = t.load(R"("arrIsActive": [true, false, true], "arrRule": [[0, 1, 2], [3, -4, 5]])");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->arrIsActive, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(c->arrRule, (std::vector<IntTriple>{{0, 1, 2}, {3, -4, 5}}));
    c = t.load(R"("arrIsActive": [], "arrRule": [])");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->arrIsActive.empty());
}

TEST(FieldTypes, ABadFlagOrTripleIsRefusedAtItsEntry) {
    CellsTemplate t;
    for (const Refusal& k : {Refusal{R"("arrIsActive": [true, 1])", "/arrIsActive/1", "expected true or false"},
                             Refusal{R"("arrIsActive": true)", "/arrIsActive", "expected a list"},
                             Refusal{R"("arrRule": [[0, 1]])", "/arrRule/0", "expected three whole numbers"},
                             Refusal{R"("arrRule": [[0, 1, 2], [0, 1.5, 2]])", "/arrRule/1/1", "whole number"}}) {
        t.expectRefused(k);
    }
}

TEST(FieldTypes, ARangedNumberKeepsItsBoundsAndIsRefusedOutsideThem) {
    CellsTemplate t;
    Cells* c = t.load(R"("mSpeed": 0, "mAlpha": 1, "inFaces": 10)");
    ASSERT_NE(c, nullptr) << "both bounds are inside";
    EXPECT_EQ(c->mAlpha, 1);
    EXPECT_EQ(c->inFaces, 10);
    for (const Refusal& k : {Refusal{R"("mSpeed": -0.5)", "/mSpeed", "must be 0 or more"},
                             Refusal{R"("mAlpha": 1.25)", "/mAlpha", "must lie between 0 and 1"},
                             Refusal{R"("inFaces": 0)", "/inFaces", "must lie between 1 and 10"},
                             Refusal{R"("inFaces": 2147483647)", "/inFaces", "must lie between 1 and 10"},
                             Refusal{R"("inFaces": 2.5)", "/inFaces", "whole number"}}) {
        t.expectRefused(k);
    }
}

} // namespace
