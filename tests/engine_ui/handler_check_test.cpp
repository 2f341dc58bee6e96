#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/handler_check.h"
#include "engine/ui/tween.h"
#include "support/ui_handlers.h"
#include "support/ui_recorder.h"
#include "support/world_fixture.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using uitest::Recorder;

auto Bound(const std::string& where, const std::string& method, const std::string& problem) {
    return testing::AllOf(Field(&eng::ui::BoundMethod::where, where), Field(&eng::ui::BoundMethod::method, method),
                          Field(&eng::ui::BoundMethod::problem, testing::HasSubstr(problem)));
}

using HandlerCheckTest = WorldFixture;

}  // namespace

namespace eng::ui {
void PrintTo(const BoundMethod& m, std::ostream* os) { *os << m.where << " " << m.method << " [" << m.problem << "]"; }
}  // namespace eng::ui

namespace {

TEST_F(HandlerCheckTest, ListsLiveAndTemplateBindingsAndFlagsTheBadOnes) {
    expect_error_log("binding \"Gone\"");
    Recorder& r = world().create("Ctrl").add<Recorder>();
    eng::Object& btn = world().create("Btn", &r.object());
    eng::ui::bind_click(btn.add<eng::ui::Button>(), r, "OneInt", 3);
    auto& tween = btn.add<eng::ui::TweenAlpha>();
    tween.on_finished().append(eng::ui::click_entry(r, "Gone"));
    tween.on_finished().append(eng::ui::click_entry(r, "OneInt", {"three"}));
    tween.on_finished().append(eng::ui::callback_entry(&r, [] {}));  // plain callbacks bind no name

    eng::ui::TemplateLibrary library;
    ASSERT_TRUE(library.load("ui/A.json", R"({"name": "A",
  "behaviours": [{"class": "uitest::Recorder", "calls": [{"method": "Two", "args": [1, "a"]}]}],
  "button": {"click": [{"class": "uitest::Recorder", "method": "Nope"},
                       {"class": "uitest::Nobody", "method": "Plain"},
                       {"class": "uitest::Recorder", "method": "OpenScreen", "args": [{"enum": "uitest::Other", "value": 1}]}]}})"));

    EXPECT_THAT(eng::ui::bound_methods(world(), &library),
                ElementsAre(Bound("Ctrl/Btn", "OneInt", ""), Bound("Ctrl/Btn", "Gone", "no handler \"Gone\""),
                            Bound("Ctrl/Btn", "OneInt", "argument 1 is text \"three\", expected int32"),
                            Bound("ui/A.json:2:58", "Two", ""),
                            Bound("ui/A.json:3:24", "Nope", "no handler \"Nope\" on uitest::Recorder"),
                            Bound("ui/A.json:4:24", "Plain", "no handler class \"uitest::Nobody\""),
                            Bound("ui/A.json:5:24", "OpenScreen", "expected enum uitest::Screen")));
    EXPECT_EQ(eng::ui::handler_problems(world(), &library).size(), 5u);
}

TEST_F(HandlerCheckTest, AGoodTreeHasNoProblems) {
    Recorder& r = world().create("Ctrl").add<Recorder>();
    eng::ui::bind_click(world().create("Btn").add<eng::ui::Button>(), r, "Three", 1, 2, 3);
    EXPECT_THAT(eng::ui::handler_problems(world(), nullptr), IsEmpty());
    expect_handlers_bound(world(), nullptr);
}

}  // namespace
