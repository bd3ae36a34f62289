#include "platform/render/sprite_textures.h"
#include "render_fixture.h"
#include <fstream>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

// A picture twice as wide as it is high, asked for in boxes of other proportions: each size
// is rasterised once, and still covers its box both ways.
TEST(RenderSprites, EachSizeIsRasterisedOnceAtTheDeclaredProportions) {
    TempDir dir("qv-render-");
    std::ofstream(dir.path / "wide.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect width="200" height="100" fill="#f00"/></svg>)";
    std::ofstream(dir.path / "undeclared.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="200" height="100" fill="#f00"/></svg>)";
    RenderTarget t;
    t.world.content().prependFolder(dir.path.string());
    SpriteTextures sprites(t.sdl(), t.world.content(), 1u << 24);
    int sizes = 0;
    for (Vec2 px : {Vec2{100, 300}, Vec2{400, 40}, Vec2{64, 32}}) {
        const Texture* tex = sprites.get("wide", px.x, px.y);
        ASSERT_NE(tex, nullptr);
        EXPECT_GE(tex->width, px.x);
        EXPECT_GE(tex->height, px.y);
        EXPECT_EQ(sprites.rasterisations(), ++sizes);
    }
    // Without a declared size the first one is rasterised twice to learn the proportions.
    const Texture* tex = sprites.get("undeclared", 100, 300);
    ASSERT_NE(tex, nullptr);
    EXPECT_GE(tex->height, 300);
    sprites.get("undeclared", 400, 40);
    EXPECT_EQ(sprites.rasterisations(), sizes + 3);
}

TEST(RenderSprites, PreparedPicturesAreMadeOnWorkersAndDrawnAlike) {
    RenderTarget direct, prepared;
    for (RenderTarget* t : {&direct, &prepared}) {
        Image& a = t->image("a", {-200, 0}, {300, 300}, {1, 1, 1, 1});
        a.sprite = {"pics/halves"};
        Image& b = t->image("b", {200, 0}, {120, 480}, {1, 1, 1, 1}, &a.object());
        b.sprite = {"pics/stripes"};
    }
    for (const auto& root : prepared.world.roots()) prepared.renderer->prepare(*root);
    // The workers run while this thread goes on; drawing takes what they made.
    direct.draw();
    prepared.draw();
    EXPECT_EQ(prepared.renderer->stats().spriteRasterisations, 2);
    EXPECT_EQ(prepared.renderer->stats().spriteTextures, 2u);
    for (int y = 0; y < 960; y += 16)
        for (int x = 0; x < 540; x += 16) ASSERT_TRUE(near(direct.pixel(x, y), prepared.pixel(x, y), 0)) << x << "," << y;
    // Asking again for what is made rasterises nothing.
    for (const auto& root : prepared.world.roots()) prepared.renderer->prepare(*root);
    prepared.draw();
    EXPECT_EQ(prepared.renderer->stats().spriteRasterisations, 2);
}

// A tree built aside is prepared at the size it will be drawn once it is in the world, so
// showing it rasterises nothing more.
TEST(RenderSprites, ATreeBuiltAsideIsReadyWhenShown) {
    RenderTarget t;
    auto aside = std::make_unique<Object>(t.world, "aside");
    RectFields r;
    r.sizeDelta = {400, 200};
    r.localScale = {1.5f, 1.5f};
    aside->setRect(r);
    aside->addComponent<Image>().sprite = {"pics/halves"};
    t.renderer->prepare(*aside);
    for (int i = 0; i < 200 && t.renderer->stats().spriteTextures == 0; ++i) {
        t.renderer->collectPrepared();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(t.renderer->stats().spriteTextures, 1u) << "made while nothing was drawn";
    Image& shown = t.image("shown", {0, 0}, {400, 200}, {1, 1, 1, 1});
    shown.object().setLocalScale({1.5f, 1.5f});
    shown.sprite = {"pics/halves"};
    t.draw();
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 1);
}

// A scene played again finds its pictures in the cache.
TEST(RenderSprites, AReplayReusesTheCache) {
    RenderTarget t;
    auto play = [&] {
        Image& img = t.image("level", {0, 0}, {500, 500}, {1, 1, 1, 1});
        img.sprite = {"pics/stripes"};
        t.draw();
        t.world.destroy(img.object());
        t.world.step(1.0f / 60);
    };
    play();
    play();
    EXPECT_EQ(t.renderer->stats().spriteRasterisations, 1);
}

} // namespace
