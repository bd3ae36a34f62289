#pragma once
// Content: resources by path ("Prefabs/GS8" -> <dir>/Prefabs/GS8.json), searched in
// the extra folders first and then the built-in one. Every content file is found here
// (search order, and no path out of the folders). Templates, settings and picture sizes
// are read through read(); the sprite, font and sound loaders open the file they are
// given themselves (SDL_LoadFile, IMG_Load, Mix_Load*, the clip-length reader), so a
// build reading packaged assets changes resolve() and those loaders.
#include <optional>
#include <string>
#include <vector>

namespace qv {

class Content {
public:
    /// Folders searched in order; the first holding the resource wins.
    void addFolder(const std::string& dir) { folders_.push_back(dir); }
    void prependFolder(const std::string& dir) { folders_.insert(folders_.begin(), dir); }
    const std::vector<std::string>& folders() const { return folders_; }
    /// Replaces the whole search, for a test that needs the game's content with a file taken away.
    void setFolders(std::vector<std::string> dirs) { folders_ = std::move(dirs); }

    /// Full path of `resource` + `extension`, or nothing when no folder has it.
    /// Paths that climb out of the content folders ("..", absolute) never resolve.
    std::optional<std::string> resolve(const std::string& resource, const std::string& extension) const;
    /// First of several extensions that resolves (".svg", ".png" for pictures).
    std::optional<std::string> resolveAny(const std::string& resource, const std::vector<std::string>& extensions) const;
    bool exists(const std::string& resource, const std::string& extension) const {
        return resolve(resource, extension).has_value();
    }
    /// Whole file as bytes; nothing when it does not resolve or can't be read.
    std::optional<std::string> read(const std::string& resource, const std::string& extension) const;
    /// The picture file of a sprite, SVG preferred.
    std::optional<std::string> spriteFile(const std::string& sprite) const { return resolveAny(sprite, {".svg", ".png"}); }

private:
    std::vector<std::string> folders_;
};

} // namespace qv
