#pragma once
// Level 13: the corridor. The piece is led along a corridor of cells with its anchor on the
// pointer; leaving every cell sends it home, and the last cell is the goal. Once there the
// doors' fill runs from full to empty over 1 second, and the win follows.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class Image;

class GS13 : public Component {
public:
    /// The corridor's cells in list order; the last one is the goal.
    std::vector<Handle<Object>> arrRT;
    /// The images whose fill runs down once the goal is reached.
    std::vector<Handle<Image>> arrDoor;
    /// The piece's anchored position at start-up: its home (board units).
    Vec2 mPosB;
    bool isTouch = false;
    /// The piece can still be moved; false once the goal is reached.
    bool isActive = true;
    /// The doors' fill amount, 1 to 0; it runs down one unit per second.
    float mDoorFill = 1;

    static void describe(TypeBuilder<GS13>& t);
    void start() override;
    void update(float dt) override;
    void onDestroy() override { arrRT.clear(); }

    void mTouchBegan();
    void mTouchEnd();

    /// The index of the first cell (in list order) that holds `localPos` (board units), or -1.
    int returnValueRT(Vec2 localPos) const;

private:
    void follow();
    void runDoors(float dt);

    Object* mRT = nullptr;
    /// A template the level cannot be played on (no cell, or a home outside the first cell).
    bool mBroken = false;
};

} // namespace qv
