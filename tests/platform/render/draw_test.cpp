#include "render_fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

struct LetterboxCase {
    int width, height;
    std::vector<Vec2> bandPoints;  // canvas points that fall outside the canvas
};

std::ostream& operator<<(std::ostream& os, const LetterboxCase& c) { return os << c.width << "x" << c.height; }

class Letterbox : public testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, BandsAreFilledAndNothingSpillsIntoThem) {
    const auto& c = GetParam();
    RenderTarget t(c.width, c.height);
    t.renderer->bandColor = {0.2f, 0.4f, 0.6f, 1};
    t.renderer->canvasColor = {1, 1, 1, 1};
    // A strip far wider and taller than the canvas: only its part inside the canvas shows.
    t.image("strip", {0, 0}, {4000, 400}, kRed);
    t.image("column", {0, 0}, {100, 4000}, kBlue);
    t.draw();
    EXPECT_TRUE(near(t.at({-500, 0}), rgb(kRed))) << t.at({-500, 0});
    EXPECT_TRUE(near(t.at({0, 900}), rgb(kBlue))) << t.at({0, 900});
    EXPECT_TRUE(near(t.at({-500, 900}), rgb(t.renderer->canvasColor))) << t.at({-500, 900});
    for (Vec2 p : c.bandPoints)
        EXPECT_TRUE(near(t.at(p), rgb(t.renderer->bandColor))) << p.x << "," << p.y << ": " << t.at(p);
    if (c.bandPoints.empty()) {  // the canvas fills the target edge to edge
        EXPECT_TRUE(near(t.pixel(0, 0), rgb(t.renderer->canvasColor)));
        EXPECT_TRUE(near(t.pixel(c.width - 1, c.height - 1), rgb(t.renderer->canvasColor)));
    }
}

