/*
 * Checks how UI components are built from JSON templates, which field values are refused and with
 * what message, and how alignment words and picture sizes are parsed. The template tests write a
 * template into a temporary folder, put that folder ahead of the shared test data, then
 * instantiate "Prefabs/T" in a small world and inspect the objects or the log. The parsing tests
 * call the free functions directly and need no world. The native size test builds its objects in
 * code, because it depends on when a component awakes.
 */
#include "platform/ui/grid_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite_size.h"
#include "platform/ui/text.h"
#include "support/test_support.h"
#include "ui_fixture.h"
#include <gtest/gtest.h>

using namespace qv;
using qv::test::LogCapture;
using qv::test::TempDir;

namespace {

/// A content folder of its own for one test, searched before the UI test data; it holds a
/// font file (templates only check that a font resolves) and the template under test.
struct TemplateFolder : TempDir {
    // The base class has already created the folder when this body runs, so both writes have a
    // place to go. Templates name the font without its extension, as "fonts/plain".
    explicit TemplateFolder(const std::string& json) : TempDir("qv-ui-") {
        write("fonts/plain.ttf", "placeholder");
        write("Prefabs/T.json", json);
    }
};

} // namespace

TEST(UiTemplates, SetImageTextScrollAndGridFields) {
    TemplateFolder folder(R"({
      "name": "Panel", "rect": {"size": [400, 300]},
      "components": [
        {"type": "Image", "sprite": "pics/badge", "color": "#ff000080", "fillMethod": "radial",
         "fillAmount": 0.25, "fillOrigin": 2, "fillClockwise": false, "receptive": true},
        {"type": "ScrollView", "content": "List", "vertical": false, "horizontal": true, "wheelStep": 40,
         "inertia": false, "deceleration": 0.5}
      ],
      "children": [
        {"name": "List", "components": [{"type": "GridLayout", "cellSize": [80, 60], "spacing": [4, 6],
          "columns": 3, "padding": [10, 12], "fitHeight": true}]},
        {"name": "Label", "components": [{"type": "Text", "text": "Héllo", "font": "fonts/plain", "size": 30,
          "color": [0, 0.5, 1, 1], "align": "top-left", "wrap": false}]},
        {"name": "Picture", "components": [{"type": "Image"}]}
      ]})");
    // The folder is declared before the world, so it is destroyed after it and the files outlast
    // every use by the world.
    qv::test::UiWorld ui;
    ui.world.content().prependFolder(folder.path.string());
    Object* made = ui.world.instantiate("Prefabs/T", nullptr);
    ASSERT_NE(made, nullptr);
    auto* img = made->getComponent<Image>();
    EXPECT_EQ(img->sprite.path, "pics/badge");
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(img->color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(img->fillMethod, FillMethod::Radial);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);
    EXPECT_EQ(img->fillOrigin, 2);
    EXPECT_FALSE(img->fillClockwise);
    EXPECT_TRUE(img->pointerReceptive);
    EXPECT_FALSE(made->find("Picture")->getComponent<Image>()->pointerReceptive) << "not receptive unless it says so";
    auto* scroll = made->getComponent<ScrollView>();
    // The template gives the content by name, and the named object is a child listed after the
    // component. The field must end up holding that very object.
    EXPECT_EQ(scroll->content.get(), made->find("List"));
    EXPECT_TRUE(scroll->horizontal && !scroll->vertical && !scroll->inertia);
    EXPECT_FLOAT_EQ(scroll->wheelStep, 40);
    EXPECT_FLOAT_EQ(scroll->deceleration, 0.5f);
    auto* grid = made->find("List")->getComponent<GridLayout>();
    EXPECT_EQ(grid->cellSize, (Vec2{80, 60}));
    EXPECT_EQ(grid->spacing, (Vec2{4, 6}));
    EXPECT_EQ(grid->columns, 3);
    EXPECT_EQ(grid->padding, (Vec2{10, 12}));
    EXPECT_TRUE(grid->fitHeight);
    auto* text = made->find("Label")->getComponent<Text>();
    EXPECT_EQ(text->text, "Héllo");
    EXPECT_EQ(text->font, "fonts/plain");
    EXPECT_EQ(text->fontSize, 30);
    EXPECT_EQ(text->color, (Color{0, 0.5f, 1, 1}));
    // The single "align" string "top-left" fills two separate fields, one for each axis.
    EXPECT_EQ(text->hAlign, HAlign::Left);
    EXPECT_EQ(text->vAlign, VAlign::Top);
    EXPECT_FALSE(text->wrap);
}

