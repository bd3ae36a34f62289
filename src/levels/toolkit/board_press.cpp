/*
 * Accepts or rejects a press through a chain of early returns, ending with a hit test that finds
 * what lies topmost under the pointer.
 */
#include "levels/toolkit/board_press.h"
#include "levels/toolkit/board_pointer.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_geometry.h"

namespace qv {

namespace {
bool within(const Object* o, const Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}
} // namespace

bool boardPressed(World& world) {
    if (!pointerPressed(world)) return false;
    const Object* board = boardRect();
    if (!board) return true;
    if (!(world.clock().rate() > 0)) return false;
    const PointerDispatcher* dispatcher = world.system<PointerDispatcher>();
    const Pointer* pointer = world.system<Pointer>();
    if (!dispatcher || !pointer) return false;
    // The rectangle test and the hit test both take this canvas point, so the screen position is
    // converted once.
    Vec2 canvas = dispatcher->screenToCanvas(pointer->position());
    if (!rectContains(*board, canvas)) return false;
    const Object* top = dispatcher->hitTestCanvas(canvas);
    // A null hit counts as a press on bare board; otherwise the parent walk accepts the board
    // itself or any descendant.
    return !top || within(top, *board);
}

} // namespace qv
