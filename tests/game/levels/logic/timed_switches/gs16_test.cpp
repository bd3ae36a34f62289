#include "game/levels/level_fixture.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace qv::test {
namespace {

float area(const Object& o) { return o.size().x * o.size().y; }

TEST(GS16, OnlyTheFarElephantWinsTheBigLookingAnimalsDoNot) {
    struct Case {
        const char* animal;
        bool wins;
    };
    for (const Case& c : {Case{"Ladybug", false}, Case{"Mouse", false}, Case{"Elephant", true}}) {
        SCOPED_TRACE(c.animal);
        LevelFixture lv{16};
        lv.tap(c.animal);
        lv.f.frames(2);
        EXPECT_EQ(lv.won(), c.wins);
    }
}

TEST(GS16, TheElephantIsDrawnSmallestAndFarUpOnTheHill) {
    // The lure: on the screen the ladybug and the mouse are the big ones.
    LevelFixture lv{16};
    Object* elephant = lv.find("Elephant");
    ASSERT_NE(elephant, nullptr);
    for (const char* near : {"Ladybug", "Mouse"}) {
        SCOPED_TRACE(near);
        Object* o = lv.find(near);
        ASSERT_NE(o, nullptr);
        EXPECT_LT(area(*elephant) * 2, area(*o)) << "drawn at most half as big";
        // Far away is higher up: the elephant's feet stand above the near animals' heads.
        EXPECT_GT(elephant->anchoredPosition().y - elephant->size().y / 2, o->anchoredPosition().y + o->size().y / 2);
    }
}

TEST(GS16, WrongTapsWinNothingAndTheWinIsReportedOnce) {
    LevelFixture lv{16};
    for (int i = 0; i < 3; ++i) {
        lv.tap("Ladybug");
        lv.tap("Mouse");
    }
    lv.f.frames(2);
    EXPECT_FALSE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 6) << "each wrong guess is turned down with a click";
    lv.tap("Elephant");
    lv.tap("Elephant");
    lv.f.frames(2);
    EXPECT_EQ(std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"), 1);
}

} // namespace
} // namespace qv::test
