// Fuzzes the script parser with every form the game adds: any text must parse or be refused
// with one message per bad line that names the file and the line.
#include "core/game_script.h"
#include "platform/app/expectations.h"
#include "platform/app/script.h"
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const qv::Expectations& forms = [] () -> const qv::Expectations& {
        static qv::Expectations e;
        qv::addPlatformExpectations(e);
        qv::addRuntimeExpectations(e);
        qv::addGameScriptForms(e);
        return e;
    }();
    auto r = qv::parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script", forms);
    for (const auto& e : r.errors)
        if (e.rfind("fuzz.script:", 0) != 0) __builtin_trap();
    return 0;
}
