/*
 * Judges presses against an answer list, limits delayed resets to one at a time, and updates
 * progress images and objects.
 */
#include "levels/toolkit/press_order.h"

namespace qv {

OrderPress judgePress(const std::vector<int>& answer, int sofar, int pressed) {
    // Tested before the cast below, which would turn -1 into a huge index and so into Complete.
    if (sofar < 0) return OrderPress::Wrong;
    if (static_cast<std::size_t>(sofar) >= answer.size()) return OrderPress::Complete;
    return answer[static_cast<std::size_t>(sofar)] == pressed ? OrderPress::Right : OrderPress::Wrong;
}

OrderPress countPress(const std::vector<int>& answer, int& sofar, int pressed) {
    const OrderPress verdict = judgePress(answer, sofar, pressed);
    // With answer {2, 0, 1} and sofar 1, pressing 0 moves sofar to 2.
    if (verdict == OrderPress::Right) ++sofar;
    return verdict;
}

bool PendingReset::schedule(Component& owner, const char* method, float seconds) {
    if (mPending) return false;
    // Stays set until ran() is called, so a reset method that omits that call blocks later resets.
    mPending = true;
    owner.invoke(method, seconds);
    return true;
}

void setLook(const std::vector<Handle<Image>>& images, const Sprite& look) {
    for (const Handle<Image>& image : images)
        if (Image* img = image.get()) img->sprite = look;
}

void hideAll(const std::vector<Handle<Object>>& objects) {
    for (const Handle<Object>& object : objects)
        if (Object* o = object.get()) o->setActive(false);
}

} // namespace qv
