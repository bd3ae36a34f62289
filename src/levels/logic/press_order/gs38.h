#pragma once
// Level 38: buttons pressed in the order of the answer list; the picture steps on by one
// sprite per right press and goes back to its first one at a wrong press. Once the whole
// answer is in, the picture stays at its last sprite and presses only click. The script
// reports no win of its own: the template decides what the finished picture does.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS38 : public Component {
public:
    /// The progress picture.
    Handle<Image> mImg;
    /// Entry k is shown after k right presses: one more entry than arrAnswer.
    std::vector<Sprite> arrSprite;
    /// The order of buttons: entry k is the button to press k-th.
    std::vector<int> arrAnswer;
    /// Right presses so far.
    int inLoad = 0;

    static void describe(TypeBuilder<GS38>& t) {
        t.field("mImg", &GS38::mImg).field("arrSprite", &GS38::arrSprite).field("arrAnswer", &GS38::arrAnswer);
        t.handler("btnGames", &GS38::btnGames);
    }

    void start() override;
    /// Bound to the press of button inB.
    void btnGames(int inB);
};

} // namespace qv
