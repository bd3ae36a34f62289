/*
 * Checks a safe puzzle whose code is hidden behind three things on a shelf. Each thing hops up
 * when tapped and shows its digit for a moment, while the pictures on the safe's wheels give the
 * order in which the digits are dialled. The table below ties each thing to its digit and wheel,
 * and both tests read from it.
 */
#include "game/levels/level_fixture.h"
#include "levels/tweened/sliding_panels/gs15.h"
#include "platform/ui/text.h"
#include <gtest/gtest.h>
#include <cmath>

namespace qv::test {
namespace {

struct Thing {
    const char* name;
    int digit;
    int wheel;  // the wheel labelled with its picture
};
const std::vector<Thing> kThings = {{"Cup", 4, 1}, {"Books", 7, 2}, {"Plant", 2, 0}};

TEST(GS15, EachThingHopsUpUncoveringItsDigitAndDropsBackOnIt) {
    LevelFixture lv{15};
    for (const Thing& t : kThings) {
        SCOPED_TRACE(t.name);
        GS15Btn* piece = lv.component<GS15Btn>(t.name);
        Object* digit = lv.find(std::string(t.name) + "Digit");
        ASSERT_NE(piece, nullptr);
        ASSERT_NE(digit, nullptr);
        EXPECT_EQ(lv.component<Text>(std::string(t.name) + "Digit")->text, std::to_string(t.digit));
        const Vec2 rest = piece->object().anchoredPosition();
        EXPECT_EQ(rest, digit->anchoredPosition()) << "at rest it hides its digit";
        lv.tap(t.name);
        lv.f.frames(19);
        const Vec2 up = piece->object().anchoredPosition();
        EXPECT_EQ(up, rest + Vec2(0, 200));
        // Lifted, its rectangle clears the digit's, so the digit can be read.
        EXPECT_GE(up.y - piece->object().size().y / 2, digit->anchoredPosition().y + digit->size().y / 2);
        // The drop takes 20 frames, and one more gives slack. The piece must be at rest before the
        // next one is tried in the same level.
        lv.f.frames(21);
        EXPECT_EQ(piece->object().anchoredPosition(), rest);
    }
}

TEST(GS15, TheCodeIsTheDigitsInTheOrderOfTheWheelsPicturesNotTheShelfs) {
    struct Case {
        std::vector<int> code;
        bool opens;
    };
    std::vector<int> byLabels(3);
    // Plant labels wheel 0, Cup wheel 1 and Books wheel 2, so the code comes out as 2, 4, 7.
    for (const Thing& t : kThings) byLabels[static_cast<std::size_t>(t.wheel)] = t.digit;
    const std::vector<Case> cases = {{{4, 7, 2}, false}, {{2, 7, 4}, false}, {byLabels, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.code));
        // Each code gets a fresh level, because a wheel turns one digit per tap and would
        // otherwise start from the last code's digits.
        LevelFixture lv{15};
        for (int w = 0; w < 3; ++w)
            for (int k = 0; k < c.code[static_cast<std::size_t>(w)]; ++k) lv.tap("Safe/Wheel" + std::to_string(w));
        EXPECT_EQ(lv.won(), c.opens);
    }
}

} // namespace
} // namespace qv::test
