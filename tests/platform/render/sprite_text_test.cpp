/*
 * Draws sprites and text into a small render target, then checks the resulting pixels, the
 * renderer's counters and the log. The usual path is to build a RenderTarget, put images or labels
 * into its world, change their fields, call draw and only then read pixels or stats; two tests ask
 * SpriteTextures directly instead. The counters run on through a target's life, so each expected
 * number depends on the draws before it. Positions come in canvas units (origin in the middle, y
 * up), in target pixels (origin top left, y down) or as fractions of an object's rectangle. The
 * default target has half a pixel per canvas unit.
 */
#include "platform/render/screenshot.h"
#include "platform/render/sprite_textures.h"
#include "render_fixture.h"
#include <SDL_image.h>
#include <fstream>
#include <iterator>

using namespace qv;
using namespace qv::test;

namespace {

constexpr Rgb kMagenta{255, 0, 255}, kBlack{0, 0, 0};

TEST(RenderSprites, SvgIsRasterisedOncePerSizeBucketAndKeepsItsPicture) {
    RenderTarget t;
    Image& img = t.image("pic", {0, 0}, {200, 200}, {1, 1, 1, 1});
    img.sprite = {"pics/halves"};
    // Drawing three times shows that the later draws reuse the first texture; a single draw could
    // not tell a cache from none.
    for (int i = 0; i < 3; ++i) t.draw();
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 1);
    // Green on top, blue below, the colour multiplying it.
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.8f}), rgb(kGreen))) << t.atNormalised(img.object(), {0.5f, 0.8f});
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.2f}), rgb(kBlue)));
    // The tint is applied when drawing: 0.5 of green's 255 gives 128. It must not become part of
    // the cache key, as the count checked after the next draw is still 1.
    img.color = {0.5f, 0.5f, 0.5f, 1};
    t.draw();
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.8f}), {0, 128, 0}, 4));

    // A few pixels more stays in the same bucket; twice the size does not, once.
    img.object().setSizeDelta({206, 206});
    // 200 canvas units are 100 target pixels and 206 are 103; both round up to the bucket of 112,
    // so the texture already made serves again.
    t.draw();
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 1);
    // The scale counts towards the size asked for: 103 pixels become 206, which needs a second
    // bucket. Two textures are then held, as the smaller one stays cached.
    img.object().setLocalScale({2, 2});
    t.draw();
    t.draw();
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 2);
    EXPECT_EQ(t.renderer->stats().spriteTextures, 2u);
}

// One colour wanted at one place. The place is a fraction of the image's own rectangle, so the
// same list can serve upright, turned and mirrored poses.
struct Expect {
    Vec2 at;  // normalised point of the rectangle
    Rgb colour;
};
struct SpritePoseCase {
    const char* name;
    const char* sprite;
    float rotation;
    Vec2 scale;
    FillMethod fill;
    float amount;
    int origin;
    std::vector<Expect> expect;
};
std::ostream& operator<<(std::ostream& os, const SpritePoseCase& c) { return os << c.name; }

class SpritePoses : public testing::TestWithParam<SpritePoseCase> {};

// The picture turns, mirrors and is cut with its rectangle: each part of it stays at the same
// place of the rectangle wherever that ends up, and a fill never squeezes the picture.
TEST_P(SpritePoses, PictureFollowsTheRectangle) {
    const auto& c = GetParam();
    RenderTarget t;
    Image& img = t.image("pic", {0, 0}, {400, 400}, {1, 1, 1, 1});
    img.sprite = {c.sprite};
    img.fillMethod = c.fill;
    // The fill direction is left at the image's default, and the radial cases count on it being
    // clockwise: a quarter from origin 0 (bottom) is the bottom-left quadrant, and a half from
    // origin 2 (top) is the right half.
    img.fillAmount = c.amount;
    img.fillOrigin = c.origin;
    img.object().setRotation(c.rotation);
    img.object().setLocalScale(c.scale);
    t.draw();
    for (const auto& e : c.expect) {
        Rgb got = t.atNormalised(img.object(), e.at);
        EXPECT_TRUE(near(got, e.colour)) << e.at.x << "," << e.at.y << ": " << got << " wanted " << e.colour;
    }
}

