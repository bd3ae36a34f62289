/*
 * Ties a name string to each component class of these levels in the registry, in one pass and with
 * no state of its own. Each string is spelled like its class, so a renamed class needs its string
 * looked at too.
 */
#include "game_types.h"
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

void registerMotionTypes(Registry& registry) {
    registry.add<GS9>("GS9");
    registry.add<GS10>("GS10");
    registry.add<GS10Btn>("GS10Btn");
    // An alias of GS10Btn: the same class is entered a second time under another name, so a change
    // to GS10Btn reaches level 15 as well.
    registry.add<GS15Btn>("GS15Btn");
    registry.add<GS28>("GS28");
    registry.add<GS32>("GS32");
    registry.add<GS32I>("GS32I");
    registry.add<GS35>("GS35");
    registry.add<GS35Fade>("GS35Fade");
    registry.add<GS45>("GS45");
    registry.add<GS45Image>("GS45Image");
    registry.add<GS49>("GS49");
    registry.add<GS49I>("GS49I");
    registry.add<GS49II>("GS49II");
    registry.add<GS54>("GS54");
    registry.add<GS54Item>("GS54Item");
    registry.add<GS57>("GS57");
    registry.add<GS61>("GS61");
}

} // namespace qv
