#pragma once
// Level 49: a balance. Button i carries weight i over to the other pan; after each move the
// pans tilt by the difference of the masses, and the first move that leaves both sides equal
// wins, with the pans gliding level.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

/// A weight as shown on one pan; its twin on the other pan carries the same mass.
class GS49II : public Component {
public:
    int mMass = 0;
    static void describe(TypeBuilder<GS49II>& t) { t.field("mMass", &GS49II::mMass); }
};

/// A pan, at one of five heights: -100, -50, 0, +50, +100 from where the template puts it.
class GS49I : public Component {
public:
    bool isLeft = false;
    std::vector<Vec2> arrPos;

    static constexpr float kSpeed = 600;  // board units per second

    static void describe(TypeBuilder<GS49I>& t) { t.field("isLeft", &GS49I::isLeft); }
    void start() override;

    /// Glides to height inB (0 lowest, 2 level, 4 highest).
    void setStatus(int inB);
    void MoveRectTranform(Vec2 p);

private:
    Object* mRT = nullptr;
};

class GS49 : public Component {
public:
    /// Weight i as shown on the left pan and on the right pan; exactly one of each pair shows.
    std::vector<Handle<GS49II>> arrLeft;
    std::vector<Handle<GS49II>> arrRight;
    Handle<GS49I> mLeft;
    Handle<GS49I> mRight;

    /// A difference of this much or more tips the pans fully, less tips them halfway.
    static constexpr int kFullTilt = 6;

    static void describe(TypeBuilder<GS49>& t);
    void start() override;

    void btnGames(int inB);
    void checkWin();
    void onDestroy() override;

private:
    static int shownMass(const std::vector<Handle<GS49II>>& side);
    void tilt(int left, int right);
};

} // namespace qv
