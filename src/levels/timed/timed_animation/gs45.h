#pragma once
// Level 45: a press flips the image like a card: it narrows to nothing, changes face and
// widens again, each half taking mTimeExits seconds; successive flips alternate the faces.
// The win belongs to a piece of the template.
#include "levels/toolkit/toolkit.h"

namespace qv {

/// The level's own script: the template carries it, and it has nothing to do.
class GS45 : public Component {
public:
    static void describe(TypeBuilder<GS45>&) {}
};

class GS45Image : public Component {
public:
    /// The two faces; the first flip shows mSp1.
    Sprite mSp0;
    Sprite mSp1;
    /// Seconds of each half of a flip; above 0.
    float mTimeExits = 0.5f;
    /// The rectangle's size at start-up.
    Vec2 mSize;
    /// The clock of the running half.
    float mTimeUpdate = 0;
    /// No flip is running and a press is taken.
    bool isActive = true;
    /// The running half is the shrinking one.
    bool isScaleSmall = true;
    /// The face the next flip shows: 1 for mSp1, 0 for mSp0.
    int inS = 1;

    static void describe(TypeBuilder<GS45Image>& t);
    void start() override;

    void btnGames();
    /// A flip once started runs to its end, whatever the game status.
    void update(float dt) override;

private:
    void setWidth(float width);

    Image* mImg = nullptr;
    Object* mRT = nullptr;
};

} // namespace qv
