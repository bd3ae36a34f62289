/*
 * Turns a winning contact into the win report, after the optional effect and hiding.
 */
#include "levels/toolkit/contact_to_win.h"
#include "levels/toolkit/effect_copy.h"
#include "levels/toolkit/level_rules.h"
#include "platform/engine/object.h"

namespace qv {

void ContactToWin::onContact(const Contact& contact) {
    if (!isActive || !playing()) return;
    if (contactOutcome(contact.otherTag) != ContactOutcome::Win) return;
    // Cleared first, so another contact arriving during the steps below returns at once.
    isActive = false;
    if (mObjEffect) copyEffect(*this, mObjEffect, object().worldPosition());
    if (isHide) object().setActive(false);
    reportWin();
}

} // namespace qv
