/*
 * Runs a dialog that is shown and hidden by switching its own object on and off. Switch presses go
 * to ControlAudio, and refresh then redraws the pictures, so no copy of the switch state is kept
 * here.
 */
#include "screens/menu_setting.h"

#include "core/control_games.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/screen_common.h"

namespace qv {

void MenuSetting::describe(TypeBuilder<MenuSetting>& t) {
    t.field("mImageMusicOn", &MenuSetting::mImageMusicOn)
        .field("mImageMusicOff", &MenuSetting::mImageMusicOff)
        .field("mImageSoundOn", &MenuSetting::mImageSoundOn)
        .field("mImageSoundOff", &MenuSetting::mImageSoundOff)
        .field("mImgMusic", &MenuSetting::mImgMusic)
        .field("mImgSound", &MenuSetting::mImgSound)
        .field("mObjNoAdsDone", &MenuSetting::mObjNoAdsDone)
        .handler("btnExits", &MenuSetting::btnExits)
        .handler("btnCloseDialog", &MenuSetting::btnCloseDialog)
        .handler("btnMusic", &MenuSetting::btnMusic)
        .handler("btnSound", &MenuSetting::btnSound)
        .handler("btnRemoveAds", &MenuSetting::btnRemoveAds);
}

void MenuSetting::start() {
    mSetting = this;
    // Asked before the menu's own listener, and only while the dialog is shown.
    onBackKey(*this, [this] {
        // The back key takes the same path as the close button, sound and status included.
        btnCloseDialog();
        return true;
    });
    // Hidden last, with mSetting already filled, so that the menu can find the dialog and call
    // show.
    object().setActive(false);
}

// Redrawing on each showing picks up switches that were flipped elsewhere while the dialog was
// hidden.
void MenuSetting::onEnable() { refresh(); }

void MenuSetting::show() { object().setActive(true); }

void MenuSetting::refresh() { drawSwitches(*this); }

void MenuSetting::btnExits() {
    buttonSound();
    world().quit();
}

void MenuSetting::btnCloseDialog() {
    buttonSound();
    // Where no ControlGames is present there is no status to set, and closing just sounds and
    // hides.
    if (auto* games = ControlGames::mGames.get()) games->sendStatusPlay();
    object().setActive(false);
}

void MenuSetting::btnMusic() {
    buttonSound();
    if (auto* audio = ControlAudio::mAudio.get()) audio->btnMusic();
    // The dialog is already enabled, so onEnable won't run again and the redraw has to be asked
    // for.
    refresh();
}

// The click is asked for before the switch flips, so switching sound on is silent.
void MenuSetting::btnSound() {
    buttonSound();
    if (auto* audio = ControlAudio::mAudio.get()) audio->btnSound();
    refresh();
}

void MenuSetting::btnRemoveAds() {
    removeAdverts(*this);
    refresh();
}

} // namespace qv
