/*
 * Finds files by resource name in a list of folders and reads them whole. resolve() tries the
 * folders in order, so an earlier folder hides a file of the same name in a later one;
 * resolveAny() and read() build on it. Failure gives nullopt.
 */
#include "platform/engine/content.h"
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv {
namespace fs = std::filesystem;

static bool safeResource(const std::string& resource) {
    if (resource.empty() || resource.front() == '/' || resource.find('\\') != std::string::npos) return false;
    // Compares whole path parts, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : fs::path(resource))
        if (part == "..") return false;
    return true;
}

std::optional<std::string> Content::resolve(const std::string& resource, const std::string& extension) const {
    if (!safeResource(resource)) return std::nullopt;
    for (const auto& dir : folders_) {
        fs::path p = fs::path(dir) / (resource + extension);
        // With an error code passed in, a file system error doesn't throw and the search moves on.
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return std::nullopt;
}

std::optional<std::string> Content::resolveAny(const std::string& resource, const std::vector<std::string>& extensions) const {
    // Extensions outrank folders: the first extension in the last folder beats the second in the
    // first.
    for (const auto& ext : extensions)
        if (auto p = resolve(resource, ext)) return p;
    return std::nullopt;
}

std::optional<std::string> Content::read(const std::string& resource, const std::string& extension) const {
    auto path = resolve(resource, extension);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace qv
