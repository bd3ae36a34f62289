/*
 * Adds AudioSource to the registry it is given, under that same name.
 */
#include "platform/audio/audio_types.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/registry.h"

namespace qv {

void registerAudioTypes(Registry& registry) { registry.add<AudioSource>("AudioSource"); }

} // namespace qv
