#pragma once
// Level 16: the animals in the meadow. The answer is a piece of the template that wins when
// pressed (PressToWin); the level's own script has nothing to do.
#include "levels/toolkit/toolkit.h"

namespace qv {

/// The level's own script: the template carries it, and it has nothing to do.
class GS16 : public Component {
public:
    static void describe(TypeBuilder<GS16>&) {}
};

} // namespace qv
