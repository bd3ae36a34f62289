/*
 * Turns a script target into the point a gesture uses. Both resolve functions share canvasPointOf,
 * which works in canvas space and adds the offset last; they differ only in the final conversion,
 * to window pixels or back to script axes.
 */
#include "platform/app/script_host.h"
#include "platform/ui/pointer_dispatcher.h"

namespace qv {

Vec2 rectCentre(const Object& object) {
    // Local points are measured from the pivot: with pivot (0, 0) and size 200 x 100 the centre is
    // (100, 50).
    Vec2 local = (Vec2{0.5f, 0.5f} - object.rect().pivot).mul(object.size());
    return object.canvasPoint(local);
}

static std::optional<Vec2> canvasPointOf(ScriptHost& host, const ScriptTarget& target, std::string* error) {
    Vec2 canvas;
    if (target.isObject()) {
        Object* obj = host.world().find(target.path);
        if (!obj) {
            if (error) *error = "no object at '" + target.path + "'";
            return std::nullopt;
        }
        if (!obj->activeInHierarchy()) {
            if (error) *error = "the object at '" + target.path + "' is not active";
            return std::nullopt;
        }
        canvas = rectCentre(*obj);
    } else if (target.isPick()) {
        // With nothing to reach (a screen between scenes), the middle of the canvas.
        auto reachable = reachableObjects(host.world());
        // The modulo wraps the pick, so 7 with three reachable objects takes index 1. The
        // emptiness test also keeps it from dividing by zero.
        canvas = reachable.empty() ? Vec2{} : rectCentre(*reachable[size_t(target.pick) % reachable.size()]);
    } else {
        canvas = scriptToCanvas(target.point);
    }
    // Offsets are written in script axes (y down), like the points.
    return canvas + Vec2{target.offset.x, -target.offset.y};
}

std::optional<Vec2> resolveTarget(ScriptHost& host, const ScriptTarget& target, std::string* error) {
    auto canvas = canvasPointOf(host, target, error);
    if (!canvas) return std::nullopt;
    return host.viewport().canvasToScreen(*canvas);
}

std::optional<Vec2> resolveTargetScriptPoint(ScriptHost& host, const ScriptTarget& target, std::string* error) {
    auto canvas = canvasPointOf(host, target, error);
    if (!canvas) return std::nullopt;
    return canvasToScript(*canvas);
}

} // namespace qv
