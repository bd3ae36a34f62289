#pragma once
// Level 3: four lanterns hang in a row and one of them, drawn at random, hides a key under
// it. A lifted lantern falls back to its place when let go, a pulled-down one springs back;
// pressing the key wins. The tutorial hand strokes upward along the fourth lantern until
// the player has moved any of them.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS3Item : public Component, public Drag {
public:
    // Set by GS3 before the item's start-up.
    bool isWin = false;
    int inI = 0;
    /// The key: shown only on the item that carries it; its press is bound to btnWin.
    Handle<Object> mKey;
    /// Rest anchored position, taken at start-up.
    Vec2 mPos;
    /// The current fall step, anchored units per frame; 0 while held.
    float mSpeedY = 0;
    /// Seconds of game time a lifted item still hangs where it was let go before it falls,
    /// long enough to move a mouse from the item to the key and click it.
    static constexpr float kLinger = 2.0f;
    /// What is left of the linger after the last release; seconds of game time.
    float mLingerLeft = 0;

    static void describe(TypeBuilder<GS3Item>& t);

    void setID(int mT, bool isWinT);
    void start() override;

    void onTouchBegan();
    void onTouchEnd();
    void btnWin();

    void update(float dt) override;

private:
    Object* mRT = nullptr;
    AxisLock mLock;
};

class GS3 : public Component {
public:
    /// The item template, copied four times under the script's own rectangle.
    TemplateRef mGS3;
    Handle<GameHandMove> mGHM;
    /// Each item's world position when step 0 began; the template gives four entries.
    std::vector<Vec2> arrPosBegin;
    /// The four items, in order of creation.
    std::vector<Handle<Object>> arrObj;
    int mStep = -1;

    static constexpr int kItems = 4;

    static void describe(TypeBuilder<GS3>& t);

    void start() override;

    void sendStep0();
    void sendStep1();

    void update(float dt) override;
    void onDestroy() override;

private:
    /// Starts the hand's upward stroke along item `i`.
    void strokeAlong(size_t i);

    Object* mRT = nullptr;
    /// The item the hand strokes now: it moves on to the next after every stroke, so the
    /// demonstration shows that any item lifts and points at none in particular.
    size_t mHandItem = kItems - 1;
    float mHandY = 0;
};

} // namespace qv
