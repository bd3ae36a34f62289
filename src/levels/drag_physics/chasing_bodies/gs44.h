#pragma once
// Level 44, the bombs and the rain barrel: the bombs are dragged by the chase rule, and the
// barrel's water puts out every "lose"-tagged body that touches it; five put out win.
#include "levels/toolkit/chase_body.h"
#include "levels/toolkit/toolkit.h"

namespace qv {

/// A bomb: dragged by the chase variant, dropped from rest when let go.
using GS44Bomb = ChaseBody;

/// The barrel's water: counts and destroys each "lose"-tagged body it touches, whatever the
/// game status, and reports the win from the fifth on (again on every later one).
class GS44 : public Component {
public:
    /// Bodies put out so far.
    int inBombCount = 0;
    /// How many put out win.
    static constexpr int kBombsToWin = 5;

    static void describe(TypeBuilder<GS44>&) {}
    void start() override;
    void onContact(const Contact& contact) override;
};

} // namespace qv
