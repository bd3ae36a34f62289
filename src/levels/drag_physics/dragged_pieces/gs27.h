#pragma once
// Level 27: two pieces brought together while every other piece is kept away. The pieces
// are dragged freely; on each release of the pointer, anywhere, the level judges: the two
// within 50 of each other and every rectangle of `arrRT` at least 300 from the first, and
// the second settles exactly on the first and the level is won.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

/// A piece dragged freely while the level is played; it judges nothing itself.
class GS27Move : public Component, public Drag {
public:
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

    static constexpr float kMeet = 50;
    static constexpr float kKeepAway = 300;

    static void describe(TypeBuilder<GS27>& t);
    void start() override;
    void update(float dt) override;
    void onDestroy() override { arrRT.clear(); }

    /// Whether the pieces stand as the win asks: together, and nothing else near the first.
    bool together() const;

private:
    bool mBroken = false;
};

} // namespace qv
