/*
 * Checks the two things GS21 does differently from GS8: its button sound comes before the win is
 * decided, so a winning press makes two sounds, and its pictures are left alone at start-up. The
 * sound test solves the real rows of levels 21 and 23 by tapping; the start-up test adds small
 * probe rows to a running level.
 */
#include "game/levels/level_fixture.h"
#include "levels/logic/dials/gs21.h"
#include "levels/logic/dials/gs8.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 23 runs level 21's class under its own name, so each rule here is run on both templates.
const int kSoundFirstLevels[] = {21, 23};

TEST(GS21Sound, TheButtonSoundComesFirstOnEveryPressTheWinningOneToo) {
    for (int level : kSoundFirstLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        LevelFixture lv(level);
        GS21* row = lv.component<GS21>();
        ASSERT_NE(row, nullptr);
        const int faces = static_cast<int>(row->arrS.size());
        int presses = 0;
        std::vector<std::string> lastPress;
        for (std::size_t i = 0; i < row->arrValue.size(); ++i)
            while (row->arrValue[i] != row->arrAnswer[i]) {
                // One round of the faces per dial is the most a solve can need, so a dial that
                // stops turning fails here instead of looping forever.
                ASSERT_LT(presses, static_cast<int>(row->arrValue.size()) * faces);
                const std::size_t before = lv.sounds.size();
                lv.tap("Dial" + std::to_string(i));
                ++presses;
                // Only the sounds this press added are kept; after the loops this holds those of
                // the press that won.
                lastPress.assign(lv.sounds.begin() + static_cast<long>(before), lv.sounds.end());
                if (!lv.won()) {
                    EXPECT_EQ(lastPress, std::vector<std::string>{"sounds/button"}) << "press " << presses;
                }
            }
        ASSERT_TRUE(lv.won());
        EXPECT_EQ(lastPress, (std::vector<std::string>{"sounds/button", "sounds/win"}))
            << "the winning press: the button sound, then the win";
        EXPECT_EQ(lv.count("sounds/button"), presses);
    }
}

// A one-dial row added to a running level, its picture showing face 2 while the row says
// face 0: only a row that draws at start-up changes the picture before the first press.
template <class Row>
Image* oneDialRowOnFace2(LevelFixture& lv, const std::vector<Sprite>& faces) {
    Object& dial = lv.world().createObject("ProbeDial", lv.root());
    Image& img = dial.addComponent<Image>();
    img.sprite = faces[2];
    // The fields must be filled before the frames below run, because start-up happens in those
    // frames and reads them.
    Row& row = dial.addComponent<Row>();
    row.arrS = faces;
    row.arrValue = {0};
    row.arrAnswer = {2};
    row.arrImg = {Handle<Image>(&img)};
    lv.f.frames(2);
    return &img;
}

TEST(GS21StartUp, APictureKeepsItsTemplateLookUntilItsDialIsFirstTurned) {
    LevelFixture lv(21);
    GS21* level = lv.component<GS21>();
    ASSERT_NE(level, nullptr);
    const std::vector<Sprite> faces = level->arrS;
    ASSERT_GE(faces.size(), 3u);

    Image* kept = oneDialRowOnFace2<GS21>(lv, faces);
    EXPECT_EQ(kept->sprite, faces[2]) << "GS21 redrew the picture at start-up";
    Image* drawn = oneDialRowOnFace2<GS8>(lv, faces);
    EXPECT_EQ(drawn->sprite, faces[0]) << "GS8 draws every dial at start-up";

    GS21* probe = kept->object().getComponent<GS21>();
    ASSERT_NE(probe, nullptr);
    // Value 0 turns to 1, short of the answer 2, so nothing is won. Counting on from the picture,
    // face 2, would not give face 1.
    probe->btnGames(0);
    EXPECT_EQ(kept->sprite, faces[1]) << "the first press draws the dial's new face";
    EXPECT_FALSE(lv.won());
}

} // namespace
} // namespace qv::test
