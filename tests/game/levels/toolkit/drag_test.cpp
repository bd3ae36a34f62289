// The drag convention and its variants, and the chase rule, with the pointer driven through
// the window as a player's finger would be.
#include "toolkit_fixture.h"

namespace qv {
namespace {

using test::ProbeDrag;
using test::ProbeHover;
using Drags = test::ToolkitBoard;

TEST_F(Drags, APieceMovesExactlyAsFarAsThePointerOnTheBoard) {
    // The piece's parent is offset and at half scale, and the window is tried upright and wide.
    for (Vec2 window : {Vec2{540, 960}, Vec2{960, 540}}) {
        // The window is resized before the piece is placed and pressed, so each round runs the
        // whole drag in one window shape.
        f.rt().resize(int(window.x), int(window.y));
        Object* frame = place("drag");
        Object* piece = frame->find("Piece");
        auto* drag = piece->getComponent<ProbeDrag>();
        Vec2 rest = piece->anchoredPosition();
        Vec2 grabAt = boardPointOf(*piece) + Vec2{30, -20};  // off centre: the offset matters

        press(grabAt);
        f.frames(1);
        ASSERT_TRUE(drag->isTouch) << window.x;
        EXPECT_NEAR(boardPointer(f.world()).x, grabAt.x, 0.01) << "board units, through the letterbox";
        EXPECT_NEAR(boardPointer(f.world()).y, grabAt.y, 0.01);
        EXPECT_NEAR(piece->anchoredPosition().x, rest.x, 0.01) << "no jump at the press";
        EXPECT_NEAR(piece->anchoredPosition().y, rest.y, 0.01);

        // The offset between pointer and piece is kept from the press. The piece moves by (120,
        // 60) from its rest position and does not jump to the pointer.
        moveTo(grabAt + Vec2{120, 60});
        f.frames(1);
        // The pointer's board distance goes unscaled into the piece's position. Under the
        // half-scale parent, 120 units of position look like 60 on the board.
        EXPECT_NEAR(piece->anchoredPosition().x, rest.x + 120, 0.01) << window.x;
        EXPECT_NEAR(piece->anchoredPosition().y, rest.y + 60, 0.01) << window.x;

        // Taken out of reach of presses mid-hold, it keeps following; released away from it
        // (the half-scale piece lags the pointer), it stays where it was let go.
        setReceptive(piece, false);
        // Offsets are measured from the grab point and do not add up, so the piece ends 400 from
        // rest, not 120 + 400.
        moveTo(grabAt + Vec2{400, -200});
        f.frames(1);
        EXPECT_NEAR(piece->anchoredPosition().x, rest.x + 400, 0.01);
        release(grabAt + Vec2{400, -200});
        f.frames(1);
        EXPECT_FALSE(drag->isTouch);
        // A piece still held would follow the pointer back to its rest position, so staying at 400
        // shows that the hold is over.
        moveTo(grabAt);
        f.frames(2);
        EXPECT_NEAR(piece->anchoredPosition().x, rest.x + 400, 0.01) << "let go, it stays";
        EXPECT_NEAR(piece->anchoredPosition().y, rest.y - 200, 0.01);
        // The copy is removed before the next round, so the next press meets a freshly placed
        // piece.
        f.world().destroy(*frame);
        f.frames(1);
    }
}

TEST_F(Drags, AxisLockedPiecesClampOrStayOutsideTheirRange) {
    // Range (-200, 200] around a rest x of 0; the pointer also wanders in y, which never counts.
    struct Step { float dx, dy, clampX, insideX; };
    // Clamp goes to the nearer end when the pointer is out of range, while Inside skips the move
    // and keeps its last place, so the order of the steps matters. At 250 Clamp stops at 200 and
    // Inside stays at 150. At 200, the closed end, both move there. At -250 and at -200, the open
    // end, Inside stays at 200, and at -199 both move.
    const Step steps[] = {
        {150, 40, 150, 150}, {250, -30, 200, 150}, {200, 80, 200, 200}, {-250, 0, -200, 200},
        {-200, 10, -200, 200}, {-199, 0, -199, -199},
    };
    place("axis");
    for (const char* name : {"Clamp", "Inside"}) {
        Object* piece = find(std::string("Clouds/") + name);
        float restY = piece->anchoredPosition().y;
        Vec2 grabAt = boardPointOf(*piece);
        press(grabAt);
        f.frames(1);
        for (const Step& s : steps) {
            moveTo(grabAt + Vec2{s.dx, s.dy});
            f.frames(1);
            float expected = std::string(name) == "Clamp" ? s.clampX : s.insideX;
            EXPECT_NEAR(piece->anchoredPosition().x, expected, 0.01) << name << " at dx " << s.dx;
            EXPECT_EQ(piece->anchoredPosition().y, restY) << name;
        }
        release(grabAt);
        f.frames(1);
    }
}

TEST(ChaseRule, SteersBeyondFiftyStopsBelowFortyAndKeepsBetween) {
    struct Case { Vec2 d; std::optional<Vec2> velocity; };
    // The length of the offset decides, not one axis: (30, 40) has length 50 and, like (50, 0),
    // gives no new velocity. Both 40 and 50 belong to the band in between. The speed does not grow
    // with distance, as 51 and 300 both give 5, and a zero offset gives zero velocity.
    const Case cases[] = {
        {{51, 0}, Vec2{5, 0}},   {{50, 0}, std::nullopt}, {{40, 0}, std::nullopt},
        {{39, 0}, Vec2{0, 0}},   {{30, 40}, std::nullopt}, {{0, -300}, Vec2{0, -5}},
        {{0, 0}, Vec2{0, 0}},
    };
    for (const Case& c : cases) {
        std::optional<Vec2> v = chaseVelocity(c.d, kChaseSpeed);
        // Ending the test on a mismatch makes it valid to read c.velocity below whenever v holds a
        // value.
        ASSERT_EQ(v.has_value(), c.velocity.has_value()) << c.d.x << "," << c.d.y;
        if (v) {
            EXPECT_NEAR(v->x, c.velocity->x, 1e-5f) << c.d.x << "," << c.d.y;
            EXPECT_NEAR(v->y, c.velocity->y, 1e-5f) << c.d.x << "," << c.d.y;
        }
    }
}

TEST_F(Drags, AChasedBodyGoesToTheTargetStopsNearItAndDropsFromRestWhenLetGo) {
    Object* stone = place("stone");
    auto* drag = stone->getComponent<ProbeDrag>();
    Body* body = stone->getComponent<Body>();
    Vec2 grabAt = boardPointOf(*stone);
    press(grabAt);
    f.frames(1);
    EXPECT_EQ(body->gravityScale(), 0) << "it floats while held";

    // The target is the stone's own position moved by the pointer's distance, not the pointer
    // itself, so the offset of the grab is kept.
    Vec2 target = stone->anchoredPosition() + Vec2{300, 0};
    moveTo(grabAt + Vec2{300, 0});
    f.frames(1);
    EXPECT_NEAR(body->velocity().x, kChaseSpeed, 1e-3) << "world units a second";
    EXPECT_NEAR(body->velocity().y, 0, 1e-3);
    f.seconds(1.5f);
    float gap = Vec2::distance(stone->anchoredPosition(), target);
    // The chase ends within kChaseStop of the target, not on it, so the remaining gap is checked
    // against that distance with half a unit to spare.
    EXPECT_LT(gap, kChaseStop + 0.5f);
    EXPECT_NEAR(drag->mPosEnd.x, target.x, 0.01);
    EXPECT_NEAR(body->velocity().length(), 0, 1e-3) << "it stops near the target";

    moveTo(grabAt + Vec2{-300, 0});
    f.frames(1);
    // The stone has to be moving when it is let go, or the zero velocity checked after the release
    // would prove nothing.
    ASSERT_LT(body->velocity().x, 0);
    release(grabAt + Vec2{-300, 0});
    f.frames(1);
    EXPECT_FALSE(drag->isTouch);
    EXPECT_EQ(body->gravityScale(), 1);
    // Only x is compared with zero, because gravity is back on and may already act on y.
    EXPECT_EQ(body->velocity().x, 0) << "it stops dead";
    float y = stone->anchoredPosition().y;
    f.seconds(0.5f);
    EXPECT_LT(stone->anchoredPosition().y, y - 50) << "then falls";
}

TEST_F(Drags, AHeldStaticBodyIgnoresGravityUntilLetGo) {
    Object* crate = place("crate");
    Body* body = crate->getComponent<Body>();
    Vec2 grabAt = boardPointOf(*crate);
    Vec2 rest = crate->anchoredPosition();
    press(grabAt);
    f.frames(1);
    EXPECT_EQ(body->bodyType(), BodyType::Static);
    f.seconds(0.5f);
    EXPECT_NEAR(crate->anchoredPosition().y, rest.y, 0.01) << "held, it does not fall";
    moveTo(grabAt + Vec2{100, 150});
    f.frames(1);
    EXPECT_NEAR(crate->anchoredPosition().x, rest.x + 100, 0.01);
    EXPECT_NEAR(crate->anchoredPosition().y, rest.y + 150, 0.01);
    release(grabAt + Vec2{100, 150});
    f.frames(1);
    EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
    f.seconds(0.5f);
    // The crate was let go 150 above its rest, so ending below rest + 100 means it fell more than
    // 50 in half a second.
    EXPECT_LT(crate->anchoredPosition().y, rest.y + 100) << "let go, it falls from where it was";
}

TEST_F(Drags, APointerFollowHoversAboveTheFingerAndIsThrownOnRelease) {
    Object* kim = place("hover");
    auto* hover = kim->getComponent<ProbeHover>();
    Body* body = kim->getComponent<Body>();
    Vec2 at = boardPointOf(*kim);
    press(at);
    f.frames(1);
    ASSERT_TRUE(hover->isChase);
    EXPECT_EQ(body->gravityScale(), 0);
    // The finger is on the piece and the target 160 straight above it. That is beyond the 50 at
    // which steering starts, so the body gets full speed upward and none sideways.
    EXPECT_NEAR(body->velocity().y, kChaseSpeed, 1e-3) << "the target is 160 above the finger";
    EXPECT_NEAR(body->velocity().x, 0, 1e-3);

    release(at);
    f.frames(1);
    EXPECT_FALSE(hover->isChase) << "the hold ends in the frame the pointer is let go";
    EXPECT_EQ(body->gravityScale(), 1);
    // Half a unit is allowed for the gravity that acts again once the hold ends.
    EXPECT_GT(body->velocity().y, kChaseSpeed - 0.5f) << "its velocity is kept: it is thrown";
    // If the chase were still running, a pointer 400 to the side would give the body a sideways
    // velocity.
    moveTo(at + Vec2{400, 0});
    f.frames(2);
    EXPECT_NEAR(body->velocity().x, 0, 1e-3) << "no longer steered";
}

} // namespace
} // namespace qv
