#pragma once
// Position tweens and colour fades of level pieces, over the platform's TweenSystem on the
// game clock (they stand still while the time scale is 0). Every tween belongs to the level
// component's own object and reports to the component's own receivers: `MoveRectTranform`
// for positions and `UpdateColor` for colours, which the level class defines.
//
//   void btnGames() { moveTween(*this, {mRT->anchoredPosition(), mPosE, 600}, &GS10Btn::move2); }
//   void MoveRectTranform(Vec2 p) { mRT->setAnchoredPosition(p); }
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/tween/tween_system.h"
#include <functional>

namespace qv {

/// The arguments of a position tween.
struct MoveArgs {
    Vec2 from;          ///< board units; usually the piece's anchored position now
    Vec2 to;            ///< board units
    float speed = 0;    ///< board units per second: the tween lasts distance / speed
    float delay = 0;    ///< seconds of game time before it begins
};

/// The world's tweens for a level component; logs and gives nullptr when there are none.
inline TweenSystem* levelTweens(Component& level) {
    TweenSystem* tweens = level.world().system<TweenSystem>();
    if (!tweens) log::error("no tweens in this world: '" + level.object().name + "' can't animate");
    return tweens;
}

/// Ends every tween of the level component's object where it is, without completion calls.
inline void stopTweens(Component& level) {
    if (TweenSystem* tweens = levelTweens(level)) tweens->stopAll(level.object());
}

/// Starts a position tween on `level`'s object with the default ease: level.MoveRectTranform
/// gets the value every frame (exactly `to` last), then `oncomplete`, if given, runs once. The
/// object's running tweens are stopped first, so two never pull one piece at once. Returns 0
/// and logs when the world has no tweens.
template <class C>
TweenId moveTween(C& level, const MoveArgs& args, void (C::*oncomplete)() = nullptr) {
    TweenSystem* tweens = levelTweens(level);
    if (!tweens) return 0;
    tweens->stopAll(level.object());
    TweenDef<Vec2> def;
    def.from = args.from;
    def.to = args.to;
    def.speed = args.speed;
    def.delay = args.delay;
    def.onUpdate = [&level](Vec2 p) { level.MoveRectTranform(p); };
    if (oncomplete) def.onComplete = [&level, oncomplete] { (level.*oncomplete)(); };
    return tweens->start(level.object(), level, def);
}

/// Starts a colour fade on `level`'s object from `from` to `to` over `seconds` with the
/// default ease; level.UpdateColor gets the colour every frame (exactly `to` last). Other
/// tweens of the object go on (a piece may glide while it fades). Returns 0 and logs when
/// the world has no tweens.
template <class C>
TweenId fadeColor(C& level, Color from, Color to, float seconds) {
    TweenSystem* tweens = levelTweens(level);
    if (!tweens) return 0;
    TweenDef<Color> def;
    def.from = from;
    def.to = to;
    def.time = seconds;
    def.onUpdate = [&level](Color c) { level.UpdateColor(c); };
    return tweens->start(level.object(), level, def);
}

class Image;

// Single numbers of a piece over time, on the game clock with the default ease. Each tween
// belongs to the piece (it ends when the piece goes) and reports on behalf of `level`; it
// starts from the piece's value now, delivers exactly the target last, then calls `done`
// once. Other tweens of the piece go on, so a piece may turn while it grows. Each returns 0
// and logs when the world has no tweens.

/// Turns `piece` to `degrees` (counter-clockwise, in its parent's frame) over `seconds`.
TweenId turnOver(Component& level, Object& piece, float degrees, float seconds, std::function<void()> done = {});
/// Scales `piece` evenly (x and y) to `scale` over `seconds`.
TweenId scaleOver(Component& level, Object& piece, float scale, float seconds, std::function<void()> done = {});
/// Fills `image` to `amount` (0 to 1; clamped) over `seconds`.
TweenId fillOver(Component& level, Image& image, float amount, float seconds, std::function<void()> done = {});
/// Widens or narrows `piece` to `width` (its own units; its height is kept) over `seconds`.
TweenId resizeWidthOver(Component& level, Object& piece, float width, float seconds, std::function<void()> done = {});

} // namespace qv
