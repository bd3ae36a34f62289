#include "game_types.h"
#include "platform/engine/registry.h"

namespace qv {

// The levels that teach the gestures, each with its pieces.
void registerGuidedTypes(Registry& registry) {
    (void)registry;
}

} // namespace qv
