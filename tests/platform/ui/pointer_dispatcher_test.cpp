#include "ui_fixture.h"
#include <gtest/gtest.h>

using namespace qv;
using qv::test::Log;
using qv::test::UiWorld;

namespace {

/// A component bound from a template: records its handlers and what the pointer says on release.
class Keypad : public Component {
public:
    std::vector<std::string> heard;
    void key(int n) { heard.push_back("key" + std::to_string(n)); }
    void lift() {
        Pointer* p = world().system<Pointer>();
        heard.push_back(p && p->releasedThisFrame() && !p->held() ? "lift" : "lift?");
    }
    static void describe(TypeBuilder<Keypad>& t) { t.handler("key", &Keypad::key).handler("lift", &Keypad::lift); }
};

} // namespace

TEST(PointerDispatch, ThePressGoesToTheTopmostReceptiveElement) {
    UiWorld ui;
    Object& back = ui.element("back", nullptr, {0, 0}, {600, 600});
    ui.element("under", &back, {-60, 0}, {200, 200});
    ui.element("over", &back, {60, 0}, {200, 200});   // later sibling: drawn on top
    ui.element("child", ui.world.find("back/over"), {0, 80}, {40, 40});
    ui.element("later", nullptr, {-250, 0}, {100, 100});  // a later root covers part of back

    const std::pair<Vec2, const char*> cases[] = {
        {{-120, 0}, "under:down"},  // only under
        {{0, 0}, "over:down"},      // under and over overlap
        {{60, 80}, "child:down"},   // child of over, inside it
        {{-250, 0}, "later:down"},  // the later root above back
        {{250, 250}, "back:down"},  // nothing else there
    };
    for (auto [point, expected] : cases) {
        ui.tap(point);
        Log got = ui.takeLog();
        ASSERT_FALSE(got.empty()) << expected;
        EXPECT_EQ(got.front(), expected);
    }
    ui.tap({500, 900});
    EXPECT_TRUE(ui.takeLog().empty());
    EXPECT_EQ(ui.dispatcher.hitTest(ui.screen({0, 0})), ui.world.find("back/over"));
}

TEST(PointerDispatch, NonReceptiveHiddenOrDisabledElementsLetThePressThroughButReceptiveImagesBlock) {
    UiWorld ui;
    ui.element("below", nullptr, {0, 0}, {300, 300});
    Object& top = ui.element("top", nullptr, {0, 0}, {300, 300}, false);
    ui.tap({0, 0});
    EXPECT_EQ(ui.takeLog(), (Log{"below:down", "below:up", "below:click"}));

    top.getComponent<Image>()->pointerReceptive = true;
    top.setActive(false);
    ui.tap({0, 0});
    EXPECT_EQ(ui.takeLog().front(), "below:down");

    top.setActive(true);
    top.getComponent<Image>()->setEnabled(false);
    ui.tap({0, 0});
    EXPECT_EQ(ui.takeLog().front(), "below:down");

    // A plain image is a picture: the press goes through it. A receptive one with no listeners
    // at all still takes the press, as in common UI toolkits.
    Object& plain = ui.world.createObject("plain");
    plain.setSizeDelta({300, 300});
    Image& plainImage = plain.addComponent<Image>();
    ui.tap({0, 0});
    EXPECT_EQ(ui.takeLog().front(), "below:down");
    plainImage.pointerReceptive = true;
    ui.tap({0, 0});
    EXPECT_TRUE(ui.takeLog().empty());
    ui.press({0, 0});
    EXPECT_EQ(ui.dispatcher.pressed().get(), &plain);
    ui.release({0, 0});
    EXPECT_FALSE(ui.dispatcher.pressed());
}

TEST(PointerDispatch, HitsFollowTurnedRectanglesAndTheLetterbox) {
    UiWorld ui(960, 540);  // bands left and right of the canvas
    ui.element("below", nullptr, {0, 0}, {400, 400});
    Object& diamond = ui.element("diamond", nullptr, {0, 0}, {100, 100});
    diamond.setRotation(45);
    ui.tap({60, 0});
    EXPECT_EQ(ui.takeLog().front(), "diamond:down");
    ui.tap({45, 45});  // inside the square's bounds, outside the turned square
    EXPECT_EQ(ui.takeLog().front(), "below:down");
    EXPECT_EQ(ui.dispatcher.hitTest({10, 270}), nullptr);  // on the band beside the canvas
}

TEST(PointerDispatch, UpGoesToTheDownElementAndClickNeedsTheReleaseOnIt) {
    UiWorld ui;
    ui.element("a", nullptr, {-200, 0}, {200, 200});
    ui.element("b", nullptr, {200, 0}, {200, 200});

    ui.press({-200, 0});
    ui.moveTo({200, 0});
    ui.release({200, 0});  // released on b
    EXPECT_EQ(ui.takeLog(), (Log{"a:down", "a:up"}));

    ui.press({-200, 0});
    ui.moveTo({0, 500});
    ui.release({0, 500});  // released on nothing
    EXPECT_EQ(ui.takeLog(), (Log{"a:down", "a:up"}));

    ui.press({-200, 0});
    ui.moveTo({200, 0});
    ui.moveTo({-150, 50});
    ui.release({-150, 50});  // left and came back
    EXPECT_EQ(ui.takeLog(), (Log{"a:down", "a:up", "a:click"}));

    ui.tap({200, 0});  // press and release within one frame
    EXPECT_EQ(ui.takeLog(), (Log{"b:down", "b:up", "b:click"}));
}

