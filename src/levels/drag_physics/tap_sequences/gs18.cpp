/*
 * Runs a countdown of presses over a list of segments. The index inS ties the methods together:
 * start puts it on the last segment and makes the effect copies there, btnGames shows that segment
 * and steps it down, and moveEffects carries the copies to the new one. At -1 presses are ignored,
 * which covers both a refused level and a finished one.
 */
#include "levels/drag_physics/tap_sequences/gs18.h"
#include "platform/engine/world.h"

namespace qv {

void GS18::start() {
    inS = -1;
    // Without a segment there is no "last" one to start from: the level is refused and every
    // press does nothing, rather than reading the list at -1.
    if (!needAtLeast(*this, "arrGO", arrGO, 1)) return;
    for (const Handle<Object>& segment : arrGO) setShown(segment.get(), false);
    inS = static_cast<int>(arrGO.size()) - 1;
    Object* last = templateEntry(*this, "arrGO", arrGO, inS);
    const Vec2 at = last ? last->worldPosition() : Vec2{};
    mFire = Handle<Object>(copyEffect(*this, mParFire, at));
    mSmoke = Handle<Object>(copyEffect(*this, mParSmoke, at));
}

void GS18::btnGames(int) {
    if (!playing() || inS < 0) return;
    Object* segment = templateEntry(*this, "arrGO", arrGO, inS);
    if (!segment) return;
    segment->setActive(true);
    // With three segments inS starts at 2: the presses show 2, 1 and 0, and the third leaves -1
    // and wins.
    --inS;
    if (inS < 0) {
        setShown(mFire.get(), false);
        setShown(mSmoke.get(), false);
        Object* bomb = mBomb.get();
        const Vec2 at = bomb ? bomb->worldPosition() : Vec2{};
        setShown(bomb, false);
        copyEffect(*this, mBombDestroy, at);
        levelSound1();
        reportWin();
        return;
    }
    buttonSound();
    if (Object* next = templateEntry(*this, "arrGO", arrGO, inS)) moveEffects(*next);
}

void GS18::moveEffects(const Object& segment) {
    const Vec2 at = segment.worldPosition();
    if (Object* fire = mFire.get()) fire->setWorldPosition(at);
    if (Object* smoke = mSmoke.get()) smoke->setWorldPosition(at);
}

} // namespace qv