// One row of the refusal table: `place` is the end of the JSON path the message must contain, and
// `phrase` is a fragment of the message, so its remaining wording may change freely.
struct RefusalCase {
    const char* component;  // the JSON of one component
    const char* place;
    const char* phrase;
};

// Parameterised test names contain '/', which TempDir turns into '_', so the rows get folders of
// their own, ending for instance in "NameTheFieldAndBuildNothing_0".
class UiRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(UiRefusals, NameTheFieldAndBuildNothing) {
    const RefusalCase& c = GetParam();
    // The component under test is the sole entry of its list, which is why the expected path has
    // index 0. The child "Kid" makes the template more than a single object.
    TemplateFolder folder(std::string(R"({"children": [{"name": "Kid"}], "components": [)") + c.component + "]}");
    qv::test::UiWorld ui;
    ui.world.content().prependFolder(folder.path.string());
    // Capturing starts after the setup, so the count of one line covers the instantiation alone.
    LogCapture log;
    EXPECT_EQ(ui.world.instantiate("Prefabs/T", nullptr), nullptr);
    EXPECT_TRUE(ui.world.roots().empty());
    // This must stop the test on a mismatch, since the next checks read the first line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("T.json: /components/0/" + std::string(c.place)), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.phrase), std::string::npos) << log.lines[0];
}

// Some rows differ by the rule that catches them. Origin 4 is outside the general range of 0 to 3,
// while origin 3 is within it but refused for the vertical method, which takes 0 or 1.
// "top-bottom" names one axis twice, and "left-center-top" has three words. "../fonts/plain" is
// refused although "fonts/plain" itself resolves.
INSTANTIATE_TEST_SUITE_P(Table, UiRefusals, ::testing::Values(
    RefusalCase{R"({"type": "Image", "fillMethod": "diagonal"})", "fillMethod", "unknown fill method 'diagonal'"},
    RefusalCase{R"({"type": "Image", "fillMethod": 2})", "fillMethod", "expected \"none\""},
    RefusalCase{R"({"type": "Image", "fillAmount": 1.5})", "fillAmount", "from 0 to 1"},
    RefusalCase{R"({"type": "Image", "fillAmount": -0.01})", "fillAmount", "from 0 to 1"},
    RefusalCase{R"({"type": "Image", "fillAmount": "full"})", "fillAmount", "expected a number"},
    RefusalCase{R"({"type": "Image", "fillOrigin": 4})", "fillOrigin", "from 0 to 3"},
    RefusalCase{R"({"type": "Image", "fillOrigin": 3, "fillMethod": "vertical"})", "fillOrigin", "origin 0 or 1"},
    RefusalCase{R"({"type": "Image", "sprite": "pics/nothing"})", "sprite", "unknown sprite"},
    RefusalCase{R"({"type": "Image", "receptive": "yes"})", "receptive", "true or false"},
    RefusalCase{R"({"type": "Text", "align": "centre"})", "align", "unknown alignment \"centre\""},
    RefusalCase{R"({"type": "Text", "align": "top-bottom"})", "align", "unknown alignment"},
    RefusalCase{R"({"type": "Text", "align": "left-center-top"})", "align", "unknown alignment"},
    RefusalCase{R"({"type": "Text", "align": 3})", "align", "unknown alignment 3"},
    RefusalCase{R"({"type": "Text", "font": "fonts/missing"})", "font", "unknown font 'fonts/missing'"},
    RefusalCase{R"({"type": "Text", "font": "../fonts/plain"})", "font", "unknown font"},
    RefusalCase{R"({"type": "Text", "size": 0})", "size", "above 0"},
    RefusalCase{R"({"type": "GridLayout", "columns": 0})", "columns", "at least 1 column"},
    RefusalCase{R"({"type": "ScrollView", "content": "Nowhere"})", "content", "'Nowhere' does not resolve"},
    RefusalCase{R"({"type": "ScrollView", "deceleration": 1})", "deceleration", "deceleration"}));

