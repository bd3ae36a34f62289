#pragma once
// Pictures of a level made ready before its button is pressed: the game scene, the level and
// its question are built aside (nothing of them runs) and their sprites rasterised on worker
// threads at the sizes they will be drawn, so the level's first frame finds them all.
#include <string>

namespace qv {

class World;

/// Starts preparing the pictures of `level`; does nothing without a renderer or when a
/// template can't be built (the press then shows what goes wrong).
void warmUpLevel(World& world, int level);

} // namespace qv
