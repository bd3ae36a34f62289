/*
 * Drives a tour followed by a countdown, with inL serving both as the next waypoint's index and as
 * the phase.
 */
#include "levels/tweened/sliding_panels/gs57.h"

namespace qv {

void GS57::describe(TypeBuilder<GS57>& t) {
    t.field("mRT", &GS57::mRT).field("arrPosTo", &GS57::arrPosTo).field("mImg", &GS57::mImg);
    t.handler("btnGames", &GS57::btnGames);
}

void GS57::start() {
    inFill = 10;
    inL = 0;
}

void GS57::btnGames() {
    if (!playing()) return;
    buttonSound();
    if (inL == kTourOver) {
        inFill -= 1;
        if (Image* gauge = mImg.get()) gauge->fillAmount = static_cast<float>(inFill) * 0.1f;
        // The first press after the tour shows 0.9; the ninth brings inFill to 1, shows 0.1 and
        // wins.
        if (inFill <= 1) {
            inL = kWon;
            reportWin();
        }
    } else if (inL == 0) {
        // nextLeg raises inL at once, so presses during the tour only make the sound.
        move();
    }
}

void GS57::MoveRectTranform(Vec2 p) {
    if (Object* piece = mRT.get()) piece->setAnchoredPosition(p);
}

void GS57::move() {
    const Vec2 from = mRT ? mRT->anchoredPosition() : Vec2{};
    // An empty list ends the tour on the first press.
    if (!nextLeg(*this, from, arrPosTo, inL, kSpeed, &GS57::move)) inL = kTourOver;
}

void GS57::onDestroy() { arrPosTo.clear(); }

} // namespace qv
