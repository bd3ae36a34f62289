#pragma once
// Clips an object's descendants to its rectangle: what lies outside is neither drawn nor
// pressed (a scroll view's content beyond the view, say). A turned rectangle clips to its
// upright bounding box on screen.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"

namespace qv {

class RectMask : public Component {
public:
    static void describe(TypeBuilder<RectMask>&) {}

    /// The enabled mask of an object in play, if it has one.
    static const RectMask* of(const Object& o) {
        auto* m = o.getComponent<RectMask>();
        return m && m->isActiveAndEnabled() ? m : nullptr;
    }
};

} // namespace qv
