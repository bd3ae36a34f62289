/*
 * Moves a panel between its hidden and shown positions over the frames after it is enabled.
 * Enabling restarts the timer, update drives the slide until it ends, and disabling cancels it and
 * parks the panel.
 */
#include "presentation/eff_dialog.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/tween/ease.h"
#include <algorithm>

namespace qv {

void EffDialog::describe(TypeBuilder<EffDialog>&) {}

void EffDialog::start() {
    mRT = &object();
    // The first enabling comes before start-up; keep the slide it began, if any.
    if (!sliding_) MoveRectTranform(kPosHidden);
}

void EffDialog::onEnable() {
    sliding_ = true;
    elapsed_ = 0;
    if (mRT) MoveRectTranform(kPosHidden);
}

void EffDialog::onDisable() {
    sliding_ = false;
    if (mRT) MoveRectTranform(kPosHidden);
}

void EffDialog::update(float) {
    if (!sliding_ || !mRT) return;
    elapsed_ += world().clock().unscaledDt();
    float t = std::min(elapsed_ / kSlideSeconds, 1.0f);
    // The last frame uses the exact end position: at 1.02 s elapsed, t is capped to 1 and the
    // panel lands on (0, 0).
    MoveRectTranform(t >= 1 ? kPosShown : Vec2::lerp(kPosHidden, kPosShown, applyEase(Ease::BounceOut, t)));
    if (t >= 1) sliding_ = false;
}

void EffDialog::MoveRectTranform(Vec2 position) {
    if (Object* rt = mRT.get()) rt->setAnchoredPosition(position);
}

} // namespace qv
