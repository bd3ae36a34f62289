#include "core/control_games.h"
#include "game/levels/level_fixture.h"
#include "levels/guided/gs3.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 3: four lanterns, one of them (drawn by the seed) with a key hidden under it.
struct GS3Level {
    explicit GS3Level(int seed = 1, int drawnElsewhere = 0) : lv(3, seed, drawnElsewhere) {}
    LevelFixture lv;
    // Must stay declared after lv: members are initialised in order, and the lookup needs a level
    // that has already been entered.
    GS3* level = lv.component<GS3>("Frame/Items");

    std::string path(int i) { return "Frame/Items/Item" + std::to_string(i); }
    Object* item(int i) { return lv.find(path(i)); }
    GS3Item* piece(int i) { return lv.component<GS3Item>(path(i)); }
    // Returns the index of the item whose key is active, -1 if none is, or 99 once a second one
    // turns up. Callers therefore check for 0 to 3 before using the result as an index.
    int keyIndex() {
        int found = -1;
        for (int i = 0; i < GS3::kItems; ++i)
            if (item(i)->find("Key")->activeSelf()) found = found == -1 ? i : 99;
        return found;
    }
    /// The board point of the key's ring on item i, wherever the item is now.
    Vec2 keySpot(int i) { return lv.boardPointOf(*item(i)->find("Key")) + Vec2{0, 24}; }
    /// Presses item i at its centre and moves the pointer by `by`, a frame each, still held.
    void holdAndMove(int i, Vec2 by) {
        Vec2 at = lv.boardPointOf(*item(i));
        lv.press(at);
        lv.f.frames(1);
        lv.moveTo(at + by);
        lv.f.frames(1);
    }
};

TEST(GS3Key, ExactlyOneItemCarriesTheKeyAndEveryPositionDoesForSomeSeed) {
    std::set<int> carriers;
    for (int seed = 1; seed <= 16; ++seed) {
        GS3Level t(seed);
        ASSERT_NE(t.level, nullptr);
        ASSERT_EQ(t.level->arrObj.size(), 4u);
        int k = t.keyIndex();
        ASSERT_GE(k, 0) << "seed " << seed << ": no item shows a key";
        ASSERT_LT(k, 4) << "seed " << seed << ": more than one item shows a key";
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(t.piece(i)->inI, i);
            EXPECT_EQ(t.piece(i)->isWin, i == k) << "seed " << seed << " item " << i;
            // The items rest 200 apart and centred on x 0: -300, -100, 100 and 300.
            EXPECT_EQ(t.item(i)->anchoredPosition(), (Vec2{i * 200.0f - 300, 800})) << "item " << i;
        }
        carriers.insert(k);
    }
    // Sixteen seeds have to reach all four positions between them, so a draw that leaves one out
    // fails here.
    EXPECT_EQ(carriers, (std::set<int>{0, 1, 2, 3}));
}

TEST(GS3Key, TheKeyFollowsTheSeedAloneWhateverElseDrewBeforeTheLevel) {
    // The level draws from a stream of its own, so a solution that relies on --seed holds
    // however many numbers adverts or particles took from the run's generator.
    for (int seed : {1, 2, 3}) {
        // The temporary level is gone by the end of the statement, so two games never run at once
        // and share the static game status.
        const int quiet = GS3Level(seed).keyIndex();
        for (int drawn : {7, 500}) EXPECT_EQ(GS3Level(seed, drawn).keyIndex(), quiet) << "seed " << seed << ", " << drawn;
    }
}

TEST(GS3Key, TheKeyCanOnlyBePressedOnceItsItemIsLiftedAndWinsOnce) {
    GS3Level t;
    int k = t.keyIndex();
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 4);
    // At rest the key hangs behind the hedge, which takes the press.
    Vec2 hidden = t.keySpot(k);
    t.lv.press(hidden);
    t.lv.f.frames(1);
    t.lv.release(hidden);
    t.lv.f.frames(1);
    EXPECT_FALSE(t.lv.won()) << "the key was pressed through the hedge";

    t.holdAndMove(k, {0, 350});
    t.lv.release(t.lv.boardPointOf(*t.item(k)));
    // A mouse needs a moment to go from the lantern it let go of to the key under it.
    t.lv.f.seconds(1.5f);
    // Read again after the wait, since the key moved with its item and the point in `hidden` is
    // out of date.
    Vec2 shown = t.keySpot(k);
    t.lv.press(shown);
    t.lv.f.frames(1);
    t.lv.release(shown);
    t.lv.f.frames(1);
    EXPECT_TRUE(t.lv.won());
    // Sounds are counted over the whole run, so exactly 1 also shows that the earlier press on the
    // hedge played no button sound.
    EXPECT_EQ(t.lv.count("sounds/button"), 1);
    EXPECT_EQ(t.lv.count("sounds/win"), 1);

    t.lv.press(t.keySpot(k));
    t.lv.f.frames(1);
    t.lv.release(t.keySpot(k));
    t.lv.f.frames(1);
    EXPECT_EQ(t.lv.count("sounds/button"), 1) << "the key is gated once the level is won";
    EXPECT_EQ(t.lv.count("sounds/win"), 1);
}

