#pragma once
// Level 55: a picture cut into tiles that start shuffled, no tile in its own place. Two
// presses, one after the other, swap two tiles; the level is won when every tile is back.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS55 : public Component {
public:
    /// Tile i's image is entry i.
    std::vector<Handle<Image>> arrImg;
    /// Picture piece k is entry k.
    std::vector<Sprite> arrSprite;
    /// The piece shown on tile i; tile i is in place when arrValue[i] is i.
    std::vector<int> arrValue;
    /// The number of tiles; set at start-up.
    int numL = 0;
    /// The tile chosen by the first press of a pair, -1 when none.
    int inChoose = -1;

    static void describe(TypeBuilder<GS55>& t) {
        t.field("arrImg", &GS55::arrImg).field("arrSprite", &GS55::arrSprite).field("arrValue", &GS55::arrValue);
        t.handler("btnGames", &GS55::btnGames);
    }

    /// Checks the pieces, shuffles them so that none is in place and draws every tile.
    void start() override;
    /// Bound to each tile's button with the tile's index.
    void btnGames(int inB);
    void onDestroy() override;

    /// Every tile shows its own piece.
    bool allInPlace() const;

private:
    /// arrValue as the pieces 0 to numL - 1, each once; anything else is a template fault
    /// and is replaced by them in order.
    void makePermutation();
    void showTile(int i);

    /// The template gives nothing to play: presses do nothing.
    bool mBroken = true;
};

} // namespace qv
