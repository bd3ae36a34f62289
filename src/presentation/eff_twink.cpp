/*
 * Swings an alpha value down and up between two bounds and writes it to the image. It starts
 * downwards from the image's own alpha.
 */
#include "presentation/eff_twink.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"

namespace qv {

void EffTwink::describe(TypeBuilder<EffTwink>& t) {
    t.rangedField("anMin", &EffTwink::anMin, 0, 1);
    t.rangedField("anMax", &EffTwink::anMax, 0, 1);
    t.rangedField("mTimeScale", &EffTwink::mTimeScale, 0);
}

void EffTwink::start() {
    mImg = object().getComponent<Image>();
    if (!mImg) log::warn("EffTwink on '" + object().name + "' has no image to twinkle");
    if (anMin > anMax)
        log::error("EffTwink on '" + object().name + "': anMin " + std::to_string(anMin) + " is above anMax " +
                   std::to_string(anMax) + ", so the alpha flickers instead of swinging");
    isToUp = false;
    mAnpha = mImg ? mImg->color.a : 1;
}

void EffTwink::update(float dt) {
    Image* img = mImg.get();
    if (!img) return;
    if (isToUp) {
        mAnpha += dt * mTimeScale;
        if (mAnpha > anMax) {
            // The value past the bound is kept but not drawn. With the lower bound at 0.1 and a
            // step of 0.1, 0.15 falls to 0.05 and only the direction flips; the next frame draws
            // 0.15 again.
            isToUp = false;
            return;
        }
    } else {
        mAnpha -= dt * mTimeScale;
        if (mAnpha < anMin) {
            isToUp = true;
            return;
        }
    }
    img->color = {1, 1, 1, mAnpha};
}

} // namespace qv
