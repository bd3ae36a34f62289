#pragma once
// Level 6, the ball thrown for the puppy: the ball bounces up and down on the spot until a
// press throws it right; it comes back left off the wall and bounces again where its run
// ends. Its first contact with any other body, once play has begun, wins.
#include "levels/toolkit/toolkit.h"

namespace qv {

class GS6 : public Component {
public:
    /// The turning points of the motion, board units.
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    /// The velocity of each phase, world units per second.
    Vec2 mVUp{0, 3}, mVDown{0, -3}, mVRight{8, 0}, mVLeft{-8, 0};
    /// 0 rising, 1 falling, 2 running right, 3 running left.
    int inM = 0;

    static void describe(TypeBuilder<GS6>& t);
    void start() override;

    void btnActive();
    void onContact(const Contact& contact) override;

    /// Runs whatever the game status: the ball keeps bouncing after the win.
    void update(float dt) override;

private:
    Object* mRT = nullptr;
    Body* mRB2D = nullptr;
};

} // namespace qv
