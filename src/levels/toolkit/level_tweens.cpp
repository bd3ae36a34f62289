/*
 * Animates one number of a piece by giving the TweenSystem a start, a target and a setter. The
 * four public functions differ in the value they read and the setter they pass, and numberTween
 * builds the definition for them all. The start is read once, when the function is called.
 */
#include "levels/toolkit/level_tweens.h"
#include "platform/ui/image.h"
#include <algorithm>

namespace qv {

namespace {

TweenId numberTween(Component& level, Object& piece, float from, float to, float seconds,
                    std::function<void(float)> set, std::function<void()> done) {
    TweenSystem* tweens = levelTweens(level);
    // Here done is dropped without being called, so a level must not count on it after a 0.
    if (!tweens) return 0;
    TweenDef<float> def;
    def.from = from;
    def.to = to;
    def.time = seconds;
    def.onUpdate = std::move(set);
    def.onComplete = std::move(done);
    // The tween belongs to the piece, not the level's object, so stopTweens(level) doesn't end it
    // unless the two are the same object.
    return tweens->start(piece, level, std::move(def));
}

} // namespace

// The setters capture the piece itself: the tween belongs to it and ends when it goes.
TweenId turnOver(Component& level, Object& piece, float degrees, float seconds, std::function<void()> done) {
    return numberTween(level, piece, piece.rotation(), degrees, seconds,
                       [&piece](float a) { piece.setRotation(a); }, std::move(done));
}

TweenId scaleOver(Component& level, Object& piece, float scale, float seconds, std::function<void()> done) {
    return numberTween(level, piece, piece.localScale().x, scale, seconds,
                       [&piece](float s) { piece.setLocalScale({s, s}); }, std::move(done));
}

TweenId fillOver(Component& level, Image& image, float amount, float seconds, std::function<void()> done) {
    // The image may go before its piece does; its handle then goes empty.
    return numberTween(level, image.object(), image.fillAmount, std::clamp(amount, 0.0f, 1.0f), seconds,
                       [img = Handle<Image>(&image)](float f) {
                           if (Image* i = img.get()) i->fillAmount = f;
                       },
                       std::move(done));
}

TweenId resizeWidthOver(Component& level, Object& piece, float width, float seconds, std::function<void()> done) {
    // The height is read again at each update, so a change made to it meanwhile is kept.
    return numberTween(level, piece, piece.sizeDelta().x, width, seconds,
                       [&piece](float w) { piece.setSizeDelta({w, piece.sizeDelta().y}); }, std::move(done));
}

} // namespace qv