INSTANTIATE_TEST_SUITE_P(Render, Letterbox,
                         testing::Values(LetterboxCase{540, 960, {}},
                                         // Side bands; the strip's row must stop at the canvas edge.
                                         LetterboxCase{960, 540, {{-700, 0}, {700, 0}, {-700, 900}}},
                                         // Bands above and below; the column must stop too.
                                         LetterboxCase{540, 1200, {{0, 1000}, {0, -1000}}}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(Render, PlacementSiblingOrderAndChildrenOnTop) {
    RenderTarget t;
    Image& red = t.image("red", {0, 0}, {200, 200}, kRed);
    Image& green = t.image("green", {50, 0}, {200, 200}, kGreen);
    t.image("blue", {-80, 0}, {20, 20}, kBlue, &red.object());  // child of red: above red, below green
    t.draw();
    const Rgb white = rgb(t.renderer->canvasColor);
    EXPECT_TRUE(near(t.at({-60, 50}), rgb(kRed)));
    EXPECT_TRUE(near(t.at({0, 0}), rgb(kGreen)));       // the later sibling is on top
    EXPECT_TRUE(near(t.at({-80, 0}), rgb(kBlue)));      // a child draws after its parent
    EXPECT_TRUE(near(t.at({-110, 0}), white));          // just left of red
    EXPECT_TRUE(near(t.at({0, 110}), white));           // just above both
    EXPECT_TRUE(near(t.at({130, 0}), rgb(kGreen)));

    green.object().setAsFirstSibling();
    t.draw();
    EXPECT_TRUE(near(t.at({0, 0}), rgb(kRed)));
    EXPECT_TRUE(near(t.at({130, 0}), rgb(kGreen)));
}

struct TransformCase {
    const char* name;
    Vec2 size, pivot, scale;
    float rotation;
    std::vector<Vec2> covered, uncovered;  // canvas points
};

std::ostream& operator<<(std::ostream& os, const TransformCase& c) { return os << c.name; }

class Transforms : public testing::TestWithParam<TransformCase> {};

TEST_P(Transforms, RotationAndScaleTurnAboutThePivot) {
    const auto& c = GetParam();
    RenderTarget t;
    Object& o = t.image("o", {0, 0}, c.size, kRed).object();
    o.setPivot(c.pivot);
    o.setLocalScale(c.scale);
    o.setRotation(c.rotation);
    t.draw();
    for (Vec2 p : c.covered) EXPECT_TRUE(near(t.at(p), rgb(kRed))) << c.name << " at " << p.x << "," << p.y;
    for (Vec2 p : c.uncovered) EXPECT_FALSE(near(t.at(p), rgb(kRed), 60)) << c.name << " at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(
    Render, Transforms,
    testing::Values(
        // A diamond reaches (0, 135), which the upright square does not; its corners are gone.
        TransformCase{"diamond", {200, 200}, {0.5f, 0.5f}, {1, 1}, 45, {{0, 135}, {135, 0}}, {{90, 90}, {-90, -90}}},
        // A bar turned a quarter about its left end stands up from the origin.
        TransformCase{"bar", {400, 40}, {0, 0.5f}, {1, 1}, 90, {{0, 300}, {0, 20}}, {{300, 0}, {0, -40}}},
        // Non-uniform scale about the centre.
        TransformCase{"squash", {100, 100}, {0.5f, 0.5f}, {2, 0.5f}, 0, {{90, 0}, {-90, 20}}, {{0, 40}, {110, 0}}},
        // Scale about a corner pivot grows away from it.
        TransformCase{"corner", {100, 100}, {0, 0}, {2, 2}, 0, {{190, 190}, {10, 10}}, {{-10, -10}, {210, 100}}},
        // Mirrored by a negative scale: still drawn.
        TransformCase{"mirror", {100, 50}, {0, 0.5f}, {-1, 1}, 0, {{-90, 0}}, {{50, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Render, ChildFollowsItsRotatedParent) {
    RenderTarget t;
    Object& parent = t.box("parent", {0, 0}, {10, 10});
    parent.setRotation(90);
    t.image("child", {200, 0}, {40, 40}, kRed, &parent);
    t.draw();
    EXPECT_TRUE(near(t.at({0, 200}), rgb(kRed)));
    EXPECT_FALSE(near(t.at({200, 0}), rgb(kRed), 60));
}

TEST(Render, HiddenThingsAreNotDrawn) {
    RenderTarget t;
    Image& inactive = t.image("inactive", {-300, 0}, {100, 100}, kRed);
    t.image("underInactive", {0, 0}, {50, 50}, kRed, &inactive.object());
    inactive.object().setActive(false);
    Image& disabled = t.image("disabled", {0, 300}, {100, 100}, kRed);
    disabled.setEnabled(false);
    t.image("underDisabled", {0, 0}, {50, 50}, kBlue, &disabled.object());  // still drawn
    Image& gone = t.image("gone", {300, 0}, {100, 100}, kRed);
    t.world.destroy(gone.object());  // its memory goes at the end of the frame, not before the draw
    t.image("invisible", {0, -300}, {100, 100}, {1, 0, 0, 0});
    t.draw();
    const Rgb white = rgb(t.renderer->canvasColor);
    EXPECT_TRUE(near(t.at({-300, 0}), white));
    EXPECT_TRUE(near(t.at({0, 340}), white));
    EXPECT_TRUE(near(t.at({0, 300}), rgb(kBlue)));
    EXPECT_TRUE(near(t.at({300, 0}), white));
    EXPECT_TRUE(near(t.at({0, -300}), white));
}

class HalfAlpha : public testing::TestWithParam<float> {};

TEST_P(HalfAlpha, BlendsEvenlyOverWhatIsBelow) {
    RenderTarget t;
    t.image("blue", {200, 0}, {200, 400}, kBlue);
    Object& o = t.image("half", {0, 0}, {500, 500}, {1, 0, 0, 0.5f}).object();
    o.setRotation(GetParam());  // turned, its triangles must still meet without a seam
    t.draw();
    EXPECT_TRUE(near(t.at({-150, 0}), {255, 128, 128}, 4)) << t.at({-150, 0});
    EXPECT_TRUE(near(t.at({200, 0}), {128, 0, 128}, 4)) << t.at({200, 0});
    // Every pixel well inside it and off the blue shows the same blend (no double-drawn diagonal).
    for (float u = 0.03f; u < 0.98f; u += 0.01f)
        for (float v = 0.03f; v < 0.98f; v += 0.05f) {
            Vec2 c = o.canvasPoint(Vec2{u - 0.5f, v - 0.5f} * 500);
            if (c.x > 90 && c.x < 310 && std::fabs(c.y) < 210) continue;
            Rgb p = t.atNormalised(o, {u, v});
            ASSERT_TRUE(near(p, {255, 128, 128}, 4)) << u << "," << v << ": " << p;
        }
}

INSTANTIATE_TEST_SUITE_P(Render, HalfAlpha, testing::Values(0.f, 10.f, 90.f));

struct FillCase {
    const char* name;
    float rotation;
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    std::vector<Vec2> filled, empty;  // normalised points of the rectangle
};

std::ostream& operator<<(std::ostream& os, const FillCase& c) { return os << c.name; }

class Fills : public testing::TestWithParam<FillCase> {};

TEST_P(Fills, CoverTheirShareOfTheRectangle) {
    const auto& c = GetParam();
    RenderTarget t;
    Image& img = t.image("gauge", {0, 0}, {600, 400}, kRed);
    img.fillMethod = c.method;
    img.fillAmount = c.amount;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.object().setRotation(c.rotation);
    t.draw();
    for (Vec2 n : c.filled) EXPECT_TRUE(near(t.atNormalised(img.object(), n), rgb(kRed))) << c.name << " " << n.x << "," << n.y;
    for (Vec2 n : c.empty)
        EXPECT_TRUE(near(t.atNormalised(img.object(), n), rgb(t.renderer->canvasColor))) << c.name << " " << n.x << "," << n.y;
}

const std::vector<Vec2> kQuadrants{{0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}, {0.25f, 0.75f}};  // TR BR BL TL
std::vector<Vec2> except(size_t skip) {
    std::vector<Vec2> v;
    for (size_t i = 0; i < kQuadrants.size(); ++i)
        if (i != skip) v.push_back(kQuadrants[i]);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Render, Fills,
    testing::Values(
        FillCase{"left_half", 0, FillMethod::Horizontal, 0.5f, 0, true, {{0.05f, 0.5f}, {0.45f, 0.95f}}, {{0.55f, 0.5f}, {0.95f, 0.05f}}},
        FillCase{"right_half", 0, FillMethod::Horizontal, 0.5f, 1, true, {{0.55f, 0.5f}, {0.95f, 0.05f}}, {{0.45f, 0.5f}}},
        FillCase{"bottom_quarter", 0, FillMethod::Vertical, 0.25f, 0, true, {{0.5f, 0.05f}, {0.1f, 0.2f}}, {{0.5f, 0.3f}}},
        FillCase{"top_quarter", 0, FillMethod::Vertical, 0.25f, 1, true, {{0.5f, 0.95f}, {0.9f, 0.8f}}, {{0.5f, 0.7f}}},
        // A quarter turn clockwise from the top edge is the top-right quadrant, corner included.
        FillCase{"radial_top_cw", 0, FillMethod::Radial, 0.25f, 2, true, {kQuadrants[0], {0.97f, 0.97f}}, except(0)},
        FillCase{"radial_bottom_cw", 0, FillMethod::Radial, 0.25f, 0, true, {kQuadrants[2], {0.03f, 0.03f}}, except(2)},
        FillCase{"radial_bottom_ccw", 0, FillMethod::Radial, 0.25f, 0, false, {kQuadrants[1], {0.97f, 0.03f}}, except(1)},
        FillCase{"radial_left_cw", 0, FillMethod::Radial, 0.25f, 3, true, {kQuadrants[3]}, except(3)},
        FillCase{"radial_right_ccw", 0, FillMethod::Radial, 0.25f, 1, false, {kQuadrants[0]}, except(0)},
        // 225 degrees clockwise from the top: past the bottom, stopping at the bottom-left diagonal.
        FillCase{"radial_five_eighths", 0, FillMethod::Radial, 0.625f, 2, true,
                 {kQuadrants[0], kQuadrants[1], {0.45f, 0.1f}, {0.3f, 0.05f}}, {{0.05f, 0.3f}, kQuadrants[3]}},
        FillCase{"radial_full", 0, FillMethod::Radial, 1, 0, true, {kQuadrants[0], kQuadrants[1], kQuadrants[2], kQuadrants[3]}, {}},
        FillCase{"empty", 0, FillMethod::Radial, 0, 0, true, {}, {kQuadrants[0], kQuadrants[2], {0.5f, 0.5f}}},
        FillCase{"left_half_turned", 35, FillMethod::Horizontal, 0.5f, 0, true, {{0.05f, 0.5f}, {0.45f, 0.95f}}, {{0.55f, 0.5f}, {0.95f, 0.05f}}},
        FillCase{"radial_top_cw_turned", 120, FillMethod::Radial, 0.25f, 2, true, {kQuadrants[0], {0.97f, 0.97f}}, except(0)},
        FillCase{"over_full_is_clamped", 0, FillMethod::Horizontal, 3, 0, true, {{0.95f, 0.5f}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
