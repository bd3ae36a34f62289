// The pieces that only look like the answer (the near animals of 16, the other candles of 37,
// the calculator's keys that are not digits in 55): a tap on one clicks and shakes it back to
// where it stood, and wins, loses and changes nothing else.
#include "game/levels/level_fixture.h"
#include "levels/toolkit/miss_press.h"
#include <gtest/gtest.h>
#include <vector>

namespace qv::test {
namespace {

struct Decoys {
    int level;
    std::vector<const char*> pieces;
};

TEST(Decoys, ATapOnOneIsTurnedDownWithAClickAndAShake) {
    const Decoys levels[] = {
        {16, {"Ladybug", "Mouse"}},
        {37, {"CandleLeft", "CandleMiddle"}},
        {55, {"Op0", "Op1", "Op2", "Low0", "Low1", "Low2", "Low3"}},
    };
    for (const Decoys& d : levels) {
        LevelFixture lv{d.level};
        int clicks = 0;
        for (const char* name : d.pieces) {
            SCOPED_TRACE("level " + std::to_string(d.level) + ", " + name);
            Object* piece = lv.find(name);
            ASSERT_NE(piece, nullptr);
            auto* miss = piece->getComponent<MissPress>();
            ASSERT_NE(miss, nullptr);
            const float rest = piece->rotation();
            lv.tap(name);
            EXPECT_EQ(lv.count("sounds/button"), ++clicks);
            EXPECT_TRUE(miss->shaking());
            EXPECT_NE(piece->rotation(), rest);
            lv.f.seconds(0.5f);
            EXPECT_FALSE(miss->shaking());
            EXPECT_FLOAT_EQ(piece->rotation(), rest);
            EXPECT_FALSE(lv.won());
            EXPECT_TRUE(lv.statuses.empty() || lv.statuses.back() == "PLAY");
        }
    }
}

} // namespace
} // namespace qv::test
