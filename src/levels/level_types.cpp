/*
 * Ties the level component classes to the text names they are registered under. It is a single
 * function that makes one add call per name on the registry passed in and keeps no state of its
 * own. The class is given as a template argument and the name as a separate string, so renaming a
 * class in C++ leaves its registered name as it was until the string is changed too. A new class
 * needs its header included above as well as a call here. Numbers 7, 22, 26 and 37 have no entry.
 */
#include "game_types.h"
#include "levels/drag_physics/chasing_bodies/gs36.h"
#include "levels/drag_physics/chasing_bodies/gs44.h"
#include "levels/drag_physics/chasing_bodies/gs58.h"
#include "levels/drag_physics/chasing_bodies/gs59.h"
#include "levels/drag_physics/dragged_pieces/gs13.h"
#include "levels/drag_physics/dragged_pieces/gs19.h"
#include "levels/drag_physics/dragged_pieces/gs24.h"
#include "levels/drag_physics/dragged_pieces/gs25.h"
#include "levels/drag_physics/dragged_pieces/gs27.h"
#include "levels/drag_physics/dragged_pieces/gs40.h"
#include "levels/drag_physics/dragged_pieces/gs56.h"
#include "levels/drag_physics/moving_bodies/gs11.h"
#include "levels/drag_physics/moving_bodies/gs12.h"
#include "levels/drag_physics/moving_bodies/gs6.h"
#include "levels/drag_physics/moving_bodies/gs62.h"
#include "levels/drag_physics/tap_sequences/gs14.h"
#include "levels/drag_physics/tap_sequences/gs18.h"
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
#include "levels/logic/path_grids/gs34.h"
#include "levels/logic/path_grids/gs60.h"
#include "levels/logic/digit_equations/gs46.h"
#include "levels/logic/digit_equations/gs47.h"
#include "levels/logic/press_order/gs20.h"
#include "levels/logic/press_order/gs29.h"
#include "levels/logic/press_order/gs30.h"
#include "levels/logic/press_order/gs38.h"
#include "levels/logic/press_order/gs39.h"
#include "levels/logic/press_order/gs43.h"
#include "levels/logic/press_order/gs48.h"
#include "levels/logic/sliding_tiles/gs52.h"
#include "levels/logic/timed_switches/gs17.h"
#include "levels/logic/timed_switches/gs33.h"
#include "levels/logic/timed_switches/gs55.h"
#include "levels/logic/toggle_grids/gs50.h"
#include "levels/logic/toggle_grids/gs51.h"
#include "levels/logic/timed_switches/gs16.h"
#include "levels/timed/timed_animation/gs35.h"
#include "levels/timed/timed_animation/gs45.h"
#include "levels/timed/turning/gs28.h"
#include "levels/timed/turning/gs54.h"
#include "levels/timed/turning/gs61.h"
#include "levels/tweened/raised_panels/gs32.h"
#include "levels/tweened/raised_panels/gs49.h"
#include "levels/tweened/sliding_panels/gs10.h"
#include "levels/tweened/sliding_panels/gs15.h"
#include "levels/tweened/sliding_panels/gs57.h"
#include "levels/tweened/sliding_panels/gs9.h"
#include "platform/engine/registry.h"

