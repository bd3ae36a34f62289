#pragma once
// Makes an image twinkle: its alpha swings between two bounds at a steady rate on the game
// clock, and the image is drawn in white at that alpha.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"

namespace qv {

class Image;

class EffTwink : public Component {
public:
    float anMin = 0.1f;
    float anMax = 1;
    /// Alpha change per second of game time.
    float mTimeScale = 5;

    Handle<Image> mImg;
    bool isToUp = false;
    float mAnpha = 1;

    static void describe(TypeBuilder<EffTwink>& t);
    void start() override;
    void update(float dt) override;
};

} // namespace qv
