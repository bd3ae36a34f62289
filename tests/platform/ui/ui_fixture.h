#pragma once
// A tiny world with a pointer, a viewport and a dispatcher, driven a frame at a time.
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/viewport.h"
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

struct UiWorld {
    World world;
    Pointer pointer;
    Viewport viewport;
    PointerDispatcher dispatcher{world, pointer, viewport};
    std::vector<std::string> log;  // "name:down", "name:up", "name:click"

    explicit UiWorld(int windowW = 1080, int windowH = 1920) {
        viewport.setWindowSize(windowW, windowH);
        world.content().addFolder(QV_TEST_DATA "/ui");
        registerUiTypes(world.registry());
    }

    void frame() {
        world.step(1 / 60.f);
        pointer.endFrame();
    }
    Vec2 screen(Vec2 canvas) const { return viewport.canvasToScreen(canvas); }
    // Gestures at canvas points, one frame each.
    void press(Vec2 canvas) { pointer.press(screen(canvas)); frame(); }
    void moveTo(Vec2 canvas) { pointer.moveTo(screen(canvas)); frame(); }
    void release(Vec2 canvas) { pointer.release(screen(canvas)); frame(); }
    void tap(Vec2 canvas) { pointer.press(screen(canvas)); pointer.release(screen(canvas)); frame(); }

    /// An object with an Image whose pointer events are written to `log` under its name.
    Object& element(const std::string& name, Object* parent, Vec2 pos, Vec2 size, bool receptive = true) {
        Object& o = world.createObject(name, parent);
        o.setAnchoredPosition(pos);
        o.setSizeDelta(size);
        o.addComponent<Image>().pointerReceptive = receptive;
        record(o);
        return o;
    }
    void record(Object& o) {
        auto listen = [this, &o](std::vector<EventBinding>& list, const char* what) {
            EventBinding b;
            std::string entry = o.name + ":" + what;
            b.code = [this, entry] { log.push_back(entry); };
            list.push_back(b);
        };
        listen(o.events.down, "down");
        listen(o.events.up, "up");
        listen(o.events.click, "click");
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

} // namespace qv::test
