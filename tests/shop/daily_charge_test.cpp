/*
 * Drives the daily package and continuity charge tabs of the shop on the game stage and checks
 * what the player would see and what is sent to the server. A test fills the static data tables
 * and player slots, opens the screen or feeds in a reply as text, and reads labels, colours and
 * click bindings back from the widgets. Which rows appear depends on the group, chosen from server
 * settings and the ranking event, so the tests set those sources explicitly before they rely on
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_event_data_part.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/shop/package_cells.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/store_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;
using Pack = GDM::dailypackage_;
using Charge = GDM::dailycharge_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using RP = ProcessButtonRedPointPart::redpointtype_;
using test_support::ClickBindings;
using test_support::GridRows;

// Expected labels are looked up by key, so the tests do not depend on the wording of the texts.
std::string Text(const char* key) { return TextManager::Instance().GetString(key); }

class DailyCharge : public GameStageFixture {
 protected:
  // The tables are static and shared by all tests in the process; rows left here would show up in
  // the next one.
  void TearDown() override {
    GDM::dailypackage.Reset();
    GDM::dailycharge.Reset();
    GameStageFixture::TearDown();
  }
  ProcessButtonDailyChargePart& Shop() { return PartOf<ProcessButtonDailyChargePart>(ui()); }
  ProcessButtonEventDataPart& Events() { return PartOf<ProcessButtonEventDataPart>(ui()); }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).dailypackageobj.get(); }
  // The switch is followed by one step of the stage before the screen object is looked for.
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::dailypackage, "");
    step(1);
    ASSERT_NE(Screen(), nullptr);
  }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // Counts list entries from 0, while the packages they show are numbered from 1. The screen must
  // be open.
  eng::Object* DayEntry(int32_t at) {
    auto* list = Screen()->find("NormalScroll/Grid")->get<ScrollWrapper>();
    return list != nullptr ? list->GetItem(at) : nullptr;
  }
  GridRows rows;
};

TEST(DailyPackageMove, TheLastTakenPackageFromPositionOne) {
  const struct {
    // One digit per position, counted from 0. The last 1 decides: in "0110" it stands at 2, so the
    // move goes from 2 to 3. Position 0 is no package, so "1000" gives no move.
    const char* flags;
    shop::DailyPackageMove move;
  } cases[] = {{"0001", {3, 4}}, {"1000", {0, 0}}, {"", {0, 0}}, {"0110", {2, 3}}, {"1", {0, 0}}, {"01", {1, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(shop::DailyPackageMoveOf(c.flags), c.move);
  }
}

TEST_F(DailyCharge, TheGroupsFollowTheServerThenTheRankingEvent) {
  struct Case {
    const char* name;
    std::string rankingEvent, dailyPackage, chargeNew, charge;
    // The expected groups: `day` for the package tab, `drawn` for showing the continuity tab and
    // `requested` for asking the server about it.
    std::string day, drawn, requested;
  };
  const std::vector<Case> cases = {
      {"nothing running: group 1 for both tabs", "", "7", "", "", "1", "1", ""},
      {"a ranking event: its groups", "3", "7", "", "5", "7", "5", "5"},
      {"the server's continuity group wins", "3", "7", "9", "5", "7", "9", "9"},
      {"the server's group without an event", "", "", "9", "", "1", "9", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All four sources are written in every round, because the parts keep their values from the
    // case before.
    Events().rankingeventindex = c.rankingEvent;
    Events().dailyPackage = c.dailyPackage;
    Events().dailyCharge = c.charge;
    PartOf<GameManagerStoreSettingsPart>(game()).dailyCharge_new = c.chargeNew;
    // The package group counts only with a ranking event: "7" is set in the first case too, yet
    // the answer there is "1".
    EXPECT_EQ(Shop().DailyPackageGroup(), c.day);
    // The server's own group comes first, then the event's: "9" beats "5", and "5" is used when
    // the first is empty. With neither, drawing falls back to "1" while a request gets an empty
    // group.
    EXPECT_EQ(Shop().DailyChargeGroup(true), c.drawn);
    EXPECT_EQ(Shop().DailyChargeGroup(false), c.requested);
  }
}

TEST_F(DailyCharge, DayEntriesShowTheChargeTheFlagsAndTheSpecialRewards) {
  // Group "1" (no ranking event is set below): three packages; row 2 has a special second
  // reward; row 3 is free and its cells have no goods after the first.
  rows.Fill(GDM::dailypackage,
            {GridRows::Row("1", Pack::max, {{Pack::todayindex, "1"}, {Pack::type, "1"}, {Pack::needdia, "100"},
                                            {Pack::rewardtype1, "1"}, {Pack::rewardvalue1, "10"},
                                            {Pack::rewardtype2, "1"}, {Pack::rewardvalue2, "20"}}),
             GridRows::Row("2", Pack::max, {{Pack::todayindex, "2"}, {Pack::type, "1"}, {Pack::needdia, "50"},
                                            {Pack::rewardtype1, "1"}, {Pack::rewardvalue1, "10"},
                                            {Pack::rewardtype2, "1"}, {Pack::rewardvalue2, "20"},
                                            {Pack::pointRewardTypeValue, "2#5"}}),
             GridRows::Row("3", Pack::max, {{Pack::todayindex, "3"}, {Pack::type, "1"}, {Pack::needdia, "0"},
                                            {Pack::rewardtype1, "1"}, {Pack::rewardvalue1, "10"}}),
             GridRows::Row("4", Pack::max, {{Pack::todayindex, "4"}, {Pack::type, "2"}, {Pack::needdia, "0"}})});
  // The amount charged so far, which the entries compare with the threshold in needdia.
  Player(game()).Data_int[Int::dailychargecrystal] = 60;
  // Flags go by package number, with position 0 unused: the 1 at position 2 marks package 2 as
  // taken, which is entry 1.
  Player(game()).Data_string[Str::dailycharge] = "0010";
  GDM::rankingeventschedule.Clear();  // no ranking event: the day group is "1"
  Events().rankingeventindex.clear();
  Open();
  // Row 4 is of type 2, another group, and is left out.
  EXPECT_EQ(Shop().dailyChargeList, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Label(Screen(), "CurrentCharge"), "60");
  // The gauge stops at its threshold: 60 charged shows as 60/100, 50/50 and 0/0. Package 1 is
  // still short, package 2 is flagged as taken, and package 3 needs nothing and can be collected.
  const struct {
    int32_t at;
    std::string gauge, button;
    eng::ui::Color color;
    std::string click;
  } entries[] = {
      {0, "60/100", Text("PB_TEXT_CHARGE"), shopcells::kChargeColor, "OnClickDailyPackage(object, text \"1\")"},
      {1, "50/50", Text("PB_TEXT_FINISHED"), shopcells::kGreen, "OnClickDailyPackage(object, text \"2\")"},
      {2, "0/0", Text("PB_TEXT_GETREWARD"), shopcells::kRed, "OnClickDailyPackage(object, text \"3\")"},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.at);
    eng::Object* entry = DayEntry(e.at);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Label(entry, "Gage/Label"), e.gauge);
    EXPECT_EQ(Label(entry, "Button/Label"), e.button);
    EXPECT_EQ(entry->find<eng::ui::Button>("Button")->colors().normal, e.color);
    EXPECT_EQ(ClickBindings(entry->find("Button")), e.click);
    // An entry holds ten cells however many rewards its row has; the spare ones are hidden, not
    // removed.
    EXPECT_EQ(entry->find("Grid")->child_count(), 10u);
  }
  // 60 of 100 fills three fifths of the bar; a threshold of 0 leaves it empty.
  const float whole = DayEntry(0)->find<eng::ui::Sprite>("gageback")->width();
  // Worked out in whole numbers, multiplying before dividing: a width of 333 would give 19980 /
  // 100 = 199, with the fraction dropped.
  EXPECT_EQ(DayEntry(0)->find<eng::ui::Sprite>("Gage")->width(), static_cast<float>(static_cast<int64_t>(whole) * 60 / 100));
  EXPECT_EQ(DayEntry(2)->find<eng::ui::Sprite>("Gage")->width(), 0.0f);
  // Entries past the packages draw nothing.
  ASSERT_NE(DayEntry(3), nullptr);
  // The list still hands out a fourth entry for three packages, and it must carry no click.
  EXPECT_EQ(ClickBindings(DayEntry(3)->find("Button")), "");

  // Row 2's second reward is special; on a recycled entry a plain reward shows its effect
  // again and loses the special border.
  eng::Object* cell = DayEntry(1)->find("Grid/itemslot_items_dailypackage_1");
  // Cell names count from 0, so the second reward sits in the cell ending in 1.
  EXPECT_TRUE(cell->find("SpecialBorder")->active_self());
  EXPECT_FALSE(cell->find("Effect")->active_self());
  // Puts package 1 at every position, so redrawing entry 1 reuses widgets that last showed package
  // 2, as scrolling would.
  Shop().dailyChargeList = {1, 1, 1};
  Shop().OnRefreshDailyCharge(DayEntry(1)->handle(), 1);
  EXPECT_FALSE(cell->find("SpecialBorder")->active_self());
  EXPECT_TRUE(cell->find("Effect")->active_self());
  // Package 1 has two rewards, so the third cell must be hidden.
  EXPECT_FALSE(DayEntry(1)->find("Grid/itemslot_items_dailypackage_2")->active_self());
}

TEST_F(DailyCharge, ContinuityStatesDriveTheButtonsAndTheDot) {
  // Row 3 is of type 2. Group 1 is therefore rows 1, 2, 4, 5 and 6, which become entries 0 to 4
  // with day counts 1, 2, 3, 4 and 6.
  rows.Fill(GDM::dailycharge, {GridRows::Row("1", Charge::max, {{Charge::type, "1"}, {Charge::daycount, "1"},
                                                                 {Charge::rewardtype1, "1"}, {Charge::rewardvalue1, "5"}}),
                               GridRows::Row("2", Charge::max, {{Charge::type, "1"}, {Charge::daycount, "2"}}),
                               GridRows::Row("3", Charge::max, {{Charge::type, "2"}, {Charge::daycount, "3"}}),
                               GridRows::Row("4", Charge::max, {{Charge::type, "1"}, {Charge::daycount, "3"}}),
                               GridRows::Row("5", Charge::max, {{Charge::type, "1"}, {Charge::daycount, "4"}}),
                               GridRows::Row("6", Charge::max, {{Charge::type, "1"}, {Charge::daycount, "6"}})});
  Open();
  // This index comes back as the first text argument in the click of the entry that can be
  // collected.
  Events().rankingeventindex = "8";
  Events().dailyCharge = "1";
  PartOf<GameManagerStoreSettingsPart>(game()).dailyCharge_new.clear();
  // The last part holds one state per day: 1 is ready to collect, -1 is collected and 0 is not
  // charged yet. Days 1 to 4 read 1, -1, 0 and 0; the closing # leaves an empty field that must
  // not count as a day.
  ASSERT_EQ(test_support::ReceiveDataST(game(), "41,0,1#-1#0#0#"), ReplyBodyResult::completed);
  eng::Object* grid = Screen()->find("NormalScroll/Grid2");
  ASSERT_EQ(grid->child_count(), 5u);  // the rows of group 1
  // From here on this local table hides the fixture's `rows`, so the data tables have to be filled
  // above it.
  const struct {
    size_t at;
    std::string label, click;
  } rows[] = {
      {0, Text("PB_TEXT_GETREWARD"), "sendtotalpacket(enum Totalpacket_type 39, text \"8\", text \"1\", bool false)"},
      {1, Text("PB_TEXT_FINISHED"), ""},
      {2, Text("PB_TEXT_CHARGE1"), "changestore(int32 4, int32 1)"},
      {3, Text("PB_TEXT_CHARGE1"), "changestore(int32 4, int32 1)"},
      {4, "", ""},  // day count 6 is past the states: the button is left as it was
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.at);
    eng::Object* entry = grid->child(r.at);
    // Days 1 and 2 have a state other than 0, hence two charge days for every entry. The part
    // after the slash varies by entry and is checked in full for the first one.
    EXPECT_EQ(Label(entry, "remaintime/Label").substr(0, 2), "2/") << "two charge days; the last field is no day";
    EXPECT_EQ(Label(entry, "Button/Label"), r.label);
    EXPECT_EQ(ClickBindings(entry->find("Button")), r.click);
  }
  EXPECT_EQ(Label(grid->child(0), "remaintime/Label"), "2/1");
  // Here the grid has as many cells as the row has rewards, unlike the fixed ten of a day entry.
  EXPECT_EQ(grid->child(0)->find("Grid")->child_count(), 1u);
  // Day 1 is waiting to be collected, which lights the dot.
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::dailyChargeContinuity));

  ASSERT_EQ(test_support::ReceiveDataST(game(), "41,0,-1#0#"), ReplyBodyResult::completed);
  // A second reply reuses the entries; appending them again would give ten. With day 1 now
  // collected, nothing is waiting and the dot goes out.
  EXPECT_EQ(grid->child_count(), 5u);
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::dailyChargeContinuity));
}

TEST_F(DailyCharge, TheContinuityRequestNeedsAGroupOrARankingEvent) {
  Events().rankingeventindex.clear();
  Events().dailyCharge.clear();
  auto& settings = PartOf<GameManagerStoreSettingsPart>(game());
  settings.dailyCharge_new.clear();
  // The schedule is emptied along with the index, so that no ranking event can supply a group.
  GDM::rankingeventschedule.Clear();
  const size_t before = RequestCount();
  Shop().GetDailyChargeContinuity();
  EXPECT_TRUE(SentTotalpackets(before).empty());
  settings.dailyCharge_new = "4";
  Shop().GetDailyChargeContinuity();
  // Counted from the same starting point as the first check, so this also shows that the two calls
  // together sent a single packet, with group 4 as its first argument.
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"75,4,,"}));
}

}  // namespace
