#include "levels/timed/turning/gs54.h"
#include <algorithm>

namespace qv {

// --- GS54Item ----------------------------------------------------------------

void GS54Item::describe(TypeBuilder<GS54Item>& t) { t.handler("setRotated", &GS54Item::setRotated); }

void GS54Item::start() {
    mRT = &object();
    mSpeedAngle = 360;
    numDir = 4;
    numDegree = 90;
    // Never 0: every tile starts turned, so none is solved before the player has touched it.
    inD = randomInt(world(), 1, numDir);
    mAngle = static_cast<float>(inD * numDegree);
    mRT->setRotation(mAngle);
    isUpdateR = false;
}

void GS54Item::setRotated() {
    if (isUpdateR) return;
    buttonSound();
    inD += 1;
    mAngleTarget = static_cast<float>(numDegree * inD);
    isUpdateR = true;
}

void GS54Item::update(float dt) {
    if (!isUpdateR) return;
    mAngle += dt * mSpeedAngle;
    if (mAngle <= mAngleTarget) {
        mRT->setRotation(mAngle);
        return;
    }
    mAngle = mAngleTarget;
    isUpdateR = false;
    mRT->setRotation(mAngle);
    if (inD >= numDir) {
        // The same angle shown, counted from 0 again.
        inD -= numDir;
        mAngle -= 360;
        mAngleTarget -= 360;
    }
}

// --- GS54 --------------------------------------------------------------------

void GS54::update(float dt) {
    if (!playing()) return;
    mTimeUpdate -= dt;
    if (mTimeUpdate >= 0) return;
    mTimeUpdate = 1;
    const bool solved = std::all_of(arrItem.begin(), arrItem.end(), [](const Handle<GS54Item>& tile) {
        const GS54Item* t = tile.get();
        return t && t->isWin();
    });
    // An empty list is a template fault, not a solved board.
    if (solved && !arrItem.empty()) reportWin();
}

} // namespace qv
