#pragma once
// The skip dialog: buys a move to the next level with coins, once per scene.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"

namespace qv {

class GameSkip : public Component {
public:
    /// The skip dialog of the current "Games" scene.
    static inline Handle<GameSkip> mSkip;

    /// The price label ("100").
    Handle<Text> mTextCoins;
    /// True until a skip has been bought in this scene.
    bool isActive = true;

    static void describe(TypeBuilder<GameSkip>& t);
    /// Takes the slot, writes the price and hides the dialog.
    void start() override;

    /// Shows the dialog, then stops the game clock.
    void callActive();
    /// Button sound, clock running again, dialog hidden.
    void btnClose();
    /// Spends 100 coins, records the skip and moves to the next level (or the closing
    /// screen past the last); shows the free-coins dialog when coins are short.
    void btnBuyCoins();
};

} // namespace qv
