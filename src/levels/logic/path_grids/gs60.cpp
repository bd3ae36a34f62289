/*
 * Plays a grid in which each pressed cell points to the cells that may follow it. start() checks
 * the images, markers and directions before reLoad() opens the whole board. A press closes every
 * selectable cell, marks its own as pressed, then walks its direction to reopen the unpressed
 * cells there. If the walk opens none, the count in inIC decides between the win and a delayed
 * reLoad().
 */
#include "levels/logic/path_grids/gs60.h"
#include "levels/toolkit/grid_steps.h"

namespace qv {

void GS60::start() {
    mBroken = true;
    inNormal = 0;
    inSel = 1;
    inIC = 0;
    const int cells = grid().cells();
    if (!needAtLeast(*this, "arrImg", arrImg, static_cast<std::size_t>(cells))) return;
    if (!needAtLeast(*this, "arrIDir", arrIDir, static_cast<std::size_t>(cells))) return;
    if (!needAtLeast(*this, "arrDir", arrDir, 1)) return;
    // A (0, 0) direction would walk its ray for ever without leaving the board.
    const auto dirs = wholeSteps(*this, "arrDir", arrDir, ZeroStep::Refused);
    if (!dirs) return;
    // directionOf() indexes mDirs without a check of its own, so every entry must be in range
    // here. A fault only clears ok, and the loop below still goes through the remaining cells.
    bool ok = needAllInRange(*this, "arrIDir", arrIDir, 0, static_cast<long long>(dirs->size()) - 1);
    for (int tag = 0; tag < cells; ++tag) {
        Image* img = templateEntry(*this, "arrImg", arrImg, tag);
        if (!img) {
            ok = false;
        } else if (!markerOf(*img)) {
            templateFault(*this, "the image of cell " + std::to_string(tag) + " has no marker child");
            ok = false;
        }
    }
    if (!ok) return;
    mDirs = *dirs;
    // Must come before reLoad(), which returns at once while mBroken is set.
    mBroken = false;
    arrMa.assign(kSide, std::vector<int>(kSide, inSel));
    reLoad();
}

void GS60::btnGames(int inTag) {
    if (!playing() || mBroken) return;
    const Cell p = grid().cellOf(inTag);
    if (!grid().inside(p)) {
        templateFault(*this, "no cell with tag " + std::to_string(inTag) + " on a board of 16");
        return;
    }
    if (stateOf(p) != inSel) return;
    // Closing the old choices first matters twice: they stop being selectable, and the walk below
    // opens only cells that are inNormal.
    for (int tag = 0; tag < grid().cells(); ++tag)
        if (stateOf(grid().cellOf(tag)) == inSel) setState(grid().cellOf(tag), inNormal);
    ++inIC;
    setState(p, CELL_PRESSED);
    showCell(inTag, true);
    // The ray: every step leaves the cell before (no direction is (0, 0)), so it ends at the edge.
    const Cell d = directionOf(inTag);
    bool found = false;
    // From (0, 1) with direction (1, 0) the walk visits (1, 1), (2, 1) and (3, 1), then stops at
    // (4, 1), off the board.
    for (Cell q = p + d; grid().inside(q); q = q + d) {
        if (stateOf(q) != inNormal) continue;
        setState(q, inSel);
        found = true;
    }
    if (found) return;
    // With nothing selectable, presses are ignored until reLoad() runs, so a stuck grid stays as
    // it is for the wait.
    if (inIC == grid().cells()) reportWin();
    else invoke("reLoad", kResetDelay);
}

void GS60::reLoad() {
    if (mBroken) return;
    inIC = 0;
    for (int tag = 0; tag < grid().cells(); ++tag) {
        setState(grid().cellOf(tag), inSel);
        showCell(tag, false);
    }
}

void GS60::onDestroy() {
    arrDir.clear();
    arrImg.clear();
    arrIDir.clear();
}

int GS60::stateOf(Cell c) const {
    if (mBroken || !grid().inside(c)) return -1;
    return arrMa[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
}

void GS60::setState(Cell c, int state) {
    if (!mBroken && grid().inside(c)) arrMa[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)] = state;
}

void GS60::showCell(int tag, bool pressed) {
    Image* img = templateEntry(*this, "arrImg", arrImg, tag);
    if (!img) return;
    img->sprite = pressed ? mS_On : mS_Off;
    if (Object* marker = markerOf(*img)) marker->setActive(!pressed);
}

Object* GS60::markerOf(Image& img) {
    const auto& children = img.object().children();
    return children.empty() ? nullptr : children.front().get();
}

} // namespace qv
