#pragma once
// One level button of the map: dressed by the level's stored status at start-up, and
// starts its level when pressed.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include <string>

namespace qv {

class MapsBtn : public Component {
public:
    static constexpr const char* SPRITE_WIN = "ui/ui_mcomple";
    static constexpr const char* SPRITE_PLAY = "ui/ui_munlock";

    /// The button's level, set by the map when it makes the button.
    int mID = 0;
    /// The level's status as read at start-up.
    int inLS = 0;
    Handle<Text> mText;
    Handle<Object> mGOTicker;
    Handle<Object> mGOLock;

    /// "01".."09", then "10".."62".
    static std::string label(int level);

    static void describe(TypeBuilder<MapsBtn>& t);
    void start() override;

    void setButton(int _ID);
    /// Starts the level when the scene guard allows it; no sound.
    void btnClick();
    /// A playable level's pictures start to be made while the finger is still down.
    void btnPointDown();
};

} // namespace qv
