#include "screens/game_setting.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/screen_common.h"

namespace qv {

void GameSetting::describe(TypeBuilder<GameSetting>& t) {
    t.field("mImageMusicOn", &GameSetting::mImageMusicOn)
        .field("mImageMusicOff", &GameSetting::mImageMusicOff)
        .field("mImageSoundOn", &GameSetting::mImageSoundOn)
        .field("mImageSoundOff", &GameSetting::mImageSoundOff)
        .field("mImgMusic", &GameSetting::mImgMusic)
        .field("mImgSound", &GameSetting::mImgSound)
        .handler("callActive", &GameSetting::callActive)
        .handler("btnCloseDialog", &GameSetting::btnCloseDialog)
        .handler("btnMusic", &GameSetting::btnMusic)
        .handler("btnSound", &GameSetting::btnSound)
        .handler("btnState", &GameSetting::btnState)
        .handler("btnHome", &GameSetting::btnHome)
        .handler("btnExits", &GameSetting::btnExits);
}

void GameSetting::start() {
    mSetting = this;
    object().setActive(false);
}

void GameSetting::onEnable() { refreshSwitches(); }

void GameSetting::callActive() { openDialog(*this); }

void GameSetting::btnCloseDialog() {
    buttonSound();
    // A level can still end under the dialog (a move made as it opened lands in that frame,
    // a held piece let go under it): won or lost, it stays so, or its heads-up buttons would
    // sell hints and skips of a finished level while it leaves.
    const bool finished = ControlGames::inS == ControlGames::GAMES_WIN || ControlGames::inS == ControlGames::GAMES_LOSE;
    if (!finished) {
        if (ControlGames* games = ControlGames::mGames.get())
            games->sendStatusPlay();
        else
            ControlGames::inS = ControlGames::GAMES_PLAY;
    }
    object().setActive(false);
    world().setTimeScale(1);
}

void GameSetting::btnMusic() {
    buttonSound();
    if (ControlAudio* audio = ControlAudio::mAudio.get()) audio->btnMusic();
    refreshSwitches();
}

void GameSetting::btnSound() {
    buttonSound();
    if (ControlAudio* audio = ControlAudio::mAudio.get()) audio->btnSound();
    refreshSwitches();
}

void GameSetting::btnState() {
    buttonSound();
    // The dialog stays open and the clock stopped; the scene load starts the clock again.
    requestScene("Maps");
}

void GameSetting::btnHome() {
    buttonSound();
    requestScene("Menu");
}

void GameSetting::btnExits() {
    buttonSound();
    world().quit();
}

void GameSetting::refreshSwitches() { drawSwitches(*this); }

} // namespace qv
