/*
 * Builds a component by name and stamps it with the registry entry behind it.
 */
#include "platform/engine/registry.h"

namespace qv {

std::unique_ptr<Component> Registry::create(const std::string& name) const {
    const ComponentType* type = find(name);
    if (!type) return nullptr;
    auto c = type->create();
    c->type_ = type;
    return c;
}

} // namespace qv
