#pragma once
// The board pointer: where the primary pointer is, in board units (the local space of the
// board rectangle GameBroad::mGB->mRT, origin at its pivot). Anchored positions, drag
// targets and drag thresholds of every level are measured in this space.
#include "platform/engine/math.h"

namespace qv {

class Object;
class World;

/// The board rectangle of the running "Games" scene; nullptr when there is no board.
Object* boardRect();

/// The pointer's screen position as a local point of `rect`, through the viewport (its own
/// units, origin at its pivot). The origin when the world has no pointer or viewport.
Vec2 pointerIn(const World& world, const Object& rect);

/// The pointer in board units. Without a board (a bare scene) it falls back to canvas units,
/// which are board units of a board that fills the canvas unscaled.
Vec2 boardPointer(const World& world);

/// Whether the primary pointer is down now, was pressed in this frame, or was let go in
/// this frame; anywhere on the board or off it, whatever is under it.
bool pointerHeld(const World& world);
bool pointerPressed(const World& world);
bool pointerReleased(const World& world);

} // namespace qv
