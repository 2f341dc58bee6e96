/*
 * Drives the shop's package screens through ChangeUI and checks what a visit opens, binds and
 * leaves behind. A test first writes player data, server settings or table rows, then changes the
 * state, and reads the result from the current state, the popup or screen object, the back key
 * action and the log. Mark and Logged work as a pair: Mark sets the point from which Logged
 * counts, so it has to come just before the visit being measured. Cases in a loop share one stage
 * and therefore pass through UI::none between visits. The server range and growth tab rules are
 * also called directly.
 */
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
#include "game/items/process_button_store_back_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_access.h"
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

// The package states on no screen, with the purchase-event popups the shop opens for them.
class PackageScreens : public NoScreenStage {
 protected:
  // Must run before the calls to be counted, since Logged looks at nothing earlier. The size is
  // taken after MarkLog, so whatever that call does to the log is already included.
  void Mark() {
    MarkLog();
    m_from = log_lines().size();
  }
  // The tests read null as closed. Fetch the pointer again after a close instead of keeping the
  // old one.
  eng::Object* Popup(PE kind) { return PartOf<ProcessButtonPurchaseEventPart>(ui()).GetPurchaseEventArray(kind); }
  // The log lines since the mark that are exactly `text`.
  int Logged(const std::string& text) const {
    int n = 0;
    // The comparison adds 0 or 1 for a line. It covers the whole text, so the same call logged
    // with other arguments does not count.
    for (size_t i = m_from; i < log_lines().size(); ++i) n += log_lines()[i].text == text;
    return n;
  }
  // Index of the first log line that counts; until the first Mark it is 0 and takes in the whole
  // log.
  size_t m_from = 0;
  // Fills the first held slots in the order listed and empties the rest: Passes(4) leaves just
  // newMonthChargeNobless empty. All five slots are written, so a later call fully replaces an
  // earlier one.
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
    const char* check;  // "" for none
    // Path of the close button inside the popup; the same object must also become the back key
    // action.
    const char* close;
  } cases[] = {
      {UI::firstcharge, PE::FirstPack, "FirstCharge/Check", "FirstCharge/Close"},
      {UI::GoodPantiPackage, PE::GoodPantiPackage, "Check", "Name/Close"},
      {UI::BadPantiPackage, PE::BadPantiPackage, "Check", "Name/Close"},
      {UI::StrongPantiPackage, PE::StrongPantiPackage, "Check", "Name/Close"},
      {UI::LunchPackage, PE::LunchPackage, "Check", "Name/Close"},
      {UI::RealPantiPackage, PE::RealPantiPackage, "Check", "Name/Close"},
      {UI::RamenPackage, PE::RamenPackage, "", "Close"},
      {UI::UdonPackage, PE::UdonPackage, "", "Close"},
      {UI::PurePantiPackage, PE::PurePantiPackage, "Check", "Name/Close"},
      {UI::TPantiPackage, PE::TPantiPackage, "Check", "Name/Close"},
      {UI::PeperoPackage, PE::PeperoPackage, "", "Name/Close"},
      {UI::SilverPantiPackage, PE::SilverPantiPackage, "Check", "Name/Close"},
      {UI::MiniPantiPackage, PE::MiniPantiPackage, "Check", "Name/Close"},
      {UI::ResetPackage, PE::ResetPackage, "", "TopTitle/Close"},
      {UI::AlwaysPackage, PE::AlwaysPackage, "FirstCharge/Check", "FirstCharge/Close"},
      {UI::CopperPantiPackage, PE::CopperPantiPackage, "Check", "Name/Close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("state ") + std::to_string(static_cast<int32_t>(c.state)));
    // The case before ended in the lobby; going through none gives every case the same start.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    step(2);
    // Cleared so that the comparison below can succeed only if the opening itself sets the action.
    BackKeyManager::SetBackKeyAction(nullptr);
    Mark();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(c.state, "");
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.state);
    eng::Object* popup = Popup(c.kind);
    ASSERT_NE(popup, nullptr);
    if (*c.check != '\0') {
      EXPECT_FALSE(popup->find(c.check)->active_self());
    }
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup->find(c.close));
    // One handler: the shop's own close of the popup is replaced, not added to.
    EXPECT_EQ(popup->find<eng::ui::Button>(c.close)->on_click().entries().size(), 1u);
    popup->find<eng::ui::Button>(c.close)->click();
    // The number is the enum value of the popup's kind, which ties the click to this popup and not
    // just to some close.
    EXPECT_EQ(Logged("ProcessButton::ClosePurchaseEvent(" + std::to_string(static_cast<int32_t>(c.kind)) + ")"), 1);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
    // The state is already the lobby at the click, but the popup's slot is checked only after this
    // time has passed.
    advance(0.3f);
    EXPECT_EQ(Popup(c.kind), nullptr);
    SettleRequests();
  }
}

