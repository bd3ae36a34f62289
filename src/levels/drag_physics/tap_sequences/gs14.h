#pragma once
// Level 14: numbered bombs drift about the board at a steady speed and must be pressed in the
// order of the level's list. A right press blows that bomb up safely; the press on the last
// bomb of the list wins. A wrong press sets off the bomb that was due, reports the loss, and
// the rest go off one after another.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS14 : public Component {
public:
    /// The bombs, in the order they must be pressed.
    std::vector<Handle<Object>> arrGO;
    /// The explosion copied where a bomb goes off.
    TemplateRef mEffDead;
    /// The bomb that must be pressed next.
    int inS = 0;

    static constexpr float kChainDelay = 0.06f;  // seconds between the explosions of a chain

    static void describe(TypeBuilder<GS14>& t) {
        t.field("arrGO", &GS14::arrGO).field("mEffDead", &GS14::mEffDead);
        t.handler("btnGames", &GS14::btnGames).handler("mCallLose", &GS14::mCallLose);
    }
    void start() override;

    /// Bound to each bomb with its index in arrGO.
    void btnGames(int inB);
    /// One more bomb of the chain after a wrong press.
    void mCallLose();

    void onDestroy() override { arrGO.clear(); }

private:
    /// Copies the explosion at the bomb and hides it.
    void blowUp(Object& bomb);
};

/// The body of one bomb: kept at a steady speed along its heading, whatever the game status.
class GS14Bomb : public Component {
public:
    static constexpr float kCorrectEvery = 0.5f;  // seconds between speed corrections
    static constexpr float kDrawRange = 3;         // a bomb at rest picks a heading from [-3, 3]^2

    Body* mRB = nullptr;
    float mSpeedMax = 5;  // world units per second
    float mTimeUpdate = 0;

    static void describe(TypeBuilder<GS14Bomb>&) {}
    void start() override;
    void update(float dt) override;
};

/// The number written on a bomb. It need not be the bomb's place in the order.
class GS14Item : public Component {
public:
    int inValue = 0;
    Handle<Text> mText;

    static void describe(TypeBuilder<GS14Item>& t) {
        t.field("inValue", &GS14Item::inValue).field("mText", &GS14Item::mText);
    }
    void start() override;
};

} // namespace qv
