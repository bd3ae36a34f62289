#pragma once
// Level 52: a sliding puzzle of 4 by 4 cells, fifteen tiles and one empty cell. Pressing a
// tile beside the empty cell slides it in. Start-up scrambles the board by a random walk of
// the empty cell, so every board it makes can be solved; the press that puts every tile back
// in place wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS52 : public Component {
public:
    /// The images of the 16 cells, by tag (x + 4 * y).
    std::vector<Handle<Image>> arrObj;
    /// The picture of the tile with value v is entry v; 16 entries.
    std::vector<Sprite> arrS;
    /// The value in each cell, [x][y]; made at start-up.
    std::vector<std::vector<int>> arrValue;
    int numX = 4, numH = 4;
    /// Left, right, down a row, up a row.
    std::vector<Cell> arrNeightbor;
    bool isWin = false;
    /// The value the empty cell holds; the solved board has it at the cell of that tag.
    int mItemNull = 0;

    /// A walk this long has long since mixed the board; past it the empty cell goes straight
    /// to its corner, so start-up always ends.
    static constexpr int kWalkSteps = 10000;

    static void describe(TypeBuilder<GS52>& t) {
        t.field("arrObj", &GS52::arrObj).field("arrS", &GS52::arrS).field("mItemNull", &GS52::mItemNull);
        t.handler("btnID", &GS52::btnID);
    }
    void start() override;
    /// Bound to each cell's button with the cell's tag.
    void btnID(int id);
    void onDestroy() override {
        arrObj.clear();
        arrS.clear();
    }

    /// Every cell holds its solved value.
    bool solved() const;
    /// The cell that holds the empty value (off the board when there is none).
    Cell emptyCell() const;
    /// The cells the empty cell went through at start-up, from its solved place to the end of
    /// the walk; pressing them in reverse order undoes the scramble.
    const std::vector<Cell>& walk() const { return mWalk; }

private:
    Grid grid() const { return {numX, numH}; }
    int& valueAt(Cell c) { return arrValue[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)]; }
    int valueAt(Cell c) const { return arrValue[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)]; }
    /// Slides the tile at p into an empty neighbour, if it has one.
    void mLoadConvert(Cell p);
    void mLoadImg();
    /// The random walk of the empty cell, from its solved place to the corner farthest from it.
    void shuffle();
    /// Whether the template gives a board this level can play; logs what it lacks.
    bool boardFits();

    std::vector<Cell> mWalk;
    /// The template gives no board: presses do nothing.
    bool mBroken = false;
};

} // namespace qv
