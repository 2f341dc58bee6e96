#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/items/process_button_items_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/game_manager_settings_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using PE = PurchaseEvent;
using Str = playerinfo::ST_characterdata_string;
using Log = std::vector<std::string>;

// The package states on no screen. The purchase-event popups are the shop's to open; the
// test puts the kind's template where that opening leaves it.
class PackageScreens : public NoScreenStage {
 protected:
  void Mark() { MarkLog(); }
  eng::Object& Place(PE kind, const std::string& path) {
    if (!PartOf<ProcessButtonCorePart>(ui()).PurchaseEventArray) PartOf<ProcessButtonCorePart>(ui()).PurchaseEventArray.emplace();
    eng::Object* popup = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs(path);
    EXPECT_NE(popup, nullptr) << path;
    (*PartOf<ProcessButtonCorePart>(ui()).PurchaseEventArray)[static_cast<size_t>(kind)] = popup;
    return *popup;
  }
  void Passes(int held) {
    const Str slots[] = {Str::newMonthCharge, Str::newMonthChargeDeluxe, Str::newMonthChargeSuperior,
                         Str::newMonthChargePrestige, Str::newMonthChargeNobless};
    for (int i = 0; i < 5; ++i) Player(game()).Data_string[slots[i]] = i < held ? "2026-02-01" : "";
  }
};

TEST_F(PackageScreens, EachPopupHidesItsCheckAndClosesToTheLobby) {
  struct Case {
    UI state;
    PE kind;
    const char* templ;
    const char* check;  // "" for none
    const char* close;
    bool backKey;
  } cases[] = {
      {UI::firstcharge, PE::FirstPack, "PackageLobby/FirstChargePackage", "FirstCharge/Check", "FirstCharge/Close", true},
      {UI::GoodPantiPackage, PE::GoodPantiPackage, "PurchaseEvent/GoodPantiPackage", "Check", "Name/Close", true},
      {UI::BadPantiPackage, PE::BadPantiPackage, "PurchaseEvent/BadPantiPackage", "Check", "Name/Close", false},
      {UI::StrongPantiPackage, PE::StrongPantiPackage, "PurchaseEvent/StrongPantiPackage", "Check", "Name/Close", true},
      {UI::LunchPackage, PE::LunchPackage, "PackageLobby/AmericanoiPackage", "Check", "Name/Close", true},
      {UI::RealPantiPackage, PE::RealPantiPackage, "PackageLobby/RealPantiPackage", "Check", "Name/Close", true},
      {UI::RamenPackage, PE::RamenPackage, "PackageLobby/GlobalPackage", "", "Close", true},
      {UI::UdonPackage, PE::UdonPackage, "PackageLobby/GlobalPackage", "", "Close", true},
      {UI::PurePantiPackage, PE::PurePantiPackage, "PackageLobby/RealPantiPackage", "Check", "Name/Close", true},
      {UI::TPantiPackage, PE::TPantiPackage, "PackageLobby/RealPantiPackage", "Check", "Name/Close", true},
      {UI::PeperoPackage, PE::PeperoPackage, "PackageLobby/PeperoPackage", "", "Name/Close", false},
      {UI::SilverPantiPackage, PE::SilverPantiPackage, "PackageLobby/RealPantiPackage", "Check", "Name/Close", true},
      {UI::MiniPantiPackage, PE::MiniPantiPackage, "PackageLobby/MiniPantiPackage", "Check", "Name/Close", true},
      {UI::ResetPackage, PE::ResetPackage, "PurchaseEvent/LobbyPackage", "", "TopTitle/Close", true},
      {UI::AlwaysPackage, PE::AlwaysPackage, "PackageLobby/AccessorySummonPopUp", "FirstCharge/Check",
       "FirstCharge/Close", true},
      {UI::CopperPantiPackage, PE::CopperPantiPackage, "PackageLobby/RealPantiPackage", "Check", "Name/Close", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ + std::string(" for state ") + std::to_string(static_cast<int32_t>(c.state)));
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    BackKeyManager::SetBackKeyAction(nullptr);
    eng::Object& popup = Place(c.kind, c.templ);
    popup.find<eng::ui::Button>(c.close)->on_click().append(
        eng::ui::callback_entry(nullptr, [] { ADD_FAILURE() << "the shop's own close binding stayed"; }));
    Mark();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(c.state, "");
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.state);
    EXPECT_EQ(Said("ProcessButton::OpenPurchaseEventSelect(" + std::to_string(static_cast<int32_t>(c.kind)) + ", \"\")"), 1);
    if (*c.check != '\0') {
      EXPECT_FALSE(popup.find(c.check)->active_self());
    }
    if (c.backKey) {
      EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup.find(c.close));
    }
    popup.find<eng::ui::Button>(c.close)->click();
    EXPECT_EQ(Said("ProcessButton::ClosePurchaseEvent(" + std::to_string(static_cast<int32_t>(c.kind)) + ")"), 1);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
    popup.destroy();
    SettleRequests();
  }
}

