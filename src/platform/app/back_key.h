#pragma once
// The back key: Escape on the desktop, the phone's back button, or a script's `key back`.
// A press is delivered in the input phase of the next frame: first to the capture (what
// stands over the whole game, such as a full-screen advert), then to the newest listener
// whose component is active; a listener returning true consumes it, otherwise older
// listeners get it in turn. Components that prefer to poll read pressedThisFrame() in update().
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include <functional>
#include <vector>

namespace qv {

class World;

class BackKey {
public:
    /// Provides itself to the world and delivers presses in its Phase::Input hook.
    explicit BackKey(World& world);

    /// Raises the key; it reaches the game in the coming frame. Traced as "back_key".
    void press() { pending_ = true; }
    /// True during the frame that delivers a press.
    bool pressedThisFrame() const { return pressed_; }
    /// Listens for the key for as long as `owner` lives; the newest listener is asked first.
    void listen(Component& owner, std::function<bool()> handler);
    /// Asked before every listener; returning true keeps the press from the game (one capture).
    void capture(std::function<bool()> handler) { capture_ = std::move(handler); }
    /// Clears the frame's press; called once a frame after the world step.
    void endFrame() { pressed_ = false; }

private:
    void deliver();

    struct Listener {
        Handle<Component> owner;
        std::function<bool()> handler;
    };
    World& world_;
    std::vector<Listener> listeners_;
    std::function<bool()> capture_;
    bool pending_ = false, pressed_ = false;
};

} // namespace qv
