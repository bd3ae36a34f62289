#pragma once
// A contact that wins: for templates whose answer is a body reaching a "win"-tagged body
// with no rule of their own. Put it on the moving piece's object (the one with the dynamic
// body); its first contact with a "win" body while the level is played reports the win, and
// every later contact does nothing, so the win is reported exactly once. Other tags, "lose"
// included, decide nothing here.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class ContactToWin : public Component {
public:
    /// True until the win is reported.
    bool isActive = true;

    static void describe(TypeBuilder<ContactToWin>&) {}

    void onContact(const Contact& contact) override;
};

} // namespace qv
