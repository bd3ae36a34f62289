/*
 * Plays level 55, where nine calculator keys hold shuffled pieces and pressing two keys swaps
 * them, until the piece on each tile has that tile's index. The seeded suites press through the
 * fixture on the board as it loads. The template tests overwrite the level's lists, call start()
 * again so that it checks and shuffles them anew, and then call btnGames directly. Both rely on
 * swapsToSolve, which turns an arrangement read from arrValue into the pairs of presses that
 * should win. inChoose carries the first press of a pair over to the second and is -1 while no key
 * waits.
 */
#include "game/levels/errors_while.h"
#include "game/levels/level_fixture.h"
#include "levels/logic/timed_switches/gs55.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr Color kHalf{1, 1, 1, 0.5f};
constexpr Color kFull{1, 1, 1, 1};

/// The presses that put every tile back: for each place in turn, the place and the tile
/// holding its piece.
std::vector<std::pair<int, int>> swapsToSolve(std::vector<int> value) {
    // The list must hold 0 to size - 1, each once, or the search for piece i finds nothing and j
    // runs past the end. {2, 0, 1} gives (0, 1), which leaves {0, 2, 1}, then (1, 2), which leaves
    // {0, 1, 2}.
    std::vector<std::pair<int, int>> swaps;
    for (int i = 0; i < static_cast<int>(value.size()); ++i) {
        if (value[static_cast<std::size_t>(i)] == i) continue;
        const int j = static_cast<int>(std::find(value.begin(), value.end(), i) - value.begin());
        swaps.emplace_back(i, j);
        // The local copy follows the board, so that later pairs name the tile where a piece will
        // be by then. Places before i are settled and are not touched again.
        std::swap(value[static_cast<std::size_t>(i)], value[static_cast<std::size_t>(j)]);
    }
    return swaps;
}

class Calculator : public ::testing::TestWithParam<int> {
protected:
    LevelFixture lv{55, GetParam()};
    // Declared after lv because its initializer uses lv, and members are built in order of
    // declaration.
    GS55* level = lv.component<GS55>();
    void SetUp() override {
        ASSERT_NE(level, nullptr);
        lv.sounds.clear();
    }
    void tapKey(int i) { lv.tap("Key" + std::to_string(i)); }
    Image& key(int i) { return *lv.component<Image>("Key" + std::to_string(i)); }
};

// With no tile in place, nine pieces need five to eight swaps, one less than its length for each
// cycle of misplaced pieces: four cycles take five, a single cycle takes eight.
TEST_P(Calculator, NoKeyStartsInPlaceEachShowsItsPieceAndSwappingThemBackWins) {
    ASSERT_EQ(level->numL, 9);
    std::vector<int> sorted = level->arrValue;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i) << "the pieces, each once";
        EXPECT_NE(level->arrValue[static_cast<std::size_t>(i)], i) << "tile " << i << " starts in place";
        EXPECT_EQ(key(i).sprite, level->arrSprite[static_cast<std::size_t>(level->arrValue[static_cast<std::size_t>(i)])]);
    }
    const auto swaps = swapsToSolve(level->arrValue);
    ASSERT_FALSE(swaps.empty());
    for (std::size_t k = 0; k < swaps.size(); ++k) {
        // Some tile is still out of place before each pair, so a win here would come too early.
        EXPECT_FALSE(lv.won()) << "before swap " << k;
        tapKey(swaps[k].first);
        tapKey(swaps[k].second);
    }
    EXPECT_TRUE(lv.won());
    EXPECT_TRUE(level->allInPlace());
    // The press that wins plays the button sound too, so each swap counts two.
    EXPECT_EQ(lv.count("sounds/button"), static_cast<int>(2 * swaps.size()));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(key(i).sprite, level->arrSprite[static_cast<std::size_t>(i)]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Calculator, ::testing::Values(1, 2, 7, 42));

// The presses themselves, on one seed's board.
using CalculatorPresses = Calculator;
// The alias gives the same fixture a second suite name, so these tests run on seed 1 alone instead
// of once for each seed above.
INSTANTIATE_TEST_SUITE_P(FirstSeed, CalculatorPresses, ::testing::Values(1));

TEST_P(CalculatorPresses, OnlyTheFirstKeyOfAPairIsDimmedAndTheSwapShowsBothNewPieces) {
    const std::vector<int> before = level->arrValue;
    tapKey(2);
    EXPECT_EQ(level->inChoose, 2);
    EXPECT_EQ(key(2).color, kHalf);
    tapKey(6);
    EXPECT_EQ(level->inChoose, -1);
    EXPECT_EQ(key(2).color, kFull);
    EXPECT_EQ(key(6).color, kFull) << "the second key is never dimmed";
    EXPECT_EQ(level->arrValue[2], before[6]);
    EXPECT_EQ(level->arrValue[6], before[2]);
    EXPECT_EQ(key(2).sprite, level->arrSprite[static_cast<std::size_t>(before[6])]);
    EXPECT_EQ(key(6).sprite, level->arrSprite[static_cast<std::size_t>(before[2])]);
    EXPECT_EQ(lv.count("sounds/button"), 2);
}

