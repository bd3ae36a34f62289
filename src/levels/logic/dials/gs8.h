#pragma once
// Level 8: a row of picture dials. Each press turns one dial on to its next face, back to the
// first after the last; the press after which every dial shows its answer face wins. There is
// no wrong press and no reset. Levels 21 and 23 turn the same dials (GS21, built on this class)
// and differ only in when the button sound plays and in what is drawn at start-up.
#include "levels/toolkit/toolkit.h"
#include <cstddef>
#include <vector>

namespace qv {

class GS8 : public DialRow {
public:
    /// The faces, in turning order; every dial turns through all of them.
    std::vector<Sprite> arrS;
    /// Dial i's picture is entry i.
    std::vector<Handle<Image>> arrImg;

    /// Every dial drawn at start-up; the button sound after the test, on a press that does
    /// not win (the winning press is silent but for the win sound).
    GS8() : GS8({.drawnAtStart = true, .sound = DialSound::UnlessWon}) {}

    static void describe(TypeBuilder<GS8>& t) { describeDials(t); }
    void onDestroy() override {
        DialRow::onDestroy();
        arrS.clear();
        arrImg.clear();
    }

protected:
    explicit GS8(DialRowSettings settings) : DialRow(settings) {}

    /// The template fields of a picture-dial row, for GS8 and the classes built on it.
    template <class Row>
    static void describeDials(TypeBuilder<Row>& t) {
        describeRow(t);
        t.template field<std::vector<Sprite>>("arrS", &Row::arrS)
            .template field<std::vector<Handle<Image>>>("arrImg", &Row::arrImg);
    }

    int faceCount() const override { return static_cast<int>(arrS.size()); }
    bool showFace(std::size_t i) override { return showSprite(*this, "arrS", arrS, arrValue[i], "arrImg", arrImg, i); }
    void checkFaces() const override {
        needAtLeast(*this, "arrS", arrS, 1);
        needAtLeast(*this, "arrImg", arrImg, arrValue.size());
    }
};

} // namespace qv
