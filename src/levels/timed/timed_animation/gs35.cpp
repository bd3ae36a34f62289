/*
 * Runs a chain of delayed handlers after a single accepted press, each step scheduling the next by
 * name. The last step starts the fade in GS35Fade, a separate component that colours the image on
 * its own object. Clearing isActive both blocks further presses and lets update() run the sound
 * timer.
 */
#include "levels/timed/timed_animation/gs35.h"
#include "platform/engine/world.h"

namespace qv {

// --- GS35Fade ----------------------------------------------------------------

void GS35Fade::start() {
    mImg = object().getComponent<Image>();
    if (mImg) mImg->color = {1, 1, 1, 0};
}

void GS35Fade::setItemActive() {
    if (!mImg) return;
    // Tweens are stopped first so that a repeated call does not leave two fades setting the same
    // colour.
    stopTweens(*this);
    changeColor(mImg->color, {1, 1, 1, 1});
}

void GS35Fade::changeColor(Color mB, Color mE) { fadeColor(*this, mB, mE, kFadeSeconds); }

void GS35Fade::UpdateColor(Color newColor) {
    if (mImg) mImg->color = newColor;
}

// --- GS35 --------------------------------------------------------------------

void GS35::describe(TypeBuilder<GS35>& t) {
    t.field("mObjWater", &GS35::mObjWater).field("mParticle", &GS35::mParticle).field("mObjFade", &GS35::mObjFade);
    t.handler("btnGames", &GS35::btnGames)
        .handler("waterShow", &GS35::waterShow)
        .handler("particleShow", &GS35::particleShow)
        .handler("passShow", &GS35::passShow);
}

void GS35::start() {
    mRT = &object();
    isActive = true;
}

void GS35::btnGames() {
    if (!playing() || !isActive) return;
    // The press plays the sound itself below, so the first repeat is due a full kSoundEvery later.
    mTimeUpdate = kSoundEvery;
    isActive = false;
    mRT->setRotation(mRT->rotation() + kTilt);
    invoke("waterShow", 0.5f);
    levelSound0();
}

void GS35::waterShow() {
    setShown(mObjWater.get(), true);
    invoke("particleShow", 0.5f);
}

void GS35::particleShow() {
    copyEffect(*this, mParticle, {0, 0});
    invoke("passShow", 1.0f);
}

void GS35::passShow() {
    if (GS35Fade* fade = mObjFade.get()) fade->setItemActive();
}

void GS35::update(float dt) {
    if (isActive || !playing()) return;
    mTimeUpdate -= dt;
    if (mTimeUpdate < 0) {
        mTimeUpdate = kSoundEvery;
        levelSound0();
    }
}

} // namespace qv
