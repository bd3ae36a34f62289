#include "platform/ui/rect_geometry.h"
#include "ui_fixture.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

RectFields rect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size, Vec2 scale = {1, 1}, float rotation = 0) {
    RectFields r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    r.localScale = scale;
    r.rotation = rotation;
    return r;
}

struct RectCase {
    const char* name;
    bool nested;          // under a 400 x 200 parent whose pivot is its bottom-left, at the canvas centre
    RectFields r;
    Vec2 corners[4];      // bottom-left, top-left, top-right, bottom-right on the canvas
};

} // namespace

TEST(RectLayout, AnchorsPivotSizeScaleAndRotationPlaceTheCorners) {
    const Vec2 C{0.5f, 0.5f};
    const RectCase cases[] = {
        {"centred", false, rect(C, C, C, {0, 0}, {100, 50}), {{-50, -25}, {-50, 25}, {50, 25}, {50, -25}}},
        {"top-left anchor and pivot", false, rect({0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}),
         {{-530, 890}, {-530, 940}, {-430, 940}, {-430, 890}}},
        {"stretched over the canvas", false, rect({0, 0}, {1, 1}, C, {0, 0}, {0, 0}),
         {{-540, -960}, {-540, 960}, {540, 960}, {540, -960}}},
        {"stretched with insets", false, rect({0, 0}, {1, 1}, C, {0, 0}, {-100, -200}),
         {{-490, -860}, {-490, 860}, {490, 860}, {490, -860}}},
        {"bottom band, stretched across", false, rect({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}),
         {{-540, -960}, {-540, -760}, {540, -760}, {540, -960}}},
        {"right pivot, doubled width", false, rect(C, C, {1, 0}, {0, 0}, {100, 100}, {2, 1}),
         {{-200, 0}, {-200, 100}, {0, 100}, {0, 0}}},
        {"quarter turn about the bottom-left", false, rect(C, C, {0, 0}, {0, 0}, {100, 50}, {1, 1}, 90),
         {{0, 0}, {-50, 0}, {-50, 100}, {0, 100}}},
        {"top-right corner of a parent", true, rect({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}),
         {{350, 150}, {350, 200}, {400, 200}, {400, 150}}},
        {"stretched inside a parent, pivot at its top-right", true, rect({0, 0}, {1, 1}, {1, 1}, {0, 0}, {-10, -20}),
         {{10, 20}, {10, 200}, {400, 200}, {400, 20}}},
        {"tall strip in a parent", true, rect({0.5f, 0}, {0.5f, 1}, C, {20, 0}, {60, -20}),
         {{190, 10}, {190, 190}, {250, 190}, {250, 10}}},
    };
    for (const RectCase& c : cases) {
        World world;
        Object* parent = nullptr;
        if (c.nested) {
            parent = &world.createObject("parent");
            parent->setRect(rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}));
        }
        Object& o = world.createObject("o", parent);
        o.setRect(c.r);
        auto corners = canvasCorners(o);
        for (int i = 0; i < 4; ++i) expectNear(corners[size_t(i)], c.corners[i], c.name);
    }
}

TEST(ScreenToLocal, IsExactAtEveryWindowSizeIncludingTheBands) {
    struct WindowCase {
        int w, h;
        Vec2 canvasTopLeftOnScreen;  // where the canvas starts; a band lies before it on one axis
        float scale;
    };
    const WindowCase windows[] = {
        {540, 960, {0, 0}, 0.5f},
        {1080, 1920, {0, 0}, 1},
        {960, 540, {328.125f, 0}, 0.28125f},        // wide: bands left and right
        {600, 1600, {0, 1600 / 2.f - 1920 / 1.8f / 2.f}, 1 / 1.8f},  // tall: bands above and below
    };
    for (const auto& win : windows) {
        qv::test::UiWorld ui(win.w, win.h);
        std::string where = std::to_string(win.w) + "x" + std::to_string(win.h);
        EXPECT_NEAR(ui.viewport.scale(), win.scale, 1e-6) << where;
        expectNear(ui.viewport.canvasToScreen({-540, 960}), win.canvasTopLeftOnScreen, where.c_str());
        expectNear(ui.viewport.screenToCanvas({win.w / 2.f, win.h / 2.f}), {0, 0}, where.c_str());

        // A quarter-turned rectangle at (100, 0): the canvas point (100, 50) lies on its local +x axis.
        Object& o = ui.world.createObject("turned");
        o.setAnchoredPosition({100, 0});
        o.setRotation(90);
        Vec2 screen{win.w / 2.f + 100 * win.scale, win.h / 2.f - 50 * win.scale};
        expectNear(ui.viewport.screenToLocal(screen, o), {50, 0}, where.c_str());
        expectNear(ui.viewport.localToScreen({50, 0}, o), screen, where.c_str());
        expectNear(ui.viewport.screenToWorld(screen), {1, 0.5f}, where.c_str());
    }
    qv::test::UiWorld wide(960, 540);
    EXPECT_FALSE(wide.viewport.onCanvas({10, 270}));
    EXPECT_TRUE(wide.viewport.onCanvas({480, 10}));
}

TEST(ScreenToLocal, FindsTheLocalPointThroughNestedTurnedAndScaledRectangles) {
    // G turns a quarter and doubles; P, on G's top-right corner, turns back and halves, so P's
    // axes are the canvas axes again. C fills P less 10 units at its bottom-left.
    for (auto [w, h] : {std::pair{1080, 1920}, {540, 960}, {960, 540}}) {
        qv::test::UiWorld ui(w, h);
        Object& g = ui.world.createObject("G");
        g.setRect(rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}, {2, 2}, 90));
        Object& p = ui.world.createObject("P", &g);
        p.setRect(rect({1, 1}, {1, 1}, {0, 0}, {0, 0}, {50, 50}, {0.5f, 0.5f}, -90));
        Object& c = ui.world.createObject("C", &p);
        c.setRect(rect({0, 0}, {1, 1}, {1, 1}, {0, 0}, {-10, -10}));
        expectNear(p.canvasPoint(), {-200, 400}, "P's pivot");
        expectNear(c.size(), {40, 40}, "C's size");
        // C's bottom-left corner is P's local (10, 10), i.e. canvas (-190, 410).
        Vec2 screen = ui.viewport.canvasToScreen({-190, 410});
        expectNear(ui.viewport.screenToLocal(screen, c), {-40, -40}, "C's corner");
        expectNear(ui.viewport.screenToLocal(screen, p), {10, 10}, "P's point");
        // P's (10, 10), halved and turned back a quarter, is (5, -5) from P's pivot at G's (200, 100).
        expectNear(ui.viewport.screenToLocal(screen, g), {205, 95}, "G's point");
    }
}

TEST(RectContains, FollowsTurnsAndRefusesCollapsedRectangles) {
    World world;
    Object& o = world.createObject("diamond");
    o.setRotation(45);
    EXPECT_TRUE(rectContains(o, {60, 0}));    // along a diagonal of the square: 70.7 to the tip
    EXPECT_FALSE(rectContains(o, {45, 45}));  // inside the unturned square, outside the diamond
    o.setLocalScale({0, 1});
    EXPECT_FALSE(rectContains(o, {0, 0}));
}
