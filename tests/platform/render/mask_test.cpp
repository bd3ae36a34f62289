/*
 * Draws images larger than their masked parents and reads pixels on both sides of the clip edges,
 * with the mask enabled, nested and disabled.
 */
#include "platform/ui/rect_mask.h"
#include "render_fixture.h"

using namespace qv;
using namespace qv::test;

TEST(RenderMask, ChildrenAreDrawnOnlyInsideTheMaskAndNestedMasksIntersect) {
    RenderTarget t;
    Object& view = t.box("view", {0, 0}, {400, 400});
    view.addComponent<RectMask>();
    t.image("wide", {0, 0}, {1000, 200}, kRed, &view);  // reaches 300 past each side of the view
    // Inner spans x 50 to 250, of which the view leaves 50 to 200. Both end at y 200, so (150,
    // 300) keeps the canvas colour although the blue image reaches 500.
    Object& inner = t.box("inner", {150, 0}, {200, 400}, &view);
    inner.addComponent<RectMask>();
    t.image("tall", {0, 0}, {100, 1000}, kBlue, &inner);
    t.image("after", {-400, 700}, {100, 100}, kRed);  // a sibling after the mask is not clipped
    t.draw();
    EXPECT_TRUE(near(t.at({-150, 0}), rgb(kRed))) << t.at({-150, 0});
    EXPECT_TRUE(near(t.at({-300, 0}), rgb(t.renderer->canvasColor))) << t.at({-300, 0});
    EXPECT_TRUE(near(t.at({150, 150}), rgb(kBlue))) << t.at({150, 150});
    EXPECT_TRUE(near(t.at({150, 300}), rgb(t.renderer->canvasColor))) << t.at({150, 300});
    EXPECT_TRUE(near(t.at({-400, 700}), rgb(kRed))) << t.at({-400, 700});
}

TEST(RenderMask, ADisabledMaskClipsNothing) {
    RenderTarget t;
    Object& view = t.box("view", {0, 0}, {400, 400});
    view.addComponent<RectMask>().setEnabled(false);
    t.image("wide", {0, 0}, {1000, 200}, kRed, &view);
    t.draw();
    EXPECT_TRUE(near(t.at({-300, 0}), rgb(kRed))) << t.at({-300, 0});
}