TEST(GS3Items, AHeldItemKeepsItsXAndFollowsThePointerUpOrDownWithoutLimit) {
    GS3Level t;
    Vec2 rest = t.item(1)->anchoredPosition();
    t.holdAndMove(1, {140, 900});
    EXPECT_TRUE(t.piece(1)->isTouch);
    EXPECT_EQ(t.lv.count("levels/gs3/grab"), 1) << "the grab sound at the hold start";
    EXPECT_FLOAT_EQ(t.item(1)->anchoredPosition().x, rest.x);
    EXPECT_NEAR(t.item(1)->anchoredPosition().y, rest.y + 900, 0.5f);
    // Measured from the item's present centre, 900 above rest, so 1400 down puts it at 900 - 1400
    // = -500 from rest. The sideways part, like the 140 before it, must have no effect.
    t.lv.moveTo(t.lv.boardPointOf(*t.item(1)) + Vec2{-300, -1400});
    t.lv.f.frames(1);
    EXPECT_FLOAT_EQ(t.item(1)->anchoredPosition().x, rest.x);
    EXPECT_NEAR(t.item(1)->anchoredPosition().y, rest.y - 500, 0.5f);
    EXPECT_EQ(t.piece(1)->mSpeedY, 0.0f);
    for (int i : {0, 2, 3}) EXPECT_EQ(t.item(i)->anchoredPosition(), t.piece(i)->mPos) << "item " << i;
}

TEST(GS3Items, ReleasedAboveItFallsBackFasterEachFrameAndSettlesExactlyAtRest) {
    GS3Level t;
    Vec2 rest = t.piece(2)->mPos;
    t.holdAndMove(2, {0, 300});
    t.lv.release(t.lv.boardPointOf(*t.item(2)));
    // It lingers first, where it was let go.
    float lifted = t.item(2)->anchoredPosition().y;
    // Stops 0.1 s short of the linger's end, and the next 0.2 s runs 0.1 s past it, so the two
    // checks bracket the moment the fall begins.
    t.lv.f.seconds(GS3Item::kLinger - 0.1f);
    EXPECT_EQ(t.item(2)->anchoredPosition().y, lifted);
    t.lv.f.seconds(0.2f);
    ASSERT_LT(t.item(2)->anchoredPosition().y, lifted) << "the linger is over";
    float last = t.item(2)->anchoredPosition().y;
    float lastDrop = 0;
    int frames = 0;
    // Ends on the first frame at or below rest. The cap of 600 frames keeps an item that never
    // lands from hanging the test.
    while (t.item(2)->anchoredPosition().y > rest.y && frames < 600) {
        t.lv.f.frames(1);
        ++frames;
        float y = t.item(2)->anchoredPosition().y;
        EXPECT_FLOAT_EQ(t.item(2)->anchoredPosition().x, rest.x);
        // Each frame's drop has to be strictly larger than the one before. lastDrop starts at 0,
        // so the first frame only has to move down.
        EXPECT_GT(last - y, lastDrop) << "frame " << frames << ": the fall did not speed up";
        lastDrop = last - y;
        last = y;
    }
    ASSERT_LT(frames, 600) << "it never came back down";
    EXPECT_GT(frames, 30) << "it fell back too fast to see";
    // The last step of the fall may overshoot rest, and this frame gives the item time to be set
    // back on it exactly.
    t.lv.f.frames(1);
    EXPECT_EQ(t.item(2)->anchoredPosition(), rest) << "a frame below rest at most, then exactly at rest";
    t.lv.f.frames(30);
    EXPECT_EQ(t.item(2)->anchoredPosition(), rest);
}

TEST(GS3Items, ReleasedBelowItJumpsBackAtOnce) {
    GS3Level t;
    Vec2 rest = t.piece(0)->mPos;
    t.holdAndMove(0, {0, -200});
    EXPECT_NEAR(t.item(0)->anchoredPosition().y, rest.y - 200, 0.5f);
    t.lv.release(t.lv.boardPointOf(*t.item(0)));
    t.lv.f.frames(1);
    EXPECT_FALSE(t.piece(0)->isTouch);
    EXPECT_EQ(t.item(0)->anchoredPosition(), rest);
}

