#pragma once
// Small pieces of behaviour that several screens and dialogs share, written once.
#include "presentation/control_audio.h"
#include "platform/ui/image.h"
#include <functional>

namespace qv {

class Component;
class ControlData;

/// Shows a dialog's object, then stops the game clock; the game status stays as it is.
void openDialog(Component& dialog);

/// Moves the current level on by one and asks for it, or for the closing screen past the
/// last level. Callers test the scene guard first, so the level never moves without its scene.
void moveToNextLevel(ControlData& data);

/// The phone's back key (Escape) calls `handler` for as long as `owner` is active; the
/// newest screen or dialog that listens is asked first, and true means it acted on it.
void onBackKey(Component& owner, std::function<bool()> handler);

/// Whether a dialog's object is shown.
bool shown(const Component* dialog);

/// The remove-adverts control of a settings dialog: from this press on no interstitial or
/// banner is shown, in this run and every later one. The button sound plays first.
void removeAdverts(Component& dialog);

/// Whether the player has removed the adverts.
bool advertsRemoved();

/// Draws a settings dialog's music and sound pictures from the two switches as they stand,
/// and the tick on its remove-adverts control (where it has one) once adverts are removed.
template <class Dialog>
void drawSwitches(Dialog& d) {
    if (Image* music = d.mImgMusic.get()) music->sprite = ControlAudio::inMusic == 1 ? d.mImageMusicOn : d.mImageMusicOff;
    if (Image* sound = d.mImgSound.get()) sound->sprite = ControlAudio::inSound == 1 ? d.mImageSoundOn : d.mImageSoundOff;
    if constexpr (requires { d.mObjNoAdsDone; }) {
        if (Object* done = d.mObjNoAdsDone.get()) done->setActive(advertsRemoved());
    }
}

} // namespace qv
