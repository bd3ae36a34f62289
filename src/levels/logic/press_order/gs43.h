#pragma once
// Level 43: a code lock. Every press is entered and lights the next light; only when the code
// is complete is it judged. The right code wins; a wrong one leaves the lights on for a second,
// while presses do nothing, and then the lock starts over.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS43 : public Component {
public:
    /// One light per entered press, hidden at start-up; their count is the code's length.
    std::vector<Handle<Object>> arrLight;
    /// The presses entered so far; at least as many entries as arrLight.
    std::vector<int> arrValue;
    /// The code; at least as many entries as arrLight.
    std::vector<int> arrAnswer;
    /// Presses entered so far.
    int inL = 0;

    static void describe(TypeBuilder<GS43>& t) {
        t.field("arrLight", &GS43::arrLight).field("arrValue", &GS43::arrValue).field("arrAnswer", &GS43::arrAnswer);
        t.handler("btnGames", &GS43::btnGames).handler("reload", &GS43::reload);
    }

    void start() override;
    /// Bound to the press of button inB.
    void btnGames(int inB);
    /// The lock starts over: nothing entered, every light hidden.
    void reload();
    void onDestroy() override;

private:
    /// The length of the code: the lights.
    int codeLength() const { return static_cast<int>(arrLight.size()); }
};

} // namespace qv
