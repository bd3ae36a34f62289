#pragma once
// Level 21: the dial row of level 8 (GS8) with two differences. The button sound comes first,
// on every press, the winning one too; and nothing is drawn at start-up, so each picture keeps
// the look the template gives it until its dial is first turned. Level 23 is this same class
// under its own name (gs23.h).
#include "levels/logic/dials/gs8.h"

namespace qv {

class GS21 : public GS8 {
public:
    GS21() : GS8({.drawnAtStart = false, .sound = DialSound::ButtonFirst}) {}

    static void describe(TypeBuilder<GS21>& t) { describeDials(t); }
};

} // namespace qv
