#pragma once
// The in-level settings dialog: music and sound switches, and the ways out of the level
// (map, menu, quit).
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/image.h"

namespace qv {

class GameSetting : public Component {
public:
    /// The settings dialog of the current "Games" scene.
    static inline Handle<GameSetting> mSetting;

    Sprite mImageMusicOn, mImageMusicOff;
    Sprite mImageSoundOn, mImageSoundOff;
    /// The two switch images.
    Handle<Image> mImgMusic, mImgSound;

    static void describe(TypeBuilder<GameSetting>& t);
    /// Takes the slot and hides the dialog.
    void start() override;
    /// Every showing draws the switches as they stand now.
    void onEnable() override;

    /// Shows the dialog, then stops the game clock.
    void callActive();
    /// Back to play: status GAMES_PLAY, dialog hidden, clock running.
    void btnCloseDialog();
    void btnMusic();
    void btnSound();
    /// Requests "Maps".
    void btnState();
    /// Requests "Menu".
    void btnHome();
    /// Quits the program.
    void btnExits();

private:
    void refreshSwitches();
};

} // namespace qv
