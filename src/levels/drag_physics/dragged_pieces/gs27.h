#pragma once
// Level 27: two pieces brought together while every other piece is kept away. The pieces
// are dragged freely; on each release of the pointer, anywhere, the level judges: the two
// within 50 of each other and every rectangle of `arrRT` at least 300 from the first, and
// the second settles exactly on the first and the level is won.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

/// A piece dragged freely while the level is played; it judges nothing itself. Its anchor
/// stays within the playfield, below the question banner and above the bottom bar, so a
/// piece the level needs can never be hidden where the player cannot see or take it.
class GS27Move : public Component, public Drag {
public:
    /// The playfield's corners in board units: the banner's lower edge is at y 510 and the
    /// bottom bar begins just under the board's lower edge, y -730; a piece up to 140 tall
    /// whose anchor lies in here always shows.
    static constexpr Vec2 kPlayfieldMin{-450, -660};
    static constexpr Vec2 kPlayfieldMax{450, 440};

    static void describe(TypeBuilder<GS27Move>& t);
    void start() override { isTouch = false; }

    void mTouchBegan();
    void mTouchEnd() { release(); }

    void update(float dt) override;
};

class GS27 : public Component {
public:
    /// The two rectangles to bring together; the second settles on the first.
    Handle<Object> mRT0, mRT1;
    /// Rectangles that must all be at least kKeepAway from mRT0 when the two meet.
    std::vector<Handle<Object>> arrRT;
    /// True until the win is reported.
    bool isActive = true;
    /// A "!" shown for a moment over the nearest onlooker when the two meet under its eyes,
    /// so the player sees who stands in the way (from the template; may be left out).
    Handle<Object> mObjAlarm;

    static constexpr float kMeet = 50;
    static constexpr float kKeepAway = 300;
    /// How long the "!" shows (seconds), and how far above the onlooker's anchor it stands.
    static constexpr float kAlarmShow = 1.2f;
    static constexpr float kAlarmAbove = 100;

    static void describe(TypeBuilder<GS27>& t);
    void start() override;
    void update(float dt) override;
    void onDestroy() override { arrRT.clear(); }

    /// Whether the pieces stand as the win asks: together, and nothing else near the first.
    bool together() const;
    /// The onlooker nearest the first piece within kKeepAway of it, or nullptr.
    Object* nearestOnlooker() const;

private:
    void raiseAlarm();

    bool mBroken = false;
    /// How long the "!" stays up.
    Countdown mAlarm;
};

} // namespace qv
