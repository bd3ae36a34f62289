#include "screens/game_ui.h"
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "core/game_broad.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/control_notify.h"
#include "screens/game_free_coins.h"
#include "screens/game_hint.h"
#include "screens/game_setting.h"
#include "screens/game_skip.h"
#include "screens/hint_scene.h"
#include "screens/screen_common.h"
#include "services/ads_manager.h"

namespace qv {

namespace {

// The heads-up buttons answer only while the level is being played: not while the board
// is still loading, and not once the level is won or lost.
bool playing() { return ControlGames::inS == ControlGames::GAMES_PLAY; }

} // namespace

void GameUI::describe(TypeBuilder<GameUI>& t) {
    t.field("inCoinShow", &GameUI::inCoinShow)
        .field("mTextCoins", &GameUI::mTextCoins)
        .field("mTextLv", &GameUI::mTextLv)
        .handler("btnShop", &GameUI::btnShop)
        .handler("btnMenu", &GameUI::btnMenu)
        .handler("btnFreeCoins", &GameUI::btnFreeCoins)
        .handler("btnSkip", &GameUI::btnSkip)
        .handler("btnHints", &GameUI::btnHints)
        .handler("btnBackToMap", &GameUI::btnBackToMap);
}

std::string GameUI::levelLabel(int level) { return "LEVEL " + std::to_string(level); }

void GameUI::start() {
    mGameUI = this;
    onBackKey(*this, [this] { return backKey(); });
    inCoinShow = -1;
    if (Text* lv = mTextLv.get())
        if (ControlData* data = ControlData::mData.get()) lv->text = levelLabel(data->mLv);
}

void GameUI::update(float) {
    ControlData* data = ControlData::mData.get();
    if (!data || data->mCoins == inCoinShow) return;
    inCoinShow = data->mCoins;
    if (Text* coins = mTextCoins.get()) showBalance(*coins, inCoinShow);
}

void GameUI::showBalance(Text& label, int balance) {
    // The label's own size fits six digits; a longer balance (the store holds any int) is
    // drawn smaller on the one line instead of wrapping onto a second.
    if (labelSize_ == 0) labelSize_ = label.fontSize;
    label.text = std::to_string(balance);
    label.wrap = false;
    int chars = static_cast<int>(label.text.size());
    label.fontSize = chars <= kFullSizeChars ? labelSize_ : labelSize_ * kFullSizeChars / chars;
}

void GameUI::btnShop() {
    if (!playing()) return;
    buttonSound();
}

void GameUI::btnMenu() {
    if (!playing()) return;
    buttonSound();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->showFullAds();
    if (GameSetting* setting = GameSetting::mSetting.get()) setting->callActive();
}

void GameUI::btnFreeCoins() {
    if (!playing()) return;
    buttonSound();
    if (GameFreeCoins* coins = GameFreeCoins::mCoin.get()) coins->callActive();
}

void GameUI::btnSkip() {
    if (!playing()) return;
    ControlData* data = ControlData::mData.get();
    if (!data) return;
    if (data->getLvSkip(data->mLv) != ControlData::LV_SKIP) {
        buttonSound();
        if (GameSkip* skip = GameSkip::mSkip.get()) skip->callActive();
        return;
    }
    // A level bought past before moves on for free; the level only advances when the
    // scene request is sure to be taken.
    ControlScene* scenes = ControlScene::mControl.get();
    if (!scenes || scenes->mTimeScene >= 0) return;
    moveToNextLevel(*data);
}

void GameUI::btnHints() {
    if (!playing()) return;
    buttonSound();
    ControlData* data = ControlData::mData.get();
    // A hint that can't be shown is neither offered nor sold: the button says so instead.
    if (std::string why; data && !HintScene::hasHint(world(), data->mLv, &why)) {
        log::info("no hint to offer on level " + std::to_string(data->mLv) + ": " + why);
        world().trace().emit("hint_unavailable", {{"level", data->mLv}});
        if (ControlNotify* notify = ControlNotify::mControlNotify.get())
            notify->setNotify(HintScene::kNoHintTitle, HintScene::kNoHintText);
        return;
    }
    if (data && data->getLvHints(data->mLv) == ControlData::LV_HINT) {
        requestScene("Hint");
        return;
    }
    if (GameHint* hint = GameHint::mHints.get()) hint->callActive();
}

bool GameUI::backKey() {
    // Top down: the message stands over every dialog, free coins over the hint or skip one.
    if (ControlNotify* notify = ControlNotify::mControlNotify.get(); shown(notify)) {
        notify->btnClose();
    } else if (GameFreeCoins* coins = GameFreeCoins::mCoin.get(); shown(coins)) {
        coins->btnClose();
    } else if (GameHint* hint = GameHint::mHints.get(); shown(hint)) {
        hint->btnClose();
    } else if (GameSkip* skip = GameSkip::mSkip.get(); shown(skip)) {
        skip->btnClose();
    } else if (GameSetting* setting = GameSetting::mSetting.get(); shown(setting)) {
        setting->btnCloseDialog();
    } else if (GameBroad* board = GameBroad::mGB.get(); board && board->mBroken && board->mBroken->activeSelf()) {
        btnBackToMap();
    } else if (playing() && setting) {
        // A pause, without the interstitial that the settings button may offer.
        buttonSound();
        setting->callActive();
    }
    return true;
}

void GameUI::btnBackToMap() {
    buttonSound();
    requestScene("Maps");
}

} // namespace qv
