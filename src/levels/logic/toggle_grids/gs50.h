#pragma once
// Level 50: a light grid. Pressing a cell flips the whole row and the whole column through
// it (the cross toggle); the level starts all on, scrambled by four presses of its own on
// distinct random cells, and is won by the press after which every cell is on again. A
// scramble is made of the player's own flips, and each flip undoes itself, so every board
// can be solved. Level 51 lights the same grid with another toggle (GS51, built on this class).
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS50 : public Component {
public:
    /// The looks of an on cell and an off cell.
    Sprite mS_On, mS_Off;
    /// The cells' images, by tag (x + y * inX); inX * inY entries.
    std::vector<Handle<Image>> arrImg;
    /// The number of columns and rows.
    int inX = 0, inY = 0;

    static void describe(TypeBuilder<GS50>& t) { describeGrid(t); }

    /// Refuses a board it cannot scramble; makes it all on, scrambles and draws it.
    void start() override;
    /// Bound to each cell's button with the cell's tag.
    void btnGames(int inB);
    /// The level's toggle at a cell: here the cross toggle.
    virtual void changeVector(Cell c);
    void onDestroy() override;

    /// Whether cell c is on (false off the board).
    bool isOn(Cell c) const { return grid().inside(c) && arrMa[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)]; }
    /// Every cell is on.
    bool allOn() const;
    Grid grid() const { return {inX, inY}; }

protected:
    template <class Board>
    static void describeGrid(TypeBuilder<Board>& t) {
        t.template field<Sprite>("mS_On", &Board::mS_On)
            .template field<Sprite>("mS_Off", &Board::mS_Off)
            .template field<std::vector<Handle<Image>>>("arrImg", &Board::arrImg)
            .template field<int>("inX", &Board::inX)
            .template field<int>("inY", &Board::inY);
        t.handler("btnGames", &Board::btnGames);
    }

    /// Whether the template gives a board this level can play; logs what it lacks.
    virtual bool boardFits();
    /// The cells the level presses itself at start-up, in order.
    virtual std::vector<Cell> scrambleCells();
    /// Flips cell c; nothing off the board.
    void flip(Cell c);
    /// Every cell's image from arrMa.
    void drawBoard();

    /// [x][y], true means on; made at start-up.
    std::vector<std::vector<bool>> arrMa;
    /// The template gives no board to play: presses do nothing.
    bool mBroken = false;
};

} // namespace qv
