// Template faults: checked access to template lists and the start-up checks, said one way.
#include "toolkit_fixture.h"
#include "levels/toolkit/template_checks.h"
#include "support/test_support.h"
#include <functional>

namespace qv {
namespace {

using test::LogCapture;
using test::ProbeButton;

// Gives each test a placed button as the owner of the checked lists. The checks take their
// "ProbeButton on 'Button'" prefix from it, so the expected lines depend on this component and its
// object.
struct TemplateChecks : test::ToolkitBoard {
    ProbeButton* owner = nullptr;
    void SetUp() override {
        // The base set-up comes first: it registers ProbeButton and creates the board that place()
        // puts the button on.
        ToolkitBoard::SetUp();
        owner = place("button")->getComponent<ProbeButton>();
        ASSERT_NE(owner, nullptr);
    }
};

TEST_F(TemplateChecks, AnEntryInsideTheListIsGivenAndAnyOtherIndexIsOneFault) {
    std::vector<int> values = {4, 5, 6};
    // The expected entry is an address inside the list, so the comparison shows that the element
    // itself is given and not a copy; nullptr marks an index that must be a fault.
    struct Case { long long i; const int* entry; };
    // 3 and -1 lie just outside the list. The low 32 bits of 1LL << 40 are all zero, so an index
    // cut down to 32 bits would wrongly find entry 0.
    for (Case c : {Case{0, &values[0]}, Case{2, &values[2]}, Case{3, nullptr}, Case{-1, nullptr},
                   Case{1LL << 40, nullptr}, Case{-(1LL << 40), nullptr}}) {
        LogCapture log;
        EXPECT_EQ(templateEntry(*owner, "arrValue", values, c.i), c.entry) << c.i;
        ASSERT_EQ(log.lines.size(), c.entry ? 0u : 1u) << c.i;
        if (!c.entry) {
            EXPECT_EQ(log.lines[0], "ProbeButton on 'Button': template fault: arrValue has no entry " +
                                        std::to_string(c.i) + " (it has 3 entries)");
        }
    }
    LogCapture log;
    std::vector<int> none;
    EXPECT_EQ(templateEntry(*owner, "arrValue", none, 0), nullptr);
    EXPECT_EQ(log.count("arrValue has no entry 0 (it has 0 entries)"), 1);
}

TEST_F(TemplateChecks, AHandleEntryGivesItsPieceAndAnEmptyOrGonePieceIsAFault) {
    Object* other = place("button");
    // One handle to a living object, one that was never set, and one whose object is destroyed
    // further down.
    std::vector<Handle<Object>> pieces = {Handle<Object>(&owner->object()), Handle<Object>(), Handle<Object>(other)};
    LogCapture log;
    EXPECT_EQ(templateEntry(*owner, "arrRT", pieces, 0), &owner->object());
    EXPECT_EQ(templateEntry(*owner, "arrRT", pieces, 1), nullptr);
    f.world().destroy(*other);
    f.frames(1);
    // Index 2 is still inside the list, so the bounds pass and the fault comes from the handle.
    // Index 3 fails on the bounds instead and gets the other wording.
    EXPECT_EQ(templateEntry(*owner, "arrRT", pieces, 2), nullptr);
    EXPECT_EQ(templateEntry(*owner, "arrRT", pieces, 3), nullptr);
    EXPECT_EQ(log.count("template fault: arrRT entry 1 points at nothing"), 1);
    EXPECT_EQ(log.count("template fault: arrRT entry 2 points at nothing"), 1);
    EXPECT_EQ(log.count("template fault: arrRT has no entry 3 (it has 3 entries)"), 1);
    // Three lines for four calls: the good entry logs nothing.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(TemplateChecks, StartUpChecksPassQuietlyOrSayWhatIsMissingInOneLine) {
    const std::vector<int> three = {0, 1, 2}, two = {0, 1};
    {
        LogCapture log;
        EXPECT_TRUE(needAtLeast(*owner, "arrImg", three, 3));
        EXPECT_TRUE(needSameLength(*owner, "arrValue", three, "arrAnswer", three));
        // 3 passes in 0 to 3, so the upper bound is included here, unlike in randomInt.
        EXPECT_TRUE(needInRange(*owner, "mFace", 3, 0, 3));
        EXPECT_TRUE(needAllInRange(*owner, "arrValue", three, 0, 2));
        EXPECT_TRUE(log.lines.empty());
    }
    const std::string who = "ProbeButton on 'Button': template fault: ";
    // The check is stored as a call and not as its result, so that it runs inside the loop under
    // its own log capture.
    struct Fault { std::function<bool()> check; std::string line; };
    // The lambdas capture the fixture and the local lists by reference, and both outlive the loop.
    // The last case has an upper bound below the lower one, which gets its own wording because no
    // value could pass.
    std::vector<Fault> faults = {
        {[&] { return needAtLeast(*owner, "arrImg", two, 3); }, "arrImg has 2 entries, at least 3 needed"},
        {[&] { return needAtLeast(*owner, "arrS", std::vector<int>{}, 1); }, "arrS has 0 entries, at least 1 needed"},
        {[&] { return needSameLength(*owner, "arrValue", three, "arrAnswer", two); },
         "arrValue has 3 entries and arrAnswer 2 entries; they must be one length"},
        {[&] { return needInRange(*owner, "arrValue[0]", 2147483647, 0, 3); }, "arrValue[0] is 2147483647, outside 0 to 3"},
        {[&] { return needInRange(*owner, "mFace", -1, 0, 3); }, "mFace is -1, outside 0 to 3"},
        {[&] { return needInRange(*owner, "arrValue[0]", 0, 0, -1); },
         "arrValue[0] is 0, but nothing is in range (0 to -1)"},
    };
    for (const Fault& fault : faults) {
        LogCapture log;
        EXPECT_FALSE(fault.check()) << fault.line;
        // Fatal on purpose: lines[0] below may be read only once a line is known to exist.
        ASSERT_EQ(log.lines.size(), 1u) << fault.line;
        EXPECT_EQ(log.lines[0], who + fault.line);
    }
    LogCapture log;
    // Entries 1 and 3 are at fault with a good one between them, so a check that stopped at its
    // first fault would miss the -4.
    EXPECT_FALSE(needAllInRange(*owner, "arrValue", {0, 9, 1, -4}, 0, 3));
    EXPECT_EQ(log.lines, (std::vector<std::string>{who + "arrValue[1] is 9, outside 0 to 3",
                                                   who + "arrValue[3] is -4, outside 0 to 3"}))
        << "every entry out of range is named, and only those";
}

} // namespace
} // namespace qv
