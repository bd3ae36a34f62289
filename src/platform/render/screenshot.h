#pragma once
// Screenshots: what the renderer's target holds now, as a PNG file.
#include <string>

struct SDL_Renderer;

namespace qv {

/// Reads the whole target of `renderer` (after its queued drawing) and writes it to `path`
/// as an opaque PNG. False, with a logged reason, when reading or writing fails.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path);

} // namespace qv