TEST_F(PackageScreens, TheMonthPackShowsWithFourPassesAndTheSpecialOfferWithFive) {
  // With the fifth pass still missing the month pack opens; the second half fills it and gets the
  // special offer. The halves also enter through different states, montheventS and then
  // monthevent.
  Passes(4);
  // Every power month tier held: the month pack offers no power month package.
  for (const Str tier : {Str::powerMonthCharge1, Str::powerMonthCharge2, Str::powerMonthCharge3}) {
    Player(game()).Data_string[tier] = "2026-02-01";
  }
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::montheventS, "");
  eng::Object* month = Popup(PE::MonthPack);
  ASSERT_NE(month, nullptr);
  for (const char* hidden : {"Check", "BtnLeft", "BtnRight", "BtnMonthPack"}) {
    EXPECT_FALSE(month->find(hidden)->active_self()) << hidden << " (no power month package on offer)";
  }
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), month->find("Close"));
  month->find<eng::ui::Button>("Close")->click();
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  SettleRequests();

  Passes(5);
  // The slot holds an end time and, after the '*', a number. The end lies far ahead, so the offer
  // counts as running on the day of the test.
  Player(game()).Data_string[Str::specialPriceMonthPackage] = "2099-01-01 00:00:00*13";
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  EXPECT_EQ(Logged("ProcessButton::OpenPurchaseEventSelect(28, \"\")"), 1);
  // One call with 28 and none with 3 shows that the visit went straight to the special offer.
  EXPECT_EQ(Logged("ProcessButton::OpenPurchaseEventSelect(3, \"\")"), 0);
  EXPECT_NE(Popup(PE::SpecialPriceMonthPackage), nullptr);
}

TEST_F(PackageScreens, AnEndedSpecialOfferLeavesItsMessageOverTheLobby) {
  Passes(5);
  // Same form as a running offer, but with an end that is long past.
  Player(game()).Data_string[Str::specialPriceMonthPackage] = "2001-01-01 00:00:00*13";
  // The ended offer asks for the month pack again, which goes on to the lobby.
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  // Exactly one call: the renewed request for the month pack must not come back to the ended
  // offer, or the visit would go round in circles.
  EXPECT_EQ(Logged("ProcessButton::OpenPurchaseEventSelect(28, \"\")"), 1);
  SettleRequests();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  step(2);
  Mark();
  // Two visits follow this one mark, so the expected count of 2 means one offer for each visit.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  step();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, "");
  EXPECT_EQ(Logged("ProcessButton::OpenPurchaseEventSelect(28, \"\")"), 2) << "a later visit offers it again";
}

TEST_F(PackageScreens, ThePowerMonthOffersFollowTheServerRange) {
  struct Case {
    // Split at '#', the part after the eighth '#' is the server range as low,high. With 3,5 the
    // servers local3, local4 and local5 are admitted and local6 is refused, so both ends belong to
    // the range.
    const char* data;
    const char* server;
    // Expected answers of the rule for true and for false as its second argument. They differ
    // where the range is empty or its upper bound is unreadable: the month pack is admitted, the
    // power month screen is not.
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
  // ServerID is static and outlives the test, so it is put back after the loop. The loop uses
  // EXPECT because a failed ASSERT would return before that.
  const std::string saved = FileManager::ServerID;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.data) + " on " + c.server);
    FileManager::ServerID = c.server;
    EXPECT_EQ(ProcessButtonPackagePagesPart::PowerMonthServerAdmitted(c.data, true), c.monthPackAdmits);
    EXPECT_EQ(ProcessButtonPackagePagesPart::PowerMonthServerAdmitted(c.data, false), c.powerAdmits);
    // The screen takes its range from this setting, so the visit must agree with the direct calls
    // above.
    PartOf<GameManagerSpecialOffersPart>(game()).admin_specialPricePackageData = c.data;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    Mark();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::PowerMonthPackage, "");
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.powerAdmits ? UI::PowerMonthPackage : UI::lobby);
    // The second case is refused right after an admitted one, so the earlier screen must be gone
    // by then.
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).PowerMonthPackageObj.alive(), c.powerAdmits);
    SettleRequests();
  }
  FileManager::ServerID = saved;
}

