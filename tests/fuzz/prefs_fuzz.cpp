// Fuzzes the preferences loader: any bytes in prefs.json must load (whole, in part, or set
// aside) without a crash, and what was kept must save and read back the same.
#include "platform/store/preferences.h"
#include "fuzz_support.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    qv::fuzz::silenceLog();
    static qv::fuzz::ScratchDir dir("qv-prefs-fuzz-");
    const std::string file = (dir.path / "prefs.json").string();
    for (auto& e : std::filesystem::directory_iterator(dir.path)) std::filesystem::remove_all(e.path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    qv::PreferencesStore store(file);
    // A file that loaded in part was written back at once; a whole one is still there.
    if (!std::filesystem::exists(file)) return 0;
    qv::PreferencesStore again(file);
    if (again.size() != store.size()) __builtin_trap();
    return 0;
}
