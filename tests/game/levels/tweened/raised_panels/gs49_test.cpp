/*
 * Checks a two-pan balance level in which four weights, each with a copy on the left and on the
 * right pan, must be shared out so both sides weigh the same. Taps go through the level fixture,
 * and the tests then read which copies are active, how far the pans have moved from their level
 * positions, the sounds and the win. Masses and tilt are tested apart, the tilt with altered anvil
 * masses.
 */
#include "game/levels/level_fixture.h"
#include "levels/tweened/raised_panels/gs49.h"
#include "platform/engine/log.h"
#include <gtest/gtest.h>
#include <functional>

namespace qv::test {
namespace {

class GS49Test : public ::testing::Test {
protected:
    // Declared before level, whose initializer looks the component up in the loaded fixture.
    LevelFixture lv{49};
    GS49* level = lv.component<GS49>();
    Vec2 leftRest, rightRest;

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the bodies can index four
        // entries in both lists.
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->arrLeft.size(), 4u);
        ASSERT_EQ(level->arrRight.size(), 4u);
        leftRest = level->mLeft->arrPos[2];
        rightRest = level->mRight->arrPos[2];
        lv.sounds.clear();
    }
    /// The pans' heights once they have settled, as offsets from level.
    std::pair<float, float> heights() {
        // The pans move over time; reading earlier would catch them on the way.
        lv.f.seconds(0.5f);
        return {level->mLeft->object().anchoredPosition().y - leftRest.y,
                level->mRight->object().anchoredPosition().y - rightRest.y};
    }
    bool onLeft(int i) { return level->arrLeft[static_cast<std::size_t>(i)]->object().activeSelf(); }
    bool onRight(int i) { return level->arrRight[static_cast<std::size_t>(i)]->object().activeSelf(); }
    int mass(int i) { return level->arrLeft[static_cast<std::size_t>(i)]->mMass; }
};

TEST_F(GS49Test, TheWeightsCanBeSplitEvenlyButNotByOneMoveFromTheStart) {
    int total = 0, left = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mass(i), level->arrRight[static_cast<std::size_t>(i)]->mMass) << "weight " << i << "'s two copies";
        EXPECT_NE(onLeft(i), onRight(i)) << "weight " << i << " shows on exactly one pan";
        total += mass(i);
        if (onLeft(i)) left += mass(i);
    }
    bool even = false;
    for (unsigned set = 0; set < 16; ++set) {
        int sum = 0;
        for (int i = 0; i < 4; ++i)
            if (set & (1u << i)) sum += mass(i);
        // Doubling the sum avoids halving the total, which would round an odd one down and accept
        // a false split.
        even = even || 2 * sum == total;
    }
    EXPECT_TRUE(even) << "no split of the masses balances";
    EXPECT_NE(2 * left, total) << "the start is already balanced";
    for (int i = 0; i < 4; ++i) {
        // The left pan's mass after weight i changes sides.
        const int moved = onLeft(i) ? left - mass(i) : left + mass(i);
        EXPECT_NE(2 * moved, total) << "moving weight " << i << " alone balances";
    }
}

TEST_F(GS49Test, TheLevelOpensLeftDownFullyWhateverTheWeights) {
    EXPECT_EQ(heights(), std::make_pair(-100.0f, 100.0f));
}

// A negative height is a pan below level, so the lighter left pan ends 100 up.
TEST_F(GS49Test, APressMovesItsWeightAcrossAndASecondPressBringsBackTheTilt) {
    lv.tap("Hang/Left/Pumpkin");  // 5 against 15
    EXPECT_FALSE(onLeft(3));
    EXPECT_TRUE(onRight(3));
    EXPECT_EQ(heights(), std::make_pair(100.0f, -100.0f));
    lv.tap("Hang/Left/Anvil");  // 0 against 20
    lv.tap("Hang/Right/Anvil");
    EXPECT_EQ(heights(), std::make_pair(100.0f, -100.0f));
    EXPECT_TRUE(onLeft(1));
    EXPECT_EQ(lv.count("sounds/button"), 3);
    EXPECT_FALSE(lv.won());
}

