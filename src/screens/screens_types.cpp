/*
 * Adds the component classes of the screens and dialogs to the registry it is given, each under a
 * text name spelt like its class. It keeps no state of its own, so the caller's registry holds the
 * whole result.
 */
#include "game_types.h"
#include "platform/engine/registry.h"
#include "screens/coming_soon_scene.h"
#include "screens/control_notify.h"
#include "screens/end_scene.h"
#include "screens/game_free_coins.h"
#include "screens/game_hint.h"
#include "screens/game_setting.h"
#include "screens/game_skip.h"
#include "screens/game_ui.h"
#include "screens/hint_scene.h"
#include "screens/loading_scene.h"
#include "screens/maps_btn.h"
#include "screens/maps_scene.h"
#include "screens/maps_setting.h"
#include "screens/menu.h"
#include "screens/menu_setting.h"
#include "screens/rate_scene.h"

namespace qv {

// The names are plain strings that the compiler doesn't compare with the classes: renaming a class
// leaves its registered name as it was, and changing a string changes the name that lookups must
// use. A new screen component needs its header included above and a line here.
void registerScreenTypes(Registry& registry) {
    // Outside a level.
    registry.add<LoadingScene>("LoadingScene");
    registry.add<MapsScene>("MapsScene");
    registry.add<MapsBtn>("MapsBtn");
    registry.add<Menu>("Menu");
    registry.add<MenuSetting>("MenuSetting");
    registry.add<MapsSetting>("MapsSetting");
    registry.add<ComingSoonScene>("ComingSoonScene");
    registry.add<EndScene>("EndScene");
    registry.add<RateScene>("RateScene");

    // In a level: the heads-up display, its dialogs and the hint screen.
    registry.add<GameUI>("GameUI");
    registry.add<GameHint>("GameHint");
    registry.add<GameSkip>("GameSkip");
    registry.add<GameFreeCoins>("GameFreeCoins");
    registry.add<GameSetting>("GameSetting");
    registry.add<ControlNotify>("ControlNotify");
    registry.add<HintScene>("HintScene");
}

} // namespace qv
