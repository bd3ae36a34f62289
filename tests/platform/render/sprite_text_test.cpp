#include "platform/render/screenshot.h"
#include "platform/render/sprite_textures.h"
#include "render_fixture.h"
#include <SDL_image.h>
#include <filesystem>

using namespace qv;
using namespace qv::test;
namespace fs = std::filesystem;

namespace {

constexpr Rgb kMagenta{255, 0, 255}, kBlack{0, 0, 0};

// A folder of its own for files a test writes, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("qv-render-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(RenderSprites, SvgIsRasterisedOncePerSizeBucketAndKeepsItsPicture) {
    RenderTarget t;
    Image& img = t.image("pic", {0, 0}, {200, 200}, {1, 1, 1, 1});
    img.sprite = {"pics/halves"};
    for (int i = 0; i < 3; ++i) t.draw();
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 1);
    // Green on top, blue below, the colour multiplying it.
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.8f}), rgb(kGreen))) << t.atNormalised(img.object(), {0.5f, 0.8f});
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.2f}), rgb(kBlue)));
    img.color = {0.5f, 0.5f, 0.5f, 1};
    t.draw();
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.8f}), {0, 128, 0}, 4));

    // A few pixels more stays in the same bucket; twice the size does not, once.
    img.object().setSizeDelta({206, 206});
    t.draw();
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 1);
    img.object().setLocalScale({2, 2});
    t.draw();
    t.draw();
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 2);
    EXPECT_EQ(t.renderer->stats().spriteTextures, 2u);
}

TEST(RenderSprites, FillCutsTheSpriteWithoutSqueezingIt) {
    RenderTarget t;
    Image& img = t.image("pic", {0, 0}, {400, 400}, {1, 1, 1, 1});
    img.sprite = {"pics/halves"};
    img.fillMethod = FillMethod::Vertical;
    img.fillAmount = 0.5f;
    t.draw();
    // The bottom half shows the blue half only; a squeezed picture would put green at 0.4.
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.4f}), rgb(kBlue)));
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.1f}), rgb(kBlue)));
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.5f, 0.7f}), rgb(t.renderer->canvasColor)));
}

TEST(RenderSprites, BucketsRoundUpInSmallSteps) {
    EXPECT_EQ(SpriteTextures::bucket(0.2f), 8);
    EXPECT_EQ(SpriteTextures::bucket(100), 112);
    EXPECT_EQ(SpriteTextures::bucket(112), 112);
    EXPECT_EQ(SpriteTextures::bucket(113), 128);
    EXPECT_EQ(SpriteTextures::bucket(1000), 1024);
    EXPECT_EQ(SpriteTextures::bucket(100000), 4096);
    for (float px : {3.f, 57.f, 250.f, 700.f, 3000.f}) {
        EXPECT_GE(SpriteTextures::bucket(px), px);
        EXPECT_LE(SpriteTextures::bucket(px), px * 1.15f + 8);
    }
}

TEST(RenderSprites, PngLoadsOnceAtItsOwnSize) {
    TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir.path / "square.png").c_str()), 0);
    SDL_FreeSurface(s);
    RenderTarget t;
    t.world.content().prependFolder(dir.path.string());
    Image& img = t.image("png", {0, 0}, {300, 300}, {1, 1, 1, 1});
    img.sprite = {"square"};
    t.draw();
    img.object().setLocalScale({2, 1});
    t.draw();
    EXPECT_TRUE(near(t.at({250, 0}), rgb(kBlue)));
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 1);
}

struct BadSpriteCase {
    const char* name;
    const char* sprite;
    const char* logged;
};

class BadSprites : public testing::TestWithParam<BadSpriteCase> {};

TEST_P(BadSprites, DrawACheckerPlaceholderAndLogOnce) {
    const auto& c = GetParam();
    LogCapture logs;
    RenderTarget t;
    Image& img = t.image("bad", {0, 0}, {400, 400}, kBlue);  // the placeholder ignores the colour
    img.sprite = {c.sprite};
    for (int i = 0; i < 3; ++i) t.draw();
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.25f, 0.75f}), kMagenta)) << t.atNormalised(img.object(), {0.25f, 0.75f});
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.75f, 0.75f}), kBlack)) << t.atNormalised(img.object(), {0.75f, 0.75f});
    EXPECT_TRUE(near(t.atNormalised(img.object(), {0.75f, 0.25f}), kMagenta));
    EXPECT_EQ(logs.count(std::string("'") + c.sprite + "'"), 1) << testing::PrintToString(logs.lines);
    EXPECT_EQ(logs.count(c.logged), 1);
}

INSTANTIATE_TEST_SUITE_P(Render, BadSprites,
                         testing::Values(BadSpriteCase{"missing", "pics/not_there", "not in the content folders"},
                                         BadSpriteCase{"unreadable", "pics/broken", "can't be read"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bounds of the pixels that differ from the canvas colour, in target pixels.
struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};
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

TEST(RenderText, IsCachedAndTintedWithoutRenderingAgain) {
    RenderTarget t;
    Text& text = t.box("label", {0, 0}, {600, 200}).addComponent<Text>();
    text.text = "Cached";
    text.fontSize = 80;
    t.draw();
    t.draw();
    EXPECT_EQ(t.renderer->stats().textRenders, 1);
    text.color = kRed;
    t.draw();
    EXPECT_EQ(t.renderer->stats().textRenders, 1);
    bool sawRed = false;
    for (int y = 430; y < 530 && !sawRed; ++y)
        for (int x = 120; x < 420 && !sawRed; ++x) sawRed = near(t.pixel(x, y), rgb(kRed), 10);
    EXPECT_TRUE(sawRed);
    text.text = "Changed";
    t.draw();
    EXPECT_EQ(t.renderer->stats().textRenders, 2);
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
    TempDir dir;
    RenderTarget t(270, 480);
    t.image("red", {0, 0}, {1080, 960}, kRed);  // the top half of the canvas is white, the bottom red
    t.draw();
    std::string path = (dir.path / "shot.png").string();
    ASSERT_TRUE(saveScreenshot(t.sdl(), path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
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

    LogCapture logs;
    EXPECT_FALSE(saveScreenshot(t.sdl(), (dir.path / "no_such_dir" / "shot.png").string()));
    EXPECT_EQ(logs.count("no_such_dir"), 1);
}

} // namespace
