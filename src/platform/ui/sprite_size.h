#pragma once
// The intrinsic size of a sprite's picture, read from the file itself (no decoding).
#include "platform/engine/content.h"
#include "platform/engine/math.h"
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// Width and height of an SVG document in pixels, from the root element's width and height
/// (px, pt, pc, mm, cm, in or no unit) or else its viewBox. Nothing when neither gives a size.
std::optional<Vec2> svgSize(std::string_view document);
/// Width and height of a PNG image from its header; nothing when the bytes are not a PNG.
std::optional<Vec2> pngSize(std::string_view bytes);
/// The size of sprite `path` ("ui/ball": ui/ball.svg, else ui/ball.png) in reference pixels.
std::optional<Vec2> spriteSize(const Content& content, const std::string& path);

} // namespace qv
