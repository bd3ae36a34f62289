#pragma once
// The game started headless, with a pointer that works in board units: the space of the
// "Games" board ("Canvas/Board"), which level pieces move in. Level and toolkit tests press,
// move and release where the pieces are, through the camera as a finger would.
#include "platform/app/script_host.h"
#include "support/game_fixture.h"
#include <string>

namespace qv::test {

class BoardTouch {
public:
    explicit BoardTouch(const std::string& name) : f(name) {}

    GameFixture f;

    /// The board now (a replayed level gets a new one).
    Object& boardObject() { return *f.world().find("Canvas/Board"); }
    /// Window pixels of a point in board units.
    Vec2 screenAt(Vec2 boardPoint) { return f.rt().viewport().localToScreen(boardPoint, boardObject()); }
    /// The board point under the centre of an object.
    Vec2 boardPointOf(const Object& o) { return boardObject().localPoint(rectCentre(o)); }

    void press(Vec2 boardPoint) { f.rt().pointer().press(screenAt(boardPoint)); }
    void moveTo(Vec2 boardPoint) { f.rt().pointer().moveTo(screenAt(boardPoint)); }
    void release(Vec2 boardPoint) { f.rt().pointer().release(screenAt(boardPoint)); }
    /// A press and release on the centre of an object, a frame each.
    void tap(const Object& o) {
        Vec2 p = boardPointOf(o);
        press(p);
        f.frames(1);
        release(p);
        f.frames(1);
    }
};

} // namespace qv::test
