#include "platform/engine/world.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { qv::World w; EXPECT_EQ(w.roots().size(), 0u); }
