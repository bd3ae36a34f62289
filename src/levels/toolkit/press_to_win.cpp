#include "levels/toolkit/press_to_win.h"
#include "levels/toolkit/level_rules.h"

namespace qv {

void PressToWin::btnWin() {
    // The gate alone would allow a second report in the same frame's later presses if the
    // status owner were missing; the flag makes the once-only rule hold by itself.
    if (!isActive || !playing()) return;
    isActive = false;
    reportWin();
}

} // namespace qv
