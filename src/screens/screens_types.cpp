#include "game_types.h"

#include "platform/engine/registry.h"

// ---- screens outside a level ----
#include "screens/coming_soon_scene.h"
#include "screens/end_scene.h"
#include "screens/loading_scene.h"
#include "screens/maps_btn.h"
#include "screens/maps_scene.h"
#include "screens/maps_setting.h"
#include "screens/menu.h"
#include "screens/menu_setting.h"
#include "screens/rate_scene.h"
// ---- end of screens outside a level ----

// ---- in-level screens: includes (in-level screens engineer) ----
#include "screens/control_notify.h"
#include "screens/game_free_coins.h"
#include "screens/game_hint.h"
#include "screens/game_setting.h"
#include "screens/game_skip.h"
#include "screens/game_ui.h"
#include "screens/hint_scene.h"
// ---- end of in-level screens: includes ----

namespace qv {

void registerScreenTypes(Registry& registry) {
    // ---- screens outside a level ----
    registry.add<LoadingScene>("LoadingScene");
    registry.add<MapsScene>("MapsScene");
    registry.add<MapsBtn>("MapsBtn");
    registry.add<Menu>("Menu");
    registry.add<MenuSetting>("MenuSetting");
    registry.add<MapsSetting>("MapsSetting");
    registry.add<ComingSoonScene>("ComingSoonScene");
    registry.add<EndScene>("EndScene");
    registry.add<RateScene>("RateScene");
    // ---- end of screens outside a level ----

    // ---- in-level screens: registrations (in-level screens engineer) ----
    registry.add<GameUI>("GameUI");
    registry.add<GameHint>("GameHint");
    registry.add<GameSkip>("GameSkip");
    registry.add<GameFreeCoins>("GameFreeCoins");
    registry.add<GameSetting>("GameSetting");
    registry.add<ControlNotify>("ControlNotify");
    registry.add<HintScene>("HintScene");
    // ---- end of in-level screens: registrations ----
}

} // namespace qv
