/*
 * Polls an image each frame until its sprite matches, then wins.
 */
#include "levels/toolkit/win_on_look.h"
#include "levels/toolkit/level_rules.h"

namespace qv {

void WinOnLook::update(float) {
    if (!isActive || !playing()) return;
    const Image* img = mImg.get();
    // A missing image leaves isActive set, so polling continues.
    if (!img || !(img->sprite == mSprite)) return;
    isActive = false;
    reportWin();
}

} // namespace qv
