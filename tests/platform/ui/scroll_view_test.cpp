#include "platform/ui/grid_layout.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"
#include <gtest/gtest.h>

using namespace qv;
using qv::test::Log;

namespace {

RectFields topAnchored(Vec2 pos, Vec2 size) {
    RectFields r;
    r.anchorMin = r.anchorMax = {0.5f, 1};
    r.pivot = {0.5f, 1};
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}

// A 400 x 600 view at the canvas centre (canvas y from -300 to 300) over a 1500-tall content
// hung from its top, so the content's anchored y is its scroll offset, from 0 to 900. An item
// sits near the content's top, centred on canvas (0, 200) while nothing is scrolled.
struct ScrollFixture : qv::test::UiWorld {
    Object& view = element("view", nullptr, {0, 0}, {400, 600});
    ScrollView& scroll = view.addComponent<ScrollView>();
    Object& content = world.createObject("content", &view);
    Object* item = nullptr;

    ScrollFixture() {
        content.setRect(topAnchored({0, 0}, {400, 1500}));
        scroll.content = &content;
        scroll.inertia = false;
        item = &element("item", &content, {0, 0}, {200, 100});
        item->setRect(topAnchored({0, -50}, {200, 100}));
        frame();
    }
    float offset() const { return scroll.scrollOffset().y; }
};

} // namespace

TEST(ScrollView, ADragFollowsThePointerStaysInRangeAndCancelsTheClick) {
    ScrollFixture f;
    f.press({0, 200});
    f.moveTo({0, 215});  // past the threshold: the view takes the drag from here
    EXPECT_TRUE(f.scroll.dragging());
    EXPECT_FLOAT_EQ(f.offset(), 0);
    f.moveTo({0, 515});
    EXPECT_NEAR(f.offset(), 300, 1e-3);
    EXPECT_NEAR(f.scroll.contentPosition().y, 300, 1e-3);
    EXPECT_NEAR(f.scroll.contentPosition().x, 0, 1e-6);
    f.moveTo({250, 2000});  // far beyond the end, and sideways on a vertical-only view
    EXPECT_NEAR(f.offset(), 900, 1e-3);
    EXPECT_NEAR(f.scroll.contentPosition().x, 0, 1e-6);
    f.moveTo({0, 1400});  // turning back moves the content at once
    EXPECT_NEAR(f.offset(), 300, 1e-3);
    f.moveTo({0, -3000});
    EXPECT_NEAR(f.offset(), 0, 1e-3);
    f.release({0, -3000});
    EXPECT_FALSE(f.scroll.dragging());
    EXPECT_EQ(f.takeLog(), (Log{"item:down", "item:up"}));

    // The same from the view's own background, which takes presses too.
    f.press({150, -250});
    f.moveTo({150, -200});
    f.moveTo({150, 0});
    f.release({150, 0});
    EXPECT_NEAR(f.offset(), 200, 1e-3);
    EXPECT_EQ(f.takeLog(), (Log{"view:down", "view:up"}));
}

TEST(ScrollView, AMoveWithinTheThresholdIsStillAClick) {
    ScrollFixture f;
    f.press({0, 200});
    f.moveTo({0, 208});
    f.moveTo({8, 200});
    f.release({8, 200});
    EXPECT_EQ(f.takeLog(), (Log{"item:down", "item:up", "item:click"}));
    EXPECT_FLOAT_EQ(f.offset(), 0);
}

TEST(ScrollView, TheWheelOverTheViewScrollsWithinRange) {
    ScrollFixture f;
    f.pointer.moveTo(f.screen({0, 0}));
    f.pointer.scroll(-1);  // towards the user: further down the list
    f.frame();
    EXPECT_NEAR(f.offset(), 120, 1e-3);
    f.pointer.scroll(2);
    f.frame();
    EXPECT_NEAR(f.offset(), 0, 1e-3);
    f.pointer.scroll(-100);
    f.frame();
    EXPECT_NEAR(f.offset(), 900, 1e-3);
    f.pointer.moveTo(f.screen({350, 0}));  // beside the view
    f.pointer.scroll(3);
    f.frame();
    EXPECT_NEAR(f.offset(), 900, 1e-3);
}

