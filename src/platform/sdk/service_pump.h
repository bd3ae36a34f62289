#pragma once
// A backend's part in the frame. A backend whose reports come due with time (or finish on
// threads of its own) implements it, so that what is due is on the main thread in the
// frame it is due, and runs repeat.
namespace qv {

class ServicePump {
public:
    virtual ~ServicePump() = default;
    /// In the input step, before pointer presses are delivered.
    virtual void beforeInput() {}
    /// The back key, before the game hears it: true when the backend's own screen (a
    /// full-screen advert) took it, as a phone's advert takes the back button.
    virtual bool takeBackKey() { return false; }
    /// After the frame's scene changes, before drawing.
    virtual void beforeDraw() {}
    /// In the input step, after pointer presses were delivered and before the queue is
    /// drained: moves on by `unscaledDt` seconds and returns once everything due has been
    /// posted to the queue (or a timeout passed, logged).
    virtual void raiseDue(float unscaledDt) = 0;
};

} // namespace qv
