#pragma once
// Level 30: up to four buttons, each given a meaning (0 to 3) afresh every time the level is
// entered; the required meanings are pressed in the answer's order. A right press shows the
// next progress mark with the level's first sound, a wrong one clears the marks at once, and
// the press that shows the last mark wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS30 : public Component {
public:
    /// Progress marks, one per step; hidden at start-up.
    std::vector<Handle<Object>> arrObj;
    /// The required sequence of meanings, values 0 to 3; as long as arrObj.
    std::vector<int> arrAnswer;
    /// The meaning of each button: one entry per button, at most four; dealt anew at start-up.
    std::vector<int> arrValue;
    /// Right presses so far.
    int inI = 0;

    /// Meanings there are to deal; more buttons could not each get a different one.
    static constexpr int kMeanings = 4;

    static void describe(TypeBuilder<GS30>& t) {
        t.field("arrObj", &GS30::arrObj).field("arrAnswer", &GS30::arrAnswer).field("arrValue", &GS30::arrValue);
        t.handler("btnGames", &GS30::btnGames).handler("reloadData", &GS30::reloadData);
    }

    void start() override;
    /// Bound to the press of button inB.
    void btnGames(int inB);
    /// Back to the first step: every mark hidden.
    void reloadData();
    void onDestroy() override;

private:
    /// The template cannot be played (too many buttons): every press is ignored.
    bool mBroken = false;
};

} // namespace qv
