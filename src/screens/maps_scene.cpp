#include "screens/maps_scene.h"

#include "core/control_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/level_warmup.h"
#include "screens/maps_btn.h"
#include "screens/screen_common.h"

namespace qv {

int MapsScene::scrollFor(int highest) {
    return ((highest - 1) / kColumns) * kRowHeight + kTopOffset;
}

void MapsScene::describe(TypeBuilder<MapsScene>& t) {
    t.field("mMapsBtn", &MapsScene::mMapsBtn).field("mRT", &MapsScene::mRT).handler("btnBack", &MapsScene::btnBack);
}

void MapsScene::start() {
    world().setTimeScale(1);
    onBackKey(*this, [this] {
        btnBack();
        return true;
    });

    Object* content = mRT.get();
    if (!content) {
        log::error("MapsScene: no content to hold the level buttons (mRT)");
        return;
    }
    ControlData* data = ControlData::mData.get();
    int highest = 1;
    for (int level = 1; level <= ControlData::mLvMax; ++level) {
        Object* copy = world().instantiate(mMapsBtn, content);
        MapsBtn* btn = copy ? copy->getComponent<MapsBtn>() : nullptr;
        // Named by level so that scripts and tests can find a button: "Level07".
        if (copy) copy->name = "Level" + MapsBtn::label(level);
        if (btn) btn->setButton(level);
        else log::error("MapsScene: the level button template '" + mMapsBtn.path + "' gave no MapsBtn");
        if (data && data->getLvStatus(level) >= ControlData::LV_PLAY) highest = level;
    }
    // Past row eight the offset runs beyond the end of the content; the scroll view then
    // keeps the last rows at the bottom of the view instead of showing an empty screen.
    Vec2 pos = content->anchoredPosition();
    content->setAnchoredPosition({pos.x, static_cast<float>(scrollFor(highest))});
    highest_ = highest;
}

void MapsScene::update(float) {
    // After the map's own first frames, so that its pictures go first.
    if (++frames_ == kWarmUpFrame) warmUpLevel(world(), highest_);
}

void MapsScene::btnBack() {
    buttonSound();
    world().quit();
}

} // namespace qv
