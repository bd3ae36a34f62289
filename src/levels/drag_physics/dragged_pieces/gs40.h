#pragma once
// Level 40: a piece pulled away. The piece is dragged freely; each release is judged in the
// next playing frame, and a release more than 300 board units from the reference rectangle
// wins.
#include "levels/toolkit/toolkit.h"

namespace qv {

class GS40Move : public Component, public Drag {
public:
    /// The rectangle the piece must be pulled away from (from the template).
    Handle<Object> mRT_W;
    /// The melting snowman and the saved one shown in his place at the win (from the template;
    /// either may be left out).
    Handle<Object> mObjMelting;
    Handle<Object> mObjSaved;
    /// A release is waiting to be judged.
    bool isTouchEnd = false;

    /// Farther than this (board units) from mRT_W at a release wins; exactly this does not.
    static constexpr float kAway = 300;

    static void describe(TypeBuilder<GS40Move>& t);
    void start() override;
    void mTouchBegan();
    void mTouchEnd();
    void update(float dt) override;

private:
    Object* mRT = nullptr;
};

} // namespace qv
