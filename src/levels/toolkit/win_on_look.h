#pragma once
// A picture that wins when it is finished: for templates whose level script moves a picture
// through its steps and leaves the win to the template. While the level is played, the first
// frame in which mImg shows mSprite reports the win, once; no sound of its own.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/image.h"

namespace qv {

class WinOnLook : public Component {
public:
    /// The picture to watch.
    Handle<Image> mImg;
    /// The look that means it is finished.
    Sprite mSprite;
    /// True until the win is reported.
    bool isActive = true;

    static void describe(TypeBuilder<WinOnLook>& t) { t.field("mImg", &WinOnLook::mImg).field("mSprite", &WinOnLook::mSprite); }

    void update(float dt) override;
};

} // namespace qv
