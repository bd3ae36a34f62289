#include "levels/tweened/raised_panels/gs49.h"
#include "platform/engine/log.h"
#include <string>

namespace qv {

// --- GS49I -------------------------------------------------------------------

void GS49I::start() {
    mRT = &object();
    const Vec2 p = mRT->anchoredPosition();
    arrPos = {p + Vec2{0, -100}, p + Vec2{0, -50}, p, p + Vec2{0, 50}, p + Vec2{0, 100}};
    // Whatever the weights, the level opens with the left pan sinking and the right one rising.
    setStatus(isLeft ? 0 : 4);
}

void GS49I::setStatus(int inB) {
    if (inB < 0 || static_cast<std::size_t>(inB) >= arrPos.size()) {
        log::error("GS49I: no height " + std::to_string(inB));
        return;
    }
    moveTween(*this, {mRT->anchoredPosition(), arrPos[static_cast<std::size_t>(inB)], kSpeed});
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
    if (arrLeft.size() != arrRight.size())
        log::error("GS49: " + std::to_string(arrLeft.size()) + " weights on the left for " +
                   std::to_string(arrRight.size()) + " on the right; every weight needs both copies");
}

void GS49::btnGames(int inB) {
    if (!playing()) return;
    const bool known = inB >= 0 && static_cast<std::size_t>(inB) < arrLeft.size() &&
                       static_cast<std::size_t>(inB) < arrRight.size();
    GS49II* left = known ? arrLeft[static_cast<std::size_t>(inB)].get() : nullptr;
    GS49II* right = known ? arrRight[static_cast<std::size_t>(inB)].get() : nullptr;
    if (!left || !right) {
        log::error("GS49: no weight " + std::to_string(inB) + " on both pans");
        return;
    }
    buttonSound();
    left->object().setActive(!left->object().activeSelf());
    right->object().setActive(!left->object().activeSelf());
    checkWin();
}

void GS49::checkWin() {
    const int L = shownMass(arrLeft);
    const int R = shownMass(arrRight);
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
    if (!left || !right) return;
    if (L == R) {
        left->setStatus(2);
        right->setStatus(2);
    } else if (R > L) {
        const bool full = R - L >= kFullTilt;
        right->setStatus(full ? 0 : 1);
        left->setStatus(full ? 4 : 3);
    } else {
        const bool full = L - R >= kFullTilt;
        right->setStatus(full ? 4 : 3);
        left->setStatus(full ? 0 : 1);
    }
}

} // namespace qv
