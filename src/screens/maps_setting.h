#pragma once
// The map's settings panel: music and sound switches that work and show how they stand, as
// in the in-level settings dialog, a remove-adverts control that removes them and shows a
// tick once they are gone, and a back control. The panel itself is opened from the map's header.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/ui/image.h"

namespace qv {

class MapsSetting : public Component {
public:
    /// The panel that the header's settings control opens.
    Handle<Object> mPanel;
    Sprite mImageMusicOn, mImageMusicOff;
    Sprite mImageSoundOn, mImageSoundOff;
    /// The switches' icons, drawn from the switches each time the panel opens and flips.
    Handle<Image> mImgMusic, mImgSound;
    /// The tick on the remove-adverts control, shown once adverts are removed.
    Handle<Object> mObjNoAdsDone;

    static void describe(TypeBuilder<MapsSetting>& t);
    void start() override;

    /// Button sound, then the music switch flips and its icon follows.
    void btnMusic();
    /// Button sound (so switching sound on is silent), then the switch flips.
    void btnSound();
    void btnBack();
    /// Removes the adverts for good; the tick shows it.
    void btnRemoveAds();

    /// Button sound, then shows the panel, or hides it when shown.
    void btnSetting();
    /// Hides the panel without a sound (bound beside btnBack).
    void hidePanel();
};

} // namespace qv
