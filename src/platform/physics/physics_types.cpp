/*
 * Enters the four physics component types in the registry under the names that templates use for
 * them.
 */
#include "platform/physics/physics_types.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace qv {

void registerPhysicsTypes(Registry& registry) {
    registry.add<Body>("Body");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CircleCollider>("CircleCollider");
    registry.add<PolygonCollider>("PolygonCollider");
}

} // namespace qv
