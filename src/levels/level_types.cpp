#include "game_types.h"
#include "levels/guided/gs1.h"
#include "levels/guided/gs2.h"
#include "levels/guided/gs3.h"
#include "levels/guided/gs4.h"
#include "levels/guided/gs5.h"
#include "levels/logic/dials/gs21.h"
#include "levels/logic/dials/gs23.h"
#include "levels/logic/dials/gs31.h"
#include "levels/logic/dials/gs41.h"
#include "levels/logic/dials/gs42.h"
#include "levels/logic/dials/gs53.h"
#include "levels/logic/dials/gs8.h"
#include "platform/engine/registry.h"

namespace qv {

// Every level class, in level order, each followed by the pieces only its level uses.
// content/levels.json names the classes each level's template uses; a test checks both agree.
void registerLevelTypes(Registry& registry) {
    registry.add<GS1>("GS1");
    registry.add<GS1Ball>("GS1Ball");
    registry.add<GS1Basket>("GS1Basket");
    registry.add<GS2>("GS2");
    registry.add<GS2Car>("GS2Car");
    registry.add<GS2Move>("GS2Move");
    registry.add<GS3>("GS3");
    registry.add<GS3Item>("GS3Item");
    registry.add<GS4>("GS4");
    registry.add<GS4Cloud>("GS4Cloud");
    registry.add<GS5>("GS5");
    registry.add<GS8>("GS8");
    registry.add<GS21>("GS21");
    // Level 23's dials are level 21's class under the level's own name.
    registry.add<GS23>("GS23");
    registry.add<GS31>("GS31");
    // Levels 41 and 42 turn their word dials with level 31's class, under their own names.
    registry.add<GS41>("GS41");
    registry.add<GS42>("GS42");
    registry.add<GS53>("GS53");
}

} // namespace qv
