#include "screens/game_hint.h"
#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/game_free_coins.h"
#include "screens/screen_common.h"
#include "services/ads_manager.h"

namespace qv {

void GameHint::describe(TypeBuilder<GameHint>& t) {
    t.field("mTextCoinHints", &GameHint::mTextCoinHints)
        .handler("callActive", &GameHint::callActive)
        .handler("btnClose", &GameHint::btnClose)
        .handler("btnRewardAds", &GameHint::btnRewardAds)
        .handler("btnHintsCoins", &GameHint::btnHintsCoins);
}

void GameHint::start() {
    mHints = this;
    if (Text* price = mTextCoinHints.get()) price->text = std::to_string(ControlData::mHintCoin);
    object().setActive(false);
}

void GameHint::callActive() { openDialog(*this); }

void GameHint::btnClose() {
    buttonSound();
    world().setTimeScale(1);
    object().setActive(false);
}

void GameHint::btnRewardAds() {
    buttonSound();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->showRewardAdsVideo(1);
}

void GameHint::btnHintsCoins() {
    buttonSound();
    ControlData* data = ControlData::mData.get();
    if (!data) return;
    if (data->mCoins < ControlData::mHintCoin) {
        // The clock is already stopped by this dialog; the offer just stands over it.
        if (GameFreeCoins* coins = GameFreeCoins::mCoin.get()) coins->object().setActive(true);
        return;
    }
    // The scene guard can still be running here (the dialog stops the clock it counts on, so a
    // dialog opened just after the level loaded holds it): the hint screen would be refused,
    // and the coins must not be taken for a hint that does not open.
    ControlScene* scenes = ControlScene::mControl.get();
    if (!scenes || scenes->mTimeScene >= 0) return;
    {
        ControlData::SaveStep step(*data);  // paid and flagged in one write
        data->addCoin(-ControlData::mHintCoin);
        data->setLvHints(data->mLv);
    }
    requestScene("Hint");
}

void GameHint::callGetAds() {
    // The dialog stays open: the scene load that follows starts the clock again.
    if (ControlData* data = ControlData::mData.get()) data->setLvHints(data->mLv);
    requestScene("Hint");
}

} // namespace qv