TEST(PointerDispatch, AHeldElementKeepsItsUpWhenMadeUnreceptiveOrHiddenButNotWhenDestroyed) {
    UiWorld ui;
    Object& a = ui.element("a", nullptr, {0, 0}, {200, 200});
    ui.press({0, 0});
    a.getComponent<Image>()->pointerReceptive = false;
    ui.frame();
    EXPECT_EQ(ui.dispatcher.pressed().get(), &a);
    ui.release({0, 0});
    EXPECT_EQ(ui.takeLog(), (Log{"a:down", "a:up"}));  // no click: it no longer takes presses

    a.getComponent<Image>()->pointerReceptive = true;
    ui.press({0, 0});
    a.setActive(false);
    ui.release({0, 0});
    EXPECT_EQ(ui.takeLog(), (Log{"a:down", "a:up"}));

    a.setActive(true);
    ui.press({0, 0});
    ui.world.destroy(a);
    ui.release({0, 0});
    EXPECT_EQ(ui.takeLog(), (Log{"a:down"}));
    EXPECT_FALSE(ui.dispatcher.pressed());
}

TEST(PointerDispatch, ReleasesAreNeverLostNorMixedUpWithTheNextPress) {
    UiWorld ui;
    ui.element("a", nullptr, {-200, 0}, {200, 200});
    ui.element("b", nullptr, {200, 0}, {200, 200});
    ui.press({-200, 0});
    ui.pointer.release(ui.screen({-200, 0}));
    ui.pointer.press(ui.screen({200, 0}));
    ui.frame();
    EXPECT_EQ(ui.takeLog(), (Log{"a:down", "a:up", "b:down"}));
    EXPECT_EQ(ui.dispatcher.pressed().get(), ui.world.find("b"));

    // A release whose frame was closed before the dispatcher saw it still ends the press.
    ui.pointer.release(ui.screen({200, 0}));
    ui.pointer.endFrame();
    ui.frame();
    EXPECT_EQ(ui.takeLog(), (Log{"b:up", "b:click"}));
    EXPECT_FALSE(ui.dispatcher.pressed());
}

TEST(PointerDispatch, TemplateBindingsCallHandlersWithTheirIntegerArgument) {
    UiWorld ui;
    ui.world.registry().add<Keypad>("Keypad");
    Object* pad = ui.world.instantiate("Prefabs/Keypad", nullptr);
    ASSERT_NE(pad, nullptr);
    auto* keys = pad->getComponent<Keypad>();
    ui.tap({-200, 0});  // One: down with 1, up, click with 10
    ui.press({200, 0});  // Two: click only, bound to the root's Keypad by an explicit target
    ui.release({200, 0});
    EXPECT_EQ(keys->heard, (std::vector<std::string>{"key1", "lift", "key10", "key-2"}));
}

TEST(PointerDispatch, ProvidesItselfAndThePointerAndGoesQuietWhenGone) {
    World world;
    Pointer pointer;
    Viewport viewport;
    {
        PointerDispatcher d(world, pointer, viewport);
        EXPECT_EQ(world.system<PointerDispatcher>(), &d);
        EXPECT_EQ(world.system<Pointer>(), &pointer);
    }
    EXPECT_EQ(world.system<PointerDispatcher>(), nullptr);
    EXPECT_EQ(world.system<Pointer>(), nullptr);
    pointer.press({10, 10});
    world.step(1 / 60.f);  // the hook of the gone dispatcher must do nothing
}

TEST(PointerDispatch, ReachableObjectsAreThoseAPressAtTheirCentreLandsOn) {
    UiWorld ui;
    Object& back = ui.element("back", nullptr, {0, 0}, {600, 600});
    Object& covered = ui.element("covered", &back, {0, 0}, {100, 100});
    ui.element("over", &back, {0, 0}, {300, 300});  // on top of "covered" and of back's centre
    ui.element("corner", &back, {250, 250}, {100, 100});
    ui.element("picture", &back, {-250, -250}, {50, 50}, false);
    ui.element("gone", &back, {-250, 250}, {50, 50}).setActive(false);
    ui.element("offCanvas", nullptr, {700, 0}, {100, 100});     // its centre right of the canvas
    ui.element("partlyOff", nullptr, {500, -900}, {200, 200});  // its centre on it, corners off
    auto reached = [&] {
        std::vector<std::string> names;
        for (Object* o : reachableObjects(ui.world)) names.push_back(o->name);
        return names;
    };
    EXPECT_EQ(reached(), (std::vector<std::string>{"over", "corner", "partlyOff"}));

    ui.world.destroy(*ui.world.find("back/over"));
    ui.frame();
    EXPECT_EQ(reached(), (std::vector<std::string>{"covered", "corner", "partlyOff"}));
    covered.setAnchoredPosition({-150, 0});  // back's centre is bare now: drawing order
    EXPECT_EQ(reached(), (std::vector<std::string>{"back", "covered", "corner", "partlyOff"}));
}
