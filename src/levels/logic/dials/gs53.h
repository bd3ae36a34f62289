#pragma once
// Level 53: four characters, each wearing one of four hats. Pressing a character hands it the
// next hat kind; the level is won by the press after which everyone wears the hat of the answer.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS53 : public Component {
public:
    std::vector<Handle<Object>> arrRTBody;  ///< the four characters
    std::vector<Handle<Object>> arrRTHat;   ///< the hat worn by character i; carries an image
    std::vector<Sprite> arrSprite;          ///< the picture of hat kind k
    std::vector<Vec2> arrPosOffer;          ///< where hat kind k sits, from its wearer's anchored position
    std::vector<int> arrValue;              ///< the hat kind worn by character i
    std::vector<int> arrAnswer;             ///< the hat kind character i must wear

    /// The hats everyone wears when the level starts, whatever the template holds.
    static constexpr int START_HATS[4] = {2, 0, 3, 1};

    static void describe(TypeBuilder<GS53>& t) {
        t.field("arrRTBody", &GS53::arrRTBody)
            .field("arrRTHat", &GS53::arrRTHat)
            .field("arrSprite", &GS53::arrSprite)
            .field("arrPosOffer", &GS53::arrPosOffer)
            .field("arrValue", &GS53::arrValue)
            .field("arrAnswer", &GS53::arrAnswer);
        t.handler("btnGames", &GS53::btnGames);
    }

    void start() override;
    /// A press on character inB: the next hat kind, then the test of the whole row.
    void btnGames(int inB);
    void onDestroy() override;

private:
    /// Character i's hat takes the picture of the kind it wears, at its own size, and that
    /// kind's place on the character.
    void redrawHat(int i);
    /// False, with an error naming the fault, when the template lacks what start-up needs.
    bool templateComplete() const;
};

} // namespace qv
