#pragma once
// A piece that goes when pressed: the button sound, then its own object is destroyed at once.
// No status gate. One class, registered under the name each level that uses it gives it
// (GS1Destroy, GS2Destroy, GS7Destroy); other scripts of the level may watch for it to be gone.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class GSDestroy : public Component {
public:
    static void describe(TypeBuilder<GSDestroy>& t) { t.handler("mDestroy", &GSDestroy::mDestroy); }

    /// Bound to the piece's press.
    void mDestroy();
};

using GS1Destroy = GSDestroy;
using GS2Destroy = GSDestroy;
using GS7Destroy = GSDestroy;

} // namespace qv
