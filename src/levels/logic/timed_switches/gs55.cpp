/*
 * Plays a tile-swapping puzzle on a list that says which picture piece each tile shows. Start-up
 * makes that list a valid permutation, shuffles it and draws it. Presses then work in pairs: the
 * first marks a tile, the second swaps the two entries, redraws both tiles and tests for the win.
 */
#include "levels/logic/timed_switches/gs55.h"
#include <string>

namespace qv {

namespace {
constexpr Color kChosen{1, 1, 1, 0.5f};
constexpr Color kPlain{1, 1, 1, 1};
}

void GS55::start() {
    mBroken = true;
    inChoose = -1;
    numL = static_cast<int>(arrValue.size());
    // One tile has no other place to go: it could never start out of place.
    if (!needAtLeast(*this, "arrValue", arrValue, 2)) return;
    if (!needAtLeast(*this, "arrImg", arrImg, arrValue.size())) return;
    if (!needAtLeast(*this, "arrSprite", arrSprite, arrValue.size())) return;
    // This must come before the shuffle and the drawing: showTile uses the values as indices into
    // arrSprite, and swaps keep them within 0 to numL - 1.
    makePermutation();
    // One cycle through every tile: no tile in place, and no redrawing until it is so.
    shuffleNoneInPlace(world(), arrValue);
    mBroken = false;
    for (int i = 0; i < numL; ++i) showTile(i);
}

void GS55::btnGames(int inB) {
    if (!playing()) return;
    buttonSound();
    if (mBroken) return;
    if (!templateIndex(*this, "arrValue", inB, arrValue.size())) return;
    Image* img = templateEntry(*this, "arrImg", arrImg, inB);
    if (!img) return;
    if (inChoose < 0) {
        inChoose = inB;
        img->color = kChosen;
        return;
    }
    if (Image* chosen = templateEntry(*this, "arrImg", arrImg, inChoose)) chosen->color = kPlain;
    // With pieces {1, 2, 0}, pressing tiles 0 and 2 gives {0, 2, 1}, and then tiles 1 and 2 give
    // {0, 1, 2}, which wins. Pressing the chosen tile again swaps it with itself, so it is merely
    // unmarked.
    std::swap(arrValue[static_cast<std::size_t>(inChoose)], arrValue[static_cast<std::size_t>(inB)]);
    showTile(inChoose);
    showTile(inB);
    inChoose = -1;
    if (allInPlace()) reportWin();
}

void GS55::onDestroy() {
    arrImg.clear();
    arrSprite.clear();
    arrValue.clear();
}

bool GS55::allInPlace() const {
    if (mBroken) return false;
    for (int i = 0; i < numL; ++i)
        if (arrValue[static_cast<std::size_t>(i)] != i) return false;
    return true;
}

void GS55::makePermutation() {
    std::vector<bool> seen(arrValue.size(), false);
    bool ok = true;
    for (int v : arrValue) {
        // The range tests come first because v then indexes seen. For {0, 2, 2} the second 2 is
        // already seen, so the list is replaced by {0, 1, 2}.
        if (v < 0 || v >= numL || seen[static_cast<std::size_t>(v)]) {
            ok = false;
            break;
        }
        seen[static_cast<std::size_t>(v)] = true;
    }
    if (ok) return;
    templateFault(*this, "arrValue is not the pieces 0 to " + std::to_string(numL - 1) + " each once; taken in order");
    for (int i = 0; i < numL; ++i) arrValue[static_cast<std::size_t>(i)] = i;
}

void GS55::showTile(int i) {
    if (Image* img = templateEntry(*this, "arrImg", arrImg, i))
        img->sprite = arrSprite[static_cast<std::size_t>(arrValue[static_cast<std::size_t>(i)])];
}

} // namespace qv
