#pragma once
// Level 60: a 4 by 4 grid in which every cell shows a direction. The first press may be on
// any cell; from then on only the unpressed cells lying in the direction of the cell pressed
// last may be pressed, however far along it they are (pressed cells on the way are passed
// over). Stuck with cells left, the grid starts again a second later; the sixteenth press wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS60 : public Component {
public:
    static constexpr int kSide = 4;
    static constexpr int CELL_PRESSED = 2;
    /// How long a stuck grid stays on screen before it starts again.
    static constexpr float kResetDelay = 1.0f;

    /// The cells' images, by tag x + 4 * y; the first child of each is its marker.
    std::vector<Handle<Image>> arrImg;
    /// The looks of a pressed and an unpressed cell.
    Sprite mS_On, mS_Off;
    /// The directions, as whole-number steps, none of them (0, 0).
    std::vector<Vec2> arrDir;
    /// For each tag, the index in arrDir of that cell's direction.
    std::vector<int> arrIDir;
    /// [x][y]: inNormal not selectable, inSel selectable, CELL_PRESSED pressed.
    std::vector<std::vector<int>> arrMa;
    int inNormal = 0;
    int inSel = 1;
    /// Cells pressed since the last reset.
    int inIC = 0;

    static void describe(TypeBuilder<GS60>& t) {
        t.field("arrImg", &GS60::arrImg)
            .field("mS_On", &GS60::mS_On)
            .field("mS_Off", &GS60::mS_Off)
            .field("arrDir", &GS60::arrDir)
            .field("arrIDir", &GS60::arrIDir);
        t.handler("btnGames", &GS60::btnGames).handler("reLoad", &GS60::reLoad);
    }

    /// Refuses a template it cannot play; otherwise makes every cell selectable.
    void start() override;
    /// Bound to each cell's button with the cell's tag.
    void btnGames(int inTag);
    /// The reset: nothing pressed, every cell selectable, every marker shown.
    void reLoad();
    void onDestroy() override;

    Grid grid() const { return {kSide, kSide}; }
    /// The state of cell c (-1 off the board).
    int stateOf(Cell c) const;
    /// The direction of the cell with tag `tag`, as checked at start-up.
    Cell directionOf(int tag) const { return mDirs[static_cast<std::size_t>(arrIDir[static_cast<std::size_t>(tag)])]; }

private:
    void setState(Cell c, int state);
    /// A cell's look: pressed (mS_On, marker hidden) or not (mS_Off, marker shown).
    void showCell(int tag, bool pressed);
    /// The marker of a cell's image: its first child.
    static Object* markerOf(Image& img);

    /// The directions, checked at start-up.
    std::vector<Cell> mDirs;
    /// The template gives nothing to play: presses do nothing.
    bool mBroken = true;
};

} // namespace qv
