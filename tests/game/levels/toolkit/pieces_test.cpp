// The toolkit pieces that levels put in their templates or call on their pieces: the press that
// wins, effect copies, tweens of single numbers and the pointer pressed this frame.
#include "toolkit_fixture.h"
#include "levels/toolkit/effect_copy.h"
#include "levels/toolkit/miss_press.h"
#include "levels/toolkit/press_to_win.h"
#include "platform/ui/image.h"

namespace qv {
namespace {

using test::ProbeButton;
using test::ProbeTween;
using Pieces = test::ToolkitBoard;

int wins(const std::vector<std::string>& sounds) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), "presentation/sounds/win"));
}

// Key and Door are both bound to the one PressToWin on their root, so a win through either must
// use up the other as well.
TEST_F(Pieces, PressToWinReportsOnceHoweverManyPiecesAreBoundAndIsGated) {
    place("win_pieces");
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    tap(*find("WinPieces/Key"));
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_BEGIN) << "before play a press does nothing";
    EXPECT_TRUE(sounds.empty());
    ControlGames::inS = ControlGames::GAMES_PLAY;
    tap(*find("WinPieces/Key"));
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_WIN);
    EXPECT_EQ(sounds, std::vector<std::string>{"presentation/sounds/win"}) << "the win sound alone, no button sound";
    // Even with play somehow open again, the other piece and the same one stay silent.
    ControlGames::inS = ControlGames::GAMES_PLAY;
    // With the status open again, it is the component's own isActive that keeps these presses
    // silent.
    tap(*find("WinPieces/Door"));
    tap(*find("WinPieces/Key"));
    EXPECT_EQ(wins(sounds), 1);
    EXPECT_FALSE(find("WinPieces")->getComponent<PressToWin>()->isActive);
}

TEST_F(Pieces, AMissedPressClicksAndShakesThePieceBackToItsTurnAndWinsNothing) {
    place("miss_pieces");
    Object& decoy = *find("MissPieces/Decoy");
    auto* miss = decoy.getComponent<MissPress>();
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    tap(decoy);
    EXPECT_TRUE(sounds.empty()) << "before play a press does nothing";
    EXPECT_FALSE(miss->shaking());

    ControlGames::inS = ControlGames::GAMES_PLAY;
    tap(decoy);
    EXPECT_EQ(sounds, std::vector<std::string>{"presentation/sounds/button"});
    EXPECT_TRUE(miss->shaking());
    f.frames(3);
    // Measured from the 10 degrees the piece rests at, and kept now because the shake is over by
    // the time it is checked.
    const float offDuringShake = std::fabs(decoy.rotation() - 10);
    // A shake that began afresh here could take the mid-swing angle for the resting one and leave
    // the piece crooked, which the check on 10 below would show.
    tap(decoy);  // again while it shakes: a click, and the same shake goes on
    EXPECT_EQ(sounds.size(), 2u);
    f.seconds(0.5f);
    EXPECT_FALSE(miss->shaking());
    EXPECT_GT(offDuringShake, 2.0f) << "it shook";
    EXPECT_FLOAT_EQ(decoy.rotation(), 10) << "back to the turn it had, not to upright or mid-swing";
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY) << "a miss is no win and no loss";
    // The miss must not use up the win: the root's PressToWin still waits for the right piece.
    EXPECT_TRUE(find("MissPieces")->getComponent<PressToWin>()->isActive);
}

TEST_F(Pieces, AnEffectCopyGoesOnTheBoardUprightWhereAskedAndCatchesNoPress) {
    Object* button = place("button");  // at (0, 300) on the board
    auto* probe = button->getComponent<ProbeButton>();
    TemplateRef spark{"toolkit/spark", f.world().templates().load("toolkit/spark")};
    ASSERT_TRUE(spark);
    // copyEffect takes a world position, so the button's place is read in world units and not as
    // its anchored position on the board.
    Vec2 at = button->worldPosition();
    Object* copy = copyEffect(*probe, spark, at);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), board) << "under the board, so the bar and dialogs draw over it";
    EXPECT_NEAR(copy->worldPosition().x, at.x, 1e-4);
    EXPECT_NEAR(copy->worldPosition().y, at.y, 1e-4);
    EXPECT_NEAR(copy->worldRotation(), 0, 1e-3) << "the template's own turn is not kept";
    EXPECT_FALSE(copy->getComponent<Image>()->pointerReceptive);
    // The glow needs its own check, since a child image that still took the pointer could catch
    // the press meant for the button.
    EXPECT_FALSE(copy->find("Glow")->getComponent<Image>()->pointerReceptive) << "its children's images too";
    // The copy's start-ups run before the tap, so the press is tried with the effect fully in
    // place over the button.
    f.world().runStarts();
    tap(*button);
    EXPECT_EQ(probe->inPress, 1) << "the button under the spark still takes the press";

    // The fourth argument replaces the board as parent; the position stays a world position.
    Object* under = copyEffect(*probe, spark, {0, 0}, button);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->parent(), button) << "a parent the level names is kept";
    EXPECT_NEAR(under->worldPosition().x, 0, 1e-4);
}

