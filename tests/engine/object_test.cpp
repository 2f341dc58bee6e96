#include "engine/core/world.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using ObjectTest = WorldFixture;

TEST_F(ObjectTest, HandlesReadGoneAfterDestroy) {
    eng::Object& root = world().create("Root");
    eng::Object& child = world().create("Child", &root);
    eng::Handle<eng::Object> h = &child;
    ASSERT_EQ(h.get(), &child);
    root.destroy();
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(world().root_count(), 0u);
    step();
    EXPECT_EQ(h.get(), nullptr);
}

}  // namespace
