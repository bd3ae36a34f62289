/*
 * Plays a walk over a grid whose whole state is kept in arrMa. start() checks the template, then
 * makes the corner the only candidate. Each press on a candidate makes that cell current, derives
 * the next candidates from mMoves, and leads to a win or a delayed reset when there are none. The
 * images only mirror arrMa, so a change to it shows once reloadImgGames() has run.
 */
#include "levels/logic/path_grids/gs34.h"
#include "levels/toolkit/grid_steps.h"

namespace qv {

namespace {
/// Sprites the drawing needs: empty on even and odd squares, candidate, current, visited.
constexpr std::size_t kLooks = 5;
}

void GS34::start() {
    // Set first, so that every early return below leaves presses and redraws switched off.
    mBroken = true;
    timeResetGames.stop();
    if (!needInRange(*this, "numW", numW, 1, 64) || !needInRange(*this, "numH", numH, 1, 64)) return;
    if (!needAtLeast(*this, "arrImg", arrImg, static_cast<std::size_t>(grid().cells()))) return;
    if (!needAtLeast(*this, "arrSpri", arrSpri, kLooks)) return;
    const auto moves = wholeSteps(*this, "arrNeibor", arrNeibor, ZeroStep::Allowed);
    if (!moves) return;
    mMoves = *moves;
    // Must come before resetData(): setState() drops writes while mBroken is set, and the corner
    // would not become a candidate.
    mBroken = false;
    arrMa.assign(static_cast<std::size_t>(numW), std::vector<int>(static_cast<std::size_t>(numH), CELL_EMPTY));
    resetData();
    reloadImgGames();
}

void GS34::btnGames(int inB) {
    if (!playing()) return;
    buttonSound();
    if (mBroken) return;
    const Cell p = grid().cellOf(inB);
    if (!grid().inside(p)) {
        templateFault(*this, "no cell with tag " + std::to_string(inB) + " on a board of " + std::to_string(grid().cells()));
        return;
    }
    // A stuck grid has no candidate, so presses during the wait for the reset only sound the
    // button.
    if (stateOf(p) != CELL_CANDIDATE) return;
    for (int tag = 0; tag < grid().cells(); ++tag) {
        const Cell c = grid().cellOf(tag);
        // Old candidates go back to empty before new ones are marked; otherwise cells reachable
        // only from the previous cell would stay open to a press.
        if (stateOf(c) == CELL_CANDIDATE) setState(c, CELL_EMPTY);
        else if (stateOf(c) == CELL_CURRENT) setState(c, CELL_VISITED);
    }
    setState(p, CELL_CURRENT);
    bool moved = false;
    for (Cell n : grid().neighbours(p, mMoves)) {
        // This also passes over the pressed cell itself, already current, when a move is (0, 0).
        if (stateOf(n) != CELL_EMPTY) continue;
        setState(n, CELL_CANDIDATE);
        moved = true;
    }
    if (!moved) {
        // With only the moves (1, 0) and (0, 1) on a 2 by 2 board, pressing (0, 0), (1, 0), (1, 1)
        // leaves (0, 1) empty, so the countdown starts instead of a win.
        if (!anyEmpty()) reportWin();
        else timeResetGames.start(kResetDelay);
    }
    reloadImgGames();
}

void GS34::reloadImgGames() {
    if (mBroken) return;
    for (int tag = 0; tag < grid().cells(); ++tag) {
        const Cell c = grid().cellOf(tag);
        Image* img = templateEntry(*this, "arrImg", arrImg, tag);
        if (!img) continue;
        switch (stateOf(c)) {
        case CELL_EMPTY: img->sprite = arrSpri[(c.x + c.y) % 2 == 0 ? 0 : 1]; break;
        case CELL_CANDIDATE: img->sprite = arrSpri[2]; break;
        case CELL_CURRENT: img->sprite = arrSpri[3]; break;
        default: img->sprite = arrSpri[4]; break;
        }
    }
}

void GS34::update(float dt) {
    // Landing exactly on 0 ends the wait too: a grid left with no candidate would never move.
    if (timeResetGames.tick(dt)) {
        resetData();
        reloadImgGames();
    }
}

void GS34::onDestroy() {
    arrSpri.clear();
    arrImg.clear();
    arrNeibor.clear();
}

int GS34::stateOf(Cell c) const {
    if (mBroken || !grid().inside(c)) return -1;
    return arrMa[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
}

void GS34::resetData() {
    for (std::vector<int>& column : arrMa) column.assign(column.size(), CELL_EMPTY);
    setState({0, 0}, CELL_CANDIDATE);
}

void GS34::setState(Cell c, int state) {
    if (!mBroken && grid().inside(c)) arrMa[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)] = state;
}

bool GS34::anyEmpty() const {
    for (const std::vector<int>& column : arrMa)
        for (int s : column)
            if (s == CELL_EMPTY) return true;
    return false;
}

} // namespace qv
