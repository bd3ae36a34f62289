/*
 * Sells a move to the next level. btnBuyCoins() makes all its checks before it touches isActive,
 * the coins or the skip record, so a refused press costs nothing and can be tried again.
 */
#include "screens/game_skip.h"
#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/game_free_coins.h"
#include "screens/screen_common.h"

namespace qv {

void GameSkip::describe(TypeBuilder<GameSkip>& t) {
    t.field("mTextCoins", &GameSkip::mTextCoins)
        .field("isActive", &GameSkip::isActive)
        .handler("callActive", &GameSkip::callActive)
        .handler("btnClose", &GameSkip::btnClose)
        .handler("btnBuyCoins", &GameSkip::btnBuyCoins);
}

void GameSkip::start() {
    mSkip = this;
    if (Text* price = mTextCoins.get()) price->text = std::to_string(ControlData::mSkipCoin);
    object().setActive(false);
}

void GameSkip::callActive() { openDialog(*this); }

void GameSkip::btnClose() {
    buttonSound();
    world().setTimeScale(1);
    object().setActive(false);
}

void GameSkip::btnBuyCoins() {
    // After a purchase further presses are ignored, without a sound, so one scene can't charge
    // twice.
    if (!isActive) return;
    ControlData* data = ControlData::mData.get();
    if (!data) return;
    // The exact price is enough: at 100, a balance of 100 buys the skip and 99 brings up the
    // free-coins offer.
    if (data->mCoins < ControlData::mSkipCoin) {
        buttonSound();
        if (GameFreeCoins* coins = GameFreeCoins::mCoin.get()) coins->object().setActive(true);
        return;
    }
    buttonSound();
    // Coins are spent and the level advanced only when the scene change is sure to follow.
    ControlScene* scenes = ControlScene::mControl.get();
    if (!scenes || scenes->mTimeScene >= 0) return;
    isActive = false;
    {
        ControlData::SaveStep step(*data);  // paid, flagged and the next level opened in one write
        data->addCoin(-ControlData::mSkipCoin);
        // Must come before moveToNextLevel(), while mLv is still the level being skipped;
        // GameUI::btnSkip() reads this record to let the player past for free next time.
        data->setLvSkip(data->mLv);
    }
    moveToNextLevel(*data);
}

} // namespace qv
