/*
 * Offers coins for a rewarded video. start() puts the dialog in mCoin, where other screens find
 * it: the heads-up button goes through callActive(), while the hint and skip dialogs, which have
 * already stopped the clock, just activate the object. btnAds() pays nothing itself; the coins are
 * added in callGetAds(), which then closes the dialog.
 */
#include "screens/game_free_coins.h"
#include "core/control_data.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "screens/game_hint.h"
#include "screens/game_skip.h"
#include "screens/screen_common.h"
#include "services/ads_manager.h"

namespace qv {

void GameFreeCoins::describe(TypeBuilder<GameFreeCoins>& t) {
    t.field("mTextCoins", &GameFreeCoins::mTextCoins)
        .handler("callActive", &GameFreeCoins::callActive)
        .handler("btnAds", &GameFreeCoins::btnAds)
        .handler("btnClose", &GameFreeCoins::btnClose);
}

std::string GameFreeCoins::offerLabel() {
    return "Watch video ads get " + std::to_string(ControlData::mAdCoins) + " coins.";
}

void GameFreeCoins::start() {
    mCoin = this;
    if (Text* offer = mTextCoins.get()) offer->text = offerLabel();
    object().setActive(false);
}

void GameFreeCoins::onEnable() {
    for (Component* lower : {static_cast<Component*>(GameHint::mHints.get()), static_cast<Component*>(GameSkip::mSkip.get())})
        if (shown(lower))
            if (Object* card = lower->object().find("Card"); card && card->activeSelf()) {
                // Only a card that was showing is hidden and remembered, so closing doesn't bring
                // up one that was already off.
                card->setActive(false);
                coveredCard_ = Handle<Object>(card);
            }
}

void GameFreeCoins::onDisable() {
    if (Object* card = coveredCard_.get()) card->setActive(true);
    // Emptied so that a later closing can't show a card which that opening didn't hide.
    coveredCard_ = {};
}

void GameFreeCoins::callActive() { openDialog(*this); }

void GameFreeCoins::btnAds() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->showRewardAdsVideo(2);
}

void GameFreeCoins::btnClose() { closeDialog(); }

void GameFreeCoins::callGetAds() {
    if (ControlData* data = ControlData::mData.get()) data->addCoin(ControlData::mAdCoins);
    closeDialog();
}

void GameFreeCoins::closeDialog() {
    object().setActive(false);
    // Opened over the hint or skip dialog, the clock stays stopped until that one closes.
    if (!shown(GameSkip::mSkip.get()) && !shown(GameHint::mHints.get())) world().setTimeScale(1);
}

} // namespace qv
