#include "levels/toolkit/contact_to_win.h"
#include "levels/toolkit/level_rules.h"

namespace qv {

void ContactToWin::onContact(const Contact& contact) {
    if (!isActive || !playing()) return;
    if (contactOutcome(contact.otherTag) != ContactOutcome::Win) return;
    isActive = false;
    reportWin();
}

} // namespace qv
