#pragma once
// Level 39: buttons pressed in the order of the answer list, one progress light lit per right
// press; a wrong press puts every light out at once. The press that lights the last light wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS39 : public Component {
public:
    /// Lit and unlit look of a progress light.
    Sprite mSOn, mSOff;
    /// The progress lights, lit in list order, one per right press.
    std::vector<Handle<Image>> arrImg;
    /// The order of buttons: entry k is the button to press k-th.
    std::vector<int> arrAnswer;
    /// Right presses so far.
    int inL = 0;

    static void describe(TypeBuilder<GS39>& t) {
        t.field("mSOn", &GS39::mSOn)
            .field("mSOff", &GS39::mSOff)
            .field("arrImg", &GS39::arrImg)
            .field("arrAnswer", &GS39::arrAnswer);
        t.handler("btnGames", &GS39::btnGames);
    }

    void start() override;
    /// Bound to the press of button inB.
    void btnGames(int inB);
    /// Progress back to none: every light out.
    void reload();
    void onDestroy() override;
};

} // namespace qv
