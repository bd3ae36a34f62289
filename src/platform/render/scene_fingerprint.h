#pragma once
// A fingerprint of a picture before it is drawn: every input of drawing (the tree of active
// objects in order, their rectangles, their images, texts and masks, the viewport, the fill
// colours), folded into one number. Two equal fingerprints draw the same picture, so a frame
// whose fingerprint matches the last drawn one need not be drawn. Comparing what is drawn
// rather than marking each change means no setter, tween or script can forget to mark one.
#include "platform/engine/math.h"
#include <cstdint>
#include <string>

namespace qv {

class Object;
class World;
class Viewport;

class SceneFingerprint {
public:
    /// The fingerprint of drawing `world` through `viewport` on a `targetW` x `targetH`
    /// target with these fill colours.
    static std::uint64_t of(const World& world, const Viewport& viewport, int targetW, int targetH, Color band,
                            Color canvas);

private:
    void object(const Object& o);
    void bytes(const void* data, std::size_t size);
    template <class T>
    void value(const T& v) { bytes(&v, sizeof v); }
    void text(const std::string& s) {
        value(s.size());
        bytes(s.data(), s.size());
    }

    std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a
};

} // namespace qv
