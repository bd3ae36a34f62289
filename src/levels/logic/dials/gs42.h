#pragma once
// Level 42: a row of word dials, turned and won exactly as level 31's (gs31.h); its words,
// start faces and answer are in its template.
#include "levels/logic/dials/gs31.h"

namespace qv {

using GS42 = GS31;

} // namespace qv
