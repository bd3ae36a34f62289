#include "levels/tweened/raised_panels/gs32.h"
#include "platform/engine/log.h"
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
    mPosDown = mRT->anchoredPosition();
    mPosUp = mPosDown + kRaise;
}

void GS32I::btnGames() {
    if (!playing()) return;
    isActive = !isActive;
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
    for (std::size_t b = 0; b < arrPos.size(); ++b)
        if (arrPos[b].size() != 3)
            log::error("GS32: button " + std::to_string(b) + " lists " + std::to_string(arrPos[b].size()) +
                       " indices, not x, y, z");
}

void GS32::btnGames(int inB) {
    if (!playing()) return;
    if (isActive) {
        if (inB == inBW) reportWin();
        return;
    }
    if (inB < 0 || static_cast<std::size_t>(inB) >= arrPos.size() || arrPos[static_cast<std::size_t>(inB)].size() != 3) {
        log::error("GS32: no item list for button " + std::to_string(inB));
        return;
    }
    const std::vector<int>& moves = arrPos[static_cast<std::size_t>(inB)];
    buttonSound();
    for (int k = 0; k < 3; ++k) {
        // A z below 0 stands for "only two items".
        if (k == 2 && moves[2] < 0) break;
        if (GS32I* piece = item(moves[static_cast<std::size_t>(k)])) piece->btnGames();
    }
    checkWin();
}

void GS32::checkWin() {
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

GS32I* GS32::item(int i) const {
    GS32I* piece = i >= 0 && static_cast<std::size_t>(i) < arrItem.size() ? arrItem[static_cast<std::size_t>(i)].get() : nullptr;
    if (!piece) log::error("GS32: no item " + std::to_string(i) + " of " + std::to_string(arrItem.size()));
    return piece;
}

} // namespace qv
