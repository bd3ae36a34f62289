#pragma once
// Level 10: hats that jump. Each panel, pressed at rest, rises 200 and drops back; the win
// button sits under one panel drawn at random, and pressing it wins and leaves every moving
// panel lifted. Level 15's panels are the same component under their own name (gs15.h).
#include "levels/toolkit/slide_cycle.h"
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

/// One panel: rest, lifted 200, rest again; a press is taken only at rest.
class GS10Btn : public Component, public SlideCycle {
public:
    static constexpr Vec2 kLift{0, 200};
    static constexpr float kSpeed = 600;  // board units per second

    static void describe(TypeBuilder<GS10Btn>& t);
    void start() override;

    void btnActive();
    /// Tween receivers.
    void MoveRectTranform(Vec2 p);
    void move2();
    void moveEnd();
    /// At the win: a panel in motion rises a further 200 from where it is and stays there.
    void stopImage();

private:
    Object* mRT = nullptr;
};

/// The level script: hides the win button under a random panel.
class GS10 : public Component {
public:
    /// The win button, drawn below the panels.
    Handle<Object> mRT;
    /// The panels, each with its GS10Btn.
    std::vector<Handle<GS10Btn>> arrRT;

    static void describe(TypeBuilder<GS10>& t);
    void start() override;

    void btnWin();
    void onDestroy() override;
};

} // namespace qv