TEST_F(PackageScreens, TheGrowthPackageOpensTheFirstUnfinishedTab) {
  struct Case {
    const char* name;
    // Entries are joined by '&', each a tab, a '#' and its steps joined by '*'. In 1#1*1*1&2#1*0*1
    // tab 1 has no 0 and leaves the candidates; tab 2 has an open step, so the walk stops and 2 is
    // the first candidate left.
    const char* claimed;
    // The order matters, as the first candidate left is the answer.
    Log candidates;
    // 0 means that no candidate is left. A text with fewer than two entries gives 1 even when 1 is
    // not a candidate, as in the empty text row.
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
    EXPECT_EQ(ProcessButtonPackagePagesPart::GrowthPackageTab(c.claimed, c.candidates), c.tab) << c.name;
  }
  // The candidates come from the billing rows of type 8, in row order.
  using Col = GameDataManager::billingTemplate_;
  test_support::GridRows rows;
  rows.Fill(GameDataManager::billingTemplate,
            {test_support::GridRows::Row("1", Col::max, {{Col::type, "8"}, {Col::subtype, "1"}}),
             test_support::GridRows::Row("2", Col::max, {{Col::type, "3"}, {Col::subtype, "2"}}),
             test_support::GridRows::Row("3", Col::max, {{Col::type, "8"}, {Col::subtype, "4"}})});
  Player(game()).Data_string[Str::GrowthPowerPackage] = "1#1*1&2#1*1";
  // Differs from the expected 4, so the check sees what the opening wrote. Tabs 1 and 4 are
  // candidates and tab 1 is fully claimed, which leaves 4.
  PartOf<ProcessButtonPackagePagesPart>(ui()).iGrowthTabType = 0;
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::GrowthPowerPackage, "from lobby");
  EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).iGrowthTabType, 4);
}

TEST_F(PackageScreens, TheDailyAndDiamondStoresCloseToWhereTheyCameFrom) {
  struct Case {
    UI state;
    const char* actionvalue;
    // Used up by the opening: the flag must be false again once the screen stands. The last row
    // repeats the third right after the cube visit, so the cube must not remain the way back.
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
    PartOf<ProcessButtonStoreBackPart>(ui()).setBackKeyChoasCube = c.fromChaosCube;
    // Starting from "2" tells a reset from no change: a visit with an empty action value puts the
    // index to "1", one with "60" keeps it.
    PartOf<ProcessButtonDailyChargePart>(ui()).dailyPackageIndex = "2";
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(c.state, c.actionvalue);
    eng::Object* screen = c.state == UI::dailypackage ? PartOf<ProcessButtonScreensPart>(ui()).dailypackageobj.get() : PartOf<ProcessButtonScreensPart>(ui()).diapackageobj.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(PartOf<ProcessButtonStoreBackPart>(ui()).setBackKeyChoasCube);
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), screen->find("MainNameTab/Close"));
    screen->find<eng::ui::Button>("MainNameTab/Close")->click();
    step(3);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.to);
    if (c.state == UI::dailypackage) {
      EXPECT_EQ(PartOf<ProcessButtonDailyChargePart>(ui()).dailyPackageIndex, *c.actionvalue == '\0' ? "1" : "2");
    }
    SettleRequests();
  }
  // After the visits the settings hold today's date under a key that contains FileManager::id.
  EXPECT_EQ(services().settings->get_text("local1_" + FileManager::id + "_DailyChargeReward"),
            devicetime::DateText(devicetime::Now()));
}

}  // namespace
