#pragma once
// The hint dialog: buys the current level's hint with coins or a rewarded video, then
// shows it in the "Hint" scene.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"

namespace qv {

class GameHint : public Component {
public:
    /// The hint dialog of the current "Games" scene.
    static inline Handle<GameHint> mHints;

    /// The price label ("45").
    Handle<Text> mTextCoinHints;

    static void describe(TypeBuilder<GameHint>& t);
    /// Takes the slot, writes the price and hides the dialog.
    void start() override;

    /// Shows the dialog, then stops the game clock.
    void callActive();
    /// Button sound, clock running again, dialog hidden.
    void btnClose();
    /// Asks for a rewarded video; its reward arrives in callGetAds().
    void btnRewardAds();
    /// Spends 45 coins on the hint, or shows the free-coins dialog when they are short.
    void btnHintsCoins();
    /// A rewarded video asked for the hint has been watched: the hint is owned, "Hint" opens.
    void callGetAds();
};

} // namespace qv
