#pragma once
// Level 21: the dial row of level 8 (GS8) with two differences. The button sound comes first,
// on every press, the winning one too; and nothing is drawn at start-up, so each picture keeps
// the look the template gives it until its dial is first turned. Level 23 is this same class
// under its own name (gs23.h).
#include "levels/logic/dials/gs8.h"

namespace qv {

class GS21 : public GS8 {
public:
    static void describe(TypeBuilder<GS21>& t) {
        describeDials(t);
        t.handler("btnGames", &GS21::btnGames);
    }

    /// Only reports a template that is short of pictures or answers; draws nothing.
    void start() override;
    /// Bound to dial inB's press: the button sound, then the turn and the test.
    void btnGames(int inB);
};

} // namespace qv