TEST(ScrollView, CodeCanPositionTheContentAndIsClamped) {
    ScrollFixture f;
    f.scroll.setContentPosition({0, 5000});
    EXPECT_NEAR(f.scroll.contentPosition().y, 900, 1e-3);
    f.scroll.setContentPosition({0, -50});
    EXPECT_NEAR(f.scroll.contentPosition().y, 0, 1e-3);
    f.scroll.setNormalizedPosition(0.5f);
    EXPECT_NEAR(f.offset(), 450, 1e-3);
    EXPECT_NEAR(f.scroll.normalizedPosition(), 0.5f, 1e-5);
    f.scroll.setNormalizedPosition(2);
    EXPECT_NEAR(f.offset(), 900, 1e-3);
    EXPECT_EQ(f.scroll.maxScroll(), (Vec2{0, 900}));

    // A position set on the content directly is brought back by the view's next frame.
    f.content.setAnchoredPosition({0, 1234});
    f.frame();
    EXPECT_NEAR(f.scroll.contentPosition().y, 900, 1e-3);

    // A content smaller than the view stays at its start (the top).
    f.content.setSizeDelta({400, 300});
    f.frame();
    EXPECT_NEAR(f.scroll.contentPosition().y, 0, 1e-3);
    f.scroll.setNormalizedPosition(1);
    EXPECT_NEAR(f.scroll.contentPosition().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(f.scroll.normalizedPosition(), 0);
}

TEST(ScrollView, ANestedViewTakesTheDragsAlongItsOwnAxis) {
    ScrollFixture f;
    // A horizontal strip 1200 wide in a 400-wide row at the content's top.
    Object& row = f.element("row", &f.content, {0, 0}, {400, 100});
    row.setRect(topAnchored({0, -150}, {400, 100}));  // canvas y from 50 to 150
    auto& inner = row.addComponent<ScrollView>();
    inner.vertical = false;
    inner.horizontal = true;
    inner.inertia = false;
    Object& strip = f.world.createObject("strip", &row);
    RectFields r;
    r.anchorMin = r.anchorMax = r.pivot = {0, 0.5f};
    r.sizeDelta = {1200, 100};
    strip.setRect(r);
    inner.content = &strip;
    f.frame();

    f.press({0, 100});
    f.moveTo({-20, 100});
    f.moveTo({-320, 105});
    f.release({-320, 105});
    EXPECT_NEAR(strip.anchoredPosition().x, -300, 1e-3);
    EXPECT_NEAR(inner.scrollOffset().x, 300, 1e-3);
    EXPECT_FLOAT_EQ(f.offset(), 0);

    f.press({0, 100});
    f.moveTo({0, 120});
    f.moveTo({5, 220});
    f.release({5, 220});
    EXPECT_NEAR(f.offset(), 100, 1e-3);
    EXPECT_NEAR(strip.anchoredPosition().x, -300, 1e-3);
    EXPECT_EQ(f.takeLog(), (Log{"row:down", "row:up", "row:down", "row:up"}));
}

TEST(ScrollView, AnElementAboveTheViewKeepsTheDragAndWheelAway) {
    ScrollFixture f;
    f.element("dialog", nullptr, {0, 0}, {300, 300});
    f.press({0, 0});
    f.moveTo({0, 200});
    f.release({0, 200});
    f.pointer.moveTo(f.screen({0, 0}));
    f.pointer.scroll(-2);
    f.frame();
    EXPECT_FLOAT_EQ(f.offset(), 0);
    EXPECT_EQ(f.takeLog(), (Log{"dialog:down", "dialog:up"}));
}

TEST(ScrollView, AFlickGlidesOnAndSlowsDownWithinRange) {
    for (bool inertia : {true, false}) {
        ScrollFixture f;
        f.scroll.inertia = inertia;
        f.press({0, -200});
        for (int i = 1; i <= 6; ++i) f.moveTo({0, -200 + 30.f * float(i)});
        float atRelease = f.offset();
        EXPECT_NEAR(atRelease, 180 - 30, 1e-3);  // the first step only crossed the threshold
        f.release({0, -20});
        f.frame();
        f.frame();
        if (inertia) {
            EXPECT_GT(f.offset(), atRelease + 10);
            EXPECT_GT(f.scroll.velocity().y, 0);
            for (int i = 0; i < 600; ++i) f.frame();
            EXPECT_EQ(f.scroll.velocity(), (Vec2{0, 0}));
            EXPECT_LE(f.offset(), 900 + 1e-3);
        } else {
            EXPECT_FLOAT_EQ(f.offset(), atRelease);
        }
    }
}

TEST(ScrollView, AGridContentThatGrowsWidensTheRangeBeforeItIsClamped) {
    ScrollFixture f;
    f.world.destroy(*f.item);
    auto& grid = f.content.addComponent<GridLayout>();
    grid.columns = 4;
    grid.cellSize = {100, 100};
    grid.fitHeight = true;
    for (int i = 0; i < 8; ++i) f.world.createObject("cell", &f.content);
    f.frame();
    EXPECT_NEAR(f.content.size().y, 200, 1e-3);
    EXPECT_EQ(f.scroll.maxScroll(), (Vec2{0, 0}));
    for (int i = 0; i < 20; ++i) f.world.createObject("cell", &f.content);
    f.scroll.setNormalizedPosition(1);  // 7 rows: 700 tall in a 600 view
    EXPECT_NEAR(f.offset(), 100, 1e-3);
}
