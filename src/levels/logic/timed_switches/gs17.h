#pragma once
// Level 17: an eye that blinks when pressed, a run of numE blinks, one picture of arrS every
// 0.03 seconds. The eye never wins anything itself: the template's other pieces do.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS17Eye : public Component {
public:
    static constexpr float kPictureSeconds = 0.03f;

    /// The pictures of one blink, in order.
    std::vector<Sprite> arrS;
    /// Blinks in one run.
    int numE = 1;
    /// The next picture of the blink.
    int inS = 0;
    /// Blinks completed in the current run.
    int inE = 0;
    bool isUpdateEye = false;
    float timeUpdate = 0;

    static void describe(TypeBuilder<GS17Eye>& t) {
        t.field("arrS", &GS17Eye::arrS).field("numE", &GS17Eye::numE);
        t.handler("btnEye", &GS17Eye::btnEye);
    }
    void start() override;
    void btnEye();
    void update(float dt) override;
    void onDestroy() override { arrS.clear(); }

private:
    Image* mImg = nullptr;
    /// The template gives no blink to play (no pictures, or no blinks): presses do nothing.
    bool mBroken = false;
};

} // namespace qv
