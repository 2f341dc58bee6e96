// An input field tells its listeners when its text changes, and only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "support/world_fixture.h"

namespace {

using namespace eng::ui;

using InputFieldChangeTest = WorldFixture;

TEST_F(InputFieldChangeTest, OnChangeRunsForEveryChangedValue) {
    InputField& input = world().create("Input").add<InputField>();
    std::vector<std::string> seen;
    input.on_change().append(callback_entry(&input, [&] { seen.push_back(input.value()); }));
    input.set_value("a1");
    input.set_value("a1");  // the same text is no change
    input.set_value("a1b2");
    input.set_character_limit(2);  // the cut is a change
    input.set_character_limit(5);  // nothing cut
    input.set_value("");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a1b2", "a1", ""}));
}

TEST_F(InputFieldChangeTest, AListenerMayRewriteTheValue) {
    InputField& input = world().create("Input").add<InputField>();
    int runs = 0;
    // Keeps the digits only, as a count field does; the rewrite runs the list once more,
    // which then finds nothing to change.
    input.on_change().append(callback_entry(&input, [&] {
        ++runs;
        std::string digits;
        for (char c : input.value()) {
            if (c >= '0' && c <= '9') digits += c;
        }
        input.set_value(digits);
    }));
    input.set_value("x1y2");
    EXPECT_EQ(input.value(), "12");
    EXPECT_EQ(runs, 2);
}

}  // namespace
