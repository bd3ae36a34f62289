/*
 * Plays the shake as a chain of tweens, each swing's completion starting the next, with `shaking_`
 * barring a second chain.
 */
#include "levels/toolkit/miss_press.h"
#include "levels/toolkit/level_rules.h"
#include "levels/toolkit/level_tweens.h"
#include "presentation/control_audio.h"
#include <iterator>

namespace qv {

void MissPress::btnMiss() {
    if (!playing()) return;
    buttonSound();
    if (shaking_) return;
    shaking_ = true;
    // Read only between shakes; a mid-swing reading would make a tilted angle the new rest.
    rest_ = object().rotation();
    swing(0);
}

void MissPress::swing(std::size_t index) {
    if (index == std::size(kSwings)) {
        shaking_ = false;
        return;
    }
    // A rest of 30 turns to 37, 23, 34, then 30.
    if (!turnOver(*this, object(), rest_ + kSwings[index], kSwingSeconds, [this, index] { swing(index + 1); })) {
        object().setRotation(rest_);  // no tweens in this world: logged, and the piece stays put
        shaking_ = false;
    }
}

} // namespace qv
