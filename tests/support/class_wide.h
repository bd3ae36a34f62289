#pragma once
// The game keeps some values class-wide, as static fields: the game status, the bonus and
// remove-ads flags, the music and sound switches, the rate prompt's level and the handles to
// the long-lived components. A program starts with them fresh; tests share one process, so
// every test runtime starts by putting them back (GameFixture does it). A new class-wide field
// belongs here too: class_wide_test.cpp fails until it is.
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "core/game_broad.h"
#include "core/game_question.h"
#include "platform/engine/log.h"
#include "presentation/control_audio.h"
#include "presentation/control_touch.h"
#include "screens/control_notify.h"
#include "screens/end_scene.h"
#include "screens/game_free_coins.h"
#include "screens/game_hint.h"
#include "screens/game_setting.h"
#include "screens/game_skip.h"
#include "screens/game_ui.h"
#include "screens/menu_setting.h"
#include "screens/rate_scene.h"
#include "services/ads_manager.h"
#include "services/analytic_manager.h"
#include "services/notifications_manager.h"

namespace qv::test {

/// Gives every class-wide value of the game the value a fresh program starts with, and
/// forgets the warnings and errors logged so far.
inline void resetClassWideValues() {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    EndScene::isBonus = false;
    AdsManager::inRemoveAds = 0;
    ControlAudio::inMusic = 1;
    ControlAudio::inSound = 1;
    RateScene::inRateLevel = RateScene::kDefaultRate;

    GameBroad::mGB = {};
    ControlData::mData = {};
    ControlScene::mControl = {};
    ControlGames::mGames = {};
    ControlLoading::mLoading = {};
    GameUI::mGameUI = {};
    MenuSetting::mSetting = {};
    GameSkip::mSkip = {};
    GameFreeCoins::mCoin = {};
    GameHint::mHints = {};
    GameSetting::mSetting = {};
    ControlNotify::mControlNotify = {};
    ControlTouch::mTouch = {};
    ControlAudio::mAudio = {};
    ControlAudioS::mAudio = {};
    NotificationsManager::instance = {};
    AnalyticManager::instance = {};
    AdsManager::Instance = {};

    log::resetTally();
}

} // namespace qv::test
