#pragma once
// A stand-in level for the tests of the game around the levels: one button wins, one
// loses. Tests load it from their own content folder under the real level paths.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class PlaceholderLevel : public Component {
public:
    static void describe(TypeBuilder<PlaceholderLevel>& t) {
        t.handler("btnWin", &PlaceholderLevel::btnWin);
        t.handler("btnLose", &PlaceholderLevel::btnLose);
    }
    /// Reports the win, only while the level is played.
    void btnWin();
    /// Reports the loss, only while the level is played.
    void btnLose();
};

} // namespace qv
