/*
 * Checks how a button's list of click handlers is built up and run. Handlers are bound by name
 * with loosely typed arguments, and a recorder component writes each call down as text, so a test
 * compares the recorded lines with the expected ones. A table of cases covers appending,
 * replacing, filling in arguments and refusing wrong ones. The single tests after it cover targets
 * that die, bindings that take effect after a wait, inherited handlers and names registered twice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "support/ui_recorder.h"
#include "support/world_fixture.h"

namespace {

using eng::ui::Arg;
using eng::ui::Button;
using testing::ElementsAreArray;
using uitest::Recorder;
using uitest::Screen;

// One binding to make: the handler's name and the argument slots handed to it. A default-made Arg
// stands for an empty slot.
struct Bind {
    std::string method;
    std::vector<Arg> args;
};

// Bindings made in order, then a single click. If an error is given, the calls list holds only
// what still runs in spite of it.
struct ClickCase {
    const char* name;
    std::vector<Bind> binds;
    std::vector<std::string> calls;  // after one click
    const char* error = nullptr;      // an expected error line, when the click calls nothing
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickListTest : public WorldFixture, public testing::WithParamInterface<ClickCase> {
protected:
    // The base fixture's SetUp goes first, before world() is used. Recorder and button sit on
    // separate objects, so a handler's target need not be the button's own object.
    void SetUp() override {
        WorldFixture::SetUp();
        eng::Object& root = world().create("Screen");
        recorder = &root.add<Recorder>();
        button_object = &world().create("Btn", &root);
        button = &button_object->add<Button>();
    }

    Recorder* recorder = nullptr;
    eng::Object* button_object = nullptr;
    Button* button = nullptr;
};

TEST_P(ClickListTest, BindThenClick) {
    const ClickCase& c = GetParam();
    // Announced before the bindings are made, because a name without a handler is already logged
    // while binding.
    if (c.error != nullptr) expect_error_log(c.error);
    for (const Bind& b : c.binds) eng::ui::bind_click(*button, eng::ui::click_entry(*recorder, b.method, b.args));
    // The click itself still returns true when an entry on the list is refused, so the return
    // value says nothing about whether a handler ran.
    EXPECT_TRUE(button->click());
    EXPECT_THAT(recorder->calls, ElementsAreArray(c.calls));
}

// Two rules decide the list. A handler already bound on the same target is not appended again, so
// OneInt with 10 and then 20 leaves OneInt(10). An entry with three arguments clears the list
// first, so Plain, OneInt, Three leaves only Three(1,2,3). Missing or empty slots become the
// parameter's empty value: Two with just 5 is called as Two(5,""). Kinds must match exactly, so an
// int64 5 is refused for an int32 even though it would fit.
const ClickCase kCases[] = {
    {"AppendTwiceKeepsTheFirstArguments", {{"OneInt", {10}}, {"OneInt", {20}}}, {"OneInt(10)"}},
    {"DifferentHandlersRunInOrder", {{"OneInt", {1}}, {"Plain", {}}}, {"OneInt(1)", "Plain()"}},
    {"ThreeArgumentsReplaceTheList", {{"Plain", {}}, {"OneInt", {1}}, {"Three", {1, 2, 3}}}, {"Three(1,2,3)"}},
    {"AppendAfterReplaceGoesBehind", {{"Three", {1, 2, 3}}, {"Plain", {}}}, {"Three(1,2,3)", "Plain()"}},
    {"ReplaceTakesTheNewArguments", {{"Three", {1, 2, 3}}, {"Three", {4, 5, 6}}}, {"Three(4,5,6)"}},
    {"MissingArgumentsAreEmpty", {{"Mixed", {}}}, {"Mixed(false,0,0.00,\"\",null,0)"}},
    {"MissingTrailingArgument", {{"Two", {5}}}, {"Two(5,\"\")"}},
    {"EmptySlotInTheMiddle", {{"Two", {Arg{}, "x"}}}, {"Two(0,\"x\")"}},
    {"EmptySlotsPastTheParametersAreUnset", {{"OneInt", {5, Arg{}}}}, {"OneInt(5)"}},
    {"EveryKind",
     {{"Mixed", {true, std::int64_t{1} << 40, 1.5f, "s", Arg{}, Screen::shop}}},
     {"Mixed(true,1099511627776,1.50,\"s\",null,20)"}},
    {"EnumArgument", {{"OpenScreen", {Screen::lobby}}}, {"OpenScreen(10)"}},
    {"WrongKind", {{"OneInt", {"ten"}}}, {}, "uitest::Recorder::OneInt: argument 1 is text \"ten\", expected int32"},
    {"Int64IsNotInt32", {{"OneInt", {std::int64_t{5}}}}, {}, "argument 1 is int64 5, expected int32"},
    {"OtherEnumType", {{"OpenScreen", {uitest::Other::b}}}, {}, "expected enum uitest::Screen"},
    {"TooManyArguments", {{"Plain", {1}}}, {}, "uitest::Recorder::Plain takes 0 argument(s), 1 bound"},
    // Logged when bound and when clicked.
    {"DeadHandlerName", {{"Nope", {}}}, {}, "\"Nope\" on uitest::Recorder"},
    {"WrongKindDoesNotStopTheNextEntry", {{"OneInt", {1.5f}}, {"Plain", {}}}, {"Plain()"}, "expected int32"},
};

// The case's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, ClickListTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

using ClickTest = WorldFixture;

TEST_F(ClickTest, DeadNameIsReportedWhenBound) {
    expect_error_log("binding \"Nope\" on uitest::Recorder at \"Ctrl\": no such handler");
    Recorder& r = world().create("Ctrl").add<Recorder>();
    Button& b = world().create("Btn").add<Button>();
    eng::ui::bind_click(b, r, "Nope");
    // The dead entry stays on the list although it was reported.
    EXPECT_EQ(b.on_click().entries().size(), 1u);
}

TEST_F(ClickTest, ObjectArgumentReachesTheHandler) {
    Recorder& r = world().create("Ctrl").add<Recorder>();
    eng::Object& item = world().create("Item");
    Button& b = world().create("Btn").add<Button>();
    // The arguments are passed directly here instead of as a list of Arg. The object's handle
    // reaches the handler as a live object, recorded by its name, Item.
    eng::ui::bind_click(b, r, "Mixed", true, std::int64_t{2}, 0.25f, std::string("t"), item.handle(), Screen::lobby);
    b.click();
    EXPECT_THAT(r.calls, ElementsAreArray({"Mixed(true,2,0.25,\"t\",Item,10)"}));
}

TEST_F(ClickTest, HandlerDestroyingItsOwnPopupLetsTheRestOfTheListRun) {
    Recorder& controller = world().create("Ctrl").add<Recorder>();
    eng::Object& popup = world().create("Popup");
    Recorder& own = popup.add<Recorder>();
    Button& close = world().create("Close", &popup).add<Button>();
    // The first handler destroys the popup that holds both the button and its list while that list
    // is still being run. The second entry has a target outside the popup and must still be
    // called.
    eng::ui::bind_click(close, own, "CloseSelf");
    eng::ui::bind_click(close, controller, "Plain");
    eng::ui::bind_click(close, own, "OneInt", 1);  // its target is gone by then: skipped

    world().input().touch("Popup/Close");
    step();

    EXPECT_THAT(controller.calls, ElementsAreArray({"Plain()"}));
    EXPECT_EQ(world().find_global("Popup"), nullptr);
    step();  // the popup's memory goes now; nothing may touch it afterwards
}

TEST_F(ClickTest, DelayedBindingTakesEffectAfterItsWait) {
    Recorder& controller = world().create("Ctrl").add<Recorder>();
    eng::Object& popup = world().create("LevelUp");
    Button& close = world().create("Close", &popup).add<Button>();
    // Two takes two parameters but gets three slots: the empty second one becomes "" and the empty
    // third one is ignored.
    eng::ui::bind_click_after(controller, close, eng::ui::click_entry(controller, "Two", {3, Arg{}, Arg{}}), 1.5f);
    // 1.4 seconds is short of the 1.5 second wait, so the first click finds nothing bound. The
    // next 0.2 seconds bring the total to 1.6, past the wait.
    advance(1.4f);
    click("LevelUp/Close");
    EXPECT_TRUE(controller.calls.empty());
    advance(0.2f);
    click("LevelUp/Close");
    EXPECT_THAT(controller.calls, ElementsAreArray({"Two(3,\"\")"}));
}

TEST_F(ClickTest, DelayedBindingOnAButtonDestroyedMeanwhileDoesNothing) {
    Recorder& controller = world().create("Ctrl").add<Recorder>();
    Button& close = world().create("Close").add<Button>();
    eng::RoutineRef ref = eng::ui::bind_click_after(controller, close, eng::ui::click_entry(controller, "Plain"), 0.5f);
    // The button goes while the 0.5 second wait is still running. The routine must end by itself
    // once the time is up, without binding to the dead button.
    close.object().destroy();
    advance(1);
    EXPECT_TRUE(ref.done());
}

TEST_F(ClickTest, HandlerFoundInTheBaseTable) {
    // All three names are bound on the derived component. Plain and the others resolve through one
    // binding call, whether the derived type or its base registered them.
    auto& sub = world().create("Battle").add<uitest::SubRecorder>();
    Button& b = world().create("Btn").add<Button>();
    eng::ui::bind_click(b, sub, "Extra", 3);
    eng::ui::bind_click(b, sub, "Plain");
    eng::ui::bind_click(b, sub, "OneIntHere", 4);
    b.click();
    EXPECT_THAT(sub.calls, ElementsAreArray({"Extra(3)", "Plain()", "OneInt(4)"}));
}

TEST_F(ClickTest, SameNameOnAnotherTargetIsAnotherBinding) {
    Recorder& controller = world().create("Ctrl").add<Recorder>();
    Recorder& battle = world().create("Battle").add<Recorder>();
    Button& b = world().create("Btn").add<Button>();
    // A binding is told apart by target and name together. The same name on the same target would
    // have been dropped as a duplicate, but here both entries run.
    eng::ui::bind_click(b, controller, "OneInt", 1);
    eng::ui::bind_click(b, battle, "OneInt", 2);
    b.click();
    EXPECT_THAT(controller.calls, ElementsAreArray({"OneInt(1)"}));
    EXPECT_THAT(battle.calls, ElementsAreArray({"OneInt(2)"}));
}

TEST_F(ClickTest, RegisteringAnotherMethodUnderATakenNameIsRefused) {
    expect_error_log("handler uitest::Recorder::Plain is registered twice");
    // This is the table that binding by name looks in. The first method registered under a name
    // keeps it: the click at the end still records Plain(), and the Recorder is not destroyed by
    // CloseSelf.
    auto& table = eng::ui::handlers<Recorder>();
    table.add<&Recorder::Plain>("Plain");  // the same method again: harmless
    table.add<&Recorder::CloseSelf>("Plain");
    Recorder& r = world().create("Ctrl").add<Recorder>();
    Button& b = world().create("Btn").add<Button>();
    eng::ui::bind_click(b, r, "Plain");
    b.click();
    EXPECT_THAT(r.calls, ElementsAreArray({"Plain()"}));
}

}  // namespace
