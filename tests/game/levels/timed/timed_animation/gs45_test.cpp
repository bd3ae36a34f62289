/*
 * Tests a card that flips by shrinking its width, swapping its picture and widening again, each
 * half lasting mTimeExits seconds. isActive is true while the card is at rest and ready for a
 * press, so the tests use it to tell that a flip has ended. The full size is recorded before any
 * flip and serves as the reference for the widths. Another object stands behind the card and can
 * only be tapped while the card is narrow.
 */
#include "game/levels/level_fixture.h"
#include "levels/timed/timed_animation/gs45.h"
#include "platform/engine/log.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

class GS45Test : public ::testing::Test {
protected:
    LevelFixture lv{45};
    GS45Image* card = lv.component<GS45Image>("Bookcase");
    Object* rect = nullptr;
    Image* image = nullptr;
    Vec2 full;

    void SetUp() override {
        ASSERT_NE(card, nullptr);
        rect = &card->object();
        image = rect->getComponent<Image>();
        full = rect->sizeDelta();
        ASSERT_GT(card->mTimeExits, 0.0f);
    }
    // Runs one whole flip from rest to rest: two halves plus a tenth of a second to spare, so the
    // next tap is not ignored as coming mid-flip.
    void flip() {
        lv.tap(*rect);
        lv.f.seconds(2 * card->mTimeExits + 0.1f);
        ASSERT_TRUE(card->isActive);
    }
};

TEST_F(GS45Test, AFlipNarrowsToAlmostNothingChangesFaceAndWidensBackTheFacesAlternating) {
    const float t = card->mTimeExits;
    lv.tap(*rect);
    lv.f.seconds(t / 2);
    // The width shrinks evenly with time, so half of the first half leaves half the width; the 5%
    // tolerance absorbs the frame steps.
    EXPECT_NEAR(rect->sizeDelta().x, full.x / 2, full.x * 0.05f);
    EXPECT_EQ(rect->sizeDelta().y, full.y) << "the height stays";
    float narrowest = full.x;
    std::string face = image->sprite.path;
    // Steps until the picture changes, with a limit of 60 frames so that a flip that never swaps
    // fails instead of hanging. The width is read before each step, so narrowest ends as the width
    // of the last frame with the old face.
    for (int frame = 0; frame < 60 && face == image->sprite.path; ++frame) {
        narrowest = std::min(narrowest, rect->sizeDelta().x);
        lv.f.frames(1);
    }
    EXPECT_EQ(image->sprite.path, "levels/gs45/bookcase_back") << "the first flip shows the second face";
    EXPECT_GT(rect->sizeDelta().x, 0.0f) << "the width is never set to exactly 0";
    EXPECT_EQ(rect->sizeDelta().x, narrowest) << "in the frame the face changes, the width stays";
    lv.f.seconds(t + 0.1f);
    EXPECT_EQ(rect->sizeDelta(), full);
    EXPECT_TRUE(card->isActive);
    flip();
    EXPECT_EQ(image->sprite.path, "levels/gs45/bookcase");
    flip();
    EXPECT_EQ(image->sprite.path, "levels/gs45/bookcase_back");
}

TEST_F(GS45Test, PressesDuringAFlipAreIgnoredAndAStartedFlipEndsWhateverTheStatus) {
    lv.tap(*rect);
    lv.f.seconds(0.3f);
    lv.tap(*rect);
    // Leaving play in mid-flip must not freeze the card half open; the status is only asked when a
    // flip begins.
    ControlGames::inS = ControlGames::GAMES_WIN;
    lv.f.seconds(2 * card->mTimeExits + 0.1f);
    EXPECT_TRUE(card->isActive);
    EXPECT_EQ(rect->sizeDelta(), full);
    EXPECT_EQ(image->sprite.path, "levels/gs45/bookcase_back") << "one flip, not two";
    lv.tap(*rect);
    lv.f.frames(5);
    EXPECT_EQ(rect->sizeDelta(), full) << "a new flip needs play";
}

TEST_F(GS45Test, TheChestIsOnlyReachedWhileTheBookcaseIsTurned) {
    lv.tap("Chest");
    EXPECT_FALSE(lv.won()) << "the bookcase stands in front of it";
    lv.tap(*rect);
    // At 85% of the first half the card is down to about 15% of its width, which leaves the chest
    // free to take the tap.
    lv.f.seconds(card->mTimeExits * 0.85f);
    lv.tap("Chest");
    EXPECT_TRUE(lv.won());
}

TEST(GS45Template, AHalfFlipOfNoTimeIsATemplateFaultAndTheImageStaysWhole) {
    for (float exits : {0.0f, -1.0f}) {
        SCOPED_TRACE(exits);
        LevelFixture lv{45};
        GS45Image* card = lv.component<GS45Image>("Bookcase");
        const Vec2 full = card->object().sizeDelta();
        card->mTimeExits = exits;
        std::vector<std::string> errors;
        auto old = log::setSink([&](log::Level l, const std::string& line) {
            if (l == log::Level::Error) errors.push_back(line);
        });
        // Start runs again because the fixture already ran it with the template's valid time. The
        // start and the tap after it must log one error between them.
        card->start();
        lv.tap(card->object());
        lv.f.seconds(1);
        log::setSink(old);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(card->object().sizeDelta(), full);
        EXPECT_TRUE(card->isActive);
    }
}

} // namespace
} // namespace qv::test
