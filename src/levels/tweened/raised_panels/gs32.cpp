/*
 * Runs a puzzle of items that go up and down. A press enters GS32::btnGames, which flips the
 * listed GS32I pieces and then has checkWin look at them all. A piece changes its isActive flag at
 * once while its tween follows later, so the check reads goals, not positions on screen. Once all
 * are up, GS32's own isActive switches the buttons from moving items to answering for inBW.
 */
#include "levels/tweened/raised_panels/gs32.h"
#include <algorithm>
#include <string>

namespace qv {

// --- GS32I -------------------------------------------------------------------

void GS32I::describe(TypeBuilder<GS32I>& t) {
    t.field("mSon", &GS32I::mSon).field("mImg", &GS32I::mImg);
    t.handler("btnGames", &GS32I::btnGames).handler("setWin", &GS32I::setWin);
}

void GS32I::start() {
    isActive = false;
    mRT = &object();
    // Both goals derive from where the object stands now: a rest at (40, -20) gives an upper
    // position of (40, 80).
    mPosDown = mRT->anchoredPosition();
    mPosUp = mPosDown + kRaise;
}

void GS32I::btnGames() {
    if (!playing()) return;
    isActive = !isActive;
    // Starts from the current position rather than the opposite goal, so a press in mid-move turns
    // the piece round without a jump.
    moveTween(*this, {mRT->anchoredPosition(), isActive ? mPosUp : mPosDown, kSpeed});
}

void GS32I::setWin() {
    if (Image* img = mImg.get()) img->sprite = mSon;
}

void GS32I::MoveRectTranform(Vec2 p) { mRT->setAnchoredPosition(p); }

// --- GS32 --------------------------------------------------------------------

void GS32::describe(TypeBuilder<GS32>& t) {
    t.field("arrPos", &GS32::arrPos).field("arrItem", &GS32::arrItem);
    t.handler("btnGames", &GS32::btnGames).handler("checkWin", &GS32::checkWin);
}

void GS32::start() {
    inBW = 0;
    isActive = false;
    const long long items = static_cast<long long>(arrItem.size());
    for (std::size_t b = 0; b < arrPos.size(); ++b) {
        const std::string entry = "arrPos[" + std::to_string(b) + "]";
        // An entry of the wrong length skips the index checks below, which would read past the end
        // of a shorter list.
        if (!needInRange(*this, entry + " length", static_cast<long long>(arrPos[b].size()), 3, 3)) continue;
        needInRange(*this, entry + ".x", arrPos[b][0], 0, items - 1);
        needInRange(*this, entry + ".y", arrPos[b][1], 0, items - 1);
        // Any z below 0 reads "two items"; a z of 0 or more must be an item.
        if (arrPos[b][2] >= 0) needInRange(*this, entry + ".z", arrPos[b][2], 0, items - 1);
    }
}

void GS32::btnGames(int inB) {
    if (!playing()) return;
    if (isActive) {
        // Other buttons are now ignored without a sound, and no item moves any more.
        if (inB == inBW) reportWin();
        return;
    }
    const std::vector<int>* list = templateEntry(*this, "arrPos", arrPos, inB);
    if (!list) return;
    if (list->size() != 3) {
        templateFault(*this, "arrPos entry " + std::to_string(inB) + " lists " + std::to_string(list->size()) +
                                 " items, not x, y and z");
        return;
    }
    const std::vector<int>& moves = *list;
    buttonSound();
    for (int k = 0; k < 3; ++k) {
        // A z below 0 stands for "only two items".
        if (k == 2 && moves[2] < 0) break;
        // An item listed twice is flipped twice: {2, 2, -1} leaves the flag of item 2 as it was.
        if (GS32I* piece = item(moves[static_cast<std::size_t>(k)])) piece->btnGames();
    }
    checkWin();
}

void GS32::checkWin() {
    // all_of is true for an empty list, hence the separate test: without it a level with no items
    // would go on to draw a winner from none. A handle that yields no piece counts as not up.
    isActive = !arrItem.empty() && std::all_of(arrItem.begin(), arrItem.end(), [](const Handle<GS32I>& i) {
        const GS32I* piece = i.get();
        return piece && piece->isActive;
    });
    if (!isActive) return;
    inBW = randomInt(world(), 0, static_cast<int>(arrItem.size()));
    if (GS32I* marked = item(inBW)) marked->setWin();
}

void GS32::onDestroy() {
    arrPos.clear();
    arrItem.clear();
}

GS32I* GS32::item(int i) const { return templateEntry(*this, "arrItem", arrItem, i); }

} // namespace qv
