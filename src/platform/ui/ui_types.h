#pragma once
// Registration of the UI component types with the registry.
namespace qv {

class Registry;

/// Registers "Image", "Text", "ScrollView" and "GridLayout".
void registerUiTypes(Registry& registry);

} // namespace qv
