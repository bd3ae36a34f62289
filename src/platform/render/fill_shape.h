#pragma once
// The part of an image that its fill leaves visible, as triangles in normalised rectangle
// coordinates: (0, 0) is the bottom-left corner and (1, 1) the top-right one. Texture
// coordinates follow from the same points, so a cut sprite keeps its picture in place.
#include "platform/engine/math.h"
#include "platform/ui/image.h"
#include <vector>

namespace qv {

/// The normalised rectangle left by no fill, a straight fill or a full radial fill, in `lo`
/// and `hi`; false when the shape is not one rectangle (a partial radial fill) or is empty.
bool fillRect(FillMethod method, float amount, int origin, Vec2& lo, Vec2& hi);

/// Replaces `out` with the triangles (three points each) covering the drawn part:
/// the whole rectangle without a fill; a strip from the origin edge for horizontal and
/// vertical fills; a fan of `amount` of a full turn from the origin edge's midpoint for
/// radial fills. `amount` is clamped to [0, 1]; an unknown origin counts as 0.
void fillTriangles(FillMethod method, float amount, int origin, bool clockwise, std::vector<Vec2>& out);

} // namespace qv
