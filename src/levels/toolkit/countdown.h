#pragma once
// A countdown on game time: started with a number of seconds, run down by the frame time,
// and over once it reaches 0 or goes below. "Reaches" counts: a countdown landing exactly on
// 0 is over, so nothing waits on a timer that stands at 0 for ever. What it shows on screen
// is the seconds still begun: 2.4 left shows 3, 0.3 left shows 1, and a whole number shows
// itself, so a countdown held still at its start (the clock stopped by a dialog) shows its
// full number and not one more.
#include <cmath>

namespace qv {

struct Countdown {
    /// Seconds left; meaningful only while running.
    float left = 0;
    bool running = false;

    void start(float seconds) {
        left = seconds;
        running = seconds > 0;
    }
    void stop() {
        running = false;
        left = 0;
    }
    /// Runs the countdown down by `dt`; true in the one call in which it ends.
    bool tick(float dt) {
        if (!running) return false;
        left -= dt;
        if (left > 0) return false;
        stop();
        return true;
    }
    /// The number to show: the seconds left rounded up.
    int shown() const { return static_cast<int>(std::ceil(left)); }
};

/// A repeating timer kept as a plain number of seconds (a level's own field): subtracts `dt`
/// from `timer` and, when it is now below 0, sets it to `restart` and returns true, once per
/// frame however long the frame was. A timer at 0 fires in the first frame that runs.
///
///   if (countDown(mTimeUpdate, dt, 3)) releaseNext();
inline bool countDown(float& timer, float dt, float restart) {
    timer -= dt;
    if (!(timer < 0)) return false;
    timer = restart;
    return true;
}

} // namespace qv
