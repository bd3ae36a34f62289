#pragma once
// Level 54: every tile starts turned by one to three quarter turns; a press turns a tile a
// further quarter turn in a quarter of a second, and the level is won, at the next of its
// once-a-second checks, when every tile is back at its starting angle.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS54Item : public Component {
public:
    /// The tile's turn in quarter turns: 0 to 3 at rest, 4 while its last quarter turn runs.
    int inD = 0;
    /// The angle shown and the angle the running animation ends at, in degrees.
    float mAngle = 0;
    float mAngleTarget = 0;
    /// An animation is running.
    bool isUpdateR = false;
    float mSpeedAngle = 360;  // degrees per second
    int numDir = 4;
    int numDegree = 90;

    static void describe(TypeBuilder<GS54Item>& t);
    void start() override;

    /// Bound to the tile's press; it acts whatever the game status.
    void setRotated();
    bool isWin() const { return inD == 0; }

    void update(float dt) override;

private:
    Object* mRT = nullptr;
};

class GS54 : public Component {
public:
    std::vector<Handle<GS54Item>> arrItem;
    /// Seconds to the next win check.
    float mTimeUpdate = 1;

    static void describe(TypeBuilder<GS54>& t) { t.field("arrItem", &GS54::arrItem); }
    void start() override { mTimeUpdate = 1; }
    void update(float dt) override;
    void onDestroy() override { arrItem.clear(); }
};

} // namespace qv
