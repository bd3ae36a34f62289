#pragma once
// What the fuzz targets share: a silent developer log and a scratch folder that goes with the run.
#include "platform/engine/log.h"
#include <cstdlib>
#include <filesystem>
#include <string>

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

} // namespace qv::fuzz
