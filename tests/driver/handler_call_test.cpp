// Reading the driver's call arguments against a handler's parameters.
#include "app/handler_call.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "support/clean_statics_fixture.h"

namespace {

// Tests pass an enum as its number, so the order counts: blink is 2, the "2" that the first test
// gives as text.
enum class Mode { off, on, blink };
constexpr std::string_view ui_enum_name(Mode) { return "Panel::Mode"; }

// Set has one parameter of each kind the tests read. Its body is empty because nothing here calls
// it; only its parameter list matters.
struct Panel : eng::Component {
  void Set(bool, int32_t, int64_t, float, std::string, eng::ui::ObjectRef, Mode) {}
  static void bind_handlers(eng::ui::Handlers<Panel>& t) { t.add<&Panel::Set>("Set"); }
};

class HandlerCall : public CleanStaticsFixture {
 protected:
  std::optional<std::vector<eng::ui::Arg>> Read(std::vector<std::string> texts, std::string* error) {
    const eng::ui::HandlerInfo* set = eng::ui::handlers<Panel>().find("Set");
    EXPECT_NE(set, nullptr);
    // Knows a single path, "Target". The reason written to why comes back in parentheses in the
    // message for argument 6.
    const driver::ObjectLookup lookup = [this](std::string_view path, std::string* why) -> eng::Object* {
      if (path == "Target") return target;
      *why = "no object " + std::string(path);
      return nullptr;
    };
    return driver::HandlerArgs(*set, texts, lookup, error);
  }
  // This initializer runs while the fixture is constructed, before SetUp, so world() must already
  // work then.
  eng::Object* target = &world().create("Target");
};

TEST_F(HandlerCall, ReadsEachParameterKindAndLeavesMissingOnesEmpty) {
  std::string error;
  // 9000000000 does not fit in 32 bits, so the third value shows that an int64 is not narrowed on
  // the way.
  const auto args = Read({"true", "-7", "9000000000", "1.5", "a b", "Target", "2"}, &error);
  ASSERT_TRUE(args.has_value()) << error;
  std::vector<std::string> described;
  for (const eng::ui::Arg& a : *args) described.push_back(a.describe());
  EXPECT_EQ(described, (std::vector<std::string>{"bool true", "int32 -7", "int64 9000000000", "float 1.500",
                                                 "text \"a b\"", "object", "enum Panel::Mode 2"}));
  ASSERT_NE((*args)[5].get_if<eng::ui::ObjectRef>(), nullptr);
  EXPECT_EQ((*args)[5].get_if<eng::ui::ObjectRef>()->get(), target);

  // The text "none" counts as an argument and gives a reference that is not alive, so six texts
  // make six values.
  const auto some = Read({"false", "3", "4", "0", "", "none"}, &error);
  ASSERT_TRUE(some.has_value()) << error;
  EXPECT_EQ(some->size(), 6u) << "the enum is left empty";
  EXPECT_FALSE((*some)[5].get_if<eng::ui::ObjectRef>()->alive());
}

TEST_F(HandlerCall, NamesTheArgumentThatDoesNotRead) {
  struct Case {
    std::vector<std::string> texts;
    const char* said;
  } cases[] = {
      {{"yes"}, "argument 1 \"yes\" is not true or false"},
      {{"true", "3000000000"}, "argument 2 \"3000000000\" is not a whole number in the int32 range"},
      {{"true", "1", "1.5"}, "argument 3 \"1.5\" is not a whole number in the int64 range"},
      {{"true", "1", "1", "inf"}, "argument 4 \"inf\" is not a decimal number"},
      {{"true", "1", "1", "1", "t", "Nowhere"},
       "argument 6 \"Nowhere\" is not \"none\" or an object's path (no object Nowhere)"},
      {{"true", "1", "1", "1", "t", "none", "on"}, "argument 7 \"on\" is not the enum's value as a whole number"},
      {{"true", "1", "1", "1", "t", "none", "1", "extra"},
       "Set(bool, int32, int64, float, text, object, enum Panel::Mode) takes 7 argument(s), not 8"},
  };
  // Each text before the bad one is readable, so the message must point at the right position,
  // counted from 1: 3000000000 is above the int32 maximum 2147483647 and is reported as argument
  // 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    std::string error;
    EXPECT_FALSE(Read(c.texts, &error).has_value());
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
  }
}

}  // namespace
