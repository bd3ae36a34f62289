/*
 * Checks that a RectMask limits presses too: a 1000-wide row inside a 400-wide view takes them
 * only where the view shows it.
 */
#include "platform/ui/rect_mask.h"
#include "ui_fixture.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

TEST(PointerMask, ChildrenOutsideTheMaskCanNotBePressed) {
    UiWorld t;
    t.element("below", nullptr, {-400, 0}, {100, 100});  // drawn first, under the row's hidden part
    Object& view = t.element("view", nullptr, {0, 0}, {400, 400});
    view.addComponent<RectMask>();
    t.element("row", &view, {0, 0}, {1000, 100});
    t.frame();
    t.tap({0, 0});
    EXPECT_EQ(t.takeLog(), (Log{"row:down", "row:up", "row:click"}));
    // The row reaches x = -500, but the view ends at -200.
    t.tap({-400, 0});
    EXPECT_EQ(t.takeLog(), (Log{"below:down", "below:up", "below:click"}));
}
