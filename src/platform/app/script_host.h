#pragma once
// What a running script acts on: the world, the pointer it feeds, the camera it aims
// through, the back key and the screen. The runtime is one host; unit tests use a
// bare world as another.
#include "platform/app/script.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/viewport.h"
#include <optional>
#include <string>

namespace qv {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual World& world() = 0;
    virtual Pointer& pointer() = 0;
    virtual const Viewport& viewport() = 0;
    /// Raises the back key; it reaches the game in the coming frame.
    virtual void pressBack() = 0;
    /// Saves what is on screen now as PNG; false (with `error` set) when it fails.
    virtual bool screenshot(const std::string& path, std::string* error) = 0;
};

/// The centre of an object's rectangle in canvas space (reference pixels, centre origin, y up).
Vec2 rectCentre(const Object& object);

/// A target as a screen point (window pixels) seen through the host's camera. An object
/// target must exist and be active; otherwise nothing, with `error` saying why.
std::optional<Vec2> resolveTarget(ScriptHost& host, const ScriptTarget& target, std::string* error);

/// A target as a script point (canvas top-left origin, y down), under the same rules.
std::optional<Vec2> resolveTargetScriptPoint(ScriptHost& host, const ScriptTarget& target, std::string* error);

} // namespace qv
