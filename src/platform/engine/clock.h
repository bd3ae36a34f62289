#pragma once
// The game clock: a global time scale over the frame time. Everything timed in the
// game (delayed calls, tweens, countdowns, physics) runs on the scaled time.

namespace qv {

class Clock {
public:
    /// Starts a frame that lasted `unscaledDt` seconds of real (or headless) time.
    void advance(float unscaledDt) {
        unscaledDt_ = unscaledDt;
        dt_ = held_ ? 0 : unscaledDt * timeScale_;
        time_ += dt_;
        unscaledTime_ += unscaledDt;
        ++frame_;
    }
    /// Scaled frame time of the current frame, in seconds (0 while the scale is 0 or held).
    float dt() const { return dt_; }
    float unscaledDt() const { return unscaledDt_; }
    /// Game time since the start of the run, in seconds.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    long frame() const { return frame_; }
    float timeScale() const { return timeScale_; }
    /// The rate the game clock runs at now: the time scale, or 0 while it is held.
    float rate() const { return held_ ? 0 : timeScale_; }
    /// Holding stops the game clock without touching the time scale, so whoever set the
    /// scale (a dialog, a scene load) finds it as they left it once the hold ends.
    /// Takes effect from the next frame; returns whether the hold changed.
    bool setHeld(bool held) {
        bool changed = held != held_;
        held_ = held;
        return changed;
    }
    bool held() const { return held_; }
    /// Takes effect from the next frame; returns whether the scale changed.
    bool setTimeScale(float scale) {
        if (scale < 0) scale = 0;
        bool changed = scale != timeScale_;
        timeScale_ = scale;
        return changed;
    }

private:
    float timeScale_ = 1;
    bool held_ = false;
    float dt_ = 0, unscaledDt_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    long frame_ = 0;
};

} // namespace qv
