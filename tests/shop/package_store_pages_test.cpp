/*
 * Tests the pages of the package store: which panel a store row shows, what its labels and buttons
 * say, and what a click sends. The fixture opens the store with three tabs and fills the billing
 * table; a test then writes a store row with Page, sets player data or settings, and calls
 * UpdatePackageStore to draw the page from them. The tables are static and shared between tests,
 * so TearDown resets them. Purchases are checked by the request they send, counted from a mark
 * taken before the click. The rules for special entries and stamped days are also called as plain
 * functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_type.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/net/request_kinds.h"
#include "game/shop/packages/package_offer_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"
#include "support/no_screen_fixture.h"

namespace {

using GDM = GameDataManager;
using Store = GDM::PackageStoreTemplate_;
using Bundle = GDM::BundlePackageTemplate_;
using Period = GDM::PeriodRewardPackageTemplate_;
using Bill = GDM::billingTemplate_;
using Str = playerinfo::ST_characterdata_string;
using test_support::GridRows;

// Builds the expected label from the same text key and number format as the game, so the checks do
// not depend on the language in use.
std::string Price(int64_t price) {
  return Util::FormatText(TextManager::Instance().GetString("PB_TEXT_PRICEWITHCOMMA"), std::vector{Util::ToPrice(price)});
}

// A product row: its price, bought-count position, most and up to eight rewards.
std::string Product(int32_t row, const std::string& most, int32_t position, std::vector<std::pair<std::string, std::string>> rewards) {
  // The price follows from the row number, so a label tells which product it shows: row 11 costs
  // 11000 and row 12 costs 12000.
  std::vector<std::pair<Bill, std::string>> cells{{Bill::Title_key, "PB_TEXT_FAILED"},
                                                  {Bill::binaryindex, std::to_string(position)},
                                                  {Bill::MaxBuyCount, most},
                                                  {Bill::price, std::to_string(row * 1000)}};
  for (size_t k = 0; k < rewards.size(); ++k) {
    // Reward columns repeat every three columns, so reward k, counted from 0, lies 3 * k after the
    // first. An empty pair still takes its place: in {"1","500"}, {"",""}, {"2","30"} the last
    // pair lands in the columns of reward 3.
    cells.emplace_back(static_cast<Bill>(static_cast<int32_t>(Bill::rewardtype1) + 3 * k), rewards[k].first);
    cells.emplace_back(static_cast<Bill>(static_cast<int32_t>(Bill::rewardvalue1) + 3 * k), rewards[k].second);
  }
  return GridRows::Row(std::to_string(row), Bill::max, cells);
}

// The package store screen open, as its opening leaves it, with three tabs.
class PackageStorePages : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    eng::Object* store = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("EventBoard/EventBoard");
    ASSERT_NE(store, nullptr);
    // The parts find the open store through this handle; without it the store counts as closed and
    // UpdatePackageStore changes nothing.
    PartOf<ProcessButtonScreensPart>(ui()).PackageStoreObj = store->handle();
    for (int i = 0; i < 3; ++i) {
      // UpdatePackageStore switches the on and off children of a tab, so a tab needs both.
      eng::Object& tab = store->find("TapMenuScrollView/Grid")->create_child("EventBoardTab" + std::to_string(i));
      tab.create_child("on");
      tab.create_child("off");
    }
    // Ten blank rows come first, so that products 11 and 12 stand in the eleventh and twelfth
    // place and their row numbers match their positions.
    std::vector<std::string> products(10);
    products.push_back(Product(11, "3", 0, {{"1", "500"}, {"", ""}, {"2", "30"}}));
    products.push_back(Product(12, "1", 1, {{"2", "10"}}));
    rows.Fill(GDM::billingTemplate, products);
  }
  void TearDown() override {
    // The time source is global as well, so it goes back to the default along with the tables.
    devicetime::SetSource(nullptr);
    for (GameGridBase* grid : {static_cast<GameGridBase*>(&GDM::packageStoreTemplate),
                               static_cast<GameGridBase*>(&GDM::bundlePackageTemplate),
                               static_cast<GameGridBase*>(&GDM::periodRewardPackageTemplate),
                               static_cast<GameGridBase*>(&GDM::billingTemplate)}) {
      grid->Reset();
    }
    NoScreenStage::TearDown();
  }
  GameManagerStoreSettingsPart& Settings() { return PartOf<GameManagerStoreSettingsPart>(game()); }
  // Valid only while the store object lives; after destroying it a test has to go through the
  // parts instead.
  eng::Object& StoreObj() { return *PartOf<ProcessButtonScreensPart>(ui()).PackageStoreObj.get(); }
  ProcessButtonPackageOffersPart& Offers() { return PartOf<ProcessButtonPackageOffersPart>(ui()); }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // The path must exist, because the found object is used without a check.
  bool Shown(const std::string& path) { return StoreObj().find(path)->active_self(); }
  // Row 1 of the store table as a page of `type` with its two condition cells.
  void Page(const std::string& type, const std::string& c1, const std::string& c2, const std::string& image = "") {
    // The row is number 1, which is why the tests pass 1 as the second argument of
    // UpdatePackageStore. What the condition cells mean depends on the type: products for type 4
    // and 5, a bundle group for type 1, a special entry group for type 2, a package row and its
    // product for type 3.
    rows.Fill(GDM::packageStoreTemplate, {GridRows::Row("1", Store::Max, {{Store::Type, type},
                                                                           {Store::Image, image},
                                                                           {Store::ConditionType, c1},
                                                                           {Store::ConditionType2, c2}})});
  }
  GridRows rows;
};

TEST_F(PackageStorePages, TheRowsTypeShowsItsPanelAndMarksTheTab) {
  const struct {
    const char* type;
    const char* panel;  // "" for none
  } cases[] = {{"1", "EventPackage"},         {"2", "EventBoardWithBanner"}, {"3", "EventBoard1YearEvent"},
               {"4", "EventBoardFullImage"},  {"5", "EventBoardFullImage"},  {"6", "EventBoardFullImage"},
               {"7", ""},                     {"0", ""}};
  const char* panels[] = {"EventBoardWithBanner", "EventBoardNoBanner", "EventBoardFullImage", "EventBoard1YearEvent",
                          "EventPackage"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Page runs before the redraw, since UpdatePackageStore draws from the table as it stands at
    // the call.
    Page(c.type, "11", "12");
    Offers().UpdatePackageStore(2, 1, false);
    // All five panels are checked, so a panel left on from the type before is caught too; for
    // types 7 and 0 none may stay.
    for (const char* panel : panels) EXPECT_EQ(Shown(panel), std::string(panel) == c.panel) << panel;
    for (int i = 0; i < 3; ++i) {
      eng::Object* tab = StoreObj().find("TapMenuScrollView/Grid")->child(static_cast<size_t>(i));
      EXPECT_EQ(tab->find("on")->active_self(), i == 2);
      EXPECT_EQ(tab->find("off")->active_self(), i != 2);
    }
  }
  // The last type has no panel, yet the chosen tab and row are still recorded.
  EXPECT_EQ(Offers().curSelectTabIndex, 2);
  EXPECT_EQ(Offers().curSelectStorePackageIndex, 1);
  // A tab built without its marks says so instead of staying unmarked in silence.
  StoreObj().find("TapMenuScrollView/Grid")->create_child("BareTab");
  // Both messages are announced before the redraw that logs them; the bare tab has neither child.
  expect_error_log("no child \"on\"");
  expect_error_log("no child \"off\"");
  Offers().UpdatePackageStore(0, 1, false);

  // One product: its price on the button and the cover, its purchase bound; two: both.
  Player(game()).Data_string[Str::binary_billing] = "3#0";
  Page("4", "11", "");
  Offers().UpdatePackageStore(0, 1, false);
  EXPECT_TRUE(Shown("EventBoardFullImage/BtnGet1"));
  EXPECT_FALSE(Shown("EventBoardFullImage/BtnGet2"));
  EXPECT_EQ(Label(&StoreObj(), "EventBoardFullImage/BtnGet1/Cover/Label"), Price(11000));
  EXPECT_TRUE(Shown("EventBoardFullImage/BtnGet1/Cover")) << "three of three bought";
  Page("5", "11", "12");
  Offers().UpdatePackageStore(0, 1, false);
  // A page with two products uses buttons 2 and 3 and hides button 1. Product 11 is sold out and
  // covered on button 2, product 12 is still for sale on button 3.
  EXPECT_FALSE(Shown("EventBoardFullImage/BtnGet1"));
  EXPECT_TRUE(Shown("EventBoardFullImage/BtnGet2/Cover"));
  EXPECT_FALSE(Shown("EventBoardFullImage/BtnGet3/Cover"));
  EXPECT_EQ(Label(&StoreObj(), "EventBoardFullImage/BtnGet3/Label"), Price(12000));
  // Taken before the click, so that only requests sent by the click are compared.
  const size_t from = RequestCount();
  StoreObj().find<eng::ui::Button>("EventBoardFullImage/BtnGet3")->click();
  EXPECT_EQ(SentData(Idx(PACKETTYPE::PT_billing_checkinit), from), (std::vector<std::string>{"12"}));
}

TEST_F(PackageStorePages, ARedrawOfRowZeroOrAClosedStoreChangesNothing) {
  Page("4", "11", "");
  Offers().UpdatePackageStore(1, 1, false);
  // Row 0 returns before anything is stored: the tab stays 1 even though 2 is passed.
  Offers().UpdatePackageStore(2, 0, true);
  EXPECT_EQ(Offers().curSelectTabIndex, 1);
  EXPECT_TRUE(Shown("EventBoardFullImage"));
  // The redraw after a purchase shows the same page, without the click sound.
  RecordSounds();
  // Hidden by hand, so that the redraw has something visible to bring back.
  StoreObj().find("EventBoardFullImage")->set_active(false);
  PartOf<ProcessButtonPackageStorePart>(ui()).UpdatePackageStoreCurrentPage();
  EXPECT_TRUE(Shown("EventBoardFullImage"));
  EXPECT_TRUE(Sounds().empty());
  // The third argument asks for the click sound. This call also moves the tab to 0, the value that
  // must survive the calls on the closed store below.
  Offers().UpdatePackageStore(0, 1, true);
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{static_cast<int32_t>(SoundType::SE_ButtonClick)}));

  StoreObj().destroy();
  // One step lets the destruction take effect before the store is used as closed.
  step(1);
  Offers().UpdatePackageStore(2, 1, false);
  PartOf<ProcessButtonPackageStorePart>(ui()).UpdatePackageStoreCurrentPage();
  EXPECT_EQ(Offers().curSelectTabIndex, 0);
}

TEST_F(PackageStorePages, BundlesListTheirGroupWithCountsAndANumericSoldOutMark) {
  Page("1", "5", "");
  // The cells are bundle row, group, product and picture name. The page asks for group 5, so
  // bundle 2 of group 6 is left out.
  rows.Fill(GDM::bundlePackageTemplate, {"1,5,11,BundleA", "2,6,12,BundleB", "3,5,12,BundleC"});
  const struct {
    const char* billing;
    const char* most;
    // Sold out means that the bought number has reached the most. "3" against "03" counts as sold
    // out, which a comparison of texts would miss; 4 of 3 does too, while an unreadable count does
    // not.
    bool done;
  } cases[] = {{"2#0", "3", false}, {"3#0", "3", true}, {"3#0", "03", true}, {"4#0", "3", true}, {"x#0", "3", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.billing) + " of " + c.most);
    std::vector<std::string> products(10);
    products.push_back(Product(11, c.most, 0, {{"1", "500"}, {"", ""}, {"2", "30"}}));
    products.push_back(Product(12, "1", 1, {{"2", "10"}}));
    // The most is part of the product row, so the billing table is filled again for each case.
    rows.Fill(GDM::billingTemplate, products);
    Player(game()).Data_string[Str::binary_billing] = c.billing;
    Offers().UpdatePackageStore(0, 1, false);
    eng::Object* grid = StoreObj().find("EventPackage/EventPackageScrollView/Grid");
    ASSERT_EQ(grid->child_count(), 2u) << "bundles 1 and 3 of group 5";
    eng::Object* first = grid->child(0);
    EXPECT_EQ(first->find("Done")->active_self(), c.done);
    // The label shows both texts as they are stored, for example 3/03 or x/3, although the mark
    // compares numbers.
    EXPECT_EQ(Label(first, "PurchaseCount"), std::string(net::FieldAt(c.billing, 0, '#')) + "/" + c.most);
    EXPECT_EQ(Label(first, "BtnPurchase"), Price(11000));
    // Rewards 1 and 3: the empty second leaves no gap.
    EXPECT_EQ(first->find("ItemGrid")->child_count(), 2u);
    // The second bundle sells product 12, whose count stays 0 of 1 in all cases.
    EXPECT_FALSE(grid->child(1)->find("Done")->active_self());
  }
  // The picture opens the product list of its bundle's product.
  Offers().UpdatePackageStore(0, 1, false);
  StoreObj().find("EventPackage/EventPackageScrollView/Grid")->child(1)->find<eng::ui::Button>("itemslot_items1")->click();
  step(1);
  EXPECT_NE(At("UI Root/base/ItemReviewPopUp"), nullptr);
}

TEST_F(PackageStorePages, ABannerNameThatWouldLeaveItsFolderIsRefused) {
  Page("4", "11", "", "../../secret");
  auto* banner = StoreObj().find<eng::ui::Texture>("EventBoardFullImage/Banner");
  // A known name set by hand: if it is still there after the redraw, the refused name was not
  // applied.
  banner->set_texture_name("kept");
  Offers().UpdatePackageStore(0, 1, false);
  EXPECT_EQ(banner->texture_name(), "kept");
  EXPECT_TRUE(logged(eng::LogLevel::warning, "refused the banner name '../../secret'"));
  // A plain subfolder is refused as well as a way upwards, with either kind of slash.
  for (const char* name : {"a/b", "a\\b"}) {
    Page("4", "11", "", name);
    Offers().UpdatePackageStore(0, 1, false);
    EXPECT_EQ(banner->texture_name(), "kept") << name;
  }
}

TEST(SpecialPackageEntries, TheGroupTheWindowAndTheServerRangeChooseTheEntriesInIdOrder) {
  // Noon on 10 March 2027. A window ending on 2027-03-10 is still open, since its last day counts
  // whole; one ending on 2027-03-09 closed at midnight.
  const int64_t now = devicetime::FromCivil(2027, 3, 10, 12);
  const struct {
    const char* name;
    // Entries are joined by '*' and have five parts split at '#': id, product, window as from_to,
    // server range as low_high, and group. A lone '_' sets no time limit and an empty range admits
    // all servers.
    const char* setting;
    // Without a server number an entry that has a range is left out.
    std::optional<int64_t> server;
    // Id to product. The map sorts by id, so 9, 3 and 5 in the setting come out as 3, 5 and 9.
    std::map<int64_t, int32_t> kept;
  } cases[] = {
      {"no window, all servers", "3#11#_##2", 5, {{3, 11}}},
      {"another group", "3#11#_##1", 5, {}},
      {"inside the window", "3#11#2027-03-01_2027-03-20##2", 5, {{3, 11}}},
      {"the end day counts whole", "3#11#2027-03-01_2027-03-10##2", 5, {{3, 11}}},
      {"closed at the start of the next day", "3#11#2027-03-01_2027-03-09##2", 5, {}},
      {"not started", "3#11#2027-03-11_2027-03-20##2", 5, {}},
      {"inside the server range", "3#11#_#10_20#2", 12, {{3, 11}}},
      {"both ends count", "3#11#_#10_20#2*4#12#_#10_20#2", 20, {{3, 11}, {4, 12}}},
      {"outside the server range", "3#11#_#10_20#2", 21, {}},
      {"a range without a server number", "3#11#_#10_20#2", std::nullopt, {}},
      {"drawn by id", "9#12#_##2*3#11#_##2*5#13#_##2", 5, {{3, 11}, {5, 13}, {9, 12}}},
      {"short and unreadable entries", "3#11#_#2*4#11#x##2*5#11#_#10#2*6#11#_##2", 5, {{6, 11}}},
      {"empty setting", "", 5, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(packageoffers::SpecialEntries(c.setting, "2", now, c.server), c.kept) << c.name;
  }
}

TEST_F(PackageStorePages, SpecialEntriesShowTheirRewardsCountsAndPurchase) {
  Page("2", "2", "");
  // The page asks for group 2, so entry 5 of group 1 drops out. Entry 4 with product 11 is drawn
  // before entry 8 with product 12, although the setting names 8 first.
  Settings().admin_packageStoreSpecialPackage = "8#12#_##2*4#11#_##2*5#12#_##1";
  // One bought of each: product 11 stands at 1 of 3 and stays for sale, product 12 at 1 of 1 is
  // done.
  Player(game()).Data_string[Str::binary_billing] = "1#1";
  Offers().UpdatePackageStore(0, 1, false);
  eng::Object* grid = StoreObj().find("EventBoardWithBanner/EventBoardScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  eng::Object* first = grid->child(0);
  EXPECT_EQ(Label(first, "TitleName"), TextManager::Instance().GetString("PB_TEXT_FAILED"));
  EXPECT_EQ(Label(first, "LabelTex/Count"), "1/3");
  EXPECT_FALSE(first->find("Done")->active_self());
  EXPECT_TRUE(first->find("itemslot_items1")->active_self());
  // Here a reward keeps its own slot and an empty one is hidden, unlike the bundle list, which
  // closes the gap.
  EXPECT_FALSE(first->find("itemslot_items2")->active_self()) << "reward 2 has no kind";
  EXPECT_TRUE(grid->child(1)->find("Done")->active_self()) << "product 12: one of one";
  const size_t from = RequestCount();
  first->find<eng::ui::Button>("BtnPurchase")->click();
  EXPECT_EQ(SentData(Idx(PACKETTYPE::PT_billing_checkinit), from), (std::vector<std::string>{"11"}));

  Settings().admin_packageStoreSpecialPackage.clear();
  Offers().UpdatePackageStore(0, 1, false);
  // The grid is counted right after the redraw with no step between, so the old entries must have
  // left it at once.
  EXPECT_EQ(grid->child_count(), 0u);
}

TEST_F(PackageStorePages, WeeklyStampsFollowTheRemainingDays) {
  // Package rows 2 and 3: two weeks; billing row 12 sells it.
  std::vector<std::string> weeks{"1,0,0"};
  for (int week = 1; week <= 2; ++week) {
    // Only the first week's row carries the type; the blank type of the next row continues the
    // same package, which gives two week tabs.
    std::vector<std::pair<Period, std::string>> cells{{Period::Type, week == 1 ? "2" : ""}, {Period::Week, std::to_string(week)}};
    for (int d = 0; d < 7; ++d) {
      // Period rewards repeat every two columns, type and value, not every three as in the billing
      // table.
      cells.emplace_back(static_cast<Period>(static_cast<int32_t>(Period::RewardType1) + 2 * d), "2");
      cells.emplace_back(static_cast<Period>(static_cast<int32_t>(Period::RewardValue1) + 2 * d), std::to_string(10 * week + d));
    }
    weeks.push_back(GridRows::Row(std::to_string(week + 1), Period::Max, cells));
  }
  rows.Fill(GDM::periodRewardPackageTemplate, weeks);
  // The first condition names the package's first row, 2, and the second the product that sells
  // it, 12.
  Page("3", "2", "12");
  const auto stamps = [&] {
    int n = 0;
    for (int d = 1; d <= 7; ++d) n += StoreObj().find("EventBoard1YearEvent/BtnDay" + std::to_string(d) + "/Stamp")->active_self();
    return n;
  };
  const struct {
    // Entries are split at '#' and start with the package's row; their third value is the number
    // of days left. In 9*0*3#2*0*0 the entry of package 9 is passed over and package 2 has 0 left.
    const char* slot;
    int32_t remaining;
    // Stamps expected in each week. Two weeks have 14 days; with 10 left, 4 are stamped, all in
    // week 1. With 0 left all 14 are stamped, 7 in each week.
    int week1, week2;
    // The package is for sale when no days are left or none was bought, where -1 stands for not
    // bought.
    bool buy;
  } cases[] = {{"2*0*10", 10, 4, 0, false}, {"9*0*3#2*0*0", 0, 7, 7, true}, {"", -1, 0, 0, true}, {"2*0*-1", -1, 0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    Player(game()).Data_string[Str::PeriodPackageRemainReward] = c.slot;
    Offers().UpdatePackageStore(0, 1, false);
    EXPECT_EQ(Offers().rewardRemainCount, c.remaining);
    EXPECT_EQ(Shown("EventBoard1YearEvent/BtnPurchase"), c.buy);
    if (c.buy) {
      EXPECT_EQ(test_support::ClickBindings(StoreObj().find("EventBoard1YearEvent/BtnPurchase")), "SendBillingCheckInit(int32 12)");
    }
    EXPECT_EQ(test_support::ClickBindings(StoreObj().find("EventBoard1YearEvent/WeekTab/BtnWeek2")),
              "UpdatePeriodPackageRewardWeek(int32 2, int32 2, int32 2)");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Shown("EventBoard1YearEvent/WeekTab/BtnWeek" + std::to_string(i)), i <= 2);
    EXPECT_EQ(stamps(), c.week1);
    // The case before ended on week 2, so this also shows that a redraw of the page returns to
    // week 1.
    EXPECT_TRUE(Shown("EventBoard1YearEvent/WeekTab/BtnWeek1/on"));
    StoreObj().find<eng::ui::Button>("EventBoard1YearEvent/WeekTab/BtnWeek2")->click();
    EXPECT_EQ(stamps(), c.week2);
    EXPECT_TRUE(Shown("EventBoard1YearEvent/WeekTab/BtnWeek2/on"));
    EXPECT_FALSE(Shown("EventBoard1YearEvent/WeekTab/BtnWeek1/on"));
    // Day numbers run on across the weeks: the third day of week 2 is 7 + 3 = 10.
    EXPECT_EQ(Label(&StoreObj(), "EventBoard1YearEvent/BtnDay3/Day"),
              "10" + TextManager::Instance().GetString("GM_TEXT_DAILYREWARDDAY"));
  }
  // Arguments are weeks, days left and the week shown: 2 * 7 - 10 = 4 stamps in week 1. With 4
  // weeks and 30 days left the difference is -2, which gives 0 stamps.
  EXPECT_EQ(packageoffers::StampedDays(2, 10, 1), 4);
  EXPECT_EQ(packageoffers::StampedDays(4, 30, 1), 0) << "more days left than the package has";
}

TEST_F(PackageStorePages, TheBundleProductListShowsTheFilledRewardsAndBuysWithoutAClick) {
  std::vector<std::string> products(10);
  products.push_back(Product(11, "3", 0, {{"1", "500"}, {"2", "30"}, {"", ""}, {"3", "7"}}));
  rows.Fill(GDM::billingTemplate, products);
  BackKeyManager::SetBackKeyAction(nullptr);
  Offers().ShowBundlePackageProductList("11");
  eng::Object* popup = At("UI Root/base/ItemReviewPopUp");
  ASSERT_NE(popup, nullptr);
  eng::Object* grid = popup->find("ItemReviewScrollView/Grid");
  // Four reward places with the third empty give three icons, so the last icon is the fourth
  // reward, of kind 3.
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_EQ(Label(popup, "Button/Label"), Price(11000));
  EXPECT_EQ(Label(popup, "Back/Label"), TextManager::Instance().GetString("PB_TEXT_FAILED"));
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup->find("close"));
  EXPECT_EQ(test_support::ClickBindings(grid->child(2)->find("GoodsIcon")), "opengoodsdetailpopup(text \"3\")");

  RecordSounds();
  ClearRecords();
  const size_t from = RequestCount();
  popup->find<eng::ui::Button>("Button")->click();
  // The popup is gone only after a step, so it is looked up again rather than read through the old
  // pointer.
  step(1);
  EXPECT_EQ(At("UI Root/base/ItemReviewPopUp"), nullptr);
  EXPECT_EQ(SentData(Idx(PACKETTYPE::PT_billing_checkinit), from), (std::vector<std::string>{"11"}));
  // The purchase log's first step once (the road's later steps follow the server's answer).
  const std::vector<std::string> logs = SentData(Idx(PACKETTYPE::PT_ServerLog), from);
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const std::string& l) { return l.find("[1]") != std::string::npos; }), 1);
  // The purchase button must not add the ordinary click sound; the close button further down does
  // play it.
  for (int32_t sound : Sounds()) EXPECT_NE(sound, static_cast<int32_t>(SoundType::SE_ButtonClick));

  Offers().ShowBundlePackageProductList("11");
  popup = At("UI Root/base/ItemReviewPopUp");
  ASSERT_NE(popup, nullptr);
  // Clears what the purchase and the second opening may have played, so that the close sound
  // stands alone in the list.
  ClearSounds();
  popup->find<eng::ui::Button>("close")->click();
  step(1);
  EXPECT_EQ(At("UI Root/base/ItemReviewPopUp"), nullptr);
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{static_cast<int32_t>(SoundType::SE_ButtonClick)}));

  // An id with no product row leaves a warning and opens no popup.
  Offers().ShowBundlePackageProductList("x");
  EXPECT_EQ(At("UI Root/base/ItemReviewPopUp"), nullptr);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "no product row 'x'"));
}

}  // namespace
