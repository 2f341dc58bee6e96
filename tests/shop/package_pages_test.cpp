/*
 * Checks the package shop in two layers: first the plain rule functions with hand-made inputs,
 * then the pages that use them on a stage without a screen. The page tests fill the shared data
 * tables, put record strings into the player's data, open a page through ChangeUI or its own
 * opener, and read back labels, visibility, button bindings and timers. Device time is held at a
 * chosen moment, so a count-down moves only when a test sets a new moment and lets the timers run.
 * Tables must be filled and player data set before a page is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/packages/package_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using Bill = GDM::billingTemplate_;
using Rot = GDM::rotationPackage_;
using Growth = GDM::GrowthPowerPackage_;
using Dia = GDM::zeroPackageDiaTemplate_;
using Sys = GDM::systemdataTemplate_;
using Str = playerinfo::ST_characterdata_string;
using test_support::GridRows;

constexpr int64_t kDay = 86400;

// Expected strings are looked up by key instead of being written out, so the tests pin which text
// and arguments a page uses and not the wording of the text table.
std::string Text(const std::string& key) { return TextManager::Instance().GetString(key); }
std::string Format(const std::string& key, std::vector<std::string> args) { return Util::FormatText(Text(key), args); }

// ---- Rules on their own ----

TEST(PowerMonth, TheNextTierAndTheArrowsReadThresholdsDifferently) {
  // Thresholds of tiers 0, 1 and 2. They are spaced so that one power value can sit below, exactly
  // on or above a single tier.
  const int64_t t[3] = {100, 200, 300};
  struct Case {
    const char* name;
    bool bought[3];
    int64_t power;
    // When true, power is left out of the choice: a power of 0 still yields tier 0 if nothing is
    // bought.
    bool noPower;
    // The expected tier, counted from 0; -1 means there is no tier to offer, either because power
    // falls short or because all three are bought.
    int32_t next;
  } cases[] = {
      {"below the first threshold", {false, false, false}, 99, false, -1},
      {"at the first threshold", {false, false, false}, 100, false, 0},
      {"tier 0 bought, below tier 1", {true, false, false}, 150, false, -1},
      {"tier 0 bought, at tier 1", {true, false, false}, 200, false, 1},
      {"tiers 0 and 1 bought, at tier 2", {true, true, false}, 300, false, 2},
      {"tiers 0 and 1 bought, below tier 2", {true, true, false}, 299, false, -1},
      {"all bought", {true, true, true}, 999, false, -1},
      {"after buying tier 1 with tier 0 open", {false, true, false}, 0, true, 2},
      {"without power, tier 0 open", {false, false, false}, 0, true, 0},
      {"without power, tier 0 bought", {true, false, false}, 0, true, 1},
  };
  // With power counted, equality is enough: 100 against 100 gives tier 0, and 99 gives -1. Without
  // power, the bought tiers move the answer on: with only tier 1 bought it is 2, although tier 0
  // is still open.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(packages::PowerMonthIndex(t, c.bought, c.power, c.noPower), c.next);
  }
  // This comparison is strict while PowerMonthIndex accepts equality, so at a power of exactly 100
  // tier 0 can be the next tier and still not be open for an arrow. Merging the two comparisons
  // would break one of them.
  EXPECT_FALSE(packages::PowerMonthTierOpen(100, false, 100)) << "the arrows need power above the threshold";
  EXPECT_TRUE(packages::PowerMonthTierOpen(100, false, 101));
  EXPECT_FALSE(packages::PowerMonthTierOpen(100, true, 101));

  // The flags say which tiers are open. An arrow leads to the nearest open tier on its side and
  // passes closed ones, so from tier 0 the right arrow goes to 2 and not 1; -1 means no arrow on
  // that side.
  const bool zeroAndTwo[3] = {true, false, true};
  EXPECT_EQ(packages::PowerMonthArrowsOf(0, zeroAndTwo).right, 2);
  EXPECT_EQ(packages::PowerMonthArrowsOf(0, zeroAndTwo).left, -1);
  EXPECT_EQ(packages::PowerMonthArrowsOf(2, zeroAndTwo).left, 0);
  EXPECT_EQ(packages::PowerMonthArrowsOf(2, zeroAndTwo).right, -1);
  const bool onlyOne[3] = {false, true, false};
  EXPECT_EQ(packages::PowerMonthArrowsOf(0, onlyOne).right, 1);
  EXPECT_EQ(packages::PowerMonthArrowsOf(1, onlyOne).left, -1);
  EXPECT_EQ(packages::PowerMonthArrowsOf(1, onlyOne).right, -1);
}

// Purchase count handed to BoardTabs. It is asked with the third field of an offer, not with its
// row number: offer 7 carries 5 there and drops out as bought, while offer 6 carries 4 and stays.
int64_t BoughtRowFive(int32_t row) { return row == 5 ? 1 : 0; }

TEST(PackageBoard, EachBoundOfTheWindowTheServerAndTheLimitChooseTheTabs) {
  // Half an hour before midnight, so that adding 3600 seconds crosses into 11 March. The dates in
  // the offers end in 00:00:00, yet an end date of 10 March still counts for that whole day.
  const int64_t now = devicetime::FromCivil(2027, 3, 10, 23, 30);
  using O = packages::BoardOffer;
  const std::vector<O> offers = {
      {1, 1, 0, 0, "2027-03-01 00:00:00", "2027-03-10 00:00:00", "", 5},  // ends today: on until midnight
      {2, 1, 0, 0, "2027-03-11 00:00:00", "2027-03-20 00:00:00", "", 1},  // starts tomorrow
      {3, 1, 0, 0, "", "2027-03-09 00:00:00", "", 1},                     // no start, ended yesterday
      {4, 1, 0, 0, "", "", "3_7", 5},                                      // always, on servers 3 to 7
      {5, 1, 0, 0, "", "", "8_9", 0},                                      // another server range
      {6, 6, 4, 1000, "", "", "", 2},                                      // limit-once, never bought
      {7, 6, 5, 1000, "", "", "", 2},                                      // limit-once, bought
      {8, 6, 4, 5000, "", "", "", 2},                                      // limit-once, power too low
      {9, 1, 0, 0, "", "", "3-7", 0},                                      // a range that does not read
      {10, 1, 0, 0, "x", "", "", 0},                                       // a start that does not read
  };
  // Server 4 and power 2000. Offers 4 and 1 share Sort 5, so row 4 comes first, and offer 6 leads
  // with Sort 2. Offers 9 and 10 have Sort 0 and would stand at the front if an unreadable range
  // or date were taken as no limit.
  EXPECT_EQ(packages::BoardTabs(offers, now, 4, 2000, &BoughtRowFive), (std::vector<int32_t>{6, 4, 1}))
      << "sorted by Sort, the higher row first on a tie";
  // The moment is now 00:30 on 11 March. Offer 2 starts that day and leads with Sort 1, while
  // offer 1 ended with 10 March.
  EXPECT_EQ(packages::BoardTabs(offers, now + 3600, 4, 2000, &BoughtRowFive), (std::vector<int32_t>{2, 6, 4}))
      << "past midnight the offer of today is gone and tomorrow's is on";
}

TEST(GrowthPower, StepStatesAndNeighbourTypes) {
  using S = packages::GrowthStep;
  // The arguments are bought, own power, needed power and the claim flag. Not being bought
  // outranks the rest: 900 against 100 with a claimed flag is still Off.
  EXPECT_EQ(packages::GrowthStepState(false, 900, 100, "-1"), S::Off);
  EXPECT_EQ(packages::GrowthStepState(true, 99, 100, "0"), S::On);
  EXPECT_EQ(packages::GrowthStepState(true, 100, 100, "0"), S::Ready) << "equal power is enough";
  // Only the flag "-1" marks a step as claimed; another value such as "7" leaves a reached step
  // Ready.
  EXPECT_EQ(packages::GrowthStepState(true, 100, 100, "-1"), S::Finish);
  EXPECT_EQ(packages::GrowthStepState(true, 100, 100, "7"), S::Ready);

  // Pairs of type and needed power, one per step, with the steps of a type next to each other. The
  // record string joins types with &, puts the type number before # and separates the step flags
  // with *.
  const std::vector<std::pair<int32_t, int64_t>> rows = {{1, 10}, {1, 20}, {2, 50}, {2, 60}, {3, 100}, {3, 110}, {4, 10}};
  // Type 1 fully claimed: skipped as a target; type 3's first step needs exactly the power.
  const packages::GrowthNeighbours a = packages::GrowthNeighboursOf(2, rows, "1#-1*-1&2#0*0", 100);
  // 0 means there is no neighbour on that side. Both steps of type 1 are claimed, so nothing is
  // left before type 2.
  EXPECT_EQ(a.previous, 0);
  // Type 3 begins at 100 and the power is 100. A neighbour needs more than its first step asks
  // for, so the search goes on to type 4, which begins at 10.
  EXPECT_EQ(a.next, 4);
  const packages::GrowthNeighbours b = packages::GrowthNeighboursOf(2, rows, "1#-1*0&2#0*0", 101);
  // One open flag in type 1 is enough to make it a target again, and one more point of power, 101
  // against 100, brings type 3 back as the next type.
  EXPECT_EQ(b.previous, 1);
  EXPECT_EQ(b.next, 3);
  const packages::GrowthNeighbours c = packages::GrowthNeighboursOf(4, rows, "", 1000);
  EXPECT_EQ(c.previous, 3) << "the last type before wins";
  // A type found in the record gives one flag per step. A type that is not in it gives the whole
  // record back as a single element, so a caller cannot take a non-empty result as proof of
  // purchase.
  EXPECT_EQ(packages::GrowthFlags("1#-1*0&2#0*0*0", 2), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(packages::GrowthFlags("1#-1*0", 3), (std::vector<std::string>{"1#-1*0"})) << "unbought";
}

// ---- The pages on the game stage ----

class PackagePages : public NoScreenStage {
 protected:
  // Time is frozen at kNow for every page test, so the dates written into the player's records can
  // be given as offsets from it.
  void SetUp() override {
    NoScreenStage::SetUp();
    HoldAt(kNow);
  }
  // The clock source captures this fixture and would outlive it, so it is removed here. The tables
  // are static members shared between tests, and are emptied so that rows filled by one test do
  // not reach the next.
  void TearDown() override {
    devicetime::SetSource(nullptr);
    for (GameGridBase* grid : {static_cast<GameGridBase*>(&GDM::billingTemplate),
                               static_cast<GameGridBase*>(&GDM::packageStoreTemplate),
                               static_cast<GameGridBase*>(&GDM::rotationPackage),
                               static_cast<GameGridBase*>(&GDM::GrowthPowerPackage),
                               static_cast<GameGridBase*>(&GDM::zeroPackageDiaTemplate),
                               static_cast<GameGridBase*>(&GDM::systemdataTemplate)}) {
      grid->Reset();
    }
    NoScreenStage::TearDown();
  }
  // The source reads now_ at each call, so a new moment takes effect at once. Nothing else in the
  // fixture changes now_: stepping the stage does not move this clock.
  void HoldAt(int64_t moment) {
    now_ = moment;
    devicetime::SetSource([this] { return now_; });
  }
  ProcessButtonScreensPart& Screens() { return PartOf<ProcessButtonScreensPart>(ui()); }
  playerinfo& Me() { return Player(game()); }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // Reads the object's own active flag, not that of its parents, so a child can count as shown
  // inside a hidden parent. A path that is not found counts as not shown.
  bool Shown(eng::Object* root, const std::string& path) {
    eng::Object* obj = root != nullptr ? root->try_find(path) : nullptr;
    return obj != nullptr && obj->active_self();
  }
  void Mark() { MarkLog(); }
  bool Timer(const char* name) { return AsBehaviour(ui()).is_invoking(name); }
  // Uses the packages' own date writer, so the records in these tests have the form that the pages
  // read.
  static std::string Date(int64_t moment) { return packages::DateTimeText(moment); }

  static constexpr int64_t kNow = 1'800'000'000;  // 2027-01-15 08:00:00
  int64_t now_ = kNow;
  GridRows rows_;
};

TEST_F(PackagePages, TheVipBonusCountDownShowsDaysOrHoursAndEnds) {
  // From one day upwards only whole days are shown, so the 2 extra hours vanish and the text says
  // 1. Below a day it turns to hours, minutes and seconds, as in 23:59:05.
  const packages::LobbyAndPopup day = packages::VipBonusTexts(kDay + 2 * 3600);
  EXPECT_EQ(day.lobby, Format("PB_TEXT_VIPBOUNSREMAINTIMEINLOBBY", {"1" + Text("PB_TEXT_DAY")}));
  EXPECT_EQ(day.popup, Format("PB_TEXT_VIPBOUNSREMAINTIMEINPOPUP", {"1" + Text("PB_TEXT_DAY")}));
  const packages::LobbyAndPopup hours = packages::VipBonusTexts(23 * 3600 + 59 * 60 + 5);
  EXPECT_EQ(hours.lobby, Format("PB_TEXT_VIPBOUNSREMAINTIMEINLOBBY", {"23:59:05"}));
  EXPECT_EQ(hours.popup, Format("PB_TEXT_VIPBOUNSREMAINTIMEINPOPUP", {"23:59:05"}));
  EXPECT_EQ(packages::VipBonusTexts(0).lobby, Text("PB_TEXT_EVENTBUFFTIMEREND"));
  EXPECT_EQ(packages::VipBonusTexts(-40).popup, Text("PB_TEXT_EVENTBUFFTIMEREND")) << "past the end: no negative time";
  // The lobby text drops the seconds and does not turn hours into days: 26 h 5 min 9 s becomes
  // 26:05.
  EXPECT_EQ(packages::SpecialPriceLobbyText(26 * 3600 + 5 * 60 + 9), Format("PB_TEXT_SPECIALPACKAGEREMAINTIMEINLOBBY", {"26:05"}));
  EXPECT_EQ(packages::SpecialPriceLobbyText(-1), Text("PB_TEXT_ENDSALING"));
  // Hours are written without a leading zero, minutes and seconds with two digits. Negative time
  // is held at zero.
  EXPECT_EQ(packages::HoursMinutesSeconds(40 * 60), "0:40:00");
  EXPECT_EQ(packages::HoursMinutesSeconds(-5), "0:00:00");
}

TEST_F(PackagePages, RotationSlotsChooseLayoutCoversTimersAndTheBuyButton) {
  // Row 30 sits at index 29 and row 31 at index 30; the rows before them stay blank. The two
  // differ in price and in number of rewards, so a page shows which of them it was drawn from.
  std::vector<std::string> billing(31);
  billing[29] = GridRows::Row("30", Bill::max, {{Bill::price, "33000"}, {Bill::rewardtype1, "3"}, {Bill::rewardvalue1, "300"},
                                                {Bill::rewardtype2, "1"}, {Bill::rewardvalue2, "5000"}});
  billing[30] = GridRows::Row("31", Bill::max, {{Bill::price, "11000"}, {Bill::rewardtype1, "3"}, {Bill::rewardvalue1, "100"}});
  rows_.Fill(GDM::billingTemplate, billing);
  // Builds a rotation row with a sale of 7 days, a special window of 12 hours and 0 to 3 special
  // rewards. The number of special rewards chooses the layout: none gives 1, one gives 2, two give
  // 3, and three fall back to 1. Row 5 has grade 1 and still gets layout 3, so the grade does not
  // decide it.
  const auto row = [](const char* id, const char* grade, const char* bill, int specials) {
    std::vector<std::pair<Rot, std::string>> cells{{Rot::type, "2"}, {Rot::grade, grade}, {Rot::billingindex, bill},
                                                   {Rot::time, "7"}, {Rot::specialrewardtime, "12"}};
    const Rot types[] = {Rot::rewardtype1, Rot::rewardtype2, Rot::rewardtype3};
    const Rot values[] = {Rot::rewardvalue1, Rot::rewardvalue2, Rot::rewardvalue3};
    for (int k = 0; k < specials; ++k) {
      cells.emplace_back(types[k], "3");
      cells.emplace_back(values[k], "50");
    }
    return GridRows::Row(id, Rot::Max, cells);
  };
  rows_.Fill(GDM::rotationPackage, {row("1", "1", "30", 0), row("2", "2", "30", 1), row("3", "3", "30", 2),
                                    row("4", "1", "31", 3), row("5", "1", "31", 2)});
  struct Case {
    const char* name;
    // The record is the start date, a filler field, the row and optionally the next row, joined by
    // #. Before the start the page shows the next row if there is one: "#x#1#5" draws row 5 at
    // 11,000 instead of row 1 at 33,000.
    std::string slot;
    bool lobby;           // the page is not shown
    const char* layout;   // LobbyRotationPackageType
    bool waiting, saleTimer, specialTimer, buyBound;
    int goods;
    const char* price;
  } cases[] = {
      {"running without special rewards", Date(kNow - kDay) + "#x#1", false, "1", false, true, false, true, 2, "33,000"},
      {"running with one", Date(kNow - kDay) + "#x#2", false, "2", false, true, true, true, 2, "33,000"},
      {"running with two, the large page", Date(kNow - kDay) + "#x#3", false, "3", false, true, true, true, 2, "33,000"},
      {"running with three: the plain layout", Date(kNow - kDay) + "#x#4", false, "1", false, true, false, true, 1, "11,000"},
      {"not begun: the next row, covered", Date(kNow + 3600) + "#x#1#5", false, "3", true, false, false, false, 1, "11,000"},
      {"not begun without a next row", Date(kNow + 3600) + "#x#2", false, "2", true, false, false, false, 2, "33,000"},
      {"ended", Date(kNow - 8 * kDay) + "#x#1", true, "", false, false, false, false, 0, ""},
      {"too few fields", Date(kNow) + "#x", true, "", false, false, false, false, 0, ""},
      {"an unknown row", Date(kNow) + "#x#77", true, "", false, false, false, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves the page of the previous case before the next record is written, so that each case
    // opens its page afresh.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::none, "");
    step();
    PartOf<ProcessButtonPackagePagesPart>(ui()).LobbyRotationPackageType.clear();
    // A leftover value is planted on purpose. Layout 1 has no special window, so opening it must
    // clear this text; otherwise an earlier row's end time would stay in use.
    PartOf<ProcessButtonPackagePagesPart>(ui()).RotationPackageSpeciallTime = "left from an earlier row";
    Me().Data_string[Str::rotationPackage] = c.slot;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::RotationPackage, "");
    // An ended sale, a record with too few fields and an unknown row all lead back to the lobby,
    // so there is no page to look into.
    if (c.lobby) {
      EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI_STATE::lobby);
      continue;
    }
    eng::Object* page = Screens().LobbyRotationPackageObj.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).isWaitingRotationTime, c.waiting);
    EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).LobbyRotationPackageType, c.layout);
    if (std::string(c.layout) == "1") {
      EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).RotationPackageSpeciallTime, "") << "no special window";
    }
    EXPECT_EQ(Timer("UpdateRotationPackageRemainTime"), c.saleTimer);
    // Read before any step. The sale began a day ago and the special window lasts 12 hours, so
    // that window is already over, yet its timer is still expected to be running at this point.
    EXPECT_EQ(Timer("UpdateRotationPackageSpecialRemainTime"), c.specialTimer);
    EXPECT_EQ(Shown(page, "ProductWindow/Cover"), c.waiting);
    EXPECT_EQ(Shown(page, "BtnPurchase"), !c.waiting);
    // Before the sale starts the buy button is not only hidden but also has no purchase bound to
    // it.
    EXPECT_EQ(test_support::ClickBindings(page->find("BtnPurchase")).find("SendBillingCheckInit") != std::string::npos, c.buyBound);
    const std::string layout = std::string("ProductWindow/Type") + c.layout;
    EXPECT_TRUE(Shown(page, layout));
    // Goods are the rewards of the billing row: two for row 30, one for row 31. The special
    // rewards are not counted in this grid.
    EXPECT_EQ(page->find(layout + "/ItemGrid")->child_count(), static_cast<size_t>(c.goods));
    EXPECT_EQ(Label(page, "BtnPurchase/PriceText"), Format("PB_TEXT_PRICEWITHCOMMA", {c.price}));
    if (c.waiting) {
      EXPECT_EQ(Label(page, "ProductWindow/Time"), Text("PB_TEXT_ENDSALING"));
      if (std::string(c.layout) == "3") {
        EXPECT_TRUE(Shown(page, "ProductWindow/Type3/VIPItem1/Cover"));
      }
    }
  }
}

TEST_F(PackagePages, TheRotationCountDownsEndTheSaleAndTheSpecialWindow) {
  std::vector<std::string> billing(30);
  billing[29] = GridRows::Row("30", Bill::max, {{Bill::price, "100"}, {Bill::rewardtype1, "3"}, {Bill::rewardvalue1, "1"}});
  rows_.Fill(GDM::billingTemplate, billing);
  rows_.Fill(GDM::rotationPackage, {GridRows::Row("1", Rot::Max, {{Rot::grade, "1"}, {Rot::billingindex, "30"}, {Rot::time, "1"},
                                                                   {Rot::specialrewardtime, "30"}, {Rot::rewardtype1, "3"},
                                                                   {Rot::rewardvalue1, "5"}})});
  // A special window longer than the sale.
  Me().Data_string[Str::rotationPackage] = Date(kNow - 23 * 3600) + "#x#1";
  // The sale began 23 hours ago. A sale time of 1 is one day and leaves 1:00:00; a special time of
  // 30 is in hours and leaves 7:00:00.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::RotationPackage, "");
  eng::Object* page = Screens().LobbyRotationPackageObj.get();
  ASSERT_NE(page, nullptr);
  step(2);
  EXPECT_EQ(Label(page, "ProductWindow/Time"), Format("PB_TEXT_ATTENDANCEREMAINTIME", {"1:00:00"}));
  EXPECT_EQ(Label(page, "ProductWindow/Type2/Time"), Format("PB_TEXT_ROTATIONREMAINTIME", {"7:00:00"}));
  EXPECT_FALSE(Shown(page, "ProductWindow/Type2/VIPItem/Cover"));
  // One second past the end of the sale. Moving the held clock changes no label by itself; the
  // advance after it lets the timers run and read the new moment.
  HoldAt(kNow + 3601);
  advance(1.1f);
  EXPECT_EQ(Label(page, "ProductWindow/Time"), Text("PB_TEXT_ENDSALING"));
  EXPECT_TRUE(Shown(page, "ProductWindow/Cover"));
  EXPECT_FALSE(Timer("UpdateRotationPackageRemainTime"));
  EXPECT_TRUE(Timer("UpdateRotationPackageSpecialRemainTime")) << "the special window keeps its own time";
  HoldAt(kNow + 7 * 3600 + 1);
  advance(1.1f);
  EXPECT_EQ(Label(page, "ProductWindow/Type2/Time"), Text("PB_TEXT_EVENTBUFFTIMEREND"));
  EXPECT_TRUE(Shown(page, "ProductWindow/Type2/VIPItem/Cover"));
  EXPECT_FALSE(Timer("UpdateRotationPackageSpecialRemainTime"));
  // The end of the special window also clears the stored layout, while the end of the sale alone
  // left the special timer running.
  EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).LobbyRotationPackageType, "");
}

TEST_F(PackagePages, TheGrowthPageMeasuresBuildAndRedrawByOnePower) {
  std::vector<std::string> billing(40);
  billing[39] = GridRows::Row("40", Bill::max, {{Bill::type, "8"}, {Bill::subtype, "2"}, {Bill::price, "9900"}});
  // The 39 rows in front carry type 1, so row 40 is the only one with type 8 and subtype 2, and
  // the price of 9,900 on the page can come from nowhere else.
  for (int n = 0; n < 39; ++n) billing[static_cast<size_t>(n)] = GridRows::Row(std::to_string(n + 1), Bill::max, {{Bill::type, "1"}});
  rows_.Fill(GDM::billingTemplate, billing);
  // Builds one growth step with the given number of rewards. The name hides the fixture's step()
  // for the rest of this test.
  const auto step = [](const char* id, const char* type, const char* power, int rewards) {
    std::vector<std::pair<Growth, std::string>> cells{{Growth::type, type}, {Growth::power, power}, {Growth::desc_key, "PB_TEXT_PACKAGE"}};
    const Growth kinds[] = {Growth::rewardtype1, Growth::rewardtype2, Growth::rewardtype3, Growth::rewardtype4};
    const Growth values[] = {Growth::rewardval1, Growth::rewardval2, Growth::rewardval3, Growth::rewardval4};
    for (int k = 0; k < rewards; ++k) {
      cells.emplace_back(kinds[k], "3");
      cells.emplace_back(values[k], "10");
    }
    return GridRows::Row(id, Growth::max, cells);
  };
  rows_.Fill(GDM::GrowthPowerPackage, {step("1", "1", "10", 4), step("2", "2", "100", 2), step("3", "2", "300", 4),
                                       step("4", "2", "600", 4), step("5", "3", "50", 1)});
  // The two powers lie on different sides of the step at 300: with 500 it is Ready, with 120 it
  // would only be On. A page that mixed them would show it there.
  LobbyMenuStateOf(ui()).myMaxpoint = 500;
  Me().userRankPoint = "120";

  // Unbought: every step Off, the price on the buy button.
  Me().Data_string[Str::GrowthPowerPackage] = "";
  PartOf<ProcessButtonPackagePagesPart>(ui()).OpenGrowthPowerPackage(2, "");
  eng::Object* page = Screens().GrowthPowerPackageObj.get();
  ASSERT_NE(page, nullptr);
  eng::Object* list = page->find("GrownPackageScrollView/Grid");
  ASSERT_EQ(list->child_count(), 3u);
  for (size_t n = 0; n < 3; ++n) EXPECT_TRUE(Shown(list->child(n), "BtnPurchase/Off"));
  EXPECT_TRUE(Shown(page, "BtnBuy"));
  EXPECT_EQ(Label(page, "BtnBuy/BuyText"), Format("PB_TEXT_NWON", {"9,900"}));
  // Step 1 of this type has two rewards. Drawing stops at the first empty reward: slot 3 is hidden
  // and slot 4 is not touched.
  EXPECT_FALSE(Shown(list->child(0), "itemslot_items3")) << "a step with two rewards";
  EXPECT_TRUE(Shown(list->child(0), "itemslot_items4")) << "the slot after the first empty one keeps its state";
  // The power of 500 exceeds the first steps of type 1 (10) and type 3 (50), and neither is
  // claimed, so both sides have a neighbour to lead to.
  EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).iProTab, 1);
  EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).iProNextTab, 3);
  EXPECT_TRUE(Shown(page, "BtnLeft"));

  // Bought, the first step claimed: Finish, Ready at 500 against 300, On against 600.
  Me().Data_string[Str::GrowthPowerPackage] = "1#0&2#-1*0*0";
  PartOf<ProcessButtonPackagePagesPart>(ui()).OpenGrowthPowerPackage(2, "");
  // Page and list are fetched again after the second opening, so the checks do not depend on
  // objects from the first one.
  page = Screens().GrowthPowerPackageObj.get();
  list = page->find("GrownPackageScrollView/Grid");
  EXPECT_FALSE(Shown(page, "BtnBuy"));
  EXPECT_TRUE(Shown(list->child(0), "BtnPurchase/Finish"));
  EXPECT_TRUE(Shown(list->child(1), "BtnPurchase/Ready"));
  EXPECT_TRUE(Shown(list->child(2), "BtnPurchase/On"));
  EXPECT_EQ(Label(list->child(2), "EndText"), "( [EE2C23]500[-]/600 )");
  // The redraw after a claim reads the same power (not the rank point of 120).
  Me().Data_string[Str::GrowthPowerPackage] = "1#0&2#-1*-1*0";
  // Unlike opening, this redraws the list in place: the list pointer from before the call is still
  // used for the checks below.
  PartOf<ProcessButtonPackagePagesPart>(ui()).UpdateGrowthPowerPackage();
  EXPECT_TRUE(Shown(list->child(1), "BtnPurchase/Finish"));
  EXPECT_TRUE(Shown(list->child(2), "BtnPurchase/On"));
  EXPECT_EQ(Label(list->child(2), "EndText"), "( [EE2C23]500[-]/600 )");
  LobbyMenuStateOf(ui()).myMaxpoint = 0;
  EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).GrowthPagePower(), 120) << "without a highest power, the rank point";

  // A type without steps closes the page and opens none.
  PartOf<ProcessButtonPackagePagesPart>(ui()).OpenGrowthPowerPackage(9, "");
  EXPECT_FALSE(Screens().GrowthPowerPackageObj.alive());
}

TEST_F(PackagePages, ZeroOffersAndTheirCountDownsStayPairedPastAnEmptyField) {
  std::vector<std::string> sys(175);
  sys[174] = GridRows::Row("175", Sys::max, {{Sys::value1, "3"}, {Sys::value2, "3"}, {Sys::value3, "50"}});
  rows_.Fill(GDM::systemdataTemplate, sys);
  // Builds an offer that differs only in its sale hours and return hours. Sale hours run from the
  // start date in the player's record, which lies one hour back.
  const auto offer = [](const char* id, const char* saleHours, const char* returnHours) {
    return GridRows::Row(id, Dia::Max, {{Dia::rewardType, "3"}, {Dia::rewardValue, "100"}, {Dia::priceType, "3"},
                                        {Dia::priceValue, "80"}, {Dia::changeType, "3"}, {Dia::changeValue, "5"},
                                        {Dia::saleDateHour, saleHours}, {Dia::returnDateHour, returnHours}});
  };
  rows_.Fill(GDM::zeroPackageDiaTemplate, {offer("1", "2", "24"), offer("2", "10", "23"), offer("3", "0", "47")});
  Me().Data_string[Str::zeroPackageStartDate] = Date(kNow - 3600);
  // Five positions counted from 0: row 1, an empty field, row 2, row 9 without data and row 3.
  // Three offers are drawn, but each must remember its position in this record, not its place in
  // the list.
  Me().Data_string[Str::currentZeroPackageDiaData] = "1##2#9#3";
  // Purchases are joined by #, each holding a row and its return moment split by *. The second
  // entry does not read as either, so one purchase is listed.
  Me().Data_string[Str::currentPurchaseZeroPackageDiaData] = "2*" + Date(kNow + 90) + "#x*y";
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::ZeroPackageDia, "");
  eng::Object* screen = Screens().ZeroPackageObj.get();
  ASSERT_NE(screen, nullptr);
  eng::Object* offers = screen->find("ProductListScroll/Grid");
  ASSERT_EQ(offers->child_count(), 3u) << "the empty field and the unknown row are left out";
  // Return hours from 24 upwards are shown in whole days: 24 and 47 both give 1. With 23 the other
  // text is used and the hours stand as they are.
  EXPECT_EQ(Label(offers->child(0), "ReturnPrice/BonusText"), Format("PB_TEXT_ZEROPACKAGE_RETURNHAVEDAY3", {"1"}));
  EXPECT_EQ(Label(offers->child(1), "ReturnPrice/BonusText"), Format("PB_TEXT_ZEROPACKAGE_RETURNNOTHAVEDAY3", {"23"}));
  EXPECT_EQ(Label(offers->child(2), "ReturnPrice/BonusText"), Format("PB_TEXT_ZEROPACKAGE_RETURNHAVEDAY3", {"1"}));
  EXPECT_NE(test_support::ClickBindings(offers->child(1)->find("BtnReturn")).find("\"2\", text \"2\""), std::string::npos)
      << "the second offer keeps its slot position 2";
  EXPECT_EQ(screen->find("PurchaseListScroll/Grid")->child_count(), 1u);
  EXPECT_FALSE(Shown(screen, "NoList1"));
  step(2);
  // Offer 3 (no sale hours) is past its sale; offer 2's count-down is its own, not offer 3's.
  EXPECT_TRUE(Shown(offers->child(2), "Cover"));
  EXPECT_FALSE(Shown(offers->child(2), "Time"));
  // Ten sale hours minus the one already gone. If the count-downs were paired by list place while
  // the offers skip fields, this label would get another offer's time.
  EXPECT_EQ(Label(offers->child(1), "Time"), Text("PB_TEXT_REMAINTIME") + "9:00:00");
  EXPECT_EQ(Label(offers->child(0), "Time"), Text("PB_TEXT_REMAINTIME") + "1:00:00");
  EXPECT_EQ(Label(screen->find("PurchaseListScroll/Grid")->child(0), "BtnReturn/ReturnState"),
            "[FFB019]" + Text("PB_TEXT_REMAINTIME") + "0:01:30[-]");
  // The event lasts three days from the start date, 72 hours, and one hour has passed.
  EXPECT_EQ(Label(screen, "RemainTime"), Format("PB_TEXT_UNTILSALEEND", {"71:00:00"}));

  // Yes in the buy confirmation sends the slot position and the row id.
  ClearRecords();
  // The count is taken before the click, so that only packets sent by the confirmation are
  // compared.
  const size_t before = RequestCount();
  offers->child(1)->find<eng::ui::Button>("BtnReturn")->click();
  eng::Object* confirm = At("UI Root/base/PurchaseReturnPopUp");
  ASSERT_NE(confirm, nullptr);
  confirm->find<eng::ui::Button>("Yes")->click();
  step(2);
  // The last two numbers are the slot position and the row id, which are both 2 for this offer.
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"342,2,2,"}));

  // The event's end: one message, then the timer stops.
  HoldAt(kNow + 3 * kDay);
  advance(1.1f);
  EXPECT_FALSE(Timer("UpdateZeroPackageDia"));
  Me().Data_string[Str::currentZeroPackageDiaData] = "";
  PartOf<ProcessButtonPackagePagesPart>(ui()).ChangeZeroPackageDiaAll("3", "50");
  EXPECT_EQ(At("UI Root/base/PurchaseReturnPopUp"), nullptr) << "no offers: a message and no question";
}

TEST_F(PackagePages, TheSpecialPricePopupCountsDownTheMonthOfferFirstAndEnds) {
  auto& core = PartOf<ProcessButtonCorePart>(ui());
  // The array is optional and may not exist yet; an existing one is kept, and only the two entries
  // needed here are replaced.
  if (!core.PurchaseEventArray) core.PurchaseEventArray.emplace();
  eng::Object& month = world().create("month");
  month.create_child("ProductWindow").create_child("Time").add<eng::ui::Label>();
  eng::Object& hp = world().create("hp");
  hp.create_child("ProductWindow").create_child("Time").add<eng::ui::Label>();
  (*core.PurchaseEventArray)[28] = &month;
  (*core.PurchaseEventArray)[29] = &hp;
  PartOf<ProcessButtonPackageStorePart>(ui()).SpecialPricePackageRemainTime = Date(kNow + 26 * 3600 + 5 * 60 + 9);
  // While both popups exist only the first one is written, so the second label stays empty. Unlike
  // the lobby text, the popup shows the seconds too.
  PartOf<ProcessButtonPackageStorePart>(ui()).UpdateSpecialPricePackageRemainTime();
  EXPECT_EQ(Label(&month, "ProductWindow/Time"), Format("PB_TEXT_SPECIALPACKAGEREMAINTIME", {"26:05:09"}));
  EXPECT_EQ(Label(&hp, "ProductWindow/Time"), "");
  HoldAt(kNow + 27 * 3600);
  PartOf<ProcessButtonPackageStorePart>(ui()).UpdateSpecialPricePackageRemainTime();
  EXPECT_EQ(Label(&month, "ProductWindow/Time"), Text("PB_TEXT_ENDSALING"));
  month.destroy();
  hp.destroy();
  step();
  // The array still holds entries for the two destroyed popups. The update must cope with them,
  // and with no popup left to write to it clears the stored end time, so there is nothing more to
  // count down.
  PartOf<ProcessButtonPackageStorePart>(ui()).UpdateSpecialPricePackageRemainTime();
  EXPECT_EQ(PartOf<ProcessButtonPackageStorePart>(ui()).SpecialPricePackageRemainTime, "");
}

TEST_F(PackagePages, ThePowerMonthPageLeadsItsArrowsToTheOpenTiers) {
  std::vector<std::string> sys(170);
  sys[169] = GridRows::Row("170", Sys::max, {{Sys::value1, "100"}, {Sys::value2, "200"}, {Sys::value3, "300"}});
  rows_.Fill(GDM::systemdataTemplate, sys);
  std::vector<std::string> billing(81);
  // Each price is a hundred times the row number, so the label tells which row was drawn: 7,900 is
  // row 79, the row of tier 0.
  for (int r = 79; r <= 81; ++r) {
    billing[static_cast<size_t>(r - 1)] =
        GridRows::Row(std::to_string(r), Bill::max, {{Bill::price, std::to_string(r * 100)}, {Bill::rewardtype1, "3"},
                                                     {Bill::rewardvalue1, "10"}, {Bill::reward1Effect, "1"}});
  }
  rows_.Fill(GDM::billingTemplate, billing);
  LobbyMenuStateOf(ui()).myMaxpoint = 500;
  Me().Data_string[Str::powerMonthCharge1] = "";
  // A non-empty date marks a tier as bought. Only tier 1 is, which leaves tiers 0 and 2 open at a
  // power of 500 and puts a gap between them.
  Me().Data_string[Str::powerMonthCharge2] = "2027-01-01";
  Me().Data_string[Str::powerMonthCharge3] = "";
  EXPECT_EQ(PartOf<ProcessButtonPackagePagesPart>(ui()).getPowerMonthIndex(false), 0);
  PartOf<ProcessButtonPackagePagesPart>(ui()).OpenPowerMonthPackage(0);
  eng::Object* page = Screens().PowerMonthPackageObj.get();
  ASSERT_NE(page, nullptr);
  eng::Object* item = page->find("MonthPackageScrollView/Grid")->child(0);
  EXPECT_FALSE(Shown(item, "BtnLeft"));
  EXPECT_EQ(test_support::ClickBindings(item->find("BtnRight")), "OpenPowerMonthPackage(int32 2)") << "past the bought tier 1";
  EXPECT_EQ(Label(item, "Price"), Format("PB_TEXT_PRICEWITHCOMMA", {"7,900"}));
  // The billing row has one reward with its effect switched on, so slot 1 shows the effect and
  // slot 2 is hidden.
  EXPECT_TRUE(Shown(item, "itemslot_items_1/Effect"));
  EXPECT_FALSE(Shown(item, "itemslot_items_2"));
  // The click runs the bound opener for tier 2. The page is then read again, and its left arrow
  // passes tier 1 in the other direction.
  item->find<eng::ui::Button>("BtnRight")->click();
  page = Screens().PowerMonthPackageObj.get();
  item = page->find("MonthPackageScrollView/Grid")->child(0);
  EXPECT_EQ(test_support::ClickBindings(item->find("BtnLeft")), "OpenPowerMonthPackage(int32 0)");
  EXPECT_FALSE(Shown(item, "BtnRight"));
  // -1, the answer of the tier choice when nothing is on offer, closes the page and returns to the
  // lobby.
  PartOf<ProcessButtonPackagePagesPart>(ui()).OpenPowerMonthPackage(-1);
  EXPECT_FALSE(Screens().PowerMonthPackageObj.alive());
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI_STATE::lobby);
}

TEST_F(PackagePages, TheBoardShowsTheTabsOnSaleAndAsksForTheFirstPage) {
  using B = GDM::PackageStoreTemplate_;
  // Row 3 has the lowest Sort and would come first, but it starts tomorrow. Row 2 follows with
  // Sort 1 and the event mark, then row 1 with Sort 2.
  rows_.Fill(GDM::packageStoreTemplate,
             {GridRows::Row("1", B::Max, {{B::Type, "1"}, {B::Title_key, "PB_TEXT_PACKAGE"}, {B::Sort, "2"}}),
              GridRows::Row("2", B::Max, {{B::Type, "1"}, {B::Title_key, "PB_TEXT_PACKAGE"}, {B::Sort, "1"}, {B::Event, "1"}}),
              GridRows::Row("3", B::Max, {{B::Type, "1"}, {B::StartDate, Date(kNow + kDay)}, {B::Sort, "0"}})});
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::PackageStore, "");
  eng::Object* board = Screens().PackageStoreObj.get();
  ASSERT_NE(board, nullptr);
  eng::Object* tabs = board->find("TapMenuScrollView/Grid");
  ASSERT_EQ(tabs->child_count(), 2u);
  // The binding carries the tab's place and the row it stands for. They differ here: the first
  // tab, 0, opens row 2.
  EXPECT_EQ(test_support::ClickBindings(tabs->child(0)), "UpdatePackageStore(int32 0, int32 2)");
  EXPECT_TRUE(Shown(tabs->child(0), "EventText"));
  EXPECT_FALSE(Shown(tabs->child(1), "EventText"));
  EXPECT_EQ(PartOf<ProcessButtonPackageOffersPart>(ui()).curSelectStorePackageIndex, 2) << "the first tab's page";
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Shown(tabs->child(i), "on"), i == 0) << "the first tab shows itself chosen";
    EXPECT_EQ(Shown(tabs->child(i), "off"), i != 0);
  }
  // The only row left is bound to servers 90 to 99, so the board opens without tabs, and the
  // selected index keeps the value from the earlier opening.
  rows_.Fill(GDM::packageStoreTemplate, {GridRows::Row("1", B::Max, {{B::Type, "1"}, {B::Server, "90_99"}})});
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::PackageStore, "");
  EXPECT_EQ(Screens().PackageStoreObj.get()->find("TapMenuScrollView/Grid")->child_count(), 0u);
  EXPECT_EQ(PartOf<ProcessButtonPackageOffersPart>(ui()).curSelectStorePackageIndex, 2) << "an empty board draws no page";
}

TEST_F(PackagePages, TheSubEventPageAndTheCouponPopupOpenAndAskForTheirContent) {
  Mark();
  // The string given to ChangeUI is the first product row. The products count up from it, so the
  // third one buys through row 9.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::SubEventRotationPackage, "7");
  eng::Object* page = Screens().SubEventRotationPackageObj.get();
  ASSERT_NE(page, nullptr);
  // Three products from row 7 in the page's list, each bought through its own row.
  eng::Object* products = page->find("ProductScrollView/Grid");
  ASSERT_EQ(products->child_count(), 3u);
  EXPECT_EQ(test_support::ClickBindings(products->child(0)->find("Item5/BtnPurchase")), "SendBillingCheckInit(int32 7)");
  EXPECT_EQ(test_support::ClickBindings(products->child(2)->find("Item5/BtnPurchase")), "SendBillingCheckInit(int32 9)");
  page->find<eng::ui::Button>("Close")->click();
  step(2);
  EXPECT_FALSE(Screens().SubEventRotationPackageObj.alive());
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI_STATE::lobby);

  // The special reward's choice draws into an open popup only.
  PartOf<ProcessButtonPackageStorePart>(ui()).OpenAmericanoCouponPopup(true);
  EXPECT_FALSE(PartOf<ProcessButtonPackageOffersPart>(ui()).americanoCoupon.alive());
  PartOf<ProcessButtonPackageStorePart>(ui()).OpenAmericanoCouponPopup(false);
  ASSERT_TRUE(PartOf<ProcessButtonPackageOffersPart>(ui()).americanoCoupon.alive());
  EXPECT_EQ(test_support::ClickBindings(PartOf<ProcessButtonPackageOffersPart>(ui()).americanoCoupon.get()->find("Close")), "CloseAmericanoCouponPopup()");
  PartOf<ProcessButtonPackageStorePart>(ui()).OpenAmericanoCouponPopup(true);
  EXPECT_TRUE(PartOf<ProcessButtonPackageOffersPart>(ui()).americanoCoupon.alive()) << "drawn again in place";
}

}  // namespace
