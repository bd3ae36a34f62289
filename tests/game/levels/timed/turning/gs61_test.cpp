/*
 * Drives level 61 through its two buttons and checks a dial of six positions, each with a lamp. A
 * forward turn moves three positions on and a backward turn two positions back; the lamp where the
 * dial stops is flipped when the turn ends. The tests compare arrValue, the lamp objects and the
 * dial's rotation, so state and picture must agree. Later tests cover the win, one full solution
 * and start values the dial refuses.
 */
#include "game/levels/level_fixture.h"
#include "levels/timed/turning/gs61.h"
#include "platform/engine/log.h"
#include <gtest/gtest.h>
#include <cmath>

namespace qv::test {
namespace {

const std::string kTurn = "levels/gs61/turn";

class GS61Test : public ::testing::Test {
protected:
    LevelFixture lv{61};
    GS61* dial = lv.component<GS61>();

    void SetUp() override {
        ASSERT_NE(dial, nullptr);
        lv.sounds.clear();
    }
    bool lit(int i) { return lv.find("Lamp" + std::to_string(i) + "/On")->activeSelf(); }
    // The wait is a little longer than the one-second turn, so the flip and the win check are over
    // when this returns.
    void turn(const char* button) {
        lv.tap(button);
        lv.f.seconds(1.05f);
    }
    float shown() { return lv.find("Dial")->rotation(); }
};

TEST_F(GS61Test, TheTemplateStartsOnPositionOneAtAngleZeroSoPlayFlipsNothingUnasked) {
    EXPECT_EQ(dial->inValSel, 1);
    EXPECT_EQ(dial->varAngle, 0.0f);
    const std::vector<bool> start = dial->arrValue;
    lv.f.seconds(2);
    EXPECT_EQ(dial->arrValue, start);
    EXPECT_EQ(dial->timeUpdate, 0.0f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lit(i), dial->arrValue[static_cast<std::size_t>(i)]) << "lamp " << i;
}

TEST_F(GS61Test, EachTurnTakesASecondKeepsTheAngleOnItsPositionAndFlipsOnlyWhereItStops) {
    struct Step {
        const char* button;
        int to;
    };
    // Forward 3 (back 3 past the last), back 2 (on 4 below the first).
    const std::vector<Step> steps = {{"BtnAdd", 4}, {"BtnAdd", 1}, {"BtnSub", 5}, {"BtnSub", 3}, {"BtnAdd", 0}, {"BtnSub", 4}};
    // From position 1 the stops are 1 + 3 = 4, 4 + 3 = 7 which wraps to 1, 1 - 2 = -1 which wraps
    // to 5, 5 - 2 = 3, 3 + 3 = 6 which wraps to 0, and 0 - 2 = -2 which wraps to 4.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button + std::string(" to ") + std::to_string(s.to));
        std::vector<bool> expected = dial->arrValue;
        expected[static_cast<std::size_t>(s.to)] = !expected[static_cast<std::size_t>(s.to)];
        lv.tap(s.button);
        lv.f.seconds(0.5f);
        EXPECT_NE(dial->arrValue, expected) << "nothing flips before the turn ends";
        lv.f.seconds(0.55f);
        EXPECT_EQ(dial->inValSel, s.to);
        EXPECT_EQ(dial->arrValue, expected);
        EXPECT_EQ(lit(s.to), expected[static_cast<std::size_t>(s.to)]);
        // The inner fmod keeps the sign, so a dial at -60 becomes 300 after adding 360, and the
        // outer fmod brings a sum of 360 or more back into range. Position 0 is expected at 300
        // and position 4 at 180.
        const float rest = std::fmod(std::fmod(shown(), 360.0f) + 360.0f, 360.0f);
        EXPECT_NEAR(rest, std::fmod(((s.to - 1) * 60.0f) + 360.0f, 360.0f), 1e-3f);
    }
}

TEST_F(GS61Test, APressDuringATurnStillClicksButChangesNothing) {
    lv.tap("BtnAdd");
    lv.f.seconds(0.3f);
    lv.tap("BtnSub");
    lv.tap("BtnAdd");
    EXPECT_EQ(lv.count(kTurn), 3);
    lv.f.seconds(1);
    EXPECT_EQ(dial->inValSel, 4) << "only the first press turned it";
    EXPECT_EQ(dial->timeUpdate, 0.0f);
}

TEST_F(GS61Test, APositionReachedAnEvenNumberOfTimesEndsAsTheTemplateSetIt) {
    const std::vector<bool> start = dial->arrValue;
    for (int k = 0; k < 4; ++k) turn("BtnAdd");  // 4, 1, 4, 1
    EXPECT_EQ(dial->arrValue, start);
}

TEST_F(GS61Test, AllLampsLitIsNotAWinUntilATurnEndsSoTheStartNeverWins) {
    dial->arrValue.assign(6, true);
    lv.f.seconds(2);
    EXPECT_FALSE(lv.won());
    turn("BtnAdd");  // flips one lamp off again
    EXPECT_FALSE(lv.won());
    dial->arrValue.assign(6, true);
    // The turn above stopped on 4, so the next forward turn reaches 4 + 3 = 7, which wraps to 1.
    dial->arrValue[1] = false;  // the lamp the next forward turn reaches
    turn("BtnAdd");
    EXPECT_TRUE(lv.won());
}

TEST(GS61Answer, TheSixStopsOfTheSolutionLightEveryLampAndNoneBefore) {
    LevelFixture lv{61};
    // The stops are 4, 1, 4, 2, 5 and 2. Lamps 4 and 2 are flipped twice and end as they began, so
    // the whole run changes lamps 1 and 5.
    const std::vector<const char*> stops = {"BtnAdd", "BtnAdd", "BtnAdd", "BtnSub", "BtnAdd", "BtnAdd"};
    for (std::size_t k = 0; k < stops.size(); ++k) {
        ASSERT_FALSE(lv.won()) << "stop " << k;
        lv.tap(stops[k]);
        lv.f.seconds(1.05f);
    }
    EXPECT_TRUE(lv.won());
}

TEST(GS61Template, ListsOtherThanSixAndAStartOffTheDialAreRefusedAndTheDialStaysStill) {
    struct Case {
        std::size_t values, images;
        int start;
    };
    // The cases are lists one short and one long, an image list shorter than the values, and
    // starts just past either end of 0 to 5.
    for (const Case& c : std::vector<Case>{{5, 5, 1}, {7, 7, 1}, {6, 5, 1}, {6, 6, 6}, {6, 6, -1}}) {
        SCOPED_TRACE(::testing::Message() << c.values << " values, " << c.images << " images, start " << c.start);
        LevelFixture lv{61};
        GS61* dial = lv.component<GS61>();
        dial->arrValue.resize(c.values, false);
        dial->arrImg.resize(c.images);
        dial->inValSel = c.start;
        std::vector<std::string> errors;
        // The sink holds a reference to errors, which lives for one round of the loop, so the old
        // sink must be put back before the round ends.
        auto old = log::setSink([&](log::Level l, const std::string& line) {
            if (l == log::Level::Error) errors.push_back(line);
        });
        dial->start();
        lv.tap("BtnAdd");
        lv.tap("BtnSub");
        lv.f.seconds(1.1f);
        log::setSink(old);
        EXPECT_FALSE(errors.empty());
        EXPECT_EQ(dial->inValSel, c.start) << "no turn ran";
        EXPECT_EQ(lv.find("Dial")->rotation(), 0.0f);
    }
}

} // namespace
} // namespace qv::test
