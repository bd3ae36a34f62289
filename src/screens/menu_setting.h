#pragma once
// The menu's settings dialog: music and sound switches, remove-ads, exit and close.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/image.h"

namespace qv {

class MenuSetting : public Component {
public:
    static inline Handle<MenuSetting> mSetting;

    Sprite mImageMusicOn, mImageMusicOff;
    Sprite mImageSoundOn, mImageSoundOff;
    Handle<Image> mImgMusic, mImgSound;
    /// The tick on the remove-adverts control, shown once adverts are removed.
    Handle<Object> mObjNoAdsDone;

    static void describe(TypeBuilder<MenuSetting>& t);
    void start() override;
    void onEnable() override;

    /// Shows the dialog (its images refresh as it is enabled).
    void show();

    void btnExits();
    void btnCloseDialog();
    void btnMusic();
    void btnSound();
    void btnRemoveAds();

    /// Switch pictures from ControlAudio's two switches.
    void refresh();
};

} // namespace qv
