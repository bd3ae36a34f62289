#pragma once
// The closing screen past the last level; its back (and the back key) leads to the map.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class ComingSoonScene : public Component {
public:
    static void describe(TypeBuilder<ComingSoonScene>& t);
    void start() override;

    /// Button sound, then the map.
    void btnBack();
};

} // namespace qv
