#include "game/levels/level_fixture.h"
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace qv::test {
namespace {

// The matches of a number are named after the segments of a seven-segment digit: a on top,
// b and c down the right, d at the bottom, e and f up the left, g across the middle.
const std::map<std::string, int> kDigits = {{"abcdef", 0}, {"bc", 1},     {"abdeg", 2}, {"abcdg", 3},
                                            {"bcfg", 4},   {"acdfg", 5},  {"acdefg", 6}, {"abc", 7},
                                            {"abcdefg", 8}, {"abcdfg", 9}};
const char* const kNumbers[] = {"Nine", "Five", "Four"};

struct Sum {
    std::string numbers[3];   // the segments lying in each number, in order
    std::set<std::string> plus, equals;
};

Sum read(LevelFixture& lv) {
    Sum s;
    for (int i = 0; i < 3; ++i)
        for (const char* seg : {"a", "b", "c", "d", "e", "f", "g"})
            if (lv.find(std::string(kNumbers[i]) + "/" + seg)) s.numbers[i] += seg;
    for (const char* m : {"Across", "Up"})
        if (lv.find(std::string("Plus/") + m)) s.plus.insert(m);
    for (const char* m : {"Top", "Bottom"})
        if (lv.find(std::string("Equals/") + m)) s.equals.insert(m);
    return s;
}

std::optional<int> digitOf(const std::string& segments) {
    auto it = kDigits.find(segments);
    return it == kDigits.end() ? std::nullopt : std::optional<int>(it->second);
}

/// Whether the matches read as a true sum or difference.
bool holds(const Sum& s) {
    auto x = digitOf(s.numbers[0]), y = digitOf(s.numbers[1]), z = digitOf(s.numbers[2]);
    if (!x || !y || !z || s.equals.size() != 2 || !s.plus.count("Across")) return false;
    return s.plus.count("Up") ? *x + *y == *z : *x - *y == *z;
}

TEST(GS26, TheMatchesReadNinePlusFiveIsFourWhichIsFalse) {
    LevelFixture lv{26};
    const Sum s = read(lv);
    EXPECT_EQ(digitOf(s.numbers[0]), 9);
    EXPECT_EQ(digitOf(s.numbers[1]), 5);
    EXPECT_EQ(digitOf(s.numbers[2]), 4);
    EXPECT_EQ(s.plus.size(), 2u);
    EXPECT_FALSE(holds(s));
}

TEST(GS26, TakingTheUprightOfThePlusIsTheOnlyOneMatchThatMakesItTrue) {
    LevelFixture lv{26};
    const Sum start = read(lv);
    int answers = 0;
    for (int i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < start.numbers[i].size(); ++k) {
            Sum s = start;
            s.numbers[i].erase(k, 1);
            SCOPED_TRACE(std::string(kNumbers[i]) + " without " + start.numbers[i][k]);
            EXPECT_FALSE(holds(s));
        }
    for (const char* m : {"Top", "Bottom"}) {
        Sum s = start;
        s.equals.erase(m);
        EXPECT_FALSE(holds(s)) << m;
    }
    for (const char* m : {"Across", "Up"}) {
        Sum s = start;
        s.plus.erase(m);
        answers += holds(s);
        EXPECT_EQ(holds(s), std::string(m) == "Up") << m;
    }
    EXPECT_EQ(answers, 1);
}

TEST(GS26, EveryOtherMatchStaysWhereItIsWhenTappedAndNothingWins) {
    LevelFixture lv{26};
    const Sum start = read(lv);
    for (int i = 0; i < 3; ++i)
        for (char seg : start.numbers[i]) lv.tap(std::string(kNumbers[i]) + "/" + seg);
    for (const char* m : {"Equals/Top", "Equals/Bottom"}) lv.tap(m);
    // The crossbar away from the middle, where the upright lies over it.
    const Vec2 bar = lv.boardPointOf(*lv.find("Plus/Across"));
    for (float dx : {-50.0f, 50.0f}) {
        lv.press(bar + Vec2(dx, 0));
        lv.f.frames(1);
        lv.release(bar + Vec2(dx, 0));
        lv.f.frames(1);
    }
    lv.f.frames(2);
    const Sum after = read(lv);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after.numbers[i], start.numbers[i]);
    EXPECT_EQ(after.equals.size(), 2u);
    EXPECT_EQ(after.plus.size(), 2u);
    EXPECT_FALSE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 0);
}

TEST(GS26, TappingTheUprightTakesItAwayLeavingATrueDifferenceAndWins) {
    LevelFixture lv{26};
    lv.tap("Plus/Up");
    lv.f.frames(1);
    EXPECT_EQ(lv.find("Plus/Up"), nullptr);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 1);
    EXPECT_TRUE(holds(read(lv))) << "9 - 5 = 4";
}

TEST(GS26, APressBesideTheThinUprightStillTakesIt) {
    // The match is 26 units wide; a finger lands near it, not on it.
    for (float dx : {-40.0f, 40.0f}) {
        LevelFixture lv{26};
        const Vec2 up = lv.boardPointOf(*lv.find("Plus/Up"));
        lv.press(up + Vec2(dx, 70));
        lv.f.frames(1);
        lv.release(up + Vec2(dx, 70));
        lv.f.frames(2);
        EXPECT_EQ(lv.find("Plus/Up"), nullptr) << dx;
        EXPECT_TRUE(lv.won()) << dx;
    }
}

} // namespace
} // namespace qv::test
