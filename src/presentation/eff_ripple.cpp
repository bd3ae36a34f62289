#include "presentation/eff_ripple.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"
#include <algorithm>

namespace qv {

void EffRipple::describe(TypeBuilder<EffRipple>& t) {
    t.rangedField("mTime", &EffRipple::mTime, 0);
    t.rangedField("mScaleFrom", &EffRipple::mScaleFrom, 0);
    t.rangedField("mScaleTo", &EffRipple::mScaleTo, 0);
    t.rangedField("mAlphaFrom", &EffRipple::mAlphaFrom, 0, 1);
}

void EffRipple::start() {
    mImg = object().getComponent<Image>();
    show(0);
}

void EffRipple::update(float) {
    // Real frame time: the press that opens a dialog stops the game clock, and its ripple
    // must still play out instead of hanging over the button.
    elapsed_ += world().clock().unscaledDt();
    float progress = mTime > 0 ? std::min(elapsed_ / mTime, 1.0f) : 1.0f;
    show(progress);
    // The ring has faded out: the copy goes, so the effects spawned by a long drag don't pile up.
    if (progress >= 1) world().destroy(object());
}

void EffRipple::show(float progress) {
    // The ring grows fast and settles while it fades, as a drop on water does.
    float grow = applyEase(Ease::QuadOut, progress);
    float s = mScaleFrom + (mScaleTo - mScaleFrom) * grow;
    object().setLocalScale({s, s});
    if (Image* img = mImg.get()) img->color.a = mAlphaFrom * (1 - progress);
}

} // namespace qv
