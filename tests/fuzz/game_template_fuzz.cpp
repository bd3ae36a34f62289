// Fuzzes the template loader as the game uses it: every platform and game component type is
// registered and sprites, sounds and bases resolve against the real content folder, whose
// templates and scenes are the seeds. Any bytes must build or be refused with a message. The
// copy is only checked, not run: the game's components need the whole running game.
#include "game_types.h"
#include "platform/app/runtime.h"
#include "platform/engine/world.h"
#include "fuzz_support.h"
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    qv::fuzz::silenceLog();
    qv::World world;
    world.content().addFolder(QV_CONTENT);
    qv::registerPlatformTypes(world.registry());
    qv::registerGameTypes(world.registry());
    std::optional<qv::Template> t = qv::fuzz::resolvedTemplate(world, data, size);
    if (!t) return 0;
    std::string error;
    if (!world.templates().validate(*t, &error) && error.empty()) __builtin_trap();  // a refusal must say why
    return 0;
}
