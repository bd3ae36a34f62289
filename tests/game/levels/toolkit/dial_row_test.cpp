// The dial row with a win rule of its own, as the digit cells of an equation level use it:
// cells that count 0 to 9 and back, shown as their number, won when the row adds up.
#include "toolkit_fixture.h"
#include "levels/toolkit/dials.h"
#include "platform/ui/text.h"
#include "levels/toolkit/template_checks.h"
#include "support/test_support.h"
#include <algorithm>

namespace qv {
namespace {

using test::LogCapture;

/// Three digit cells, won by the press after which they add up to 10.
class ProbeDigits : public DialRow {
public:
    std::vector<Handle<Text>> arrText;
    ProbeDigits() : DialRow({.drawnAtStart = true, .sound = DialSound::UnlessWon}) {}
    static void describe(TypeBuilder<ProbeDigits>& t) { describeRow(t); }

private:
    int faceCount() const override { return 10; }
    bool showFace(std::size_t i) override { return showText(*this, "arrText", arrText, i, std::to_string(arrValue[i])); }
    bool solved() const override { return arrValue.size() == 3 && arrValue[0] + arrValue[1] + arrValue[2] == 10; }
    void checkSolution() const override { needAtLeast(*this, "arrValue", arrValue, 3); }
};

struct DigitCells : test::ToolkitBoard {
    ProbeDigits* row = nullptr;
    std::vector<Text*> texts;

    void placeRow(std::vector<int> start) {
        Object& o = f.world().createObject("Digits", board);
        row = &o.addComponent<ProbeDigits>();
        for (int i = 0; i < 3; ++i) {
            Text& text = f.world().createObject("Cell" + std::to_string(i), &o).addComponent<Text>();
            texts.push_back(&text);
            row->arrText.emplace_back(&text);
        }
        row->arrValue = std::move(start);
        f.world().runStarts();
    }
    std::string shown() const { return texts[0]->text + texts[1]->text + texts[2]->text; }
};

TEST_F(DigitCells, ACellCountsUpToNineAndBackAndTheRowWinsByItsOwnRule) {
    LogCapture log;
    placeRow({9, 0, 0});
    EXPECT_EQ(shown(), "900");
    EXPECT_TRUE(log.lines.empty()) << "no answer list is needed when the row has its own rule";
    row->btnGames(1);
    EXPECT_EQ(shown(), "910");
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_WIN) << "the press that makes the sum 10 wins";
    EXPECT_EQ(sounds, std::vector<std::string>{"presentation/sounds/win"}) << "silent but for the win";
}

TEST_F(DigitCells, NineTurnsToZeroAndPressesThatDoNotWinPlayTheButtonSound) {
    placeRow({9, 5, 0});
    row->btnGames(0);
    EXPECT_EQ(shown(), "050");
    for (int i = 0; i < 4; ++i) row->btnGames(2);
    EXPECT_EQ(shown(), "054");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "presentation/sounds/button"), 5);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
}

} // namespace
} // namespace qv
