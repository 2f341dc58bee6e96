/*
 * Checks how text addresses pick objects in a tree where siblings and roots share names, and how
 * objects are turned back into addresses. The fixture builds the same tree for each test, and the
 * order in which it creates objects decides the numbers the tests expect. Resolve goes from
 * address to object and AddressOf the other way, while the dump, the searches and the miss
 * messages describe that tree.
 */
#include "app/object_address.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "support/clean_statics_fixture.h"

namespace {

using driver::AddressOf;
using driver::Resolve;

// A hidden prompt before the shown one of the same name, as the title has them.
class Addresses : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    eng::Object& root = world().create("UI Root");
    base = &root.create_child("base");
    hidden = &base->create_child("YesOrNoPopup");
    hidden->set_active(false);
    hidden_yes = &hidden->create_child("Yes");
    shown = &base->create_child("YesOrNoPopup");
    shown_yes = &shown->create_child("Yes");
    shown_yes->add<eng::ui::Label>().set_text("はい");
    // An object whose real name looks like a numbered address. The address generated for second_a
    // is also "A#2", so it leads here instead.
    literal = &base->create_child("A#2");
    first_a = &base->create_child("A");
    second_a = &base->create_child("A");
    // With a second root of the same name, the addresses under the first start with "UI Root#1".
    world().create("UI Root");
  }

  eng::Object* base = nullptr;
  eng::Object* hidden = nullptr;
  eng::Object* hidden_yes = nullptr;
  eng::Object* shown = nullptr;
  eng::Object* shown_yes = nullptr;
  eng::Object* literal = nullptr;
  eng::Object* first_a = nullptr;
  eng::Object* second_a = nullptr;
};

TEST_F(Addresses, PickTheNthOrTheActiveNamesakeAndKeepTheFirstMatchRule) {
  struct Case {
    const char* address;
    eng::Object* expected;
  } cases[] = {
      {"UI Root/base/YesOrNoPopup/Yes", hidden_yes},  // the engine's rule
      {"UI Root/base/YesOrNoPopup#1/Yes", hidden_yes},
      {"UI Root/base/YesOrNoPopup#2/Yes", shown_yes},
      {"UI Root/base/YesOrNoPopup#active/Yes", shown_yes},
      {"UI Root#1/base", base},
      {"base/YesOrNoPopup#2", shown},  // not a root: looked for anywhere
      {"UI Root/base/A#2", literal},   // a literal name wins
      {"UI Root/base/A#1", first_a},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resolve(world(), c.address), c.expected) << c.address;
  }
  // Numbers count from 1, so #0 misses, and #3 is past the two popups. A#3 misses too, because the
  // object named "A#2" is not counted as an "A".
  for (const char* miss : {"UI Root/base/YesOrNoPopup#3", "UI Root/base/YesOrNoPopup#0",
                           "UI Root/base/YesOrNoPopup#x", "UI Root/base/A#3", "UI Root/base/Nope/Yes",
                           "Nowhere", ""}) {
    EXPECT_EQ(Resolve(world(), miss), nullptr) << miss;
  }
  // With both switched off, #active has nothing to pick and does not fall back to the first.
  first_a->set_active(false);
  second_a->set_active(false);
  EXPECT_EQ(Resolve(world(), "UI Root/base/A#active"), nullptr);
}

TEST_F(Addresses, AddressesNumberNamesakesAndResolveBack) {
  EXPECT_EQ(AddressOf(*shown_yes), "UI Root#1/base/YesOrNoPopup#2/Yes");
  EXPECT_EQ(AddressOf(*hidden), "UI Root#1/base/YesOrNoPopup#1");
  EXPECT_EQ(AddressOf(*base), "UI Root#1/base");
  // second_a is left out, because its address resolves to literal and not back to itself.
  for (eng::Object* o : {base, hidden, hidden_yes, shown, shown_yes, literal, first_a}) {
    EXPECT_EQ(Resolve(world(), AddressOf(*o)), o) << AddressOf(*o);
  }
}

TEST_F(Addresses, DumpMarksOffHiddenAndNamesakesAndCanStartAnywhere) {
  // An object that is itself switched off is marked off, and one below it is marked hidden.
  EXPECT_EQ(driver::DumpAddresses(*base),
            "\"UI Root#1/base\"\n"
            "\"UI Root#1/base/YesOrNoPopup#1\" off\n"
            "\"UI Root#1/base/YesOrNoPopup#1/Yes\" hidden\n"
            "\"UI Root#1/base/YesOrNoPopup#2\"\n"
            "\"UI Root#1/base/YesOrNoPopup#2/Yes\" label=\"はい\"\n"
            "\"UI Root#1/base/A#2\"\n"
            "\"UI Root#1/base/A#1\"\n"
            "\"UI Root#1/base/A#2\" unaddressable\n");
  const std::string all = driver::DumpAddresses(world());
  EXPECT_EQ(all.find("\"UI Root#1\"\n"), 0u) << all;
  EXPECT_NE(all.find("\n\"UI Root#2\"\n"), std::string::npos) << all;
}

TEST_F(Addresses, FindListsNamesakesAndMissesSayWhereTheyStopped) {
  // FindNamed wants the whole name and FindContaining a part of it; both include objects that are
  // not shown.
  EXPECT_EQ(driver::FindNamed(world(), "Yes"), (std::vector<const eng::Object*>{hidden_yes, shown_yes}));
  EXPECT_EQ(driver::FindContaining(world(), "OrNo"), (std::vector<const eng::Object*>{hidden, shown}));
  EXPECT_TRUE(driver::FindNamed(world(), "Or").empty());

  driver::Miss miss;
  ASSERT_EQ(Resolve(world(), "UI Root/base/Nope/Yes", &miss), nullptr);
  // The walk matched two segments and stopped at "Nope", so the miss keeps base as the last object
  // reached, and the message lists its children.
  EXPECT_EQ(miss.resolved, base);
  EXPECT_EQ(miss.segment, "Nope");
  EXPECT_EQ(driver::DescribeMiss(world(), "UI Root/base/Nope/Yes", miss),
            "\"UI Root/base/Nope/Yes\": \"UI Root#1/base\" has no child \"Nope\"; its children: "
            "\"YesOrNoPopup\", \"YesOrNoPopup\", \"A#2\", \"A\", \"A\"");
  ASSERT_EQ(Resolve(world(), "Nowhere/x", &miss), nullptr);
  EXPECT_EQ(driver::DescribeMiss(world(), "Nowhere/x", miss),
            "\"Nowhere/x\": no object named \"Nowhere\"; roots: \"UI Root\", \"UI Root\"");
}

}  // namespace
