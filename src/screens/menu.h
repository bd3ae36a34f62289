#pragma once
// The main menu's screen. A scene can only bind its controls to a component's handlers, so
// the two controls that lead to the map and open the settings dialog live here.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class Menu : public Component {
public:
    static void describe(TypeBuilder<Menu>& t);
    void start() override;

    /// Button sound, then the map.
    void btnPlay();
    /// Button sound, then shows the settings dialog.
    void btnSetting();
};

} // namespace qv
