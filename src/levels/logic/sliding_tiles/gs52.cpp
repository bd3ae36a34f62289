/*
 * Runs a four by four sliding puzzle on a table of values, solved when each cell holds its own
 * tag. Start-up fills in the solved table and scrambles it through the same slide step that
 * presses use. A press then slides, redraws and tests for the win, in that order. The images are
 * drawn from the table and never read back.
 */
#include "levels/logic/sliding_tiles/gs52.h"
#include "platform/engine/world.h"
#include <cstdlib>

namespace qv {

namespace {
constexpr int kCells = 16;
}

void GS52::start() {
    numX = 4;
    numH = 4;
    isWin = false;
    mWalk.clear();
    mBroken = !boardFits();
    if (mBroken) return;
    arrValue.assign(static_cast<std::size_t>(numX), std::vector<int>(static_cast<std::size_t>(numH), 0));
    for (int tag = 0; tag < kCells; ++tag) valueAt(grid().cellOf(tag)) = tag;
    arrNeightbor = kFourSides;
    shuffle();
    mLoadImg();
}

void GS52::btnID(int id) {
    if (isWin || mBroken) return;
    const Cell p = grid().cellOf(id);
    if (!grid().inside(p)) {
        templateFault(*this, "no cell with tag " + std::to_string(id) + " on a board of " + std::to_string(kCells));
        return;
    }
    buttonSound();
    mLoadConvert(p);
    mLoadImg();
    if (solved()) {
        isWin = true;
        reportWin();
    }
}

bool GS52::solved() const {
    // Until start-up has built the table it is empty, and the size test keeps valueAt from
    // indexing into it.
    if (mBroken || arrValue.size() != static_cast<std::size_t>(numX)) return false;
    for (int tag = 0; tag < kCells; ++tag)
        if (valueAt(grid().cellOf(tag)) != tag) return false;
    return true;
}

Cell GS52::emptyCell() const {
    if (mBroken || arrValue.size() != static_cast<std::size_t>(numX)) return {-1, -1};
    for (int tag = 0; tag < kCells; ++tag)
        if (valueAt(grid().cellOf(tag)) == mItemNull) return grid().cellOf(tag);
    return {-1, -1};
}

// At most one neighbour can hold the empty value, since each value sits in one cell. When none
// does, as for a distant tile or the empty cell itself, the board stays as it was.
void GS52::mLoadConvert(Cell p) {
    for (Cell offset : arrNeightbor) {
        const Cell q = p + offset;
        if (grid().inside(q) && valueAt(q) == mItemNull) {
            std::swap(valueAt(p), valueAt(q));
            return;
        }
    }
}

void GS52::mLoadImg() {
    for (int tag = 0; tag < kCells; ++tag) {
        Image* img = templateEntry(*this, "arrObj", arrObj, tag);
        if (!img) continue;
        const int v = valueAt(grid().cellOf(tag));
        if (const Sprite* s = templateEntry(*this, "arrS", arrS, v)) img->sprite = *s;
        img->color = {1, 1, 1, v == mItemNull ? 0.0f : 1.0f};
    }
}

void GS52::shuffle() {
    // The empty value starts where the solved board has it, whatever it is, so the first step
    // really moves a tile; and the walk ends in the corner farthest from there, where the
    // solved board has a tile, so the board never starts solved.
    const Cell home = grid().cellOf(mItemNull);
    // With mItemNull 0, home is (0,0): corner (3,0) at distance 3 replaces the initial goal, (0,3)
    // only ties, and (3,3) at distance 6 is chosen.
    Cell goal{0, 0};
    for (Cell corner : {Cell{0, 0}, Cell{3, 0}, Cell{0, 3}, Cell{3, 3}})
        if (std::abs(corner.x - home.x) + std::abs(corner.y - home.y) > std::abs(goal.x - home.x) + std::abs(goal.y - home.y))
            goal = corner;
    Cell current = home, previous{-1, -1};
    mWalk = {current};
    for (int step = 0; !(current == goal); ++step) {
        Cell next = current;
        if (step < kWalkSteps) {
            const int e = randomInt(world(), 0, 4);
            for (int k = 0; k < 4; ++k) {
                const Cell n = current + arrNeightbor[static_cast<std::size_t>((e + k) % 4)];
                // Going back to the previous cell would undo the last slide. Even a corner has one
                // other neighbour, so a step is always found.
                if (grid().inside(n) && !(n == previous)) {
                    next = n;
                    break;
                }
            }
        } else {
            // Straight on towards the corner: at most six more steps.
            next = current.x != goal.x ? Cell{current.x + (goal.x > current.x ? 1 : -1), current.y}
                                       : Cell{current.x, current.y + (goal.y > current.y ? 1 : -1)};
        }
        mLoadConvert(next);
        previous = current;
        current = next;
        mWalk.push_back(current);
    }
}

bool GS52::boardFits() {
    bool fits = needInRange(*this, "mItemNull", mItemNull, 0, kCells - 1);
    // The check stands before && so that it still runs when an earlier one has failed.
    fits = needAtLeast(*this, "arrObj", arrObj, kCells) && fits;
    fits = needAtLeast(*this, "arrS", arrS, kCells) && fits;
    return fits;
}

} // namespace qv
