/*
 * Looks up world map spots and lobby menu elements by kind on a running game stage and checks
 * which object comes back and which badge or effect gets switched. The map test opens the map
 * screen and compares objects by pointer with their paths in the tree. The lobby test fills table
 * rows and text entries, then adds grid elements by hand, because a lobby lookup matches an
 * element's label or icon against the menu row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_world_map_hub_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Spot = ProcessButtonRedPointPart::worldMapType;
using Menu = ProcessButtonRedPointPart::menulobbytype;
using GDM = GameDataManager;
using test_support::GridRows;

class WorldMapHub : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  ProcessButtonWorldMapHubPart& hub() { return PartOf<ProcessButtonWorldMapHubPart>(ui()); }
  eng::Object* Map() { return PartOf<ProcessButtonScreensPart>(ui()).WorldMapMainObj.get(); }
  eng::Object* Lobby() { return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(); }

  GridRows m_rows;
};

TEST_F(WorldMapHub, EverySpotOfTheMapIsFoundByKind) {
  // This has to come before ChangeUI: with no map object the lookup answers null instead of
  // searching a tree.
  EXPECT_EQ(hub().GetMenu_WorldMap(Spot::dailyreward), nullptr) << "no map open";
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::WorldMap, "");
  step(2);
  ASSERT_NE(Map(), nullptr);
  const std::pair<Spot, const char*> spots[] = {
      {Spot::dailyreward, "Check"},
      {Spot::facegram, "FaceGram"},
      {Spot::LegendlDungeon, "Scroll/Texture/Legend"},
      {Spot::picnic, "Scroll/Texture/Enjoy"},
      {Spot::DirtyFight, "Scroll/Texture/DirtyFight"},
      {Spot::dimentionCrack, "Scroll/Texture/Dimention"},
      {Spot::studyRoom, "Scroll/Texture/Study"},
      {Spot::mysteryDungeon, "Scroll/Texture/MysteryDungeon"},
      {Spot::cookieShop, "Scroll/Texture/Sweetstore"},
      {Spot::hallOfFame, "HallofFame"},
      {Spot::dirtyfightTotal, "TopIconPanel/DirtyFightTotal"},
      {Spot::onePunchTotal, "TopIconPanel/OnePunch"},
  };
  for (const auto& [spot, path] : spots) {
    SCOPED_TRACE(path);
    eng::Object* found = hub().GetMenu_WorldMap(spot);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, Map()->find(path));
    // Each spot's badge is in the template, so the badge writer finds it.
    // The mystery dungeon's badge is its own "Dot", shown by the refresh.
    if (spot == Spot::mysteryDungeon) continue;
    eng::Object* badge = found->find("On");
    ASSERT_NE(badge, nullptr);
    // One setter lights the badge and the other puts it out, so both must reach the same "On"
    // child of the spot.
    hub().SetWorldMapReddot(spot, true, true);
    EXPECT_TRUE(badge->active_self());
    hub().SetDirtyFightRedBadge(spot, false);
    EXPECT_FALSE(badge->active_self());
  }
  // The picnic pages and the market are not open: their kinds find nothing and show nothing.
  for (Spot spot : {Spot::picnicSkill, Spot::picnicSkill2, Spot::market}) {
    EXPECT_EQ(hub().GetMenu_WorldMap(spot), nullptr);
    hub().SetWorldMapReddot(spot, true, false);
  }
  // A number cast to a kind that none of the listed spots uses gets null too.
  EXPECT_EQ(hub().GetMenu_WorldMap(static_cast<Spot>(15)), nullptr);
  // Without "On" the spot itself is switched.
  hub().SetWorldMapReddot(Spot::hallOfFame, false, false);
  EXPECT_FALSE(Map()->find("HallofFame")->active_self());
}

TEST_F(WorldMapHub, TheLobbyElementIsTheFirstGridsInItsOrder) {
  using Col = GDM::lobbymenu_;
  // The row at position i carries the number i + 1, so rows[2] is "3" and rows[4] is "5"; the
  // other four stay blank.
  std::vector<std::string> rows(6, GridRows::Row("", Col::max, {}));
  rows[2] = GridRows::Row("3", Col::max, {{Col::label, "Mail"}, {Col::label_key, "MENU_MAIL"}, {Col::iconname, "IconMail"}});
  rows[4] = GridRows::Row("5", Col::max, {{Col::label, "Vip"}, {Col::label_key, "MENU_VIP"}, {Col::iconname, "IconVip"}});
  // All four texts of a key are equal, so the expected label does not depend on which of them is
  // used.
  TextManager::Instance().stringTable["MENU_MAIL"] = {"Mail", "Mail", "Mail", "Mail"};
  TextManager::Instance().stringTable["MENU_VIP"] = {"Vip", "Vip", "Vip", "Vip"};
  m_rows.Fill(GDM::lobbymenu, rows);
  ASSERT_NE(Lobby(), nullptr);
  // One element per grid; "Mail" stands in the special and the package grids, "Vip" only
  // as an icon of the purchase grid.
  const auto add = [&](const char* grid, const char* name, const char* child, const char* text, bool label) {
    eng::Object* g = Lobby()->find(grid);
    eng::Object& item = g->create_child(name);
    if (label) {
      item.create_child(child).add<eng::ui::Label>().set_text(text);
    } else {
      item.create_child(child).add<eng::ui::Sprite>().set_sprite_name(text);
    }
    // Starts hidden, so an effect found active later was switched on by SetMenueffect.
    item.create_child("tutorialeffect").set_active(false);
    return &item;
  };
  // The package element is made before the special one, so a lookup that went by age rather than
  // by grid would return the wrong object.
  eng::Object* packageMail = add("LobbyPackageItemGrid", "PackageMail", "IconText", "Mail", true);
  eng::Object* specialMail = add("LobbySpecialItemGrid", "SpecialMail", "IconText", "Mail", true);
  eng::Object* vip = add("LobbyPurchaseItemGrid", "Vip", "IconLobby", "IconVip", false);
  EXPECT_EQ(hub().GetMenu_Lobby(Menu::fedex), specialMail) << "the special grid before the package grid";
  EXPECT_EQ(hub().GetMenu_Lobby(Menu::vipshop), vip);
  // Added after a lookup has already answered with the special element; getting this one next
  // shows that the earlier answer is not kept.
  eng::Object* normalMail = add("LobbyNormalItemGrid", "NormalMail", "IconText", "Mail", true);
  EXPECT_EQ(hub().GetMenu_Lobby(Menu::fedex), normalMail) << "the normal grid first";
  EXPECT_EQ(hub().GetMenu_Lobby(Menu::store), nullptr);
  // This kind is answered with the handle in the lobby menu state; no grid element was added for
  // it.
  EXPECT_EQ(hub().GetMenu_Lobby(Menu::charge), LobbyMenuStateOf(ui()).Menu_ChargeReward.get());

  hub().SetMenueffect(Menu::fedex, true);
  EXPECT_TRUE(normalMail->find("tutorialeffect")->active_self());
  EXPECT_FALSE(packageMail->find("tutorialeffect")->active_self());
  hub().SetMenueffect(Menu::fedex, false);
  EXPECT_FALSE(normalMail->find("tutorialeffect")->active_self());
  // No element exists for this kind, so the call has to return without one; getting past it is the
  // whole check.
  hub().SetMenueffect(Menu::store, true);
}

}  // namespace
