#include "platform/render/texture_cache.h"
#include <gtest/gtest.h>

using namespace qv;

// Entries without an SDL texture still count their pixels, which is all eviction looks at.
TEST(RenderTextureCache, EvictsTheLeastRecentlyUsedPastTheBudget) {
    TextureCache cache(3 * 64);  // three 4 x 4 textures
    for (const char* key : {"a", "b", "c"}) cache.insert(key, {nullptr, 4, 4});
    ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recently used, "b" the least
    cache.insert("d", {nullptr, 4, 4});
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_NE(cache.find("a"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
    EXPECT_NE(cache.find("d"), nullptr);
    EXPECT_EQ(cache.bytes(), 3u * 64);

    // One texture above the whole budget is still kept: it is being drawn.
    cache.insert("huge", {nullptr, 100, 100});
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find("huge"), nullptr);

    // Storing under a key already held replaces it without counting it twice.
    cache.insert("huge", {nullptr, 2, 2});
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 16u);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}
