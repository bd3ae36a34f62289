/*
 * Enters the core component types in the registry it is given, each under a string equal to its
 * class name, which renaming the class would not change.
 */
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "core/game_broad.h"
#include "core/game_question.h"
#include "game_types.h"

namespace qv {

void registerCoreTypes(Registry& registry) {
    registry.add<ControlData>("ControlData");
    registry.add<ControlGames>("ControlGames");
    registry.add<ControlScene>("ControlScene");
    registry.add<GameBroad>("GameBroad");
    registry.add<GameQuestion>("GameQuestion");
    registry.add<ControlLoading>("ControlLoading");
}

} // namespace qv
