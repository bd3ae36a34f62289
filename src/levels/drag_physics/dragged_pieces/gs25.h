#pragma once
// Level 25: pieces dragged freely while the level is played, kept in the playfield, as the
// pieces of level 27; what wins is the template's own (a body reaching a "win" body).
#include "levels/drag_physics/dragged_pieces/gs27.h"

namespace qv {

using GS25Move = GS27Move;

} // namespace qv
