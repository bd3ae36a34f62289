#pragma once
// The primary pointer (mouse or first touch), as the frame sees it.
#include "platform/engine/math.h"

namespace qv {

class Pointer {
public:
    /// Screen position in window pixels (origin top-left, y down).
    Vec2 position() const { return position_; }
    bool held() const { return held_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    /// Scroll-wheel movement this frame (positive: away from the user).
    float wheel() const { return wheel_; }

    // Fed by the window events or by a script, then closed at the end of the frame.
    void moveTo(Vec2 p) { position_ = p; }
    void press(Vec2 p) { position_ = p; if (!held_) { held_ = true; pressed_ = true; } }
    void release(Vec2 p) { position_ = p; if (held_) { held_ = false; released_ = true; } }
    void scroll(float amount) { wheel_ += amount; }
    /// Clears the per-frame edges; called once a frame after input has been delivered.
    void endFrame() { pressed_ = released_ = false; wheel_ = 0; }

private:
    Vec2 position_;
    bool held_ = false, pressed_ = false, released_ = false;
    float wheel_ = 0;
};

} // namespace qv
