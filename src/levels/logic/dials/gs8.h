#pragma once
// Level 8: a row of picture dials. Each press turns one dial on to its next face, back to the
// first after the last; the press after which every dial shows its answer face wins. There is
// no wrong press and no reset. Levels 21 and 23 turn the same dials (GS21, built on this class)
// and differ only in when the button sound plays and in what is drawn at start-up.
#include "levels/toolkit/toolkit.h"
#include <cstddef>
#include <vector>

namespace qv {

class GS8 : public Component {
public:
    /// The faces, in turning order; every dial turns through all of them.
    std::vector<Sprite> arrS;
    /// The face each dial shows, as an index into arrS; the template gives the start faces.
    std::vector<int> arrValue;
    /// The face each dial must show.
    std::vector<int> arrAnswer;
    /// Dial i's picture is entry i.
    std::vector<Handle<Image>> arrImg;

    static void describe(TypeBuilder<GS8>& t) {
        describeDials(t);
        t.handler("btnGames", &GS8::btnGames);
    }

    /// Reports a template that is short of pictures or answers, then draws every dial.
    void start() override;
    /// Bound to dial inB's press. The winning press is silent but for the win sound.
    void btnGames(int inB);
    void onDestroy() override;

protected:
    /// The template fields of a dial row, declared for GS8 and for the classes built on it.
    template <class Row>
    static void describeDials(TypeBuilder<Row>& t) {
        t.template field<std::vector<Sprite>>("arrS", &Row::arrS)
            .template field<std::vector<int>>("arrValue", &Row::arrValue)
            .template field<std::vector<int>>("arrAnswer", &Row::arrAnswer)
            .template field<std::vector<Handle<Image>>>("arrImg", &Row::arrImg);
    }

    /// Logs what the template lacks for its dials: pictures, answers, faces, start faces in range.
    void checkTemplate() const;
    /// Turns dial inB on by one face and shows that face. False, with an error in the log, when
    /// the template has no such dial or no picture or face for it (the press stops there).
    bool turnDial(int inB);
    /// Puts dial i's face on its picture; false, with an error, when either is missing.
    bool drawDial(std::size_t i);
    /// Every dial shows its answer face.
    bool isSolved() const { return showsAnswer(arrValue, arrAnswer); }
};

} // namespace qv
