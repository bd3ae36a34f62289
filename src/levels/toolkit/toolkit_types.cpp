#include "game_types.h"
#include "levels/toolkit/contact_to_win.h"
#include "levels/toolkit/gs_destroy.h"
#include "levels/toolkit/miss_press.h"
#include "levels/toolkit/obj_pass.h"
#include "levels/toolkit/press_to_win.h"
#include "levels/toolkit/win_on_look.h"
#include "platform/engine/registry.h"

namespace qv {

void registerToolkitTypes(Registry& registry) {
    // The same self-destroying piece under the name of each level that carries it.
    registry.add<GSDestroy>("GS1Destroy");
    registry.add<GSDestroy>("GS2Destroy");
    registry.add<GSDestroy>("GS7Destroy");
    // The pass-code keypad any template may carry.
    registry.add<ObjPass>("ObjPass");
    // The press that wins, for templates whose answer is a piece of their own.
    registry.add<PressToWin>("PressToWin");
    // The press that is turned down, for the pieces around such an answer that only look like it.
    registry.add<MissPress>("MissPress");
    // The finished picture that wins, for templates whose script only moves a picture on.
    registry.add<WinOnLook>("WinOnLook");
    // The contact that wins, for templates whose answer is a body reaching a "win" body.
    registry.add<ContactToWin>("ContactToWin");
}

} // namespace qv
