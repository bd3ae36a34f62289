/*
 * Switches components on and off and schedules their delayed calls. setEnabled() always records a
 * change on a live component, but passes it on only when the object is built and active in the
 * hierarchy. invoke() finds a handler by name and hands it to after(), which queues it on the
 * world's scheduler.
 */
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"

namespace qv {

World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_ || destroyed()) return;
    enabled_ = enabled;
    if (!object_ || object_->building || !object_->activeInHierarchy()) return;
    if (enabled) world().activateComponent(*this);
    else if (enabledCalled_) { enabledCalled_ = false; onDisable(); }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && object_ && object_->activeInHierarchy();
}

void Component::after(float seconds, std::function<void()> fn) {
    World& w = world();
    // The due time is absolute game time: 2 seconds asked for at 12.5 gives 14.5.
    w.scheduler().schedule(*this, w.clock().time() + double(seconds), std::move(fn));
}

void Component::invoke(const std::string& method, float seconds) {
    const HandlerSpec* h = type_ ? type_->handler(method) : nullptr;
    // A handler that takes an int is refused too, as a delayed call carries no value for it.
    if (!h || h->takesInt) {
        log::error("delayed call of unknown method '" + method + "' on " +
                   (type_ ? type_->name : std::string("an unregistered component")) + " of '" + object_->name + "'");
        return;
    }
    auto call = h->call;
    after(seconds, [this, call] { call(*this, 0); });
}

} // namespace qv
