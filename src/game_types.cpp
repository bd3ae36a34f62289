/*
 * Fills one registry by passing it through each layer's own function, from core types to
 * placeholders.
 */
#include "game_types.h"

namespace qv {

void registerGameTypes(Registry& registry) {
    registerCoreTypes(registry);
    registerPresentationTypes(registry);
    registerServiceTypes(registry);
    registerScreenTypes(registry);
    registerToolkitTypes(registry);
    registerLevelTypes(registry);
    registerPlaceholderTypes(registry);
}

} // namespace qv
