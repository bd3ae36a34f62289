#pragma once
// Sprite pictures as textures. SVG pictures are rasterised at the pixel size they are drawn,
// rounded up to a size bucket so that an animated scale rasterises a few times, not every
// frame; PNG pictures are loaded once at their own size. Each size is rasterised once, at the
// proportions the file declares; pictures asked for ahead (prepare) are rasterised on worker
// threads and become textures when next drawn, or when collected.
#include "platform/engine/content.h"
#include "platform/render/raster_queue.h"
#include "platform/render/texture_cache.h"
#include <cstddef>
#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace qv {

class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* sdl, const Content& content, std::size_t budgetBytes);

    /// The texture of `sprite` (a resource path) to draw over `pixelW` x `pixelH` window
    /// pixels; nullptr when the sprite is missing or unreadable, which is logged once.
    const Texture* get(const std::string& sprite, float pixelW, float pixelH);
    /// Starts rasterising `sprite` for `pixelW` x `pixelH` on a worker thread unless its texture
    /// is made or on its way; get() then waits for it at most. SVGs without a declared size
    /// are left to get().
    void prepare(const std::string& sprite, float pixelW, float pixelH);
    /// The texture for that size is made already.
    bool ready(const std::string& sprite, float pixelW, float pixelH);
    /// Makes textures of every picture the workers have finished; returns how many.
    int collect();
    /// The pixel size a texture is rasterised at for a drawn size: rounded up to a step of
    /// about an eighth of the size (at least 8 pixels), and capped at 4096.
    static int bucket(float pixels);

    /// How many times an SVG picture has been rasterised (or a PNG loaded) since creation.
    int rasterisations() const { return rasterisations_; }
    std::size_t cachedTextures() const { return cache_.size(); }
    /// Drops every texture and forgets where sprites were found, so files are read anew.
    void clear() {
        queue_.clear();
        cache_.clear();
        sources_.clear();
    }

private:
    struct Source {
        bool found = false;
        std::string file;
        std::shared_ptr<const std::string> svg;  // the SVG document, read once
        float aspect = 0;   // width / height of the picture, once known
    };
    Source& source(const std::string& sprite);
    /// The job that makes the texture of `sprite` at a drawn size; its key files the texture.
    RasterJob job(const std::string& sprite, const Source& src, float pixelW, float pixelH) const;
    const Texture* rasterise(const RasterJob& job, Source& src);
    /// An SVG without a declared size: rasterised once to learn its proportions.
    SDL_Surface* rasteriseUndeclared(const RasterJob& job, Source& src);
    const Texture* finish(const std::string& key, Source& src, SDL_Surface* surface);
    const Texture* upload(const std::string& key, SDL_Surface* surface);
    void fail(const std::string& sprite, const std::string& why);

    SDL_Renderer* sdl_;
    const Content& content_;
    TextureCache cache_;
    RasterQueue queue_;
    std::map<std::string, Source> sources_;  // by sprite path, so files are looked up once
    int rasterisations_ = 0;
};

} // namespace qv
