/*
 * Supplies the shared parts of a guided level: a forward-only step counter, distance tests on
 * world positions, and switches for hands, pieces and presses. Nothing is stored here; the level
 * passes in its counter and its recorded positions. Component overloads hand over to the Object
 * ones, and pointers to pieces and hands may be null.
 */
#include "levels/toolkit/tutorial.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "presentation/game_hand_move.h"

namespace qv {

void scheduleFirstStep(Component& level, const std::string& method, float seconds) {
    level.invoke(method, seconds);
}

bool enterStep(int& mStep, int next) {
    // From step 1, a call for 0 or 1 is refused, while 3 is accepted, so steps can be skipped.
    if (next <= mStep) return false;
    mStep = next;
    return true;
}

// The origin is also a valid position, so a caller that must tell a missing piece apart has to
// test the pointer.
Vec2 worldOf(const Object* piece) { return piece ? piece->worldPosition() : Vec2{}; }
Vec2 worldOf(const Component* piece) { return piece ? worldOf(&piece->object()) : Vec2{}; }

bool movedFrom(Vec2 recorded, const Object* piece, float threshold) {
    // From {0, 0} to {0.3, 0.4} is 0.5, which passes a threshold of 0.3 but not one of 0.5.
    return piece && Vec2::distance(recorded, piece->worldPosition()) > threshold;
}
bool movedFrom(Vec2 recorded, const Component* piece, float threshold) {
    return piece && movedFrom(recorded, &piece->object(), threshold);
}

bool nearTo(Vec2 goal, const Object* piece, float threshold) {
    return piece && Vec2::distance(goal, piece->worldPosition()) < threshold;
}
bool nearTo(Vec2 goal, const Component* piece, float threshold) {
    return piece && nearTo(goal, &piece->object(), threshold);
}

void handMove2(GameHandMove* hand, Vec2 a, Vec2 b) {
    if (!hand) return;
    hand->object().setActive(true);
    hand->runMove2(a, b);
}

void handMove3(GameHandMove* hand, Vec2 a, Vec2 b, Vec2 c) {
    if (!hand) return;
    hand->object().setActive(true);
    hand->runMove3(a, b, c);
}

void handAt(Object* hand, Vec2 world) {
    if (!hand) return;
    hand->setActive(true);
    hand->setWorldPosition(world);
}

void setShown(Object* object, bool shown) {
    if (object) object->setActive(shown);
}
void setShown(Component* component, bool shown) {
    if (component) component->object().setActive(shown);
}

void setReceptive(Image* image, bool receptive) {
    if (image) image->pointerReceptive = receptive;
}
void setReceptive(Object* piece, bool receptive) {
    // An object without an Image passes null on, and the Image overload ignores it.
    if (piece) setReceptive(piece->getComponent<Image>(), receptive);
}
void setReceptive(Component* piece, bool receptive) {
    if (piece) setReceptive(&piece->object(), receptive);
}

} // namespace qv
