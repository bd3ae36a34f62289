#pragma once
// Level 29: items pressed one after another in their list order, starting with the first.
// Each pressed item lights up and its eye turns the way it looks. A press that does not
// follow the last accepted item lights that item too, and half a second later every item goes
// dark; a chain that began anywhere but the first item may run to the last one, and is then
// reset the same way instead of winning.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

/// One item: lit or dark, with an eye that looks one way while it is lit.
class GS29Item : public Component {
public:
    /// Where the eye looks when lit: 0 up, 1 right, 2 down, 3 left; any other value keeps it still.
    int inDir = 0;
    /// The eye.
    Handle<Object> mRT_E;
    /// Lit and unlit look of the item.
    Sprite mS_On, mS_Off;
    /// The eye's anchored position at start-up, where it rests.
    Vec2 mPosEye;
    /// The item is lit.
    bool isActive = false;

    /// How far the eye moves from its resting place when the item is lit (board units).
    static constexpr float kLook = 12;

    static void describe(TypeBuilder<GS29Item>& t) {
        t.field("inDir", &GS29Item::inDir)
            .field("mRT_E", &GS29Item::mRT_E)
            .field("mS_On", &GS29Item::mS_On)
            .field("mS_Off", &GS29Item::mS_Off);
    }

    void start() override;
    /// Lights the item and turns its eye.
    void setItemActive();
    /// Puts the item out and lets its eye rest.
    void setItemHidden();

private:
    Image* mImg = nullptr;
    Object* mRT = nullptr;
};

class GS29 : public Component {
public:
    /// The items, in the order they must be pressed; button i belongs to item i.
    std::vector<Handle<GS29Item>> arrItem;
    /// The last item accepted into the chain; -1 while the chain is empty.
    int inBL = -1;
    /// The chain began with the first item, so reaching the last one wins.
    bool isCanWin = false;
    /// The reset after a wrong press or a chain that cannot win; one at a time.
    PendingReset isReload;

    static void describe(TypeBuilder<GS29>& t) {
        t.field("arrItem", &GS29::arrItem);
        t.handler("btnGames", &GS29::btnGames).handler("reloadGames", &GS29::reloadGames);
    }

    void start() override;
    /// Bound to the press of item inB.
    void btnGames(int inB);
    /// The delayed reset: no chain, every item dark.
    void reloadGames();
    void onDestroy() override;

private:
    int lastItem() const { return static_cast<int>(arrItem.size()) - 1; }
};

} // namespace qv
