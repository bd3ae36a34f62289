#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_geometry.h"
#include "ui_fixture.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

// A 500-wide grid whose top-left corner is at canvas (-250, 400): 4 cells a row, cells 100 x 80,
// gaps 10 across and 20 down, padding 5 left and 6 top.
struct GridFixture {
    World world;
    Object& box = world.createObject("grid");
    GridLayout& grid = box.addComponent<GridLayout>();
    std::vector<Object*> kids;

    GridFixture() {
        box.setSizeDelta({500, 800});
        grid.columns = 4;
        grid.cellSize = {100, 80};
        grid.spacing = {10, 20};
        grid.padding = {5, 6};
    }
    Object& add(Vec2 pivot = {0.5f, 0.5f}) {
        Object& o = world.createObject("cell" + std::to_string(kids.size()), &box);
        o.setPivot(pivot);
        o.setAnchoredPosition({999, 999});  // wherever it came from, the grid places it
        kids.push_back(&o);
        return o;
    }
    void frame() { world.step(1 / 60.f); }
    // Canvas top-left corner of the cell at (col, row).
    static Vec2 cell(int col, int row) { return {-250 + 5 + 110.f * float(col), 400 - 6 - 100.f * float(row)}; }
};

void expectAt(const Object& o, Vec2 topLeft, Vec2 size = {100, 80}) {
    Vec2 tl = canvasCorners(o)[1];
    EXPECT_NEAR(tl.x, topLeft.x, 1e-3) << o.name;
    EXPECT_NEAR(tl.y, topLeft.y, 1e-3) << o.name;
    EXPECT_NEAR(o.size().x, size.x, 1e-3) << o.name;
    EXPECT_NEAR(o.size().y, size.y, 1e-3) << o.name;
}

} // namespace

TEST(GridLayout, PlacesChildrenLeftToRightThenTopToBottomWhateverTheirPivot) {
    GridFixture f;
    const Vec2 pivots[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {0.2f, 0.9f}, {0.5f, 0.5f}, {0, 1}};
    for (Vec2 p : pivots) f.add(p);
    f.kids[4]->setAnchors({0, 0}, {1, 1});  // stretched before: the grid takes over its anchors
    f.frame();
    for (size_t i = 0; i < f.kids.size(); ++i) expectAt(*f.kids[i], GridFixture::cell(int(i % 4), int(i / 4)));
    EXPECT_EQ(f.kids[2]->rect().anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(f.kids[4]->rect().anchorMax, (Vec2{0, 1}));
}

TEST(GridLayout, LaysOutAgainWhenChildrenComeGoMoveOrHide) {
    GridFixture f;
    for (int i = 0; i < 6; ++i) f.add();
    f.frame();
    f.kids[1]->setActive(false);  // hidden children take no cell
    f.frame();
    expectAt(*f.kids[2], GridFixture::cell(1, 0));
    expectAt(*f.kids[5], GridFixture::cell(0, 1));

    f.world.destroy(*f.kids[0]);
    f.kids[4]->setAsFirstSibling();
    Object& late = f.add();
    f.frame();
    // Order now: 4, (0 gone), (1 hidden), 2, 3, 5, late.
    expectAt(*f.kids[4], GridFixture::cell(0, 0));
    expectAt(*f.kids[2], GridFixture::cell(1, 0));
    expectAt(*f.kids[5], GridFixture::cell(3, 0));
    expectAt(late, GridFixture::cell(0, 1));

    f.kids[1]->setActive(true);
    f.grid.cellSize = {50, 50};  // a change of settings is noticed too
    f.frame();
    expectAt(*f.kids[1], {-250 + 5 + 60, 400 - 6}, {50, 50});

    // Nothing changed: a frame leaves a child moved by other code alone.
    f.kids[2]->setAnchoredPosition({1, 2});
    EXPECT_FALSE(f.grid.layoutIfChanged());
    EXPECT_EQ(f.kids[2]->anchoredPosition(), (Vec2{1, 2}));
}

TEST(GridLayout, FitHeightSizesTheObjectToItsRows) {
    GridFixture f;
    f.grid.fitHeight = true;
    f.frame();
    EXPECT_NEAR(f.box.size().y, 12, 1e-4);  // no rows: the padding alone
    for (int i = 0; i < 6; ++i) f.add();
    f.frame();
    EXPECT_NEAR(f.box.size().y, 6 + 80 + 20 + 80 + 6, 1e-4);
    for (int i = 0; i < 3; ++i) f.add();
    f.frame();
    EXPECT_NEAR(f.box.size().y, 6 + 3 * 80 + 2 * 20 + 6, 1e-4);

    // Stretched across a parent's height, the grid still ends up as tall as its rows.
    Object& parent = f.world.createObject("parent");
    parent.setSizeDelta({500, 1000});
    f.box.setParent(&parent);
    f.box.setAnchors({0, 0}, {1, 1});
    f.box.setSizeDelta({0, 0});
    f.grid.layout();
    EXPECT_NEAR(f.box.size().y, 6 + 3 * 80 + 2 * 20 + 6, 1e-4);
    EXPECT_NEAR(f.box.size().x, 500, 1e-4);
}
