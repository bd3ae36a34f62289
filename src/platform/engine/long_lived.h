#pragma once
// Components that live for the whole run. Each keeps itself in a class-wide slot and keeps
// its object across scene loads; a copy met in a later scene finds the slot held by a live
// one and removes its whole object at once, so there is only ever one of each.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

/// Claims `slot` for `self` and keeps its object across scene loads; true when `self` holds
/// the slot now. When another live component holds it, destroys `self`'s whole object and
/// returns false, and the caller stops there.
template <class T>
bool claimLongLivedSlot(Handle<T>& slot, T& self) {
    if (T* live = slot.get(); live && live != &self) {
        self.world().destroy(self.object());
        return false;
    }
    slot = &self;
    self.object().keepAcrossScenes = true;
    return true;
}

} // namespace qv
