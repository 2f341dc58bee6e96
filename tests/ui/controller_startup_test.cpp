/*
 * Checks the state the UI controller is in once the fixture has started the game: what its buttons
 * are bound to, which roots show, and which lobby objects its fields hold. The tests compare those
 * fields with lookups by path under the same roots, so a handle on the wrong object fails just as
 * a missing one does. A further test adds a second controller beside the first to see that the
 * single instance holds. The last one walks the live tree and the content templates together,
 * looking for bindings whose handler cannot be called.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/handler_check.h"
#include "game/client/ui_manager.h"
#include "game/stage/process_button_class.h"
#include "support/game_stage_fixture.h"
#include "support/harness/built_content.h"
#include "support/ui_recorder.h"

namespace {

using test_support::ClickBindings;

using ControllerStartUp = GameStageFixture;

TEST_F(ControllerStartUp, WiresTheRootsAndTheLobbyButtons) {
  ProcessButton& ui = this->ui();
  using Root = ProcessButton::eMainUI;
  // The enum's values are the indexes of MainUIObj, so a reordered enum without a reordered array
  // would send the paths below to the wrong root.
  auto root = [&](Root r) { return ui.MainUIObj[static_cast<size_t>(r)].get(); };
  struct Row {
    Root root;
    const char* path;
    const char* bound;
  } rows[] = {
      {Root::property, "Close", "ChangeUIClick(enum ProcessButton::UI_STATE 10)"},
      {Root::property, "ItemList", "ChangeUIClick(enum ProcessButton::UI_STATE 2)"},
      {Root::property, "treasure", "ChangeUIClick(enum ProcessButton::UI_STATE 3)"},
      {Root::property, "memory", "ChangeUIClick(enum ProcessButton::UI_STATE 13)"},
      {Root::property, "illustration", "ChangeUIClick(enum ProcessButton::UI_STATE 69)"},
      {Root::property, "Title", "ChangeUIClick(enum ProcessButton::UI_STATE 85)"},
      {Root::relation, "Top/Close", "ChangeUIClick(enum ProcessButton::UI_STATE 10)"},
      {Root::lobby, "LobbyMenu_worldmap", "ChangeUIClick(enum ProcessButton::UI_STATE 60)"},
      {Root::lobby, "LobbyBottom/BtnGirlFriend", "ChangeUIClick(enum ProcessButton::UI_STATE 13)"},
      {Root::lobby, "EventBanner/Hunting", "ChangeUIClick(enum ProcessButton::UI_STATE 29)"},
      {Root::lobby, "BtnAlbum", "ChangeUIClick(enum ProcessButton::UI_STATE 92)"},
      {Root::lobby, "LobbyBottom/BtnLobby", "BT_Lobby()"},
      {Root::lobby, "LobbyBottom/BtnDate", "BT_relation()"},
      {Root::lobby, "LobbyBottom/BtnItem", "BT_item()"},
      {Root::lobby, "LobbyBottom/BtnBattle", "BT_upgrade()"},
      {Root::lobby, "LobbyBottom/BtnExchange", "ChangeUI(enum ProcessButton::UI_STATE 35, text \"\")"},
      {Root::lobby, "VIPSpecialPrice", "OpenVipBounsRewardInfo()"},
      {Root::lobby, "BtnGuild", "BT_rebirth(text \"1\")"},
      {Root::lobby, "Chat/button", "OpenChat(int32 0)"},
  };
  // The comparison is on printed text that carries the argument and its type as well as the
  // method, so a button that still calls ChangeUIClick but with another state fails too.
  for (const Row& row : rows) {
    // Stops the test here, since the next line calls find on this root.
    ASSERT_NE(root(row.root), nullptr);
    EXPECT_EQ(ClickBindings(root(row.root)->find(row.path)), row.bound) << row.path;
  }
  // The power panel is reached through its own handle rather than through the table. Its two
  // sprites bind the same method with opposite arguments, one to open and one to close.
  eng::Object* power = ui.LobbyPower.get();
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(ClickBindings(power->find("Sprite")), "OpenMyPower(bool true)");
  EXPECT_EQ(ClickBindings(power->find("OnOff/Sprite")), "OpenMyPower(bool false)");
}

TEST_F(ControllerStartUp, LeavesTheRootsHiddenAndTheLobbyPartsInPlace) {
  ProcessButton& ui = this->ui();
  // The start of the game has shown the lobby root since; the other two stay hidden.
  for (const auto& root : ui.MainUIObj) {
    ASSERT_NE(root.get(), nullptr);
    // The expected value is itself a comparison: true for element 0, the lobby, and false for the
    // others.
    EXPECT_EQ(root.get()->active_self(), root.get() == ui.MainUIObj[0].get()) << root.get()->name();
  }
  eng::Object* lobby = ui.MainUIObj[0].get();
  // The order matters: a name's position here is its index in LobbymenuObj, so "BtnBgm", the
  // eighth name, must be in slot 7, which is read by number further down.
  const char* names[] = {"EventBanner", "LobbyBottom", "LobbyPurchaseItemGrid", "LobbyNormalItemGrid",
                         "LobbySpecialItemGrid", "LobbyPackageItemGrid", "BtnAlbum", "BtnBgm", "Mission",
                         "TalkBalloon", "TalkBox", "Rank", "Chat", "Girl", "SuddenMission", "DailyMission",
                         "ExitButton", "Background"};
  for (size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(ui.LobbymenuObj[i].get(), lobby->try_find(names[i])) << names[i];
  }
  // The names above fill slots 0 to 17; the two slots after them hold no live object.
  EXPECT_FALSE(ui.LobbymenuObj[18].alive());
  EXPECT_FALSE(ui.LobbymenuObj[19].alive());
  EXPECT_FALSE(ui.LobbymenuObj[7].get()->active_self()) << "BtnBgm";
  ASSERT_NE(ui.supplyobj.get(), nullptr);
  EXPECT_FALSE(ui.supplyobj.get()->active_self());
  EXPECT_EQ(ui.Menu_Girlinfo.get()->parent(), lobby->try_find("LobbyNormalItemGrid"));
  EXPECT_EQ(ui.LobbyPower.get()->parent(), lobby);
  EXPECT_EQ(ui.LobbyrankingeventBanner.get(), lobby->try_find("EventBanner"));
  EXPECT_EQ(ui.LobbySpecialPricePackage.get(), lobby->try_find("SpecialPrice"));
  EXPECT_EQ(ui.showReactionDic.size(), 11u);
  // Each kind has its entry from the start with nothing owed, so the size and the values are both
  // checked.
  for (const auto& [kind, owed] : ui.showReactionDic) EXPECT_FALSE(owed);
}

TEST_F(ControllerStartUp, ASecondControllerDestroysItselfAndLeavesTheFirst) {
  ProcessButton* first = ProcessButton::instance.get();
  ASSERT_NE(first, nullptr);
  eng::Object& other = world().create("ProcessButton2");
  ProcessButton& second = other.add<ProcessButton>();
  // Both are dead as soon as add returns, with no frame in between, so the refusal happens while
  // the component is being added and takes its whole object with it.
  EXPECT_FALSE(other.alive());
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(ProcessButton::instance.get(), first);
  // The instance is compared again after a frame, so that clean-up of the destroyed controller
  // which reset the shared pointer would show as well.
  step();
  EXPECT_EQ(ProcessButton::instance.get(), first);
}

TEST_F(ControllerStartUp, EveryBoundHandlerNameExists) {
  // The live tree (what code bound) and every template of the content.
  const auto problems = eng::ui::handler_problems(world(), &test_support::ContentTemplates());
  // Reports each problem as its own failure instead of stopping at the first, so one run lists
  // them all.
  for (const auto& p : problems) ADD_FAILURE() << p.where << ": " << p.class_name << "::" << p.method << ": " << p.problem;
  // Guards the loop above: if the walk found no bindings, there would be no problems either and
  // the test would pass without having checked anything.
  EXPECT_FALSE(eng::ui::bound_methods(world(), &test_support::ContentTemplates()).empty());
}

}  // namespace
