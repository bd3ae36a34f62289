#pragma once
// Effect copies: rain, sparks, a burst where something happened. A copy is made under the
// board (or a parent the level names), so it draws with the level, below the in-level bar and
// the dialogs, and none of its images catches a press: an effect never stands between the
// player and a piece.
#include "platform/engine/field_parse.h"
#include "platform/engine/math.h"

namespace qv {

class Component;
class Object;

/// Copies `effect` with its pivot at `worldPosition` (world units) and no turn on screen,
/// under `parent`, or under the board when none is given (under the level's own object when
/// there is no board either). Every image of the copy is made not pointer-receptive. Returns
/// the copy, or nullptr when the template could not be copied (the loader says why).
Object* copyEffect(Component& level, const TemplateRef& effect, Vec2 worldPosition, Object* parent = nullptr);

} // namespace qv
