/*
 * Builds the game scene aside, hangs the level and question under its board, and hands the whole
 * tree to the renderer. The tree belongs to this call alone and is freed when it returns.
 */
#include "screens/level_warmup.h"
#include "core/game_broad.h"
#include "platform/app/runtime.h"
#include "platform/engine/object.h"
#include "platform/engine/template_loader.h"
#include "platform/engine/world.h"
#include "platform/render/renderer.h"
#include <memory>

namespace qv {

// Searches depth first, the object itself before its children, and returns null when no GameBroad
// is found.
static Object* boardOf(Object& o) {
    if (o.getComponent<GameBroad>()) return &o;
    for (const auto& child : o.children())
        if (Object* found = boardOf(*child)) return found;
    return nullptr;
}

void warmUpLevel(World& world, int level) {
    Runtime* rt = world.system<Runtime>();
    Renderer* renderer = rt ? rt->renderer() : nullptr;
    if (!renderer || !rt->drawing()) return;
    TemplateLoader& templates = world.templates();
    std::string error;
    auto scene = templates.load("Scenes/Games", &error);
    std::unique_ptr<Object> root = scene ? templates.buildDetached(*scene, &error) : nullptr;
    if (!root) return;
    // The level and its question go where the board puts them when play begins.
    if (Object* board = boardOf(*root))
        for (const std::string& path : {GameBroad::levelTemplate(level), GameBroad::questionTemplate(level)}) {
            auto t = templates.load(path, &error);
            // A template that fails is skipped and the rest is still prepared; adoptChild() takes
            // over ownership of the built tree.
            if (auto built = t ? templates.buildDetached(*t, &error) : nullptr) board->adoptChild(std::move(built));
        }
    renderer->prepare(*root);
}

} // namespace qv
