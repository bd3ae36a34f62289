#pragma once
// Slides a dialog panel in from the left with a bounce each time it is shown, and parks it
// off-screen again when it is hidden so that the next opening slides in too.
//
// The slide runs on the real frame time, not the game clock: the in-level dialogs stop the
// game clock as they open, and a slide on that clock would leave the panel off-screen.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/registry.h"

namespace qv {

class EffDialog : public Component {
public:
    /// Where the panel waits while hidden, and where each slide starts (anchored position).
    static constexpr Vec2 kPosHidden{-1200, 0};
    static constexpr Vec2 kPosShown{0, 0};
    /// Length of the slide in seconds (the usual default duration of a tween).
    static constexpr float kSlideSeconds = 1.0f;

    Handle<Object> mRT;

    static void describe(TypeBuilder<EffDialog>& t);
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

    /// Receives every value of the slide: sets the panel's anchored position.
    void MoveRectTranform(Vec2 position);

private:
    bool sliding_ = false;
    float elapsed_ = 0;  // seconds of real time since the slide began
};

} // namespace qv
