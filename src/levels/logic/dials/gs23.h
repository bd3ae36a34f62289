#pragma once
// Level 23: its dials turn, sound and win exactly as level 21's do, so it is that class under
// the level's own name; the template gives it its own faces, start faces and answer.
#include "levels/logic/dials/gs21.h"

namespace qv {

using GS23 = GS21;

} // namespace qv