TEST_F(Pieces, NumberTweensTurnScaleFillAndResizeAPieceAndEndExactlyOnTheTarget) {
    Object* panel = place("panel");
    auto* level = panel->getComponent<ProbeTween>();
    auto* img = panel->getComponent<Image>();
    img->fillAmount = 0;
    int done = 0;
    auto count = [&done] { ++done; };
    // Four numbers of one piece run together: none of them stops another.
    turnOver(*level, *panel, 90, 1, count);
    scaleOver(*level, *panel, 2, 0.5f, count);
    fillOver(*level, *img, 1.5f, 1, count);
    resizeWidthOver(*level, *panel, 500, 2, count);
    // The tweens last 1, 0.5, 1 and 2 seconds, so at 0.4 all four are under way and none has
    // reported its end.
    f.seconds(0.4f);
    EXPECT_GT(panel->rotation(), 0);
    EXPECT_LT(panel->rotation(), 90);
    EXPECT_GT(panel->localScale().x, 1);
    EXPECT_EQ(panel->localScale().x, panel->localScale().y) << "scaled evenly";
    EXPECT_EQ(done, 0);
    // At 1.1 seconds the turn, the scale and the fill are over and the width still runs, hence
    // three ends. The last one comes by 2.1 seconds.
    f.seconds(0.7f);
    // Compared exactly: the last step must set the target itself, not a value that frame times add
    // up to.
    EXPECT_EQ(panel->rotation(), 90);
    EXPECT_EQ(panel->localScale(), (Vec2{2, 2}));
    EXPECT_EQ(img->fillAmount, 1) << "a fill beyond 1 stops at full";
    EXPECT_EQ(done, 3);
    EXPECT_LT(panel->sizeDelta().x, 500);
    f.seconds(1);
    EXPECT_EQ(panel->sizeDelta(), (Vec2{500, 200})) << "the height is kept";
    EXPECT_EQ(done, 4);
}

TEST_F(Pieces, ANumberTweenStandsStillWithTheClockAndEndsWithItsPiece) {
    Object* panel = place("panel");
    auto* level = panel->getComponent<ProbeTween>();
    int done = 0;
    turnOver(*level, *panel, 180, 1, [&done] { ++done; });
    f.seconds(0.5f);
    float halfway = panel->rotation();
    // Two seconds of frames pass with the clock stopped, longer than the whole tween, so any use
    // of unscaled time would show as a further turn.
    f.world().setTimeScale(0);
    f.seconds(2);
    EXPECT_EQ(panel->rotation(), halfway);
    f.world().setTimeScale(1);
    f.world().destroy(*panel);
    // Longer than the half second that was left, so the end would have been reported by now if the
    // tween had outlived its piece.
    f.seconds(1);
    EXPECT_EQ(done, 0) << "a piece that is gone completes nothing";
}

/// Counts, in its per-frame handler, the frames in which the pointer was pressed.
struct PressWatcher : Component {
    int inPressed = 0, inHeld = 0;
    static void describe(TypeBuilder<PressWatcher>&) {}
    void update(float) override {
        // Each call adds 1 or 0 a frame, so the totals count frames and not presses.
        inPressed += pointerPressed(world());
        inHeld += pointerHeld(world());
    }
};

TEST_F(Pieces, ThePointerPressedIsSeenInTheFrameOfThePressOnlyWhereverItIs) {
    auto& watcher = board->addComponent<PressWatcher>();
    f.world().runStarts();
    press({480, 700});  // a corner of the board with nothing on it to press
    f.frames(3);
    release({480, 700});
    f.frames(2);
    // Three frames pass between press and release: the press counts in the first alone, the hold
    // in all three.
    EXPECT_EQ(watcher.inPressed, 1);
    EXPECT_EQ(watcher.inHeld, 3);
    press({-480, -700});
    // Released before any frame has run, so update() sees the press only if it is kept until the
    // next frame.
    release({-480, -700});
    f.frames(1);
    EXPECT_EQ(watcher.inPressed, 2) << "a click within one frame still counts as a press";
}

} // namespace
} // namespace qv
