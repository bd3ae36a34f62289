// The status gate, the contact rule, reporting the outcome and the self-destroying pieces,
// on pieces placed on a board.
#include "toolkit_fixture.h"
#include <set>

namespace qv {
namespace {

using test::LogCapture;
using test::ProbeButton;
using Rules = test::ToolkitBoard;

TEST_F(Rules, TheGateSilencesAPressOutsidePlay) {
    Object* button = place("button");
    auto* probe = button->getComponent<ProbeButton>();
    // The tap reaches btnGames each time, but playing() is false, so it returns before both the
    // sound and the counter.
    for (int status : {ControlGames::GAMES_BEGIN, ControlGames::GAMES_PAUSE, ControlGames::GAMES_WIN,
                       ControlGames::GAMES_LOSE}) {
        ControlGames::inS = status;
        tap(*button);
        EXPECT_EQ(probe->inPress, 0) << ControlGames::statusName(status);
    }
    EXPECT_TRUE(sounds.empty()) << "a gated press plays nothing";
    ControlGames::inS = ControlGames::GAMES_PLAY;
    // The same button answers once the status changes, since the gate is read at each press and
    // not stored at start-up.
    tap(*button);
    EXPECT_EQ(probe->inPress, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"presentation/sounds/button"});
}

TEST_F(Rules, AContactDecidesByTheOtherObjectsTag) {
    struct Case { const char* tag; int status; bool winSound; };
    // "Win" with a capital and the empty tag both leave the game in play: the tag must match
    // exactly, case included.
    for (const Case& c : {Case{"win", ControlGames::GAMES_WIN, true}, Case{"lose", ControlGames::GAMES_LOSE, false},
                          Case{"Win", ControlGames::GAMES_PLAY, false}, Case{"", ControlGames::GAMES_PLAY, false}}) {
        // Needed in each round: the status left by the previous case would close the piece's gate,
        // and an old win sound would still be the last clip.
        ControlGames::inS = ControlGames::GAMES_PLAY;
        sounds.clear();
        Object* drop = place("drop");
        drop->find("Floor")->tag = c.tag;
        f.seconds(1);
        EXPECT_EQ(ControlGames::inS, c.status) << "tag '" << c.tag << "'";
        // Emptiness is tested first because back() on an empty vector is undefined.
        EXPECT_EQ(!sounds.empty() && sounds.back() == "presentation/sounds/win", c.winSound) << c.tag;
        // The old drop goes, and a frame passes, before the next case, so two falling pieces never
        // share the board.
        f.world().destroy(*drop);
        f.frames(1);
    }
}

TEST_F(Rules, AContactOutsidePlayIsNotReportedByAGatedPiece) {
    ControlGames::inS = ControlGames::GAMES_WIN;
    Object* drop = place("drop");
    // This tag would turn the status to GAMES_LOSE if the gate let the contact through, so an
    // unchanged win proves the gate.
    drop->find("Floor")->tag = "lose";
    f.seconds(1);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_WIN) << "the win stands; the later contact is ignored";
}

TEST_F(Rules, ReportsAreSafeWithoutTheStatusOwner) {
    // This object carries the status owner. The assertion after the frame makes sure the handle
    // really reads null before anything is reported.
    f.world().destroy(*f.world().find("Canvas/Keep"));
    f.frames(1);
    ASSERT_EQ(ControlGames::mGames.get(), nullptr);
    LogCapture log;
    reportWin();
    reportLose();
    // The contact has a tag but no object, which is enough to decide it. The outcome is still
    // returned when the report finds no owner, and this is the second of the two lost wins counted
    // below.
    EXPECT_EQ(reportContact({nullptr, "win"}), ContactOutcome::Win);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    EXPECT_EQ(log.count("reported a win with no ControlGames"), 2) << "a lost report is not silent";
    EXPECT_EQ(log.count("reported a loss with no ControlGames"), 1);
}

TEST_F(Rules, ALevelSoundWithoutAPlayerSaysSo) {
    ASSERT_EQ(ControlAudioS::mAudio.get(), nullptr);
    LogCapture log;
    levelSound0();
    levelSound1();
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(log.count("carries no ControlAudioS"), 2);
}

TEST_F(Rules, RandomChoicesStayInTheirBoundsAndFaultsAreLogged) {
    World& w = f.world();
    std::set<int> drawn;
    // With 200 draws over four values, one that fails to appear means a wrong range rather than
    // bad luck.
    for (int i = 0; i < 200; ++i) drawn.insert(randomInt(w, 0, 4));
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3})) << "the upper bound is excluded";
    for (int i = 0; i < 200; ++i) {
        float r = randomReal(w, -1.5f, 2.5f);
        ASSERT_GE(r, -1.5f);
        ASSERT_LE(r, 2.5f);
    }
    {
        // The inner block ends this capture before the next one starts, so the faults below are
        // counted on their own.
        LogCapture log;
        EXPECT_EQ(randomReal(w, 2, 2), 2) << "both bounds included: a one-point range is fine";
        EXPECT_TRUE(log.lines.empty());
    }
    // An empty range; a world without a generator is a bare scene's case (random_test.cpp).
    LogCapture log;
    // With the upper bound excluded, 3 to 3 holds no number, and 5 to 4 runs backwards. Both calls
    // fall back to their first bound and log one line.
    EXPECT_EQ(randomInt(w, 3, 3), 3);
    EXPECT_EQ(randomReal(w, 5, 4), 5);
    EXPECT_EQ(log.count("randomInt"), 1);
    EXPECT_EQ(log.count("randomReal"), 1);
}

TEST_F(Rules, ASelfDestroyingPieceGoesWithTheButtonSoundWhateverTheStatus) {
    place("destroyers");
    ControlGames::inS = ControlGames::GAMES_WIN;  // it has no gate
    for (const char* name : {"One", "Two", "Seven"}) {
        // A handle rather than a raw pointer, because it is read again after the tap: it then
        // tests false, where a raw pointer would dangle.
        Handle<Object> piece = find(std::string("Pieces/") + name);
        ASSERT_TRUE(piece) << name;
        sounds.clear();
        tap(*piece);
        EXPECT_FALSE(piece) << name << " is gone";
        EXPECT_EQ(sounds, std::vector<std::string>{"presentation/sounds/button"}) << name;
    }
}

} // namespace
} // namespace qv
