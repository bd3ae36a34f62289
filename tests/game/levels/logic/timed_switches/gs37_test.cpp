#include "game/levels/level_fixture.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace qv::test {
namespace {

const char* const kCandles[] = {"CandleLeft", "CandleMiddle", "CandleRight"};

TEST(GS37, OnlyTheTallestCandleWinsTheBurntDownStubDoesNot) {
    // The riddle's rule, read from the template: the first one out burned least, so it is
    // the tallest; whatever the template's heights, only the tallest may win.
    const char* tallest = nullptr;
    float best = 0;
    {
        LevelFixture lv{37};
        for (const char* c : kCandles) {
            Object* o = lv.find(c);
            ASSERT_NE(o, nullptr) << c;
            EXPECT_NE(o->size().y, best) << "no two candles of one height";
            if (o->size().y > best) best = o->size().y, tallest = c;
        }
    }
    for (const char* c : kCandles) {
        SCOPED_TRACE(c);
        LevelFixture lv{37};
        lv.tap(c);
        lv.f.frames(2);
        EXPECT_EQ(lv.won(), std::string(c) == tallest);
    }
}

TEST(GS37, TheCandlesStandOnTheCakeEachOutAndSmoking) {
    // Lit at the same time from the same cake: all start at one height, and each carries
    // the smoke of a candle just blown out above its wick.
    LevelFixture lv{37};
    float base = 0;
    for (const char* c : kCandles) {
        SCOPED_TRACE(c);
        Object* candle = lv.find(c);
        Object* smoke = lv.find(std::string("Smoke") + (c + 6));
        ASSERT_NE(candle, nullptr);
        ASSERT_NE(smoke, nullptr);
        const float bottom = candle->anchoredPosition().y - candle->size().y / 2;
        if (c == kCandles[0]) base = bottom;
        EXPECT_EQ(bottom, base);
        EXPECT_NEAR(smoke->anchoredPosition().y - smoke->size().y / 2, candle->anchoredPosition().y + candle->size().y / 2, 10);
    }
}

TEST(GS37, WrongCandlesTheCakeAndTheSmokeTakeNoWinAndTheWinComesOnce) {
    LevelFixture lv{37};
    for (const char* p : {"CandleLeft", "CandleMiddle", "Cake", "SmokeMiddle", "SmokeLeft"}) lv.tap(p);
    lv.f.frames(2);
    EXPECT_FALSE(lv.won());
    lv.tap("CandleRight");
    lv.tap("CandleRight");
    lv.f.frames(2);
    EXPECT_EQ(std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"), 1);
}

TEST(GS37, APressBesideAThinCandleIsAPressOnIt) {
    // A candle is a narrow stick; a finger landing just beside the tallest still chooses it,
    // and just beside another still chooses that one, not the winner.
    for (const char* c : kCandles) {
        for (float dx : {-45.0f, 45.0f}) {
            SCOPED_TRACE(std::string(c) + " " + std::to_string(dx));
            LevelFixture lv{37};
            const Vec2 at = lv.boardPointOf(*lv.find(c)) + Vec2(dx, 0);
            lv.press(at);
            lv.f.frames(1);
            lv.release(at);
            lv.f.frames(2);
            EXPECT_EQ(lv.won(), std::string(c) == "CandleRight");
        }
    }
}

} // namespace
} // namespace qv::test
