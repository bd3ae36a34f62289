#pragma once
// The tutorial step machine of the guided levels. A level keeps its own `int mStep` (-1 until
// the first step begins) and one method per step (sendStep0, sendStep1, ...); these helpers
// are the parts every such level shares: the first step by a delayed call, steps that never
// go back, the "has the piece moved" test on world positions, and the hands.
//
//   void start() override { scheduleFirstStep(*this, "sendStep0", 0.6f); }
//   void sendStep0() { if (!enterStep(mStep, 0)) return; mPosBegin = worldOf(mBasket); ... }
//   void update(float) override { if (mStep == 0 && movedFrom(mPosBegin, mBasket.get(), 0.3f)) ... }
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include <string>

namespace qv {

class GameHandMove;
class Image;
class Object;

/// Schedules the level's first step method, registered as a handler under `method`, after
/// `seconds` of game time. It does not run once the level has been destroyed.
void scheduleFirstStep(Component& level, const std::string& method, float seconds);

/// Steps never go back: sets `mStep` to `next` and returns true only when `next` is later
/// than the current step, so a step method that is called again does nothing.
bool enterStep(int& mStep, int next);

/// A piece's world position (world units, x and y); the origin when the piece is gone.
Vec2 worldOf(const Object* piece);
Vec2 worldOf(const Component* piece);

/// Whether `piece` lies more than `threshold` world units (x and y only) from `recorded`.
/// False when the piece is gone.
bool movedFrom(Vec2 recorded, const Object* piece, float threshold);
bool movedFrom(Vec2 recorded, const Component* piece, float threshold);
/// Whether `piece` lies less than `threshold` world units (x and y only) from `goal`.
/// False when the piece is gone.
bool nearTo(Vec2 goal, const Object* piece, float threshold);
bool nearTo(Vec2 goal, const Component* piece, float threshold);

/// Shows the moving hand and starts it on the stroke a -> b, or the path a -> b -> c, of
/// world positions. Nothing when the hand is gone.
void handMove2(GameHandMove* hand, Vec2 a, Vec2 b);
void handMove3(GameHandMove* hand, Vec2 a, Vec2 b, Vec2 c);
/// Shows a still hand with its pivot at a world position. Nothing when the hand is gone.
void handAt(Object* hand, Vec2 world);

/// Shows or hides an object, or the object of a component. Nothing when it is gone.
void setShown(Object* object, bool shown);
void setShown(Component* component, bool shown);

/// Whether presses on a piece's image reach its handlers; a press or hold in progress goes
/// on either way. On an object, or the object of a component, its Image is switched.
/// Nothing when it is gone.
void setReceptive(Image* image, bool receptive);
void setReceptive(Object* piece, bool receptive);
void setReceptive(Component* piece, bool receptive);

} // namespace qv
