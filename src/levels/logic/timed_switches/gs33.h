#pragma once
// Level 33: switches that stay on for a few seconds each, with a countdown shown on them.
// The level is won in the frame in which every switch is on at the same time.
#include "levels/toolkit/countdown.h"
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

/// One switch: off, or on for inTime seconds of play after a press.
class GS33Item : public Component {
public:
    bool isActive = false;
    /// How many seconds the switch stays on.
    int inTime = 0;
    /// Seconds left while on.
    Countdown mTimeCount;
    /// The countdown shown on the switch while it is on.
    Handle<Text> mTextName;
    /// The switch's look when on and off.
    Sprite mSOn, mSOff;

    /// The longest a switch may stay on; a longer time is a template fault.
    static constexpr int kLongest = 60;

    static void describe(TypeBuilder<GS33Item>& t) {
        t.field("inTime", &GS33Item::inTime)
            .field("mTextName", &GS33Item::mTextName)
            .field("mSOn", &GS33Item::mSOn)
            .field("mSOff", &GS33Item::mSOff);
        t.handler("btnGames", &GS33Item::btnGames);
    }

    /// Off, showing mSOff, its countdown hidden; refuses a time it cannot count down.
    void start() override;
    /// The press: turns the switch on, unless it is on already.
    void btnGames();
    /// Runs the countdown down while the level is played.
    void update(float dt) override;

    /// The template gives this switch what it needs.
    bool usable() const { return !mBroken; }

private:
    void showOff();
    void showCount(int seconds);

    Image* mImg = nullptr;
    bool mBroken = true;
};

class GS33 : public Component {
public:
    /// The switches.
    std::vector<Handle<GS33Item>> arrItem;

    static void describe(TypeBuilder<GS33>& t) { t.field("arrItem", &GS33::arrItem); }

    /// Refuses an empty list, or one with a missing switch: it would be "all on" at once.
    void start() override;
    /// Reports the win in the frame in which every switch is on.
    void update(float dt) override;
    void onDestroy() override { arrItem.clear(); }

    /// Every switch of the list is on (false for a list refused at start-up).
    bool allOn() const;

private:
    bool mBroken = true;
};

} // namespace qv