TEST(GS3Items, ItemsFreezeWhileTheStatusIsNotPlay) {
    GS3Level t;
    t.holdAndMove(3, {0, 300});
    t.lv.release(t.lv.boardPointOf(*t.item(3)));
    t.lv.f.seconds(GS3Item::kLinger);  // past its linger: falling
    t.lv.f.frames(5);
    Vec2 lifted = t.item(3)->anchoredPosition();
    // The item must still be in the air, otherwise standing still during the pause would prove
    // nothing.
    ASSERT_GT(lifted.y, t.piece(3)->mPos.y);

    ControlGames::inS = ControlGames::GAMES_PAUSE;
    t.lv.f.frames(30);
    EXPECT_EQ(t.item(3)->anchoredPosition(), lifted) << "a lifted item fell while the status was not PLAY";
    t.holdAndMove(1, {0, 200});
    EXPECT_FALSE(t.piece(1)->isTouch) << "the hold start is gated";
    EXPECT_EQ(t.item(1)->anchoredPosition(), t.piece(1)->mPos);
    // The one grab sound is from lifting item 3 before the pause, so item 1 added none.
    EXPECT_EQ(t.lv.count("levels/gs3/grab"), 1) << "no grab sound while not playing";
    // Lets go before play resumes, so that no pointer is still held on item 1 when the status
    // changes back.
    t.lv.release(t.lv.boardPointOf(*t.item(1)));

    ControlGames::inS = ControlGames::GAMES_PLAY;
    t.lv.f.frames(1);
    EXPECT_LT(t.item(3)->anchoredPosition().y, lifted.y) << "it falls again once play resumes";
}

TEST(GS3Tutorial, TheHandStrokesUpEachItemInTurnUntilAnyItemMovesMoreThanOneWorldUnit) {
    for (int i = 0; i < 4; ++i) {
        GS3Level t;
        Object* hand = t.lv.find("Hand");
        auto* move = hand->getComponent<GameHandMove>();
        t.lv.f.seconds(1.0f);
        EXPECT_EQ(t.level->mStep, -1);
        EXPECT_FALSE(hand->activeSelf());
        t.lv.f.seconds(0.25f);
        ASSERT_EQ(t.level->mStep, 0);
        ASSERT_TRUE(hand->activeInHierarchy());
        float x3 = t.item(3)->worldPosition().x;
        EXPECT_EQ(move->mP0, (Vec2{x3, -1}) + move->mPosOffset);
        EXPECT_EQ(move->mP1, (Vec2{x3, 1}) + move->mPosOffset);
        EXPECT_EQ(hand->parent()->children().back().get(), hand) << "the hand is drawn last";

        // Stroke after stroke the hand moves on along the row, right to left and round
        // again, so it singles out no item: every item is shown to lift.
        std::vector<float> strokes{move->mP0.x};
        for (int frame = 0; frame < 8 * 60 && strokes.size() < 5; ++frame) {
            t.lv.f.frames(1);
            if (move->mP0.x != strokes.back()) strokes.push_back(move->mP0.x);
        }
        ASSERT_EQ(strokes.size(), 5u) << "a stroke every two seconds or less";
        for (int k = 0; k < 5; ++k)
            EXPECT_FLOAT_EQ(strokes[k], t.item((3 - k + 4) % 4)->worldPosition().x + move->mPosOffset.x) << "stroke " << k;
        EXPECT_EQ(t.level->mStep, 0) << "the hand's own strokes move no item";

        // 90 board units is 0.9 world units: not yet.
        t.holdAndMove(i, {0, 90});
        EXPECT_EQ(t.level->mStep, 0) << "item " << i;
        t.lv.f.frames(1);
        EXPECT_EQ(t.level->mStep, 0) << "item " << i;
        t.lv.moveTo(t.lv.boardPointOf(*t.item(i)) + Vec2{0, 20});
        t.lv.f.frames(2);  // the level may look before or after the item moves in a frame
        EXPECT_EQ(t.level->mStep, 1) << "item " << i;
        EXPECT_FALSE(hand->activeSelf()) << "item " << i;
        t.lv.release(t.lv.boardPointOf(*t.item(i)));
        t.lv.f.seconds(3);
        EXPECT_FALSE(hand->activeSelf()) << "the hand never comes back";
    }
}

} // namespace
} // namespace qv::test
