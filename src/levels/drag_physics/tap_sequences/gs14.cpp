#include "levels/drag_physics/tap_sequences/gs14.h"
#include "platform/engine/world.h"

namespace qv {

// --- GS14 ---------------------------------------------------------------------

void GS14::start() {
    inS = 0;
    // With no bomb there is nothing to press and nothing to win.
    needAtLeast(*this, "arrGO", arrGO, 1);
}

void GS14::btnGames(int inB) {
    if (!playing()) return;
    // A control bound with an index the list does not have is the template's fault, not a
    // wrong press; and every press below reads bomb inS, which must be there.
    if (!templateIndex(*this, "arrGO", inB, arrGO.size())) return;
    Object* due = templateEntry(*this, "arrGO", arrGO, inS);
    if (!due) return;
    if (inB == inS) {
        blowUp(*due);
        ++inS;
        // The last bomb of the list wins, however long the list is.
        if (inS < static_cast<int>(arrGO.size())) levelSound0();
        else reportWin();
        return;
    }
    levelSound0();
    // The bomb that was due goes off, not the one pressed.
    blowUp(*due);
    invoke("mCallLose", kChainDelay);
    reportLose();
}

void GS14::mCallLose() {
    for (const Handle<Object>& bomb : arrGO) {
        Object* o = bomb.get();
        if (!o || !o->activeSelf()) continue;
        levelSound0();
        blowUp(*o);
        invoke("mCallLose", kChainDelay);
        return;
    }
}

void GS14::blowUp(Object& bomb) {
    copyEffect(*this, mEffDead, bomb.worldPosition());
    bomb.setActive(false);
}

// --- GS14Bomb -----------------------------------------------------------------

void GS14Bomb::start() {
    mRB = object().getComponent<Body>();
    mTimeUpdate = 0;
}

void GS14Bomb::update(float dt) {
    if (!countDown(mTimeUpdate, dt, kCorrectEvery) || !mRB) return;
    Vec2 v = mRB->velocity();
    if (v.x == 0 && v.y == 0)
        v = {randomReal(world(), -kDrawRange, kDrawRange), randomReal(world(), -kDrawRange, kDrawRange)};
    // A zero draw has no heading: the bomb rests until the next correction.
    if (v.x == 0 && v.y == 0) return;
    mRB->setVelocity(v.normalized() * mSpeedMax);
}

// --- GS14Item -----------------------------------------------------------------

void GS14Item::start() {
    if (Text* t = mText.get()) t->text = std::to_string(inValue);
}

} // namespace qv
