#pragma once
// Level 15: objects on a shelf that hop up when pressed and drop back, uncovering what lies
// under them. They are level 10's panels under this level's name; the level has no script,
// and its template's keypad reports the win.
#include "levels/tweened/sliding_panels/gs10.h"

namespace qv {

using GS15Btn = GS10Btn;

} // namespace qv
