#pragma once
// Level 32: each button raises or lowers the two or three items listed for it. The first time
// every item is up at once, one item drawn at random is marked, and from then on only the
// button of the marked item does anything: it wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

/// One item: down (its rest) or up, 100 above.
class GS32I : public Component {
public:
    /// The item is up, or on its way up: the goal of its last move.
    bool isActive = false;
    Vec2 mPosDown;
    Vec2 mPosUp;
    /// The picture that marks the item, and the item's image that takes it.
    Sprite mSon;
    Handle<Image> mImg;

    static constexpr Vec2 kRaise{0, 100};
    static constexpr float kSpeed = 800;  // board units per second

    static void describe(TypeBuilder<GS32I>& t);
    void start() override;

    /// Moves the item towards its other position, reversing a move still under way.
    void btnGames();
    void setWin();
    void MoveRectTranform(Vec2 p);

private:
    Object* mRT = nullptr;
};

class GS32 : public Component {
public:
    /// One entry per button: the indices x, y, z into arrItem of the items it moves; a z
    /// below 0 means the button moves two items.
    std::vector<std::vector<int>> arrPos;
    std::vector<Handle<GS32I>> arrItem;
    /// All items have been up at once and the marked item is chosen.
    bool isActive = false;
    /// The marked item, whose button wins.
    int inBW = 0;

    static void describe(TypeBuilder<GS32>& t);
    void start() override;

    void btnGames(int inB);
    void checkWin();
    void onDestroy() override;

private:
    /// The item at index i, or nullptr (and a log line) where the template has none.
    GS32I* item(int i) const;
};

} // namespace qv
