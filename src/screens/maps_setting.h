#pragma once
// The map's settings panel. Its four controls only click; the panel itself is opened from
// the map's header and closed again by its back control.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"

namespace qv {

class MapsSetting : public Component {
public:
    /// The panel that the header's settings control opens.
    Handle<Object> mPanel;

    static void describe(TypeBuilder<MapsSetting>& t);
    void start() override;

    void btnMusic();
    void btnSound();
    void btnBack();
    void btnRemoveAds();

    /// Button sound, then shows the panel, or hides it when shown.
    void btnSetting();
    /// Hides the panel without a sound (bound beside btnBack).
    void hidePanel();
};

} // namespace qv
