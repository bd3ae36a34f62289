#pragma once
// Level 31: a row of word dials. Each press turns one dial on to its next word, back to the
// first after the last; the press after which every dial shows its word of the answer wins.
// Levels 41 and 42 turn their word dials exactly the same way, so they are this class under
// their own names (gs41.h, gs42.h); what the words mean is all in each level's template.
#include "levels/toolkit/toolkit.h"
#include <string>
#include <vector>

namespace qv {

class GS31 : public Component {
public:
    /// The faces, in turning order; every dial of the row turns through this one list.
    std::vector<std::string> arrString;
    /// Dial i shows its face on text i.
    std::vector<Handle<Text>> arrText;
    /// The face each dial shows; the template's entries are the start faces.
    std::vector<int> arrValue;
    /// The face each dial must show.
    std::vector<int> arrAnswer;

    static void describe(TypeBuilder<GS31>& t) {
        t.field("arrString", &GS31::arrString)
            .field("arrText", &GS31::arrText)
            .field("arrValue", &GS31::arrValue)
            .field("arrAnswer", &GS31::arrAnswer);
        t.handler("btnGames", &GS31::btnGames);
    }

    void start() override;
    /// Bound to the button of dial inB.
    void btnGames(int inB);
    void onDestroy() override;

private:
    /// Sets dial i's text to its face; false (and a log line) where the template lacks the
    /// text or the value is not a face.
    bool drawDial(std::size_t i);
};

} // namespace qv
