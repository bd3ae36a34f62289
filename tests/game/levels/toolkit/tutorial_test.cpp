// The tutorial step machine: the first step by a delayed call, the moved-from threshold in
// world units, steps that never go back, and the hand.
#include "toolkit_fixture.h"

namespace qv {
namespace {

using test::ProbeSteps;
using Tutorial = test::ToolkitBoard;

TEST_F(Tutorial, StepsBeginLateMeasureInWorldUnitsAndNeverGoBack) {
    Object* level = place("steps");
    auto* steps = level->getComponent<ProbeSteps>();
    Object* piece = level->find("Half/Piece");
    GameHandMove* hand = level->find("Hand")->getComponent<GameHandMove>();
    EXPECT_EQ(steps->mStep, -1);
    EXPECT_FALSE(piece->getComponent<Image>()->pointerReceptive);
    EXPECT_FALSE(hand->object().activeSelf());

    f.seconds(0.5f);
    EXPECT_EQ(steps->mStep, -1) << "the first step waits 0.6 s";
    f.seconds(0.2f);
    ASSERT_EQ(steps->mStep, 0);
    EXPECT_TRUE(piece->getComponent<Image>()->pointerReceptive);
    EXPECT_TRUE(hand->object().activeSelf());
    EXPECT_TRUE(hand->isUpdate);
    EXPECT_EQ(hand->mP1 - hand->mP0, (Vec2{2, 0})) << "the stroke runs from the piece 2 world units right";

    // The piece's parent is at half scale: 50 of its units are 25 board
    // units, 0.25 world units.
    Vec2 rest = piece->anchoredPosition();
    piece->setAnchoredPosition(rest + Vec2{30, -40});
    f.frames(1);
    EXPECT_EQ(steps->mStep, 0) << "0.25 world units is not more than 0.3";
    piece->setAnchoredPosition(rest + Vec2{48, -64});
    f.frames(1);
    EXPECT_EQ(steps->mStep, 1) << "80 of its units are 0.4 world units";
    EXPECT_FALSE(hand->object().activeSelf());

    piece->setAnchoredPosition(rest);
    steps->sendStep0();
    f.frames(1);
    EXPECT_EQ(steps->mStep, 1) << "steps never go back";
    EXPECT_EQ(steps->inStep0, 1);
    EXPECT_FALSE(hand->object().activeSelf());
}

} // namespace
} // namespace qv
