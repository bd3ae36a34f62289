#pragma once
// Per-frame countdowns on the game clock: a timer in seconds that the level lowers by the
// frame time and that fires when it goes below zero, starting again from a given value. It
// stands still while the clock is stopped (an open dialog), like every frame-time motion.
//
//   if (countDown(mTimeUpdate, dt, 3)) releaseNext();
namespace qv {

/// Subtracts `dt` from `timer`; when it is now below 0, sets it to `restart` and returns true
/// (the timer fired this frame). A frame never fires it twice, however long it was.
inline bool countDown(float& timer, float dt, float restart) {
    timer -= dt;
    if (!(timer < 0)) return false;
    timer = restart;
    return true;
}

} // namespace qv
