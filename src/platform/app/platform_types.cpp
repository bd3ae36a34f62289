// The one list of the platform's component types. A type missing here can't appear in a
// template, so every module's registration is called from this one place.
#include "platform/app/runtime.h"
#include "platform/app/sandbox/sandbox_types.h"
#include "platform/audio/audio_types.h"
#include "platform/effects/effects_types.h"
#include "platform/physics/physics_types.h"
#include "platform/ui/ui_types.h"

namespace qv {

void registerPlatformTypes(Registry& registry) {
    registerUiTypes(registry);
    registerPhysicsTypes(registry);
    registerAudioTypes(registry);
    registerEffectsTypes(registry);
    registerSandboxTypes(registry);
}

} // namespace qv
