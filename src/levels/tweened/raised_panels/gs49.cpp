/*
 * Plays a balance puzzle. A press on GS49::btnGames swaps which twin of a weight is shown,
 * checkWin adds up the shown masses on each side, and tilt turns their difference into a height
 * index for each GS49I pan. Which objects are active is the only record of where the weights lie.
 */
#include "levels/tweened/raised_panels/gs49.h"
#include <string>

namespace qv {

// --- GS49I -------------------------------------------------------------------

void GS49I::start() {
    mRT = &object();
    const Vec2 p = mRT->anchoredPosition();
    // Has to be filled before setStatus below, which looks its goal up in this list. Index 2 is
    // the position the pan was placed at.
    arrPos = {p + Vec2{0, -100}, p + Vec2{0, -50}, p, p + Vec2{0, 50}, p + Vec2{0, 100}};
    // Whatever the weights, the level opens with the left pan sinking and the right one rising.
    setStatus(isLeft ? 0 : 4);
}

void GS49I::setStatus(int inB) {
    const Vec2* height = templateEntry(*this, "arrPos", arrPos, inB);
    if (!height) return;
    moveTween(*this, {mRT->anchoredPosition(), *height, kSpeed});
}

void GS49I::MoveRectTranform(Vec2 p) { mRT->setAnchoredPosition(p); }

// --- GS49 --------------------------------------------------------------------

void GS49::describe(TypeBuilder<GS49>& t) {
    t.field("arrLeft", &GS49::arrLeft)
        .field("arrRight", &GS49::arrRight)
        .field("mLeft", &GS49::mLeft)
        .field("mRight", &GS49::mRight);
    t.handler("btnGames", &GS49::btnGames);
}

void GS49::start() {
    // Every weight needs its copy on each pan.
    needSameLength(*this, "arrLeft", arrLeft, "arrRight", arrRight);
}

void GS49::btnGames(int inB) {
    if (!playing()) return;
    GS49II* left = templateEntry(*this, "arrLeft", arrLeft, inB);
    GS49II* right = left ? templateEntry(*this, "arrRight", arrRight, inB) : nullptr;
    if (!right) return;
    buttonSound();
    left->object().setActive(!left->object().activeSelf());
    // Reads the left twin after its switch, so the right one ends up its opposite even if both
    // were shown before. Swapping these two lines would leave both in the same state.
    right->object().setActive(!left->object().activeSelf());
    checkWin();
}

void GS49::checkWin() {
    const int L = shownMass(arrLeft);
    const int R = shownMass(arrRight);
    // Tilts before the win is reported, so equal sums also send the pans to level.
    tilt(L, R);
    if (L == R) reportWin();
}

void GS49::onDestroy() {
    arrLeft.clear();
    arrRight.clear();
}

int GS49::shownMass(const std::vector<Handle<GS49II>>& side) {
    int sum = 0;
    for (const auto& w : side)
        if (const GS49II* weight = w.get(); weight && weight->object().activeSelf()) sum += weight->mMass;
    return sum;
}

void GS49::tilt(int L, int R) {
    GS49I* left = mLeft.get();
    GS49I* right = mRight.get();
    // With either pan missing neither moves, yet checkWin still decides the win from the sums.
    if (!left || !right) return;
    if (L == R) {
        left->setStatus(2);
        right->setStatus(2);
    } else if (R > L) {
        const bool full = R - L >= kFullTilt;
        right->setStatus(full ? 0 : 1);
        left->setStatus(full ? 4 : 3);
    } else {
        // With 10 on the left and 4 on the right the difference is 6, so the left pan goes to 0
        // and the right to 4. With 9 and 4 it is 5, giving 1 and 3.
        const bool full = L - R >= kFullTilt;
        right->setStatus(full ? 4 : 3);
        left->setStatus(full ? 0 : 1);
    }
}

} // namespace qv
