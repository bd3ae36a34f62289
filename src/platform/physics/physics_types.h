#pragma once
// The physics components: Body, BoxCollider, CircleCollider and PolygonCollider.
#include "platform/engine/registry.h"

namespace qv {

/// Registers "Body", "BoxCollider", "CircleCollider" and "PolygonCollider" for templates.
void registerPhysicsTypes(Registry& registry);

} // namespace qv
