#pragma once
// Level 20: buttons pressed in the order of the answer list, each right press lighting the
// pressed button's image. A wrong press lights the wrong button too, so the player sees the
// mistake, and 0.4 s later every image goes dark; presses in between are ignored.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS20 : public Component {
public:
    /// Lit and unlit look of a button's image.
    Sprite mSOn, mSOff;
    /// The order of buttons: entry k is the button to press k-th; as long as arrImage.
    std::vector<int> arrAnswer;
    /// Button i's image is entry i.
    std::vector<Handle<Image>> arrImage;
    /// Right presses so far.
    int inL = 0;
    /// A reset is pending; presses wait for it.
    PendingReset isReload;

    static void describe(TypeBuilder<GS20>& t) {
        t.field("mSOn", &GS20::mSOn)
            .field("mSOff", &GS20::mSOff)
            .field("arrAnswer", &GS20::arrAnswer)
            .field("arrImage", &GS20::arrImage);
        t.handler("btnGames", &GS20::btnGames).handler("reloadGames", &GS20::reloadGames);
    }

    void start() override;
    /// Bound to the press of button inB.
    void btnGames(int inB);
    /// The delayed reset after a wrong press: no progress, every image dark.
    void reloadGames();
    void onDestroy() override;
};

} // namespace qv
