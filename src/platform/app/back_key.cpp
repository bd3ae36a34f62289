#include "platform/app/back_key.h"
#include "platform/engine/world.h"

namespace qv {

BackKey::BackKey(World& world) : world_(world) {
    world.provide<BackKey>(this);
    world.addHook(Phase::Input, [this] { deliver(); });
}

void BackKey::listen(Component& owner, std::function<bool()> handler) {
    listeners_.push_back({Handle<Component>(&owner), std::move(handler)});
}

void BackKey::deliver() {
    if (!pending_) return;
    pending_ = false;
    pressed_ = true;
    // Traced before the listeners run, so what they do follows it in the trace.
    world_.trace().emit("back_key");
    if (capture_ && capture_()) return;
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    // Handlers may add listeners while they run; walk a copy, newest first.
    auto snapshot = listeners_;
    bool handled = false;
    for (auto it = snapshot.rbegin(); it != snapshot.rend() && !handled; ++it)
        if (Component* c = it->owner.get(); c && c->isActiveAndEnabled()) handled = it->handler();
}

} // namespace qv
