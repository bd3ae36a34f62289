/*
 * Guides the player over a keypad that it reads but does not write. Each update compares the
 * current wheel's value with its answer, and a match starts the next step, which changes the
 * wheels that take presses and moves or hides the hand.
 */
#include "levels/guided/gs5.h"
#include <string>

namespace qv {

namespace {
// The hand's pivot sits this far (world units) below the wheel's, so its finger meets the wheel.
constexpr Vec2 kHandUnderWheel{0, -0.6f};
// The tutorial walks through four wheels: two guided, two free.
constexpr std::size_t kWheels = 4;
}

void GS5::start() {
    mStep = -1;
    needAtLeast(*this, "arrImg", arrImg, kWheels);
    for (const Handle<Image>& img : arrImg) setReceptive(img.get(), false);
    scheduleFirstStep(*this, "runStep0", 1.0f);
}

void GS5::runStep0() {
    if (!enterStep(mStep, 0)) return;
    setReceptive(wheel(0), true);
    handUnder(0);
}

void GS5::runStep1() {
    if (!enterStep(mStep, 1)) return;
    setReceptive(wheel(0), false);
    setReceptive(wheel(1), true);
    handUnder(1);
}

void GS5::runStep2() {
    if (!enterStep(mStep, 2)) return;
    // Locked here as well as in runStep1, so the end state does not rest on which step ran before.
    setReceptive(wheel(0), false);
    setReceptive(wheel(1), false);
    setReceptive(wheel(2), true);
    setReceptive(wheel(3), true);
    setShown(mHandTutorial.get(), false);
}

void GS5::update(float) {
    if (mStep == 0 && wheelRight(0)) runStep1();
    else if (mStep == 1 && wheelRight(1)) runStep2();
}

Image* GS5::wheel(std::size_t i) const { return i < arrImg.size() ? arrImg[i].get() : nullptr; }

void GS5::handUnder(std::size_t i) {
    if (Image* img = wheel(i)) handAt(mHandTutorial.get(), worldOf(&img->object()) + kHandUnderWheel);
}

// A missing keypad or a list too short counts as not right, so the tutorial waits at its step
// instead of reading past the end.
bool GS5::wheelRight(std::size_t i) const {
    const ObjPass* pass = mObjPass.get();
    return pass && i < pass->arrValue.size() && i < pass->arrAnswer.size() &&
           pass->arrValue[i] == pass->arrAnswer[i];
}

} // namespace qv
