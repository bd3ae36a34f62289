#include "screens/menu.h"

#include "core/control_scene.h"
#include "presentation/control_audio.h"
#include "screens/menu_setting.h"
#include "screens/screen_common.h"

namespace qv {

void Menu::describe(TypeBuilder<Menu>& t) {
    t.handler("btnPlay", &Menu::btnPlay).handler("btnSetting", &Menu::btnSetting);
}

void Menu::start() {
    // With no dialog open the back key leads to the map, as the play button does; the map's
    // own back then quits.
    onBackKey(*this, [this] {
        btnPlay();
        return true;
    });
}

void Menu::btnPlay() {
    buttonSound();
    requestScene("Maps");
}

void Menu::btnSetting() {
    buttonSound();
    if (auto* dialog = MenuSetting::mSetting.get()) dialog->show();
}

} // namespace qv
