/*
 * Shows and hides the object in mPanel rather than its own, so opening and closing the panel is a
 * matter of that object's active flag. Switch presses are passed to ControlAudio, which does the
 * flipping, and drawSwitches then brings the icons up to date; no copy of the switch state is kept
 * here.
 */
#include "screens/maps_setting.h"

#include "presentation/control_audio.h"
#include "screens/screen_common.h"

namespace qv {

void MapsSetting::describe(TypeBuilder<MapsSetting>& t) {
    t.field("mPanel", &MapsSetting::mPanel)
        .field("mImageMusicOn", &MapsSetting::mImageMusicOn)
        .field("mImageMusicOff", &MapsSetting::mImageMusicOff)
        .field("mImageSoundOn", &MapsSetting::mImageSoundOn)
        .field("mImageSoundOff", &MapsSetting::mImageSoundOff)
        .field("mImgMusic", &MapsSetting::mImgMusic)
        .field("mImgSound", &MapsSetting::mImgSound)
        .field("mObjNoAdsDone", &MapsSetting::mObjNoAdsDone)
        .handler("btnMusic", &MapsSetting::btnMusic)
        .handler("btnSound", &MapsSetting::btnSound)
        .handler("btnBack", &MapsSetting::btnBack)
        .handler("btnRemoveAds", &MapsSetting::btnRemoveAds)
        .handler("btnSetting", &MapsSetting::btnSetting)
        .handler("hidePanel", &MapsSetting::hidePanel);
}

void MapsSetting::start() {
    hidePanel();
    drawSwitches(*this);
    // An open settings panel is closed by the back key before the map's own back quits.
    onBackKey(*this, [this] {
        Object* panel = mPanel.get();
        // With the panel hidden or absent, false leaves the key to the next listener.
        if (!panel || !panel->activeSelf()) return false;
        // btnBack only makes the sound, so hidePanel has to follow it to close the panel.
        btnBack();
        hidePanel();
        return true;
    });
}

void MapsSetting::btnMusic() {
    buttonSound();
    if (ControlAudio* audio = ControlAudio::mAudio.get()) audio->btnMusic();
    drawSwitches(*this);
}

void MapsSetting::btnSound() {
    buttonSound();
    if (ControlAudio* audio = ControlAudio::mAudio.get()) audio->btnSound();
    drawSwitches(*this);
}
void MapsSetting::btnBack() { buttonSound(); }
void MapsSetting::btnRemoveAds() {
    removeAdverts(*this);
    drawSwitches(*this);
}

void MapsSetting::btnSetting() {
    buttonSound();
    // The panel's active flag is the only record of open or closed, so after a back-key close the
    // next press opens it again.
    if (Object* panel = mPanel.get()) panel->setActive(!panel->activeSelf());
    drawSwitches(*this);
}

void MapsSetting::hidePanel() {
    if (Object* panel = mPanel.get()) panel->setActive(false);
}

} // namespace qv
