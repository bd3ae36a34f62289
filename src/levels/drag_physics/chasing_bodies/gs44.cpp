/*
 * Turns contacts into a count: a losing body that still exists is counted before it is destroyed,
 * and the fifth reports the win.
 */
#include "levels/drag_physics/chasing_bodies/gs44.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

void GS44::start() { inBombCount = 0; }

void GS44::onContact(const Contact& contact) {
    if (contactOutcome(contact.otherTag) != ContactOutcome::Lose) return;
    Object* other = contact.other.get();
    if (!other) return;
    ++inBombCount;
    levelSound0();
    world().destroy(*other);
    if (inBombCount >= kBombsToWin) reportWin();
}

} // namespace qv
