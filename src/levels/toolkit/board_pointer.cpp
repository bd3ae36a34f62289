/*
 * Reads the world's Pointer and Viewport systems afresh on every call and keeps nothing in
 * between. Positions go from screen space through the viewport into a rectangle's local space, or
 * into canvas space when boardRect finds no board. The button queries need the pointer alone and
 * answer false without one.
 */
#include "levels/toolkit/board_pointer.h"
#include "core/game_broad.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/viewport.h"

namespace qv {

Object* boardRect() {
    GameBroad* board = GameBroad::mGB.get();
    return board ? board->mRT.get() : nullptr;
}

Vec2 pointerIn(const World& world, const Object& rect) {
    const Pointer* pointer = world.system<Pointer>();
    const Viewport* viewport = world.system<Viewport>();
    if (!pointer || !viewport) return {};
    return viewport->screenToLocal(pointer->position(), rect);
}

Vec2 boardPointer(const World& world) {
    if (const Object* board = boardRect()) return pointerIn(world, *board);
    const Pointer* pointer = world.system<Pointer>();
    const Viewport* viewport = world.system<Viewport>();
    // The (0, 0) given here is also a real position, so callers cannot tell a missing system from
    // a pointer at the origin.
    if (!pointer || !viewport) return {};
    return viewport->screenToCanvas(pointer->position());
}

bool pointerHeld(const World& world) {
    const Pointer* pointer = world.system<Pointer>();
    return pointer && pointer->held();
}

bool pointerPressed(const World& world) {
    const Pointer* pointer = world.system<Pointer>();
    return pointer && pointer->pressedThisFrame();
}

bool pointerReleased(const World& world) {
    const Pointer* pointer = world.system<Pointer>();
    return pointer && pointer->releasedThisFrame();
}

} // namespace qv
