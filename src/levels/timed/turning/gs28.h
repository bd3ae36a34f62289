#pragma once
// Level 28: each press turns the piece a further 45 degrees, counted from upright whatever
// the template gave it; the fourth press has it upside down and wins.
#include "levels/toolkit/toolkit.h"

namespace qv {

class GS28 : public Component {
public:
    /// Presses so far.
    int inS = 0;

    static constexpr float kStep = 45;  // degrees per press
    static constexpr int kPresses = 4;

    static void describe(TypeBuilder<GS28>& t) { t.handler("btnGames", &GS28::btnGames); }
    void start() override {
        mRT = &object();
        inS = 0;
    }

    void btnGames() {
        if (!playing()) return;
        inS += 1;
        mRT->setRotation(static_cast<float>(inS) * kStep);
        if (inS == kPresses) reportWin();
    }

private:
    Object* mRT = nullptr;
};

} // namespace qv
