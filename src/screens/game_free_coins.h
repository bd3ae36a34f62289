#pragma once
// The free-coins dialog: a rewarded video turned into 40 coins. It may stand over the
// hint or skip dialog, so closing it leaves the clock stopped while one of them is open.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"

namespace qv {

class GameFreeCoins : public Component {
public:
    /// The free-coins dialog of the current "Games" scene.
    static inline Handle<GameFreeCoins> mCoin;

    /// The offer label ("Watch video ads get 40 coins.").
    Handle<Text> mTextCoins;

    static void describe(TypeBuilder<GameFreeCoins>& t);
    /// Takes the slot, writes the offer and hides the dialog.
    void start() override;
    /// Opened over the hint or skip dialog, it hides that dialog's card, which is taller
    /// than its own and would peek out around it; closed, it shows the card again.
    void onEnable() override;
    void onDisable() override;

    /// Shows the dialog, then stops the game clock.
    void callActive();
    /// Asks for a rewarded video (no button sound); its reward arrives in callGetAds().
    void btnAds();
    /// Closes the dialog (no button sound).
    void btnClose();
    /// A rewarded video asked from this dialog has been watched: 40 coins, dialog closed.
    void callGetAds();

    /// "Watch video ads get 40 coins."
    static std::string offerLabel();

private:
    void closeDialog();

    Handle<Object> coveredCard_;
};

} // namespace qv
