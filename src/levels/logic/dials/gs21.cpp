/*
 * Sounds the button before turning the dial, so even a refused press is heard.
 */
#include "levels/logic/dials/gs21.h"

namespace qv {

void GS21::start() { checkTemplate(); }

void GS21::btnGames(int inB) {
    if (!playing()) return;
    buttonSound();
    if (!turnDial(inB)) return;
    if (isSolved()) reportWin();
}

} // namespace qv
