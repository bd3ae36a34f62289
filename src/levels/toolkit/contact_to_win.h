#pragma once
// A contact that wins: for templates whose answer is a body reaching a "win"-tagged body
// with no rule of their own. Put it on the moving piece's object (the one with the dynamic
// body); its first contact with a "win" body while the level is played reports the win, and
// every later contact does nothing, so the win is reported exactly once. Other tags, "lose"
// included, decide nothing here. At the win it may leave an effect where the piece was
// (`mObjEffect`, copied under the board) and take the piece away (`isHide`): a balloon that
// bursts, a bubble that pops.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/registry.h"

namespace qv {

class ContactToWin : public Component {
public:
    /// True until the win is reported.
    bool isActive = true;
    /// Copied at the piece's world position at the win, when set.
    TemplateRef mObjEffect;
    /// The piece is hidden at the win.
    bool isHide = false;

    static void describe(TypeBuilder<ContactToWin>& t) {
        t.field("mObjEffect", &ContactToWin::mObjEffect).field("isHide", &ContactToWin::isHide);
    }

    void onContact(const Contact& contact) override;
};

} // namespace qv
