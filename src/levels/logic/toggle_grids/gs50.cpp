#include "levels/logic/toggle_grids/gs50.h"
#include <algorithm>

namespace qv {

namespace {
/// The presses of the start-up scramble.
constexpr int kScramblePresses = 4;
}

void GS50::start() {
    if (!boardFits()) {
        mBroken = true;
        return;
    }
    arrMa.assign(static_cast<std::size_t>(inX), std::vector<bool>(static_cast<std::size_t>(inY), true));
    for (Cell c : scrambleCells()) changeVector(c);
    drawBoard();
}

void GS50::btnGames(int inB) {
    if (!playing() || mBroken) return;
    const Cell c = grid().cellOf(inB);
    if (!grid().inside(c)) {
        templateFault(*this, "no cell with tag " + std::to_string(inB) + " on a board of " + std::to_string(grid().cells()));
        return;
    }
    changeVector(c);
    drawBoard();
    // Tested after a press only: a scramble that left every cell on is not a win by itself.
    if (allOn()) reportWin();
    else buttonSound();
}

void GS50::changeVector(Cell c) {
    for (int x = 0; x < inX; ++x) flip({x, c.y});
    for (int y = 0; y < inY; ++y) flip({c.x, y});
    // The pressed cell lies in both and was flipped twice: once more, so it flips like the rest.
    flip(c);
}

void GS50::onDestroy() { arrImg.clear(); }

bool GS50::allOn() const {
    return std::all_of(arrMa.begin(), arrMa.end(),
                       [](const std::vector<bool>& column) { return std::all_of(column.begin(), column.end(), [](bool on) { return on; }); });
}

bool GS50::boardFits() {
    // Four distinct scramble cells need four cells; drawing them from fewer could never end.
    if (!needInRange(*this, "inX", inX, 1, 64) || !needInRange(*this, "inY", inY, 1, 64)) return false;
    if (!needInRange(*this, "inX * inY", grid().cells(), kScramblePresses, 64 * 64)) return false;
    return needAtLeast(*this, "arrImg", arrImg, static_cast<std::size_t>(grid().cells()));
}

std::vector<Cell> GS50::scrambleCells() {
    std::vector<Cell> cells;
    for (int tag : distinctDraws(world(), kScramblePresses, grid().cells())) cells.push_back(grid().cellOf(tag));
    return cells;
}

void GS50::flip(Cell c) {
    if (!grid().inside(c)) return;
    std::vector<bool>& column = arrMa[static_cast<std::size_t>(c.x)];
    column[static_cast<std::size_t>(c.y)] = !column[static_cast<std::size_t>(c.y)];
}

void GS50::drawBoard() {
    for (int tag = 0; tag < grid().cells(); ++tag)
        if (Image* img = templateEntry(*this, "arrImg", arrImg, tag)) img->sprite = isOn(grid().cellOf(tag)) ? mS_On : mS_Off;
}

} // namespace qv
