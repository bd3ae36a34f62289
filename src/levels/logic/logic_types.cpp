#include "game_types.h"
#include "platform/engine/registry.h"

namespace qv {

// The levels whose answer is a code, a row of dials or a grid.
void registerLogicTypes(Registry& registry) {
    (void)registry;
}

} // namespace qv
