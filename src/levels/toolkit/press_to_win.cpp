#include "levels/toolkit/press_to_win.h"
#include "levels/toolkit/level_rules.h"

namespace qv {

void PressToWin::btnWin() {
    // The gate falls silent only once a status owner has turned the status to a win; the
    // flag keeps the rule "once" without relying on that.
    if (!isActive || !playing()) return;
    isActive = false;
    reportWin();
}

} // namespace qv
