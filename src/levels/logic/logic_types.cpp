#include "game_types.h"
#include "levels/logic/gs21.h"
#include "levels/logic/gs23.h"
#include "levels/logic/gs31.h"
#include "levels/logic/gs41.h"
#include "levels/logic/gs42.h"
#include "levels/logic/gs53.h"
#include "levels/logic/gs8.h"
#include "platform/engine/registry.h"

namespace qv {

// The levels whose answer is a code, a row of dials or a grid.
void registerLogicTypes(Registry& registry) {
    registry.add<GS8>("GS8");
    registry.add<GS21>("GS21");
    // Level 23's dials are level 21's class under the level's own name.
    registry.add<GS23>("GS23");
    // Levels 41 and 42 turn their word dials with level 31's class, under their own names.
    registry.add<GS31>("GS31");
    registry.add<GS41>("GS41");
    registry.add<GS42>("GS42");
    registry.add<GS53>("GS53");
}

} // namespace qv
