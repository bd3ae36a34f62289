#pragma once
// What the fuzz targets share: a silent developer log, a scratch folder that goes with the run,
// and fuzz bytes read as a template with its bases resolved.
#include "platform/engine/log.h"
#include "platform/engine/template_bases.h"
#include "platform/engine/template_loader.h"
#include "platform/engine/world.h"
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::fuzz {

/// Drops every log line: refusals are expected by the million and only a crash counts.
inline void silenceLog() {
    static const bool done = (log::setSink([](log::Level, const std::string&) {}), true);
    (void)done;
}

/// A fresh folder under the system's temporary folder, removed when the run ends.
class ScratchDir {
public:
    explicit ScratchDir(const char* prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::filesystem::path path;
};

/// The bytes as the template "Prefabs/Fuzz" with its bases resolved from the world's content,
/// or nothing when they are not JSON or the resolution refuses them. A refusal must say why:
/// one that does not is a crash for the fuzzer.
inline std::optional<Template> resolvedTemplate(World& world, const std::uint8_t* data, size_t size) {
    Template t;
    t.resource = "Prefabs/Fuzz";
    t.file = "Fuzz.json";
    t.root = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (t.root.is_discarded()) return std::nullopt;
    std::string error;
    std::vector<std::string> chain;
    auto loadBase = [&world](const std::string& base, std::string* why) { return world.templates().load(base, why); };
    if (!resolveBases(t, chain, loadBase, &error)) {
        if (error.empty()) __builtin_trap();
        return std::nullopt;
    }
    return t;
}

} // namespace qv::fuzz