TEST(GS49Tilt, ADifferenceOfFiveTiltsHalfwayAndOfSixFully) {
    struct Case {
        int anvil;  // the anvil's mass
        std::pair<float, float> tilt;
    };
    // The pumpkin goes across: the left keeps the anvil, the right holds 5 + 3 + 7 = 15.
    const std::vector<Case> cases = {
        {10, {50, -50}}, {9, {100, -100}}, {14, {50, -50}}, {20, {-50, 50}}, {21, {-100, 100}}};
    // With 15 on the right, anvils of 10, 14 and 20 differ by 5, 1 and 5 and tilt 50; 9 and 21
    // differ by 6 and tilt 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anvil);
        LevelFixture one{49};
        GS49* l = one.component<GS49>();
        // Both copies get the new mass before the tap, keeping them equal.
        l->arrLeft[1]->mMass = c.anvil;
        l->arrRight[1]->mMass = c.anvil;
        one.tap("Hang/Left/Pumpkin");
        one.f.seconds(0.5f);
        EXPECT_EQ(l->mLeft->object().anchoredPosition().y - l->mLeft->arrPos[2].y, c.tilt.first);
        EXPECT_EQ(l->mRight->object().anchoredPosition().y - l->mRight->arrPos[2].y, c.tilt.second);
    }
}

TEST_F(GS49Test, TheMoveThatEvensTheMassesWinsWithBothPansLevel) {
    lv.tap("Hang/Left/Pumpkin");
    EXPECT_FALSE(lv.won());
    // The left holds 5 and the right 15, so the sack's 5 crossing over makes 10 against 10.
    lv.tap("Hang/Right/Sack");
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(heights(), std::make_pair(0.0f, 0.0f));
    lv.tap("Hang/Left/Sack");
    EXPECT_TRUE(onLeft(0)) << "no move after the win";
}

TEST_F(GS49Test, APressJustOffTheSmallAnvilOrMelonStillMovesIt) {
    // The anvil is 70 units tall and the melon 80: a finger lands a little above or below.
    // None of these moves evens the pans, so every press counts.
    struct Case {
        int weight;  // its place in the lists
        const char* name;
        float dy;
    };
    // Half heights are 35 and 40, so 46 lands 11 units past the anvil and 6 past the melon.
    for (const Case& c : {Case{1, "Anvil", -46}, Case{1, "Anvil", 46}, Case{2, "Melon", -46}, Case{2, "Melon", 46}}) {
        lv.f.seconds(1.0f);  // the pans at rest
        // Read afresh for each case, because the previous press left the same weight on the other
        // pan.
        const bool wasLeft = onLeft(c.weight);
        Object* shown = lv.find(std::string(wasLeft ? "Hang/Left/" : "Hang/Right/") + c.name);
        ASSERT_NE(shown, nullptr);
        const Vec2 at = lv.boardPointOf(*shown) + Vec2{0, c.dy};
        lv.press(at);
        lv.f.frames(1);
        lv.release(at);
        lv.f.frames(2);
        EXPECT_NE(onLeft(c.weight), wasLeft) << c.name << " " << c.dy;
    }
}

TEST_F(GS49Test, ListsOfTwoLengthsAndPressesOfMissingWeightsAreTemplateFaults) {
    std::vector<std::string> errors;
    auto old = log::setSink([&](log::Level l, const std::string& line) {
        if (l == log::Level::Error) errors.push_back(line);
    });
    // Index 3 now exists only on the left, so the start and both presses should log one error
    // each, in call order.
    level->arrRight.pop_back();
    level->start();
    level->btnGames(3);
    level->btnGames(-1);
    // Restored before the assertions: the sink refers to the local errors, and a failed ASSERT
    // returns at once.
    log::setSink(old);
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("arrLeft has 4"), std::string::npos) << errors[0];
    EXPECT_TRUE(onLeft(3)) << "a weight without its right copy stays";
    EXPECT_TRUE(lv.sounds.empty());
}

} // namespace
} // namespace qv::test
