#pragma once
// Level 4: two clouds float apart over a dry scene, each sliding sideways within its own
// range. Brought close together they make it rain: the clouds fade away, the scene turns
// to its won picture and the level is won. The tutorial hand first slides the left cloud
// right, then the right cloud left.
#include "levels/toolkit/toolkit.h"

namespace qv {

class GS4Cloud : public Component, public Drag {
public:
    /// The range of x the cloud may take while dragged, (xMin, xMax], anchored units.
    float xMin = 0, xMax = 0;
    /// The cloud's anchored y, which never changes.
    float mPosY = 0;
    /// The cloud has started to fade and no longer moves.
    bool isFinish = false;

    static void describe(TypeBuilder<GS4Cloud>& t);

    void start() override;

    void mTouchBegan();
    void mTouchEnd();
    void callFinish();
    void UpdateColor(Color newColor);

    void update(float dt) override;

private:
    Object* mRT = nullptr;
    Image* mImg = nullptr;
    AxisLock mLock;
};

class GS4 : public Component {
public:
    // The two clouds: their rectangles (compared), drag components and images (receptive
    // or not as the tutorial goes).
    Handle<Object> mRT_C0, mRT_C1;
    Handle<GS4Cloud> mCl0, mCl1;
    Handle<Image> mClound0, mClound1;
    /// The won picture, shown at the win, and the dry one, hidden then.
    Handle<Object> mObjWin, mObjLose;
    /// The rain effect, copied in the scene at the world origin when the clouds meet.
    TemplateRef mRain;
    Handle<GameHandMove> mGHM;

    /// The clouds have not met yet.
    bool isActive = true;
    int mStep = -1;
    /// Each cloud's world position when its step began.
    Vec2 mClound0Pos, mClound1Pos;

    /// Closer than this (anchored units) the clouds have met.
    static constexpr float kMeet = 360;
    /// A cloud moved farther than this (world units) from where its step began ends the step.
    static constexpr float kMoved = 0.8f;

    static void describe(TypeBuilder<GS4>& t);

    void start() override;

    void runStep0();
    void runStep1();
    void runStep2();
    void callWin();

    void update(float dt) override;
};

} // namespace qv
