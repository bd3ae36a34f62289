#pragma once
// Level 57: the first press sends the piece on its tour of waypoints; once the tour is over,
// every press lowers the gauge by a tenth, and the ninth such press wins.
#include "levels/toolkit/toolkit.h"
#include "levels/toolkit/waypoint_tour.h"
#include <vector>

namespace qv {

class GS57 : public Component {
public:
    /// The touring piece.
    Handle<Object> mRT;
    /// The waypoints, anchored positions of mRT visited in list order.
    std::vector<Vec2> arrPosTo;
    /// The gauge, a fill-type image whose fill amount shows inFill.
    Handle<Image> mImg;
    /// The next waypoint while touring; kTourOver once the tour is over, kWon after the win.
    int inL = 0;
    /// The gauge level, in tenths.
    int inFill = 10;

    static constexpr int kTourOver = 100;
    static constexpr int kWon = 101;
    static constexpr float kSpeed = 600;  // board units per second

    static void describe(TypeBuilder<GS57>& t);
    void start() override;

    void btnGames();

    /// Tween receivers.
    void MoveRectTranform(Vec2 p);
    void move();

    void onDestroy() override;
};

} // namespace qv
