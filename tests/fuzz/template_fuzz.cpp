// Fuzzes the template loader: any bytes must either build a template or be refused with a
// message, never crash, hang or leak. Inputs may build on the test templates ("base") and
// override their objects, so the merging is fuzzed too.
#include "../platform/engine/test_components.h"
#include "fuzz_support.h"
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static qv::test::LogCapture quiet;
    qv::World world;
    world.content().addFolder(QV_TEST_DATA "/engine");
    world.registry().add<qv::test::Recorder>("Recorder");
    std::optional<qv::Template> t = qv::fuzz::resolvedTemplate(world, data, size);
    if (!t) return 0;
    std::string error;
    if (qv::Object* made = world.templates().instantiate(*t, nullptr, &error)) {
        for (int i = 0; i < 3; ++i) world.step(1 / 60.f);
        world.destroy(*made);
        world.step(1 / 60.f);
    } else if (error.empty()) {
        __builtin_trap();  // a refusal must always say why
    }
    return 0;
}
