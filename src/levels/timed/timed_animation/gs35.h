#pragma once
// Level 35: one press tips the piece, and a chain of delayed steps follows: water at half a
// second, the particle effect at one second, and from two seconds a hidden image fading into
// view over three. A sound repeats every five seconds while the level is played. The win
// belongs to a piece of the template.
#include "levels/toolkit/toolkit.h"

namespace qv {

/// The image that fades in, white and fully transparent until then.
class GS35Fade : public Component {
public:
    static constexpr float kFadeSeconds = 3.0f;

    static void describe(TypeBuilder<GS35Fade>& t) { t.handler("setItemActive", &GS35Fade::setItemActive); }
    void start() override;

    void setItemActive();
    void changeColor(Color mB, Color mE);
    void UpdateColor(Color newColor);

private:
    Image* mImg = nullptr;
};

class GS35 : public Component {
public:
    Handle<Object> mObjWater;
    /// The effect copied at the world origin.
    TemplateRef mParticle;
    Handle<GS35Fade> mObjFade;
    /// The press has not been used yet.
    bool isActive = true;
    /// Seconds to the next repeat of level sound 0.
    float mTimeUpdate = 0;

    static constexpr float kTilt = -30;         // degrees, added to the piece's rotation
    static constexpr float kSoundEvery = 5;     // seconds

    static void describe(TypeBuilder<GS35>& t);
    void start() override;

    void btnGames();
    void waterShow();
    void particleShow();
    void passShow();

    void update(float dt) override;

private:
    Object* mRT = nullptr;
};

} // namespace qv