// W is the canvas colour and stands for "nothing drawn here" in the cut poses. It has to differ
// from every colour of the pictures, black included.
constexpr Rgb G{0, 255, 0}, B{0, 0, 255}, R{255, 0, 0}, K{0, 0, 0}, W{255, 255, 255};
// halves: green above, blue below. stripes: red, green, blue, black from left to right.
const std::vector<Expect> kHalves{{{0.5f, 0.9f}, G}, {{0.1f, 0.6f}, G}, {{0.9f, 0.6f}, G},
                                  {{0.5f, 0.1f}, B}, {{0.1f, 0.4f}, B}, {{0.9f, 0.4f}, B}};
// The stripes tell left from right, which the halves cannot, so the mirrored case uses them: at
// scale -1 the point 0.1 lies on the right of the target but must still be red.
const std::vector<Expect> kStripes{{{0.1f, 0.9f}, R}, {{0.4f, 0.1f}, G}, {{0.6f, 0.5f}, B}, {{0.9f, 0.2f}, K}};

INSTANTIATE_TEST_SUITE_P(
    Render, SpritePoses,
    testing::Values(
        SpritePoseCase{"upright", "pics/halves", 0, {1, 1}, FillMethod::None, 1, 0, kHalves},
        SpritePoseCase{"turned_30", "pics/halves", 30, {1, 1}, FillMethod::None, 1, 0, kHalves},
        SpritePoseCase{"turned_90", "pics/halves", 90, {1, 1}, FillMethod::None, 1, 0, kHalves},
        SpritePoseCase{"turned_180", "pics/halves", 180, {1, 1}, FillMethod::None, 1, 0, kHalves},
        SpritePoseCase{"turned_270", "pics/halves", 270, {1, 1}, FillMethod::None, 1, 0, kHalves},
        SpritePoseCase{"stripes_turned_90", "pics/stripes", 90, {1, 1}, FillMethod::None, 1, 0, kStripes},
        SpritePoseCase{"mirrored", "pics/stripes", 0, {-1, 1}, FillMethod::None, 1, 0, kStripes},
        SpritePoseCase{"upside_down", "pics/halves", 0, {1, -1}, FillMethod::None, 1, 0, kHalves},
        // Half a vertical fill shows the blue half alone, up to the middle.
        SpritePoseCase{"cut_upright", "pics/halves", 0, {1, 1}, FillMethod::Vertical, 0.5f, 0,
                       {{{0.5f, 0.45f}, B}, {{0.5f, 0.1f}, B}, {{0.5f, 0.7f}, W}}},
        SpritePoseCase{"cut_turned_90", "pics/stripes", 90, {1, 1}, FillMethod::Horizontal, 0.5f, 0,
                       {{{0.1f, 0.5f}, R}, {{0.4f, 0.5f}, G}, {{0.6f, 0.5f}, W}}},
        SpritePoseCase{"cut_turned_20", "pics/halves", 20, {1, 1}, FillMethod::Horizontal, 0.5f, 1,
                       {{{0.7f, 0.8f}, G}, {{0.7f, 0.2f}, B}, {{0.3f, 0.8f}, W}, {{0.3f, 0.2f}, W}}},
        // Radial quarters, whose fan triangles make up a whole quadrant.
        SpritePoseCase{"radial_upright", "pics/stripes", 0, {1, 1}, FillMethod::Radial, 0.25f, 0,
                       {{{0.1f, 0.4f}, R}, {{0.4f, 0.1f}, G}, {{0.75f, 0.25f}, W}, {{0.25f, 0.75f}, W}}},
        SpritePoseCase{"radial_turned_90", "pics/stripes", 90, {1, 1}, FillMethod::Radial, 0.25f, 0,
                       {{{0.1f, 0.4f}, R}, {{0.4f, 0.1f}, G}, {{0.75f, 0.25f}, W}, {{0.25f, 0.75f}, W}}},
        SpritePoseCase{"radial_half_turned_270", "pics/stripes", 270, {1, 1}, FillMethod::Radial, 0.5f, 2,
                       {{{0.6f, 0.9f}, B}, {{0.9f, 0.1f}, K}, {{0.4f, 0.5f}, W}, {{0.1f, 0.1f}, W}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderSprites, BucketsRoundUpInSmallSteps) {
    // Tiny sizes are raised to 8 and huge ones held at 4096. In between, a size that is exactly a
    // bucket stays as it is (112), while one pixel more moves on to the next (128).
    EXPECT_EQ(SpriteTextures::bucket(0.2f), 8);
    EXPECT_EQ(SpriteTextures::bucket(100), 112);
    EXPECT_EQ(SpriteTextures::bucket(112), 112);
    EXPECT_EQ(SpriteTextures::bucket(113), 128);
    EXPECT_EQ(SpriteTextures::bucket(1000), 1024);
    EXPECT_EQ(SpriteTextures::bucket(100000), 4096);
    for (float px : {3.f, 57.f, 250.f, 700.f, 3000.f}) {
        EXPECT_GE(SpriteTextures::bucket(px), px);
        // The factor limits the waste for large sizes and the added 8 makes room for the smallest
        // bucket: 3 may go up to 11.45, which admits 8, where 3.45 would not. New sample sizes
        // must stay at or below 4096, or the check above this one fails.
        EXPECT_LE(SpriteTextures::bucket(px), px * 1.15f + 8);
    }
}

TEST(RenderSprites, StretchedSvgIsRasterisedLargeEnoughBothWays) {
    RenderTarget t;
    // A cache of the test's own, so that exact pixel sizes can be asked for without working them
    // back through an object's size and scale.
    SpriteTextures sprites(t.sdl(), t.world.content(), 1u << 24);
    for (Vec2 px : {Vec2{400, 50}, Vec2{50, 400}, Vec2{120, 120}}) {
        const Texture* tex = sprites.get("pics/halves", px.x, px.y);
        ASSERT_NE(tex, nullptr);
        EXPECT_GE(tex->width, px.x);
        EXPECT_GE(tex->height, px.y);
        // The cap is 401408 pixels, the area of two squares of side 448. It catches a
        // rasterisation that covers the box by growing far beyond its longer side of 400.
        EXPECT_LE(tex->width * tex->height, 2 * 448 * 448) << "no bigger than the larger side needs";
    }
}

TEST(RenderSprites, PngLoadsOnceAtItsOwnSize) {
    TempDir dir("qv-render-");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir.path / "square.png").c_str()), 0);
    SDL_FreeSurface(s);
    RenderTarget t;
    t.world.content().prependFolder(dir.path.string());
    Image& img = t.image("png", {0, 0}, {300, 300}, {1, 1, 1, 1});
    img.sprite = {"square"};
    t.draw();
    // The point read below, 250 units from the middle, is inside only after this stretch: half the
    // width goes from 150 to 300. The count must stay at 1, because a PNG has one size of its own
    // whatever size it is drawn at.
    img.object().setLocalScale({2, 1});
    t.draw();
    EXPECT_TRUE(near(t.at({250, 0}), rgb(kBlue)));
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 1);
}

