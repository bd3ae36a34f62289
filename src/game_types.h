#pragma once
// The one list of the game's component types, layer by layer.
namespace qv {

class Registry;

/// Registers every component type of the game (after the platform's).
void registerGameTypes(Registry& registry);

// Each layer's own list, in its <layer>_types.cpp.
void registerCoreTypes(Registry& registry);
void registerPresentationTypes(Registry& registry);
void registerServiceTypes(Registry& registry);
void registerScreenTypes(Registry& registry);
void registerToolkitTypes(Registry& registry);
/// Every level class, in level order (levels/level_types.cpp).
void registerLevelTypes(Registry& registry);
/// The stand-in level that tests load in place of levels.
void registerPlaceholderTypes(Registry& registry);

} // namespace qv
