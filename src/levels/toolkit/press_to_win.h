#pragma once
// A press that wins: for levels whose winning piece sits in the template (the thing to find,
// the hidden button) with no rule of their own. Any number of pieces may bind their press to
// btnWin of one PressToWin; the first press while the level is played reports the win and
// every later one does nothing, so the win is reported exactly once. No button sound: the
// win sound is the answer.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class PressToWin : public Component {
public:
    /// True until the win is reported.
    bool isActive = true;

    static void describe(TypeBuilder<PressToWin>& t) { t.handler("btnWin", &PressToWin::btnWin); }

    /// Bound to a winning piece's press; gated.
    void btnWin();
};

} // namespace qv