// On a window of another shape than the canvas the scene's backdrop (a root image stretched
// over the canvas) fills the bands too, while everything else stays clipped to the canvas.
TEST(RenderSprites, TheBackdropFillsTheBandsAndTheControlsStayOnTheCanvas) {
    TempDir dir("qv-render-");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir.path / "paper.png").c_str()), 0);
    SDL_FreeSurface(s);
    struct Case { int w, h; std::vector<Vec2> band; };
    // The canvas is 1080 by 1920 units. At 960x540 it shrinks to about 304 pixels wide with bands
    // at the sides; at 540x1200 it keeps 960 rows with 120 pixels of band above and below. The
    // points lie beyond 540 units across or 960 units up or down.
    for (const Case& c : {Case{960, 540, {{-700, 0}, {700, -900}}}, Case{540, 1200, {{0, 1000}, {-500, -1000}}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        RenderTarget t(c.w, c.h);
        t.world.content().prependFolder(dir.path.string());
        // Unlike both the backdrop's blue and the strip's red, so a band that the backdrop fails
        // to cover shows up as a wrong colour.
        t.renderer->bandColor = {0.2f, 0.4f, 0.6f, 1};
        Object& canvas = t.world.createObject("Canvas");
        canvas.setAnchors({0, 0}, {1, 1});
        canvas.setSizeDelta({0, 0});
        canvas.addComponent<Image>().sprite = {"paper"};
        // At 4000 units it would cover the whole target in both cases (the wider one spans about
        // 3413 units), so blue in the bands proves that it was clipped.
        t.image("strip", {0, 0}, {4000, 4000}, kRed, &canvas);  // a control far bigger than the canvas
        t.draw();
        for (Vec2 p : c.band) {
            EXPECT_TRUE(near(t.at(p), rgb(kBlue))) << p.x << "," << p.y << ": " << t.at(p);
        }
        EXPECT_TRUE(near(t.pixel(0, 0), rgb(kBlue))) << t.pixel(0, 0);
        EXPECT_TRUE(near(t.pixel(c.w - 1, c.h - 1), rgb(kBlue))) << t.pixel(c.w - 1, c.h - 1);
        EXPECT_TRUE(near(t.at({0, 0}), rgb(kRed))) << "the control still shows on the canvas";
    }
}

struct BadSpriteCase {
    const char* name;
    const char* sprite;
    const char* logged;
};

std::ostream& operator<<(std::ostream& os, const BadSpriteCase& c) { return os << c.name; }

class BadSprites : public testing::TestWithParam<BadSpriteCase> {};

TEST_P(BadSprites, DrawACheckerPlaceholderAndLogOnce) {
    const auto& c = GetParam();
    LogCapture logs;
    RenderTarget t;
    // Were the tint applied, magenta times blue would come out as plain blue and the checks on the
    // magenta squares would fail.
    Image& img = t.image("bad", {0, 0}, {400, 400}, kBlue);  // the placeholder ignores the colour
    img.sprite = {c.sprite};
    for (int i = 0; i < 3; ++i) t.draw();
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.25f, 0.75f}), kMagenta)) << t.atNormalised(img.object(), {0.25f, 0.75f});
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.75f, 0.75f}), kBlack)) << t.atNormalised(img.object(), {0.75f, 0.75f});
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.75f, 0.25f}), kMagenta));
    // Three draws but one line: a failed sprite is remembered as failed, not tried and reported
    // again on each frame.
    EXPECT_EQ(logs.count(std::string("'") + c.sprite + "'"), 1) << testing::PrintToString(logs.lines);
    EXPECT_EQ(logs.count(c.logged), 1);
}