TEST_P(CalculatorPresses, PressingTheChosenKeyAgainUndimsItAndChangesNothingElse) {
    const std::vector<int> before = level->arrValue;
    tapKey(4);
    tapKey(4);
    EXPECT_EQ(level->arrValue, before);
    EXPECT_EQ(level->inChoose, -1);
    EXPECT_EQ(key(4).color, kFull);
    EXPECT_EQ(lv.count("sounds/button"), 2) << "the sound plays on both presses";
}

// A sprite's index is also its solved place: piece 0 belongs on tile 0 and shows 7, piece 6
// belongs on tile 6 and shows 1.
TEST_P(CalculatorPresses, KeysInReadingOrderAreNotTheCalculatorsOrder) {
    // The top row holds 7 8 9: a player who lays 1 to 9 out like a page has not won yet.
    EXPECT_EQ(level->arrSprite[0].path, "levels/gs55/key7");
    EXPECT_EQ(level->arrSprite[2].path, "levels/gs55/key9");
    EXPECT_EQ(level->arrSprite[6].path, "levels/gs55/key1");
}

TEST_P(CalculatorPresses, PressesBeforePlayDoNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    tapKey(0);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_EQ(level->inChoose, -1);
    EXPECT_EQ(key(0).color, kFull);
    EXPECT_TRUE(lv.sounds.empty());
}

// Two pieces have one arrangement with neither in place, {1, 0}. A single piece has none, so a
// shuffle that draws until nothing is in place would never end.
TEST(CalculatorTemplate, TwoTilesStartSwappedAndOneTileIsRefusedWithoutWaitingForADraw) {
    LevelFixture lv{55};
    GS55* level = lv.component<GS55>();
    ASSERT_NE(level, nullptr);
    level->arrValue = {0, 1};
    EXPECT_TRUE(errorsWhile([&] { level->start(); }).empty());
    EXPECT_EQ(level->arrValue, (std::vector<int>{1, 0}));
    level->btnGames(0);
    level->btnGames(1);
    EXPECT_TRUE(lv.won());

    LevelFixture one{55};
    GS55* single = one.component<GS55>();
    single->arrValue = {0};
    EXPECT_EQ(errorsWhile([&] { single->start(); }).size(), 1u) << "ends, and says why";
    // Piece 0 already stands on tile 0, yet presses on the refused board must not count that as
    // solved.
    single->btnGames(0);
    single->btnGames(0);
    EXPECT_FALSE(one.won());
}

TEST(CalculatorTemplate, AListThatIsNotThePiecesEachOnceIsTakenInOrderAndStillPlays) {
    struct Case { const char* what; std::vector<int> value; };
    const std::vector<Case> cases = {
        {"a piece twice", {0, 0, 2, 3, 4, 5, 6, 7, 8}},
        {"a piece past the sprites", {0, 1, 2, 3, 4, 5, 6, 7, 9}},
        {"a negative piece", {-1, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFixture lv{55};
        GS55* level = lv.component<GS55>();
        ASSERT_NE(level, nullptr);
        level->arrValue = c.value;
        EXPECT_EQ(errorsWhile([&] { level->start(); }).size(), 1u);
        std::vector<int> sorted = level->arrValue;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        for (int i = 0; i < 9; ++i) EXPECT_NE(level->arrValue[static_cast<std::size_t>(i)], i);
        // swapsToSolve works on its own copy, so the presses can change arrValue while the loop
        // runs over the finished list.
        for (auto [a, b] : swapsToSolve(level->arrValue)) {
            level->btnGames(a);
            level->btnGames(b);
        }
        EXPECT_TRUE(lv.won());
    }
}

TEST(CalculatorTemplate, TooFewImagesOrPiecesAreRefusedAndATagOffTheTilesChangesNothing) {
    for (bool images : {true, false}) {
        LevelFixture lv{55};
        GS55* level = lv.component<GS55>();
        if (images) level->arrImg.pop_back();
        else level->arrSprite.pop_back();
        EXPECT_EQ(errorsWhile([&] { level->start(); }).size(), 1u);
        // Tile 0 exists in both cases, so it is the refusal at start that stops this press, not
        // the check of the tag.
        level->btnGames(0);
        EXPECT_EQ(level->inChoose, -1);
    }
    LevelFixture lv{55};
    GS55* level = lv.component<GS55>();
    const std::vector<int> before = level->arrValue;
    EXPECT_EQ(errorsWhile([&] {
                  // Nine is the first tag past the tiles 0 to 8. Each bad tag reports its own
                  // error, hence two.
                  level->btnGames(9);
                  level->btnGames(-1);
              }).size(),
              2u);
    EXPECT_EQ(level->inChoose, -1);
    EXPECT_EQ(level->arrValue, before);
}

} // namespace
} // namespace qv::test