TEST_F(PackageScreens, TheMonthPackShowsWithFourPassesAndTheSpecialOfferWithFive) {
  Passes(4);
  for (const Str tier : {Str::powerMonthCharge1, Str::powerMonthCharge2, Str::powerMonthCharge3}) {
    Player(game()).Data_string[tier] = "2026-02-01";
  }
  eng::Object& month = Place(PE::MonthPack, "PackageLobby/MonthPackage");
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::montheventS, "");
  EXPECT_EQ(Said("ProcessButton::OpenPurchaseEventSelect(3, \"\")"), 1);
  for (const char* hidden : {"Check", "BtnLeft", "BtnRight", "BtnMonthPack"}) {
    EXPECT_FALSE(month.find(hidden)->active_self()) << hidden << " (no power month package on offer)";
  }
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), month.find("Close"));
  month.find<eng::ui::Button>("Close")->click();
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  SettleRequests();

  Passes(5);
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  EXPECT_EQ(Said("ProcessButton::OpenPurchaseEventSelect(28, \"\")"), 1);
  EXPECT_EQ(Said("ProcessButton::OpenPurchaseEventSelect(3, \"\")"), 0);
}

TEST_F(PackageScreens, AnEndedSpecialOfferLeavesItsMessageOverTheLobby) {
  Passes(5);
  // The ended offer asks for the month pack again, at once and on the next frame.
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  EXPECT_EQ(Said("ProcessButton::OpenPurchaseEventSelect(28, \"\")"), 1);
  SettleRequests();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  step(2);
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  step();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  EXPECT_EQ(Said("ProcessButton::OpenPurchaseEventSelect(28, \"\")"), 2) << "a later visit offers it again";
}

TEST_F(PackageScreens, ThePowerMonthOffersFollowTheServerRange) {
  struct Case {
    const char* data;
    const char* server;
    bool monthPackAdmits, powerAdmits;
  } cases[] = {
      {"0#1#2#3#4#5#6#7#3,5", "local4", true, true},
      {"0#1#2#3#4#5#6#7#3,5", "local6", false, false},
      {"0#1#2#3#4#5#6#7#3,5", "local3", true, true},
      {"0#1#2#3#4#5#6#7#3,5", "local5", true, true},
      {"0#1#2#3#4#5#6#7#", "local4", true, false},
      {"", "local4", true, false},
      {"0#1#2#3#4#5#6#7#x,5", "local4", true, true},  // an unreadable first bound reads as 0
      {"0#1#2#3#4#5#6#7#5,x", "local4", true, false},
  };
  const std::string saved = FileManager::ServerID;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.data) + " on " + c.server);
    FileManager::ServerID = c.server;
    EXPECT_EQ(ProcessButtonShopPart::PowerMonthServerAdmitted(c.data, true), c.monthPackAdmits);
    EXPECT_EQ(ProcessButtonShopPart::PowerMonthServerAdmitted(c.data, false), c.powerAdmits);
    PartOf<GameManagerSettingsPart>(game()).admin_specialPricePackageData = c.data;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    Mark();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::PowerMonthPackage, "");
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.powerAdmits ? UI::PowerMonthPackage : UI::lobby);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).PowerMonthPackageObj.alive(), c.powerAdmits);
    SettleRequests();
  }
  FileManager::ServerID = saved;
}

