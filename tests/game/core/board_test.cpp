// The board: level template on the first frame, question on the second, play on the third;
// a level that can't be loaded is explained instead of crashing.
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/game_broad.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

struct Board : ::testing::Test {
    test::GameFixture f{"board"};
    test::TempDir levels{"qv-board-levels-"};
    void SetUp() override {
        f.world().content().prependFolder(QV_PLACEHOLDER_LEVELS);
        // Prepended after the placeholder levels, so this temporary folder comes ahead of them and
        // a template a test writes here wins over the placeholder of the same name.
        f.world().content().prependFolder(levels.path.string());
        ASSERT_TRUE(f.scene("CoreKeep"));
    }
    void enter(int level) {
        // The level has to be in the shared ControlData before the scene loads: the board takes no
        // argument and builds GS7 and GQ7 because mLv is 7.
        ControlData::mData->mLv = level;
        f.world().loadScene("CoreBoard");
    }
    Object* board() { return f.world().find("Canvas/Board"); }
};

TEST_F(Board, LoadsTheLevelThenTheQuestionThenStartsPlay) {
    ControlGames::inS = ControlGames::GAMES_WIN;  // left over from the level before
    enter(7);
    // Runs the start calls without a whole frame, so the reset from the leftover GAMES_WIN to
    // GAMES_BEGIN is checked before the first frame loads anything.
    f.world().runStarts();
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_BEGIN);
    f.frames(1);
    EXPECT_NE(f.world().find("Canvas/Board/GS7"), nullptr);
    EXPECT_EQ(f.world().find("Canvas/Board/GQ7"), nullptr);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_BEGIN);
    f.frames(1);
    Object* question = f.world().find("Canvas/Board/GQ7");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(board()->children().back().get(), question) << "the banner is drawn over the level";
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_BEGIN);
    EXPECT_TRUE(f.world().frameHeld()) << "nothing is shown before play starts";
    f.frames(1);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    EXPECT_FALSE(f.world().frameHeld()) << "the frame play starts in is shown";
    EXPECT_NEAR(question->anchoredPosition().y, 610, 0.01) << "the banner goes where its template says";
    EXPECT_FALSE(f.world().find("Canvas/Board/Broken")->activeSelf());
    EXPECT_EQ(GameBroad::mGB->mRT.get(), board());
}

TEST_F(Board, AMissingOrRefusedTemplateIsExplainedAndPlayStillStarts) {
    // Level 40's own template is refused; level 41's question names an unknown component.
    levels.write("Prefabs/GS40.json", R"({"name": "GS40", "components": [{"type": "NoSuchThing"}]})");
    levels.write("Prefabs/GQ41.json", R"({"name": "GQ41", "components": [{"type": "NoSuchThing"}]})");
    struct Case { int level; std::string file; };
    // The cases fail at different points: 40 at its own template, 41 only at the question once its
    // level template has had its turn, and 63 because this test writes no file for it and none is
    // expected elsewhere.
    for (const Case& c : {Case{40, "GS40"}, Case{41, "GQ41"}, Case{63, "GS63"}}) {
        // A new capture for each case keeps the counts of 1 below from including the messages of
        // the level before.
        test::LogCapture log;
        enter(c.level);
        f.frames(3);
        EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY) << c.level;
        Object* broken = f.world().find("Canvas/Board/Broken");
        ASSERT_TRUE(broken && broken->activeSelf()) << c.level;
        EXPECT_EQ(f.world().find("Canvas/Board/Broken/Text")->getComponent<Text>()->text,
                  "Level " + std::to_string(c.level) + " can't be shown yet.");
        // The one child left is Broken itself, so for level 41 a GS41 that was already built must
        // be gone too.
        EXPECT_EQ(board()->children().size(), 1u) << "nothing of the broken level stays: " << c.level;
        EXPECT_EQ(log.count("level " + std::to_string(c.level) + " can't be shown"), 1) << c.level;
        EXPECT_EQ(log.count(c.file), 1) << "the log names the file: " << c.level;
    }
}

} // namespace
} // namespace qv
