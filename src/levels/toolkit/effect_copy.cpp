/*
 * Instantiates an effect under a chosen parent, places it in world space and walks its whole
 * object tree to stop its images catching the pointer.
 */
#include "levels/toolkit/effect_copy.h"
#include "levels/toolkit/board_pointer.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

namespace qv {

namespace {

void notReceptive(Object& o) {
    for (const auto& c : o.components())
        if (auto* img = dynamic_cast<Image*>(c.get())) img->pointerReceptive = false;
    for (const auto& child : o.children()) notReceptive(*child);
}

} // namespace

Object* copyEffect(Component& level, const TemplateRef& effect, Vec2 worldPosition, Object* parent) {
    Object* under = parent ? parent : boardRect();
    if (!under) under = &level.object();
    Object* copy = level.world().instantiate(effect, under);
    if (!copy) return nullptr;
    // Rotation and position are set in world terms once the copy has its parent, so a turned
    // parent does not tilt it.
    copy->setWorldRotation(0);
    copy->setWorldPosition(worldPosition);
    notReceptive(*copy);
    return copy;
}

} // namespace qv