INSTANTIATE_TEST_SUITE_P(Render, BadSprites,
                         testing::Values(BadSpriteCase{"missing", "pics/not_there", "not in the content folders"},
                                         BadSpriteCase{"unreadable", "pics/broken", "can't be read"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bounds of the pixels that differ from the canvas colour, in target pixels.
struct Ink {
    // The limits start inside out so that the first ink pixel replaces all four. With no ink they
    // stay that way and their differences and middles mean nothing, so callers need a check on
    // count, or one that such values fail.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};
// Visits each pixel of the target and takes anything more than 40 away from white as ink, which
// leaves out the faintest edges of the glyphs. It needs a white canvas, and bands of another
// colour would count as ink too.
Ink inkOf(const RenderTarget& t) {
    Ink ink;
    for (int y = 0; y < t.viewport.windowHeight(); ++y)
        for (int x = 0; x < t.viewport.windowWidth(); ++x)
            if (!near(t.pixel(x, y), {255, 255, 255}, 40)) {
                ink = {std::min(ink.minX, x), std::min(ink.minY, y), std::max(ink.maxX, x), std::max(ink.maxY, y),
                       ink.count + 1};
            }
    return ink;
}

struct AlignCase {
    const char* name;
    HAlign h;
    VAlign v;
};

std::ostream& operator<<(std::ostream& os, const AlignCase& c) { return os << c.name; }

class TextAlignment : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, InkStaysInsideTheRectangleOnTheAlignedSide) {
    const auto& c = GetParam();
    RenderTarget t;
    // The rectangle spans target pixels 170..370 across and 480..680 down.
    Text& text = t.box("label", {0, -200}, {400, 400}).addComponent<Text>();
    text.text = "Hello";
    text.fontSize = 60;
    text.hAlign = c.h;
    text.vAlign = c.v;
    t.draw();
    Ink ink = inkOf(t);
    ASSERT_GT(ink.count, 50) << c.name;
    EXPECT_GE(ink.minX, 170);
    EXPECT_LE(ink.maxX, 370);
    EXPECT_GE(ink.minY, 480);
    EXPECT_LE(ink.maxY, 680);
    // The margins below are looser vertically (15 pixels against 6) because a line of text keeps
    // room above its capitals and below its baseline, which "Hello" does not fill.
    const int cx = (ink.minX + ink.maxX) / 2, cy = (ink.minY + ink.maxY) / 2;
    if (c.h == HAlign::Left) { EXPECT_LT(ink.minX, 176); }
    if (c.h == HAlign::Right) { EXPECT_GT(ink.maxX, 364); }
    if (c.h == HAlign::Center) { EXPECT_NEAR(cx, 270, 4); }
    if (c.v == VAlign::Top) { EXPECT_LT(ink.minY, 495); }
    if (c.v == VAlign::Bottom) { EXPECT_GT(ink.maxY, 665); }
    if (c.v == VAlign::Middle) { EXPECT_NEAR(cy, 580, 6); }
}

INSTANTIATE_TEST_SUITE_P(Render, TextAlignment,
                         testing::Values(AlignCase{"top_left", HAlign::Left, VAlign::Top},
                                         AlignCase{"middle_center", HAlign::Center, VAlign::Middle},
                                         AlignCase{"bottom_right", HAlign::Right, VAlign::Bottom}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderText, WrapsAtTheRectangleWidthOnlyWhenAsked) {
    RenderTarget t;
    Text& text = t.box("label", {0, 0}, {300, 800}).addComponent<Text>();  // 150 target pixels wide
    text.text = "one two three four five six";
    text.fontSize = 48;
    // Wrapping is on by default; this first draw relies on it.
    t.draw();
    Ink wrapped = inkOf(t);
    EXPECT_LE(wrapped.maxX - wrapped.minX, 150);
    EXPECT_GT(wrapped.maxY - wrapped.minY, 48);  // more than one line of 24 target pixels
    text.wrap = false;
    t.draw();
    Ink line = inkOf(t);
    EXPECT_GT(line.maxX - line.minX, 150);
    EXPECT_LT(line.maxY - line.minY, 30);
}

TEST(RenderText, IsRenderedOncePerTextSizeAndColour) {
    RenderTarget t;
    Text& text = t.box("label", {0, 0}, {600, 200}).addComponent<Text>();
    text.text = "Cached";
    text.fontSize = 80;
    t.draw();
    t.draw();
    EXPECT_EQ(t.renderer->stats().textRenders, 1);
    // Where a glyph's solid pixels fall depends on the font, so this searches the label's whole
    // rectangle: 600 by 200 units in the middle are columns 120 to 419 and rows 430 to 529.
    auto sawColour = [&](Rgb want) {
        for (int y = 430; y < 530; ++y)
            for (int x = 120; x < 420; ++x)
                if (near(t.pixel(x, y), want, 10)) return true;
        return false;
    };
    text.color = kRed;
    t.draw();
    EXPECT_EQ(t.renderer->stats().textRenders, 2);
    EXPECT_TRUE(sawColour(rgb(kRed)));
    text.color = {1, 0, 0, 0.5f};  // a fade only changes how the same texture is drawn
    t.draw();
    EXPECT_EQ(t.renderer->stats().textRenders, 2);
    // The absence of full red is what proves the fade, since the softened edges of opaque red
    // glyphs can also give (255, 128, 128) over white.
    EXPECT_FALSE(sawColour(rgb(kRed)));
    EXPECT_TRUE(sawColour({255, 128, 128}));
    text.text = "Changed";
    t.draw();
    EXPECT_EQ(t.renderer->stats().textRenders, 3);
    t.world.createObject("second").setRect(text.object().rect());
    t.world.find("second")->addComponent<Text>().text = "Changed";  // the same text elsewhere: shared
    t.draw();
    EXPECT_EQ(t.renderer->stats().textRenders, 4);  // black, not red: a texture of its own
    // Replaced texts are not dropped at once: black and red "Cached" and red and black "Changed"
    // are all still held.
    EXPECT_EQ(t.renderer->stats().textTextures, 4u);
}

TEST(RenderText, TurnsWithItsObject) {
    RenderTarget t;
    Object& o = t.box("label", {0, 0}, {800, 200});
    Text& text = o.addComponent<Text>();
    text.text = "Standing up";
    text.fontSize = 80;
    text.wrap = false;
    o.setRotation(90);
    t.draw();
    Ink ink = inkOf(t);
    ASSERT_GT(ink.count, 50);
    // Lying flat, the line would be far wider than high; upright, the proportion is reversed.
    // Wrapping is off so that the text stays one line.
    EXPECT_GT(ink.maxY - ink.minY, 3 * (ink.maxX - ink.minX));
    EXPECT_NEAR((ink.minY + ink.maxY) / 2, 480, 8);
}

TEST(RenderText, MissingFontLogsOnceAndDrawsNothing) {
    LogCapture logs;
    RenderTarget t;
    Text& text = t.box("label", {0, 0}, {600, 200}).addComponent<Text>();
    text.text = "Invisible";
    text.font = "fonts/not_a_font";
    t.draw();
    t.draw();
    EXPECT_EQ(inkOf(t).count, 0);
    EXPECT_EQ(logs.count("fonts/not_a_font"), 1);
}

TEST(RenderScreenshot, SavesWhatIsDrawnAsPng) {
    TempDir dir("qv-render-");
    RenderTarget t(270, 480);
    // At a quarter of a pixel per unit this centred image covers rows 120 to 359, so row 300 is
    // read as red and row 100, above it, as white.
    t.image("red", {0, 0}, {1080, 960}, kRed);  // the top half of the canvas is white, the bottom red
    t.draw();
    std::string path = (dir.path / "shot.png").string();
    ASSERT_TRUE(saveScreenshot(t.sdl(), path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded format depends on the file, so it is converted to four bytes in the order red,
    // green, blue, alpha, which px relies on. Rows are stepped by pitch, as they may be padded.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 270);
    ASSERT_EQ(shot->h, 480);
    auto px = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(px(135, 300), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(px(135, 100), (std::vector<int>{255, 255, 255, 255}));
    SDL_FreeSurface(shot);

    // Capturing starts only here, so the single line counted comes from the failed save and not
    // from the good one before it.
    LogCapture logs;
    EXPECT_FALSE(saveScreenshot(t.sdl(), (dir.path / "no_such_dir" / "shot.png").string()));
    EXPECT_EQ(logs.count("no_such_dir"), 1);
}

// Screenshots are written with the fastest compression: zlib names the level it used in the
// second byte of the picture data's stream (its top two bits, 0 for the fastest).
TEST(RenderScreenshot, IsWrittenWithTheFastestCompression) {
    TempDir dir("qv-render-");
    RenderTarget t(270, 480);
    t.image("red", {0, 0}, {1080, 960}, kRed);
    t.draw();
    const std::string path = (dir.path / "shot.png").string();
    ASSERT_TRUE(saveScreenshot(t.sdl(), path));
    std::ifstream in(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(png.size(), 8u);
    ASSERT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    size_t at = 8;
    // Stays -1 when no picture data is found, so a file without any fails the last check instead
    // of passing as level 0.
    int level = -1;
    while (at + 12 <= png.size()) {
        // Going through unsigned char keeps bytes from 0x80 up from turning negative and spoiling
        // the big-endian length built from them.
        auto byte = [&](size_t i) { return unsigned(static_cast<unsigned char>(png[i])); };
        const size_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        if (png.compare(at + 4, 4, "IDAT") == 0 && length >= 2) {
            ASSERT_EQ(byte(at + 8) & 0x0f, 8u) << "a deflate stream";
            // The second byte of the stream decides: 0x01 shifted right by 6 gives 0, while 0x9c
            // gives 2.
            level = int(byte(at + 9) >> 6);
            break;
        }
        // A chunk is its data plus 12 bytes for length, type and checksum. The header chunk after
        // the signature has 13 bytes of data, so the search goes from 8 to 33.
        at += 12 + length;
    }
    EXPECT_EQ(level, 0) << "zlib's level class: 0 fastest, 2 the default";
}

} // namespace
