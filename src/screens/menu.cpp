#include "screens/menu.h"

#include "core/control_scene.h"
#include "presentation/control_audio.h"
#include "screens/menu_setting.h"

namespace qv {

void Menu::describe(TypeBuilder<Menu>& t) {
    t.handler("btnPlay", &Menu::btnPlay).handler("btnSetting", &Menu::btnSetting);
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
