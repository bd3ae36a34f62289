/*
 * Adds the two effect components to the registry it is given, each under its class name.
 */
#include "platform/effects/effects_types.h"
#include "platform/effects/destroy_after.h"
#include "platform/effects/particle_emitter.h"

namespace qv {

void registerEffectsTypes(Registry& registry) {
    registry.add<ParticleEmitter>("ParticleEmitter");
    registry.add<DestroyAfter>("DestroyAfter");
}

} // namespace qv
