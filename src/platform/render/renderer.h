#pragma once
// Draws the object tree with SDL2: the canvas letterboxed into the target, then every
// active object's image and text in tree order (parents first, later siblings on top).
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/render/sprite_textures.h"
#include "platform/render/text_textures.h"
#include "platform/ui/viewport.h"
#include <SDL_rect.h>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace qv {

class Image;
class Text;

/// What the caches have done, for tests and the benchmark.
struct RenderStats {
    int spriteRasterisations = 0;  ///< SVG rasterisations and PNG loads so far
    int textRenders = 0;           ///< texts rendered by SDL2_ttf so far
    int framesDrawn = 0;           ///< whole frames drawn so far
    std::size_t spriteTextures = 0, textTextures = 0;  ///< textures held now
};

class Renderer {
public:
    /// Draws `world` through `viewport` (read at every draw, so resizes just work) onto `sdl`,
    /// which may be a window's renderer or a software renderer on a surface. The SDL renderer
    /// must outlive this object, which owns every texture it makes on it.
    Renderer(World& world, SDL_Renderer* sdl, const Viewport& viewport);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Fills the bands outside the canvas.
    Color bandColor{0.09f, 0.09f, 0.1f, 1};
    /// Fills the canvas before anything is drawn on it.
    Color canvasColor{1, 1, 1, 1};

    /// Draws one whole frame into the target (presenting it is the caller's). Objects that
    /// are inactive or destroyed are skipped with everything below them; disabled images and
    /// texts are skipped alone. Drawing is clipped to the canvas, and the children of an object
    /// with a RectMask to its rectangle.
    void draw();
    /// Draws the frame unless the picture drawn last is the one it would draw again (nothing
    /// drawn has changed: see scene_fingerprint.h); true when it drew. The target then still
    /// holds that picture, so there is nothing new to present either.
    bool drawIfChanged();
    /// The next drawIfChanged() draws whatever it finds (after the window lost its picture).
    void invalidate() { drawnOnce_ = false; }
    /// Starts rasterising, on worker threads, every sprite of the tree under `root` at the size
    /// it would be drawn now. `root` may be a tree built aside (not in the world), placed as if
    /// it were a root: pictures are then ready before it is shown.
    void prepare(const Object& root);
    /// Makes textures of the pictures the workers have finished (drawing does it too);
    /// returns how many it made.
    int collectPrepared() { return sprites_.collect(); }

    /// SDL's software renderer: every scaled copy that blends goes through a scratch surface
    /// as large as the copy.
    bool software() const { return software_; }

    RenderStats stats() const;
    /// Drops every cached texture, font and sprite lookup; all are made again from the content
    /// folders when next drawn (for content that changed on disk).
    void clearCaches();

    /// Rasterised sprites and rendered texts are kept up to these many bytes each.
    static constexpr std::size_t kSpriteCacheBytes = 48u << 20;
    static constexpr std::size_t kTextCacheBytes = 16u << 20;

private:
    std::uint64_t fingerprint() const;
    void drawFrame(std::uint64_t fingerprint);
    void drawObject(const Object& object);
    void prepareObject(const Object& object);
    /// Canvas (origin at the centre, y up) to target pixels (origin top-left, y down).
    Affine canvasToScreen() const;
    /// The scene's backdrop: the image of a root that stretches over the whole canvas, or null.
    static const Image* backdropOf(const Object& root);
    /// Draws the backdrop over the whole target, bands included, scaled alike in x and y so
    /// that it covers the target and stays centred on the canvas.
    void drawBackdrop(const Image& image, const Object& root, int targetW, int targetH);
    void drawImage(const Image& image, const Object& object, const Affine& toCanvas);
    void drawText(const Text& text, const Object& object, const Affine& toCanvas);
    /// Draws the part `part0`..`part1` (normalised) of the local box `lo`..`hi`, texture cut alike.
    void drawRect(const Affine& toScreen, Vec2 lo, Vec2 hi, Vec2 part0, Vec2 part1, SDL_Texture* texture, Color tint);
    /// Draws triangles given in normalised coordinates of the local box `lo`..`hi`.
    void drawTriangles(const Affine& toScreen, Vec2 lo, Vec2 hi, const std::vector<Vec2>& shape, SDL_Texture* texture,
                       Color tint);
    /// Neither turned nor mirrored on the target.
    static bool upright(const Affine& toScreen);
    SDL_Texture* placeholder();

    World& world_;
    SDL_Renderer* sdl_;
    bool software_ = false;
    const Viewport& viewport_;
    SpriteTextures sprites_;
    TextTextures texts_;
    SDL_Texture* placeholder_ = nullptr;
    Affine canvasToScreen_;
    SDL_Rect clip_{};                 // the clip in force: the canvas, narrowed by masks
    bool prepared_ = false;           // this frame's pictures are all asked for already
    bool drawnOnce_ = false;          // something is drawn, with this fingerprint:
    std::uint64_t drawnFingerprint_ = 0;
    int framesDrawn_ = 0;
    const Image* backdrop_ = nullptr;  // drawn over the whole target this frame, not again on the canvas
    std::vector<Vec2> shape_;         // reused every draw to spare allocations
    std::vector<SDL_Vertex> vertices_;
};

} // namespace qv
