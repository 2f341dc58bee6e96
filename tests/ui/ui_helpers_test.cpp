/*
 * Checks the helpers that screens share: the table of state names, enums described as text, the
 * filter on web links, showing and hiding objects, and making templates by name. The plain tests
 * call static functions or build what they need. The UiHelpers tests run on the stage of
 * GameStageFixture and reach each part of ui() through PartOf, calling step() or advance() where
 * an effect comes later than the call. The allowed hosts are state shared through weblinks, so a
 * test that sets them empties them again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "game/client/web_links.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/ui_text.h"
#include "support/game_stage_fixture.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;

TEST(UiStates, TheListIsCompleteAndInOrder) {
  const auto& names = ProcessButtonCorePart::kUIStateNames;
  EXPECT_EQ(names.size(), 126u);
  EXPECT_EQ(names.front().value, 0);
  EXPECT_EQ(names.back().value, ProcessButtonCorePart::kLastUIState);
  // Strictly less, so this proves both the order and that no value is listed twice: the 126
  // entries are 126 different states.
  for (size_t i = 1; i < names.size(); ++i) EXPECT_LT(names[i - 1].value, names[i].value) << names[i].name;
  // A value inside the range may have no entry. Looking it up gives an empty name.
  for (int unnamed = 51; unnamed <= 56; ++unnamed) {
    EXPECT_EQ(ProcessButtonCorePart::UIStateNameOf(static_cast<UI>(unnamed)), "") << unnamed;
  }
  EXPECT_EQ(ProcessButtonCorePart::UIStateNameOf(UI::WorldMap), "WorldMap");
  // Pinned by number because a state inserted earlier would shift later ones that have no explicit
  // value.
  EXPECT_EQ(static_cast<int>(UI::MyInfo), 120);
  EXPECT_EQ(static_cast<int>(UI::MysteryDungeonSummonActBossPopUp), 123);
}

TEST(UiStates, EnumsKeepTheControllersNameWhicheverPartDeclaresThem) {
  // The enums are nested in four different part classes, yet each text must start with
  // "ProcessButton::", so moving an enum to another part must not change its text.
  struct Row {
    eng::ui::Arg arg;
    const char* text;
  } rows[] = {
      {UI::lobby, "enum ProcessButton::UI_STATE 10"},
      {ProcessButtonRedPointPart::redpointtype_::postbox, "enum ProcessButton::redpointtype_ 5"},
      {ProcessButtonWaitingPart::eWaitingType::pvp, "enum ProcessButton::eWaitingType 23"},
      {ProcessButtonPopupPart::UI_LAYER_STATE::GirlInfor, "enum ProcessButton::UI_LAYER_STATE 1"},
      {ProcessButtonCorePart::eMenuTap::store, "enum ProcessButton::eMenuTap 4"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.arg.describe(), row.text);
}

TEST(WebLinks, OnlyHttpsToAnAllowedHostOpens) {
  weblinks::SetAllowedHosts({"example.com", "Shop.Test"});
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.com/girl/12", true},
      {"https://www.example.com/", true},
      {"https://shop.test:8443/a?b=c", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"http://example.com/", false},
      {"https://example.com.evil.test/", false},
      {"https://badexample.com/", false},
      {"https://user@example.com/", false},
      {"https://evil.test/?next=https://example.com", false},
      {"javascript:alert(1)", false},
      {"https://example.com/a b", false},
      {"https://", false},
      {"", false},
  };
  eng::services::Device device("d");
  // The device keeps its opened links over the whole table, so this is a running total: it reaches
  // 4 after the first four rows and must stay there through the nine refused ones.
  size_t opened = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(weblinks::IsAllowed(c.url), c.opens) << c.url;
    weblinks::Open(&device, c.url);
    if (c.opens) ++opened;
    EXPECT_EQ(device.opened_urls().size(), opened) << c.url;
  }
  weblinks::SetAllowedHosts({});
}

class UiHelpers : public GameStageFixture {};

TEST_F(UiHelpers, ShowAndHideNowOrOnTheNextFrame) {
  eng::Object& a = world().create("A");
  eng::Object& b = world().create("B");
  // The object is still active right after this call and changes once a frame has run;
  // SetActiveObject below takes effect at once, so b is checked without a step.
  PartOf<ProcessButtonCorePart>(ui()).objsetactive(&a, false, false, {});
  EXPECT_TRUE(a.active_self()) << "lands on the next frame";
  step();
  EXPECT_FALSE(a.active_self());
  PartOf<ProcessButtonCorePart>(ui()).SetActiveObject(&b, false);
  EXPECT_FALSE(b.active_self());
  PartOf<ProcessButtonCorePart>(ui()).SetActiveObject({}, true);  // nothing for no object
  // The delay outlasts the single frame of step(), so b is still hidden there; the 0.05 s after it
  // goes well past the 0.02 s.
  PartOf<ProcessButtonCorePart>(ui()).objsetactiveclick({}, &b, true, {});
  step();
  EXPECT_FALSE(b.active_self()) << "0.02 s later";
  advance(0.05f);
  EXPECT_TRUE(b.active_self());
}

TEST_F(UiHelpers, TemplatesByPathAndTheUiRootsChildren) {
  eng::Object* rule = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("Rule/GrownPackageRule");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->parent(), At("UI Root/base"));
  // Without a parent argument the two calls differ: GetPrefabs above hangs its copy under "UI
  // Root/base", this one leaves it loose.
  eng::Object* loose = PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase("Rule/GrownPackageRule", false);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->parent(), nullptr);
  // Announced before the call that logs it. The same name is found above, but this call looks
  // under "gridItems/", where it is missing, and so returns null.
  expect_error_log("\"gridItems/Rule/GrownPackageRule\" is missing");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase("Rule/GrownPackageRule", rule, true), nullptr);

  PartOf<ProcessButtonCorePart>(ui()).UpdateUI("Title", false);
  EXPECT_FALSE(At("UI Root/Title")->active_self());
  // Main stays active although the same request has just hidden Title.
  PartOf<ProcessButtonCorePart>(ui()).UpdateUI("Main", false);
  EXPECT_TRUE(At("UI Root/Main")->active_self());
}

// Template names come from the server and the tables too: a name that would leave the
// content's folders is refused before the loader sees it.
TEST_F(UiHelpers, TemplateNamesMustStayInsideTheContent) {
  eng::Object* parent = At("UI Root/base");
  // "Rule//GrownPackageRule" and "Rule/./GrownPackageRule" would not leave the folders, yet they
  // are refused too, which leaves a template one accepted spelling.
  for (const char* name : {"", "../Rule/GrownPackageRule", "Rule/../../GrownPackageRule", "/Rule/GrownPackageRule",
                           "Rule\\GrownPackageRule", "Rule//GrownPackageRule", "Rule/./GrownPackageRule",
                           "C:/Rule/GrownPackageRule", "Rule/"}) {
    SCOPED_TRACE(name);
    // Counted anew for each name, to show that a refused call adds nothing under the parent.
    const size_t children = parent->child_count();
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).GetPrefabs(name), nullptr);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase(name, parent, false), nullptr);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase(name, false), nullptr);
    EXPECT_EQ(parent->child_count(), children);
    EXPECT_TRUE(logged(eng::LogLevel::warning, "is not a content name"));
  }
  // Inner blanks and brackets are names like any other.
  EXPECT_TRUE(ui::IsContentKey("PackageLobby/Package (1)", "test"));
  EXPECT_TRUE(ui::IsContentKey("LobbyBackground/day_01", "test"));
}

TEST_F(UiHelpers, WebLinkGoesThroughTheDevicesBrowserOnlyWhenAllowed) {
  weblinks::SetAllowedHosts({"example.com"});
  PartOf<ProcessButtonCorePart>(ui()).webLinkURL("https://example.com/girl/1");
  PartOf<ProcessButtonCorePart>(ui()).webLinkURL("http://example.com/girl/1");
  // Can be emptied before the check, which reads links the device has already recorded.
  weblinks::SetAllowedHosts({});
  EXPECT_EQ(device().opened_urls(), (std::vector<std::string>{"https://example.com/girl/1"}));
}

}  // namespace
