/*
 * Passes two button handlers on to reportWin() and reportLose() while playing() holds, and
 * registers the class under its own name.
 */
#include "levels/placeholder/placeholder_level.h"
#include "game_types.h"
#include "levels/toolkit/level_rules.h"

namespace qv {

void PlaceholderLevel::btnWin() {
    if (!playing()) return;
    reportWin();
}

void PlaceholderLevel::btnLose() {
    if (!playing()) return;
    reportLose();
}

void registerPlaceholderTypes(Registry& registry) { registry.add<PlaceholderLevel>("PlaceholderLevel"); }

} // namespace qv