TEST_F(PackageScreens, TheGrowthPackageOpensTheFirstUnfinishedTab) {
  struct Case {
    const char* name;
    const char* claimed;
    Log candidates;
    int32_t tab;
  } cases[] = {
      {"single entry: tab 1 without a look", "9#1*1", {"1", "2"}, 1},
      {"empty text", "", {"2"}, 1},
      {"first claimed, second open", "1#1*1*1&2#1*0*1", {"1", "2", "3"}, 2},
      {"both claimed: tab 3 remains", "1#1*1&2#1*1", {"1", "2", "3"}, 3},
      {"both claimed, no tab remains", "1#1*1&2#1*1", {"1", "2"}, 0},
      {"an open step on tab 0 stops the visit", "1#1*1&0#0&3#0", {"1", "2", "3"}, 2},
      {"entries without a tab or a '#' remove nothing", "#1*1&x&3#1", {"1", "2", "3"}, 1},
      {"the entry's own tab, not its position, is removed", "3#1*1&1#1*1", {"1", "2", "3"}, 2},
      {"values other than 0 count as claimed", "1#2*x&2#7", {"1", "2", "4"}, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProcessButtonShopPart::GrowthPackageTab(c.claimed, c.candidates), c.tab) << c.name;
  }
  // The candidates come from the billing rows of type 8, in row order.
  using Col = GameDataManager::billingTemplate_;
  test_support::GridRows rows;
  rows.Fill(GameDataManager::billingTemplate,
            {test_support::GridRows::Row("1", Col::max, {{Col::type, "8"}, {Col::subtype, "1"}}),
             test_support::GridRows::Row("2", Col::max, {{Col::type, "3"}, {Col::subtype, "2"}}),
             test_support::GridRows::Row("3", Col::max, {{Col::type, "8"}, {Col::subtype, "4"}})});
  Player(game()).Data_string[Str::GrowthPowerPackage] = "1#1*1&2#1*1";
  PartOf<ProcessButtonShopPart>(ui()).iGrowthTabType = 0;
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::GrowthPowerPackage, "from lobby");
  EXPECT_EQ(PartOf<ProcessButtonShopPart>(ui()).iGrowthTabType, 4);
}

TEST_F(PackageScreens, TheDailyAndDiamondStoresCloseToWhereTheyCameFrom) {
  struct Case {
    UI state;
    const char* actionvalue;
    bool fromChaosCube;
    UI to;
  } cases[] = {
      {UI::dailypackage, "", false, UI::lobby},
      {UI::dailypackage, "60", false, UI::WorldMap},
      {UI::diapackage, "", false, UI::lobby},
      {UI::diapackage, "60", false, UI::WorldMap},
      {UI::diapackage, "", true, UI::ChaosCube},
      {UI::diapackage, "", false, UI::lobby},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int32_t>(c.state)) + " \"" + c.actionvalue + "\"" +
                 (c.fromChaosCube ? " from the chaos cube" : ""));
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    PartOf<ProcessButtonItemsPart>(ui()).setBackKeyChoasCube = c.fromChaosCube;
    PartOf<ProcessButtonShopPart>(ui()).dailyPackageIndex = "2";
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(c.state, c.actionvalue);
    eng::Object* screen = c.state == UI::dailypackage ? PartOf<ProcessButtonScreensPart>(ui()).dailypackageobj.get() : PartOf<ProcessButtonScreensPart>(ui()).diapackageobj.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(PartOf<ProcessButtonItemsPart>(ui()).setBackKeyChoasCube);
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), screen->find("MainNameTab/Close"));
    screen->find<eng::ui::Button>("MainNameTab/Close")->click();
    step(3);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.to);
    if (c.state == UI::dailypackage) {
      EXPECT_EQ(PartOf<ProcessButtonShopPart>(ui()).dailyPackageIndex, *c.actionvalue == '\0' ? "1" : "2");
    }
    SettleRequests();
  }
  EXPECT_EQ(services().settings->get_text("local1_" + FileManager::id + "_DailyChargeReward"),
            devicetime::DateText(devicetime::Now()));
}

}  // namespace
