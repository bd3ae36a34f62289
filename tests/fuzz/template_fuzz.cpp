// Fuzzes the template loader: any bytes must either build a template or be refused with a
// message, never crash, hang or leak. Inputs may build on the test templates ("base") and
// override their objects, so the merging is fuzzed too.
#include "../platform/engine/test_components.h"
#include "platform/engine/template_bases.h"
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static qv::test::LogCapture quiet;
    qv::World world;
    world.content().addFolder(QV_TEST_DATA "/engine");
    world.registry().add<qv::test::Recorder>("Recorder");
    qv::Template t;
    t.resource = "Prefabs/Fuzz";
    t.file = "Fuzz.json";
    t.root = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (t.root.is_discarded()) return 0;
    std::string error;
    std::vector<std::string> chain;
    auto loadBase = [&world](const std::string& base, std::string* why) { return world.templates().load(base, why); };
    if (!qv::resolveBases(t, chain, loadBase, &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (qv::Object* made = world.templates().instantiate(t, nullptr, &error)) {
        for (int i = 0; i < 3; ++i) world.step(1 / 60.f);
        world.destroy(*made);
        world.step(1 / 60.f);
    } else if (error.empty()) {
        __builtin_trap();  // a refusal must always say why
    }
    return 0;
}