// An axis that is not mentioned falls back to its middle value: "top" gives Center and Top, "left"
// gives Left and Middle.
TEST(TextAlign, ReadsOneOrTwoWordsInEitherOrder) {
    const std::tuple<const char*, HAlign, VAlign> good[] = {
        {"left", HAlign::Left, VAlign::Middle},       {"right", HAlign::Right, VAlign::Middle},
        {"center", HAlign::Center, VAlign::Middle},   {"top", HAlign::Center, VAlign::Top},
        {"bottom-right", HAlign::Right, VAlign::Bottom}, {"top-left", HAlign::Left, VAlign::Top},
        {"left-bottom", HAlign::Left, VAlign::Bottom},   {"middle-center", HAlign::Center, VAlign::Middle},
    };
    for (auto [text, h, v] : good) {
        auto a = parseTextAlign(text);
        ASSERT_TRUE(a) << text;
        EXPECT_EQ(a->h, h) << text;
        EXPECT_EQ(a->v, v) << text;
    }
    // Refused here are dangling hyphens, two words for the same axis, a capital letter and a space
    // as separator.
    for (const char* bad : {"", "-", "top-", "left-right", "Top", "top left"}) EXPECT_FALSE(parseTextAlign(bad)) << bad;
}

TEST(SpriteSize, ReadsSvgLengthsViewBoxesAndPngHeaders) {
    struct SvgCase {
        const char* doc;
        std::optional<Vec2> size;
    };
    // Absolute units convert at 96 to the inch, so 72pt and 1in both give 96. With only a width of
    // 60 and a 120 by 40 view box, the height is 60 * 40 / 120 = 20. Percentages give way to the
    // view box. Neither `svgx` nor `stroke-width` may be mistaken for the real tag or attribute.
    const SvgCase cases[] = {
        {R"(<svg width="64" height="32.5px"/>)", Vec2{64, 32.5f}},
        {R"(<svg height='1in' width='72pt' viewBox="0 0 1 1">)", Vec2{96, 96}},
        {R"(<svg viewBox="0,0, 120 40"><rect width="5" height="5"/></svg>)", Vec2{120, 40}},
        {R"(<svg width="60" viewBox="0 0 120 40">)", Vec2{60, 20}},         // one side keeps the proportions
        {R"(<svg width="50%" height="50%" viewBox="0 0 30 10">)", Vec2{30, 10}},
        {R"(<svgx width="1" height="1"/><svg stroke-width="9" width="8" height="4">)", Vec2{8, 4}},
        {R"(<svg width="10"/>)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {"not a picture", std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = svgSize(c.doc);
        // Comparing presence first means that both sides hold a value once `got` does.
        ASSERT_EQ(got.has_value(), c.size.has_value()) << c.doc;
        if (got) {
            EXPECT_NEAR(got->x, c.size->x, 1e-3) << c.doc;
            EXPECT_NEAR(got->y, c.size->y, 1e-3) << c.doc;
        }
    }
    Content content;
    content.addFolder(QV_TEST_DATA "/ui");
    EXPECT_EQ(spriteSize(content, "pics/bar"), (Vec2{7, 3}));      // PNG
    EXPECT_EQ(spriteSize(content, "pics/badge"), (Vec2{64, 32}));  // SVG past a comment that mentions <svg>
    EXPECT_EQ(spriteSize(content, "pics/none"), std::nullopt);
    // A PNG header stores its width and height within the first 24 bytes, so 30 bytes are long
    // enough and must be refused for their content.
    EXPECT_EQ(pngSize(std::string(30, 'x')), std::nullopt);
}

TEST(NativeSize, TakesTheSpriteSizeAtAwakeAndOnRequestEvenWhenStretched) {
    qv::test::UiWorld ui;
    Object& parent = ui.world.createObject("parent");
    parent.setSizeDelta({400, 300});
    // Set up before it is in play so that the flag acts at awake, as from a template.
    Object& o = ui.world.createObject("pic", &parent);
    o.setActive(false);
    auto& img = o.addComponent<Image>();
    img.sprite.path = "pics/card";
    img.nativeSize = true;
    // Still the size from before: the flag has no effect while the object is inactive.
    EXPECT_EQ(o.size(), (Vec2{100, 100}));
    o.setActive(true);
    EXPECT_EQ(o.size(), (Vec2{120, 40}));

    o.setAnchors({0, 0}, {1, 0});  // stretched across the parent's width
    img.sprite.path = "pics/bar";
    EXPECT_TRUE(img.setNativeSize());
    EXPECT_EQ(o.size(), (Vec2{7, 3}));
    // On a stretched axis the size is the parent's extent plus the delta, so a width of 7 under a
    // 400-wide parent needs 7 - 400 = -393. The height is not stretched, so its delta is the size
    // itself.
    EXPECT_EQ(o.sizeDelta(), (Vec2{7 - 400, 3}));

    LogCapture log;
    img.sprite.path = "";
    EXPECT_FALSE(img.setNativeSize());
    // A failed request keeps the last size and logs a single line.
    EXPECT_EQ(o.size(), (Vec2{7, 3}));
    EXPECT_EQ(log.lines.size(), 1u);
}
