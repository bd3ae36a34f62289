#pragma once
// Level 34: a path over every cell of a grid, one cell per press, starting in the corner
// (0, 0). From the cell pressed last, the player may go on to any unvisited cell one of the
// template's moves reaches; those cells are drawn as candidates. Stuck with cells left, the
// grid starts again by itself a second later; the press on the last cell wins.
#include "levels/toolkit/countdown.h"
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS34 : public Component {
public:
    /// The states of a cell in arrMa.
    static constexpr int CELL_EMPTY = 0, CELL_CANDIDATE = 1, CELL_CURRENT = 2, CELL_VISITED = 3;
    /// How long a stuck grid stays on screen before it starts again.
    static constexpr float kResetDelay = 1.0f;

    /// The number of columns and rows.
    int numW = 0, numH = 0;
    /// The moves, as whole-number offsets (dx, dy) from the current cell.
    std::vector<Vec2> arrNeibor;
    /// The looks of a cell: empty on an even square, empty on an odd one, candidate, current,
    /// visited.
    std::vector<Sprite> arrSpri;
    /// The cells' images, by tag; numW * numH entries.
    std::vector<Handle<Image>> arrImg;
    /// [x][y]: the state of each cell; made at start-up.
    std::vector<std::vector<int>> arrMa;
    /// Seconds left before a stuck grid is reset; not running while no reset is pending.
    Countdown timeResetGames;

    static void describe(TypeBuilder<GS34>& t) {
        t.field("numW", &GS34::numW)
            .field("numH", &GS34::numH)
            .field("arrNeibor", &GS34::arrNeibor)
            .field("arrSpri", &GS34::arrSpri)
            .field("arrImg", &GS34::arrImg);
        t.handler("btnGames", &GS34::btnGames).handler("reloadImgGames", &GS34::reloadImgGames);
    }

    /// Refuses a template it cannot play; otherwise resets and draws the grid.
    void start() override;
    /// Bound to each cell's button with the cell's tag.
    void btnGames(int inB);
    /// Redraws every cell from arrMa.
    void reloadImgGames();
    /// Runs a pending reset down, on the frame time whatever the game status.
    void update(float dt) override;
    void onDestroy() override;

    Grid grid() const { return {numW, numH}; }
    /// The state of cell c (-1 off the board).
    int stateOf(Cell c) const;

private:
    /// Every cell empty but the corner (0, 0), the only candidate.
    void resetData();
    void setState(Cell c, int state);
    bool anyEmpty() const;

    /// The moves, checked at start-up.
    std::vector<Cell> mMoves;
    /// The template gives nothing to play: presses do nothing.
    bool mBroken = true;
};

} // namespace qv