namespace qv {

// Every level class, in level order, each followed by the pieces only its level uses.
// content/levels.json names the classes each level's template uses; a test checks both agree.
void registerLevelTypes(Registry& registry) {
    registry.add<GS1>("GS1");
    registry.add<GS1Ball>("GS1Ball");
    // GS1::sendStep1 looks this component up on the basket's object to end a hold that is still
    // on, so the type is used by the level script as well as by the template.
    registry.add<GS1Basket>("GS1Basket");
    registry.add<GS2>("GS2");
    // GS2 finds this component on the car's object to set isBlocked. GS2Car::start leaves that
    // flag alone, so the block set in GS2::start holds whichever of the two starts first.
    registry.add<GS2Car>("GS2Car");
    // GS2Move is an alias of ChaseBody, not a class of its own, so this call registers the toolkit
    // type under a level 2 name.
    registry.add<GS2Move>("GS2Move");
    registry.add<GS3>("GS3");
    // GS3::start copies its item template four times and asks each copy for this component. A copy
    // without it is reported as a template fault, and start returns before the first tutorial step
    // is scheduled.
    registry.add<GS3Item>("GS3Item");
    registry.add<GS4>("GS4");
    // GS4 holds typed handles to two of these, one for each cloud.
    registry.add<GS4Cloud>("GS4Cloud");
    // The keypad GS5 points to, ObjPass, comes in with the toolkit header and has no entry here,
    // as this list is for the levels' own classes.
    registry.add<GS5>("GS5");
    registry.add<GS6>("GS6");
    registry.add<GS8>("GS8");
    registry.add<GS9>("GS9");
    registry.add<GS10>("GS10");
    registry.add<GS10Btn>("GS10Btn");
    registry.add<GS11>("GS11");
    registry.add<GS12>("GS12");
    registry.add<GS12Obj>("GS12Obj");
    registry.add<GS13>("GS13");
    registry.add<GS14>("GS14");
    // Its describe is empty, so unlike GS14 and GS14Item it offers no fields or handlers by name;
    // the speed of 5 is the default in its header.
    registry.add<GS14Bomb>("GS14Bomb");
    registry.add<GS14Item>("GS14Item");
    // Level 15's panels are level 10's, under the level's own name.
    registry.add<GS15Btn>("GS15Btn");
    registry.add<GS16>("GS16");
    // Some levels have no class with the bare level name, only pieces: here GS17Eye stands alone,
    // as do GS19Move, GS24Move and GS25Move further down.
    registry.add<GS17Eye>("GS17Eye");
    registry.add<GS18>("GS18");
    registry.add<GS19Move>("GS19Move");
    registry.add<GS20>("GS20");
    registry.add<GS21>("GS21");
    // Level 23's dials are level 21's class under the level's own name.
    registry.add<GS23>("GS23");
    registry.add<GS24Move>("GS24Move");
    registry.add<GS25Move>("GS25Move");
    registry.add<GS27>("GS27");
    registry.add<GS27Move>("GS27Move");
    registry.add<GS28>("GS28");
    registry.add<GS29>("GS29");
    registry.add<GS29Item>("GS29Item");
    registry.add<GS30>("GS30");
    registry.add<GS31>("GS31");
    registry.add<GS32>("GS32");
    registry.add<GS32I>("GS32I");
    registry.add<GS33>("GS33");
    registry.add<GS33Item>("GS33Item");
    registry.add<GS34>("GS34");
    registry.add<GS35>("GS35");
    registry.add<GS35Fade>("GS35Fade");
    // Level 36's broom and level 44's bombs are the toolkit's chasing body, under their own names.
    registry.add<GS36Choi>("GS36Choi");
    registry.add<GS36Click>("GS36Click");
    registry.add<GS36Ruoi>("GS36Ruoi");
    registry.add<GS38>("GS38");
    registry.add<GS39>("GS39");
    registry.add<GS40Move>("GS40Move");
    // Levels 41 and 42 turn their word dials with level 31's class, under their own names.
    registry.add<GS41>("GS41");
    registry.add<GS42>("GS42");
    registry.add<GS43>("GS43");
    registry.add<GS44>("GS44");
    registry.add<GS44Bomb>("GS44Bomb");
    registry.add<GS45>("GS45");
    registry.add<GS45Image>("GS45Image");
    registry.add<GS46>("GS46");
    registry.add<GS47>("GS47");
    registry.add<GS48>("GS48");
    registry.add<GS49>("GS49");
    registry.add<GS49I>("GS49I");
    registry.add<GS49II>("GS49II");
    registry.add<GS50>("GS50");
    registry.add<GS51>("GS51");
    registry.add<GS52>("GS52");
    registry.add<GS53>("GS53");
    registry.add<GS54>("GS54");
    registry.add<GS54Item>("GS54Item");
    registry.add<GS55>("GS55");
    registry.add<GS56>("GS56");
    registry.add<GS56Ball>("GS56Ball");
    registry.add<GS57>("GS57");
    registry.add<GS58>("GS58");
    registry.add<GS58Des>("GS58Des");
    registry.add<GS58Explo>("GS58Explo");
    registry.add<GS58Kim>("GS58Kim");
    registry.add<GS59Move>("GS59Move");
    registry.add<GS60>("GS60");
    registry.add<GS61>("GS61");
    // Level 62 is also made of pieces only, a GS62Car and a GS62Fall, with no plain GS62 entry.
    registry.add<GS62Car>("GS62Car");
    registry.add<GS62Fall>("GS62Fall");
}

} // namespace qv
