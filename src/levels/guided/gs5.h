#pragma once
// Level 5: the guided pass code. A four-wheel keypad (ObjPass) carries the code; a still hand
// points at the first wheel, the only one that turns until it shows its digit, then at the
// second; once that is right too the hand goes and the last two wheels are the player's.
// The keypad reports the win itself.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS5 : public Component {
public:
    int mStep = -1;
    /// The four wheel buttons' images, in wheel order; their receptive flags free the wheels.
    std::vector<Handle<Image>> arrImg;
    /// A still pointing hand, hidden until step 0.
    Handle<Object> mHandTutorial;
    Handle<ObjPass> mObjPass;

    static void describe(TypeBuilder<GS5>& t) {
        t.field("arrImg", &GS5::arrImg)
            .field("mHandTutorial", &GS5::mHandTutorial)
            .field("mObjPass", &GS5::mObjPass);
        t.handler("runStep0", &GS5::runStep0)
            .handler("runStep1", &GS5::runStep1)
            .handler("runStep2", &GS5::runStep2);
    }

    void start() override;
    void runStep0();
    void runStep1();
    void runStep2();
    void update(float) override;
    void onDestroy() override { arrImg.clear(); }

private:
    /// Wheel i's button image; nullptr beyond the list (the template is short of wheels).
    Image* wheel(std::size_t i) const;
    /// Shows the hand just under wheel i's button, pointing up at it.
    void handUnder(std::size_t i);
    /// Whether the keypad's wheel i shows its digit of the code.
    bool wheelRight(std::size_t i) const;
};

} // namespace qv
