#pragma once
// Level 31: a row of word dials. Each press turns one dial on to its next word, back to the
// first after the last; the press after which every dial shows its word of the answer wins.
// Levels 41 and 42 turn their word dials exactly the same way, so they are this class under
// their own names (gs41.h, gs42.h); what the words mean is all in each level's template.
#include "levels/toolkit/toolkit.h"
#include <string>
#include <vector>

namespace qv {

class GS31 : public DialRow {
public:
    /// The faces, in turning order; every dial of the row turns through this one list.
    std::vector<std::string> arrString;
    /// Dial i shows its face on text i.
    std::vector<Handle<Text>> arrText;

    /// Every text written at start-up; the button sound after the test, on a press that
    /// does not win.
    GS31() : DialRow({.drawnAtStart = true, .sound = DialSound::UnlessWon}) {}

    static void describe(TypeBuilder<GS31>& t) {
        describeRow(t);
        t.field("arrString", &GS31::arrString).field("arrText", &GS31::arrText);
    }
    void onDestroy() override {
        DialRow::onDestroy();
        arrString.clear();
        arrText.clear();
    }

private:
    int faceCount() const override { return static_cast<int>(arrString.size()); }
    bool showFace(std::size_t i) override {
        return showWord(*this, "arrString", arrString, arrValue[i], "arrText", arrText, i);
    }
    void checkFaces() const override {
        needAtLeast(*this, "arrString", arrString, 1);
        needAtLeast(*this, "arrText", arrText, arrValue.size());
    }
};

} // namespace qv
