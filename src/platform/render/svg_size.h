#pragma once
// The size an SVG document declares for itself, read from its root element without parsing
// the drawing: what the rasteriser scales from, so a picture is rasterised once at the
// proportions it will come out at.
#include <optional>
#include <string_view>

namespace qv {

struct SvgSize {
    float width = 0, height = 0;  ///< in the document's own units; only their ratio matters
};

/// The root element's width and height when both are numbers in one unit (percentages
/// don't count), else its viewBox's; nothing when neither is declared (the rasteriser then
/// falls back on the drawing's bounds, which only rasterising tells).
std::optional<SvgSize> declaredSvgSize(std::string_view document);

} // namespace qv
