#pragma once
// Steps on a grid given by a template as 2D vectors (moves, directions): each must be a
// whole-number offset, and where the level walks a step repeatedly it must not be (0, 0),
// which would never leave its cell. Checked once at start-up, so a handler only ever walks
// steps that end.
#include "levels/toolkit/grid.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include <optional>
#include <vector>

namespace qv {

enum class ZeroStep { Allowed, Refused };

/// The steps of `list` as cells, or nothing when one of them is not whole (or is (0, 0)
/// while refused); each bad entry is logged as a template fault of `owner`.
std::optional<std::vector<Cell>> wholeSteps(const Component& owner, const char* list, const std::vector<Vec2>& steps,
                                            ZeroStep zero);

} // namespace qv
