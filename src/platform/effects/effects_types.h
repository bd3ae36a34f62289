#pragma once
// The effect components: ParticleEmitter and DestroyAfter.
#include "platform/engine/registry.h"

namespace qv {

/// Registers "ParticleEmitter" and "DestroyAfter" for templates.
void registerEffectsTypes(Registry& registry);

} // namespace qv
