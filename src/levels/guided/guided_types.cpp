/*
 * Ties each guided level's classes, the level itself and the pieces it uses, to text names in the
 * registry it is handed. Each name is spelled exactly as its class, so renaming a class means
 * changing both.
 */
#include "game_types.h"
#include "levels/guided/gs1.h"
#include "levels/guided/gs2.h"
#include "levels/guided/gs3.h"
#include "levels/guided/gs4.h"
#include "levels/guided/gs5.h"
#include "platform/engine/registry.h"

namespace qv {

// The levels that teach the gestures, each with its pieces.
void registerGuidedTypes(Registry& registry) {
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
}

} // namespace qv
