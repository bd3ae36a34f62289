#include "levels/placeholder/placeholder_level.h"
#include "core/control_games.h"
#include "game_types.h"

namespace qv {

void PlaceholderLevel::btnWin() {
    if (ControlGames::inS != ControlGames::GAMES_PLAY) return;
    if (auto* games = ControlGames::mGames.get()) games->sendStatusWin();
}

void PlaceholderLevel::btnLose() {
    if (ControlGames::inS != ControlGames::GAMES_PLAY) return;
    if (auto* games = ControlGames::mGames.get()) games->sendStatusLose();
}

void registerPlaceholderTypes(Registry& registry) { registry.add<PlaceholderLevel>("PlaceholderLevel"); }

} // namespace qv
