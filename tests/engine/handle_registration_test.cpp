#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

struct Probe : eng::Component {};

using HandleRegistration = WorldFixture;

// A handle from a raw pointer: a registered component is found, a destroyed one reads as
// none quietly, and one that no world registered reads as none with an error line.
TEST_F(HandleRegistration, AComponentNoWorldKnowsIsReportedNotSilentlyNone) {
    eng::Object& obj = world().create("Holder");
    Probe& added = obj.add<Probe>();
    const eng::Handle<Probe> found(&added);
    EXPECT_EQ(found.get(), &added);

    added.destroy();
    const eng::Handle<Probe> dead(&added);
    EXPECT_TRUE(dead.empty());
    EXPECT_FALSE(logged(eng::LogLevel::error, "no world registered"));

    expect_error_log("no world registered");
    Probe loose;
    const eng::Handle<Probe> none(&loose);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(logged(eng::LogLevel::error, "no world registered"));
}

}  // namespace
