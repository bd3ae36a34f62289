#pragma once
// The heads-up display over the board: level label, coin balance, and the buttons that
// open the settings, shop, free-coins, skip and hint dialogs. Its buttons act only while
// the level is being played.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"

namespace qv {

class GameUI : public Component {
public:
    /// The display of the current "Games" scene (overwritten each time the scene starts).
    static inline Handle<GameUI> mGameUI;

    /// The balance currently shown; -1 so that the first frame always writes the label.
    int inCoinShow = -1;
    Handle<Text> mTextCoins;
    Handle<Text> mTextLv;

    static void describe(TypeBuilder<GameUI>& t);
    /// Takes the slot and writes "LEVEL n".
    void start() override;
    /// Follows the coin balance within one frame of any change.
    void update(float dt) override;

    void btnShop();
    /// Offers an interstitial, then opens the settings dialog.
    void btnMenu();
    void btnFreeCoins();
    /// Opens the skip dialog, or moves straight on (free, silent) on a level skipped before.
    void btnSkip();
    /// Opens the hint dialog, or the "Hint" scene when the hint is already owned.
    void btnHints();
    /// The way out of a level that can't be shown; works in any game status.
    void btnBackToMap();
    /// The back key in a level: closes the topmost dialog that can be closed; with none
    /// open it leaves a level that can't be shown, or pauses a level in play by opening
    /// the settings dialog.
    bool backKey();

    /// "LEVEL 7" for level 7.
    static std::string levelLabel(int level);

private:
    /// Writes `balance` into `label` on one line, smaller when it is longer than six digits.
    void showBalance(Text& label, int balance);

    static constexpr int kFullSizeChars = 6;
    int labelSize_ = 0;  // the label's font size as the scene set it
};

} // namespace qv
