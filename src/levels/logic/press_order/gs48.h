#pragma once
// Level 48: buttons pressed in the order of the answer list, one hidden object revealed per
// right press; a wrong press hides them all again, silently. The last right press wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS48 : public Component {
public:
    /// Revealed one per right press, in list order; hidden at start-up.
    std::vector<Handle<Object>> arrGO;
    /// The order of buttons: entry k is the button to press k-th.
    std::vector<int> arrAnswer;
    /// Right presses so far.
    int inC = 0;

    static void describe(TypeBuilder<GS48>& t) {
        t.field("arrGO", &GS48::arrGO).field("arrAnswer", &GS48::arrAnswer);
        t.handler("btnGames", &GS48::btnGames);
    }

    void start() override;
    /// Bound to the press of button inB.
    void btnGames(int inB);
    void onDestroy() override;

private:
    /// Progress back to none: every object hidden.
    void reload();
};

} // namespace qv
