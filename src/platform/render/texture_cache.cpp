#include "platform/render/texture_cache.h"
#include <SDL.h>

namespace qv {

static std::size_t bytesOf(const Texture& t) { return std::size_t(t.width) * std::size_t(t.height) * 4; }

const Texture* TextureCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->texture;
}

const Texture& TextureCache::insert(const std::string& key, Texture texture) {
    if (auto it = index_.find(key); it != index_.end()) erase(it->second);
    entries_.push_front({key, texture});
    index_[key] = entries_.begin();
    bytes_ += bytesOf(texture);
    // SDL flushes queued drawing that still needs a texture before destroying it, so an
    // eviction in the middle of a frame is safe.
    while (bytes_ > budget_ && entries_.size() > 1) erase(std::prev(entries_.end()));
    return entries_.front().texture;
}

void TextureCache::erase(std::list<Entry>::iterator it) {
    bytes_ -= bytesOf(it->texture);
    if (it->texture.texture) SDL_DestroyTexture(it->texture.texture);
    index_.erase(it->key);
    entries_.erase(it);
}

void TextureCache::clear() {
    while (!entries_.empty()) erase(entries_.begin());
}

} // namespace qv
