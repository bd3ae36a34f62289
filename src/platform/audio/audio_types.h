#pragma once
// The component types of the audio module, for the one list of platform types.
namespace qv {

class Registry;

/// Registers "AudioSource".
void registerAudioTypes(Registry& registry);

} // namespace qv
