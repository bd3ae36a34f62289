#pragma once
// Level 53: four characters, each wearing one of four hats. Pressing a character hands it the
// next hat kind; the level is won by the press after which everyone wears the hat of the answer.
// A dial row whose dials are the characters and whose faces are the hat kinds, each with its
// picture and its place on the wearer.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS53 : public DialRow {
public:
    std::vector<Handle<Object>> arrRTBody;  ///< the four characters
    std::vector<Handle<Object>> arrRTHat;   ///< the hat worn by character i; carries an image
    std::vector<Sprite> arrSprite;          ///< the picture of hat kind k
    std::vector<Vec2> arrPosOffer;          ///< where hat kind k sits, from its wearer's anchored position

    /// The hats everyone wears when the level starts, whatever the template holds.
    static constexpr int START_HATS[4] = {2, 0, 3, 1};

    /// Every hat drawn at start-up; the button sound after the test, on a press that does
    /// not win.
    GS53() : DialRow({.drawnAtStart = true, .sound = DialSound::UnlessWon}) {}

    static void describe(TypeBuilder<GS53>& t) {
        describeRow(t);
        t.field("arrRTBody", &GS53::arrRTBody)
            .field("arrRTHat", &GS53::arrRTHat)
            .field("arrSprite", &GS53::arrSprite)
            .field("arrPosOffer", &GS53::arrPosOffer);
    }

    /// Measures where each hat kind sits from the template's right arrangement, puts on the
    /// start hats and draws them. A template short of characters, hats or their lists is
    /// refused: the row takes no presses.
    void start() override;
    void onDestroy() override;

private:
    /// A hat kind per character: the row's faces number as its dials.
    int faceCount() const override { return static_cast<int>(arrValue.size()); }
    /// Character i's hat takes the picture of the kind it wears, at its own size, and that
    /// kind's place on the character.
    bool showFace(std::size_t i) override;
    /// Whether the template has every list and piece start-up needs; each fault logged.
    bool templateComplete() const;
};

} // namespace qv
