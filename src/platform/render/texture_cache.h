#pragma once
// A bounded store of textures by key. The least recently used textures go first once the
// pixels held pass the budget, so a long run that draws many sizes or texts stays small.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace qv {

/// A texture with its size in pixels; owned by whichever cache holds it.
struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class TextureCache {
public:
    /// `budgetBytes`: the memory (4 bytes a pixel) above which old textures are destroyed.
    explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture under `key`, now marked as the most recently used; nullptr when absent.
    const Texture* find(const std::string& key);
    /// Stores `texture` (the cache now owns it), then destroys the least recently used
    /// others until the budget holds again. The new texture itself is always kept.
    const Texture& insert(const std::string& key, Texture texture);
    /// Destroys every texture.
    void clear();

    std::size_t size() const { return index_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        Texture texture;
    };
    void erase(std::list<Entry>::iterator it);

    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
};

} // namespace qv
