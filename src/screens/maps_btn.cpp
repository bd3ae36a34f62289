/*
 * Drives one level button of the map. start() reads the level's status once into inLS and dresses
 * the button for won, playable or locked by removing the parts that don't apply. Pressing down
 * warms up the level's pictures, and the click then opens it.
 */
#include "screens/maps_btn.h"

#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "screens/level_warmup.h"

namespace qv {

std::string MapsBtn::label(int level) {
    std::string digits = std::to_string(level);
    // Pads single digits only: 7 gives "07", 12 stays "12" and -3 stays "-3".
    return level >= 0 && level < 10 ? "0" + digits : digits;
}

void MapsBtn::describe(TypeBuilder<MapsBtn>& t) {
    t.field("mID", &MapsBtn::mID)
        .field("mText", &MapsBtn::mText)
        .field("mGOTicker", &MapsBtn::mGOTicker)
        .field("mGOLock", &MapsBtn::mGOLock)
        .handler("btnClick", &MapsBtn::btnClick)
        .handler("btnPointDown", &MapsBtn::btnPointDown)
        .handler("setButton", &MapsBtn::setButton);
}

// Call it before start(), which takes the status and label from mID; a later call changes the
// level a click opens but not the button's look.
void MapsBtn::setButton(int _ID) { mID = _ID; }

void MapsBtn::start() {
    ControlData* data = ControlData::mData.get();
    // Without a progress store the button counts as locked.
    inLS = data ? data->getLvStatus(mID) : ControlData::LV_LOCK;

    auto destroy = [this](Handle<Object>& h) {
        if (Object* o = h.get()) world().destroy(*o);
    };
    auto dress = [this](const char* sprite) {
        if (auto* image = object().getComponent<Image>()) image->sprite = Sprite{sprite};
        if (Text* text = mText.get()) text->text = label(mID);
    };
    if (inLS == ControlData::LV_WIN) {
        dress(SPRITE_WIN);
        destroy(mGOLock);
    } else if (inLS == ControlData::LV_PLAY) {
        dress(SPRITE_PLAY);
        destroy(mGOTicker);
        destroy(mGOLock);
    } else {
        // A locked button loses its number and ticker and keeps the lock.
        if (Text* text = mText.get()) world().destroy(text->object());
        destroy(mGOTicker);
    }
}

void MapsBtn::btnPointDown() {
    if (inLS >= ControlData::LV_PLAY) warmUpLevel(world(), mID);
}

void MapsBtn::btnClick() {
    ControlScene* scene = ControlScene::mControl.get();
    ControlData* data = ControlData::mData.get();
    if (!scene || !data || scene->mTimeScene > 0) return;
    // Set before the request because the "Games" scene takes its level from mLv.
    data->mLv = mID;
    scene->sendScene("Games");
}

} // namespace qv
