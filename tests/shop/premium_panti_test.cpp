/*
 * Checks the premium store's tabs and product cards and the panti popups with their bonus rows.
 * The first two tests call rule functions directly with tables of cases. The others fill billing,
 * bonus and system rows, set the player's purchase counts and where needed the clock, let the shop
 * part draw, and read labels and visibility from the object tree. Rows and counts have to be in
 * place before the draw, because the drawing reads them at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/shop/packages/package_rules.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"

namespace {

using GDM = GameDataManager;
using Bill = GDM::billingTemplate_;
using Bonus = GDM::RealPantiBonusReward_;
using Sys = GDM::systemdataTemplate_;
using Str = playerinfo::ST_characterdata_string;
using PE = PurchaseEvent;
using Page = ProcessButtonPremiumStorePart::PackagePage;
using test_support::GridRows;

// Times here are counted in seconds, so days are added to a start time as multiples of this.
constexpr int64_t kDay = 86400;

// Expected texts come from the game's own text table, so the checks hold whatever wording or
// language is loaded.
std::string Text(const std::string& key) { return TextManager::Instance().GetString(key); }
std::string Format(const std::string& key, std::vector<std::string> args) { return Util::FormatText(Text(key), args); }

// The info text holds day numbers e0, e1 and so on, split by '#'; empty or absent ones take
// defaults. The two kinds of tab compare in opposite ways. Early tabs show while the days are
// below e0, so with 15 they are there on day 14 and gone on day 15. Later tabs show once the days
// are above their number, so tabs 10 and 11 are absent on day 15 and present on day 16.
TEST(PremiumTabs, DaysSinceTheServerStartAndTheLobbyIconsChooseTheTabs) {
  const int64_t start = devicetime::FromCivil(2027, 1, 1, 12);
  // These tabs depend on neither the days nor the start date, so they are what remains in every
  // case.
  const std::vector<int32_t> always{1, 2, 3, 15, 16};
  // Day 8 is still before the early tabs end, and tab 9 is missing because 8 is not more than 8.
  const std::vector<int32_t> early{1, 2, 3, 4, 5, 6, 7, 8, 15, 16};
  // In the case with two lobby icons, EventPackage removes tab 9, while DarkPackage takes none of
  // the expected tabs away. In the case with eight numbers, the 30 at the end keeps tab 14 closed
  // on day 26, and the -1 before it changes nothing.
  struct Case {
    const char* name;
    const char* info;
    int64_t daysAfter;
    std::vector<std::string> icons;
    std::vector<int32_t> tabs;
  } cases[] = {
      {"fourteen days keep the early tabs (defaults)", "", 14, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16}},
      {"at fifteen days they are gone", "", 15, {}, {1, 2, 3, 9, 15, 16}},
      {"the event tab waits more than e1 days", "", 8, {}, early},
      {"a second value -1 turns the event tab off, later values keep defaults", "#-1", 16, {}, {1, 2, 3, 10, 11, 15, 16}},
      {"the lobby's own icon hides its tab", "", 16, {"EventPackage", "DarkPackage"}, {1, 2, 3, 10, 11, 15, 16}},
      {"every later tab after their days", "", 26, {}, {1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"e6 governs no tab, e7 the piece tab", "15#8#15#15#20#20#-1#30", 26, {}, {1, 2, 3, 9, 10, 11, 12, 13, 15, 16}},
      {"empty values keep defaults", "##", 16, {}, {1, 2, 3, 9, 10, 11, 15, 16}},
      {"e0 of 0 drops the early tabs at once", "0", 0, {}, always},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(packages::PremiumTabPages(c.info, start, start + c.daysAfter * kDay, c.icons), c.tabs);
  }
  // With no start date the days cannot be counted, and both the early and the later tabs stay out.
  EXPECT_EQ(packages::PremiumTabPages("", std::nullopt, start, {}), always) << "without a start date";
}

// Here G is the purchase limit, D the number bought and F a row's count. Rows up to G show in any
// case. Beyond it, the list can stop only at the row after a multiple of five, and does so if that
// multiple is above D. With G 10 and D 10, row 11 passes because 10 is not above 10, and row 16
// stops because 15 is, which leaves 15 rows.
TEST(PantiRows, TheLimitAndTheMultiplesOfFiveStopTheBonusRows) {
  // The longest expected list ends at 20, so with 25 rows it is the rule that stops the list and
  // not the end of the data.
  std::vector<int64_t> oneToTwentyFive;
  for (int64_t f = 1; f <= 25; ++f) oneToTwentyFive.push_back(f);
  struct Case {
    int64_t g, d;
    int32_t shown;
    int64_t last;
  } cases[] = {
      {10, 3, 10, 10},   // below the limit: rows up to G
      {10, 12, 15, 15},  // past it: up to the next multiple of five above D (F = 16 stops)
      {10, 15, 20, 20},  // F = 16 shows (15 is not above D), F = 21 stops
      {10, 10, 15, 15},  // at the limit the next five show
      {10, 0, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("G " + std::to_string(c.g) + ", D " + std::to_string(c.d));
    // The function takes the bought count first and the limit second, the reverse of the order in
    // the cases.
    const packages::PantiRows rows = packages::PantiRowsShown(c.d, c.g, oneToTwentyFive);
    EXPECT_EQ(rows.shown, c.shown);
    EXPECT_EQ(rows.last, c.last);
  }
}

// Stage for the drawing tests, with helpers that build table rows, put popups where the shop part
// looks for them, and read the result.
class PremiumAndPanti : public NoScreenStage {
 protected:
  // The clock source and these static tables outlive a test, so both are cleared here. The item
  // and goods tables are not in the list, because the tests only read names from them.
  void TearDown() override {
    devicetime::SetSource(nullptr);
    for (GameGridBase* grid : {static_cast<GameGridBase*>(&GDM::billingTemplate),
                               static_cast<GameGridBase*>(&GDM::RealPantiBonusReward),
                               static_cast<GameGridBase*>(&GDM::MiniPantiBonusReward),
                               static_cast<GameGridBase*>(&GDM::PurePantiBonusReward),
                               static_cast<GameGridBase*>(&GDM::systemdataTemplate)}) {
      grid->Reset();
    }
    NoScreenStage::TearDown();
  }
  ProcessButtonPremiumStorePart& Shop() { return PartOf<ProcessButtonPremiumStorePart>(ui()); }
  playerinfo& Me() { return Player(game()); }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // A missing object counts as not shown, so a false answer means either hidden or absent.
  bool Shown(eng::Object* root, const std::string& path) {
    eng::Object* obj = root != nullptr ? root->try_find(path) : nullptr;
    return obj != nullptr && obj->active_self();
  }
  // The update methods find their popup in PurchaseEventArray under its kind, so it has to be
  // placed before they run. The array is created on first use and then kept, which lets one test
  // place two popups. The check is an EXPECT because an ASSERT cannot be used in a function that
  // returns a value.
  eng::Object& Place(PE kind, const std::string& path) {
    auto& core = PartOf<ProcessButtonCorePart>(ui());
    if (!core.PurchaseEventArray) core.PurchaseEventArray.emplace();
    eng::Object* popup = core.GetPrefabs(path);
    EXPECT_NE(popup, nullptr) << path;
    (*core.PurchaseEventArray)[static_cast<size_t>(kind)] = popup;
    return *popup;
  }
  // Billing row `row` with binary index `binary`, limit `most`, price and two rewards.
  static std::string Product(int32_t row, int32_t binary, const std::string& most) {
    // The third reward is left empty on purpose: tests use it to see that an unused slot is
    // hidden.
    return GridRows::Row(std::to_string(row), Bill::max,
                         {{Bill::binaryindex, std::to_string(binary)}, {Bill::MaxBuyCount, most}, {Bill::price, "5500"},
                          {Bill::postdesc, "PB_TEXT_PACKAGE"}, {Bill::rewardtype1, "3"}, {Bill::rewardvalue1, "100"},
                          {Bill::rewarddesc1, "hundred"}, {Bill::rewardtype2, "1"}, {Bill::rewardvalue2, "5000"}});
  }
  // Billing rows are found by place, counted from 1. For first 63 and count 3 the list has 65
  // entries, blank up to the 62nd, and the products take binary indexes from binaryFrom upwards.
  void BillingRows(int32_t first, int32_t count, int32_t binaryFrom, const std::string& most) {
    std::vector<std::string> rows(static_cast<size_t>(first + count - 1));
    for (int32_t n = 0; n < count; ++n) rows[static_cast<size_t>(first - 1 + n)] = Product(first + n, binaryFrom + n, most);
    rows_.Fill(GDM::billingTemplate, rows);
  }
  // The columns are those of RealPantiBonusReward, but the mini and pure tables are filled through
  // here as well, so the three must keep the same column layout.
  void BonusRows(GameGridBase& grid, int32_t count) {
    std::vector<std::string> rows;
    for (int32_t f = 1; f <= count; ++f) {
      rows.push_back(GridRows::Row(std::to_string(f), Bonus::Max,
                                   {{Bonus::rewardType1, "3"}, {Bonus::rewardValus1, "10"}, {Bonus::rewardDesc1, "ten"}}));
    }
    rows_.Fill(grid, rows);
  }
  GridRows rows_;
};

// Walks through one visit to the store: opening it, reading the first tab, clicking the event tab,
// opening it again and redrawing after it is closed. The steps build on each other, since the seen
// markers written by the click decide the dots of the second opening.
TEST_F(PremiumAndPanti, TheStoreShowsItsTabsWritesSeenMarkersAndDrawsCards) {
  const int64_t start = devicetime::FromCivil(2027, 1, 1, 12);
  // Sixteen days are past the early tabs, and the day rule then gives eight tabs. The lobby's
  // diamond icon, set below, removes one of them.
  devicetime::SetSource([start] { return start + 16 * kDay; });
  PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "2027-01-01 12:00:00";
  PartOf<GameManagerPremiumPackagesPart>(game()).admin_premiumShopInfo = "";
  Shop().LobbypackageList = {"DiamondPackage"};
  BillingRows(63, 3, 0, "2");
  // Purchase counts stand in the order of the binary index. Against a limit of 2, row 63 is bought
  // out, row 64 has one left and row 65 is untouched.
  Me().Data_string[Str::binary_billing] = "2#1#0";
  const std::string marker = FileManager::ServerID + "_" + FileManager::id + "_PremiumStore";
  // Markers are removed first so that an earlier run cannot hide the event dot. The friendship
  // marker is set, which gives one tab with a dot and one without.
  services().settings->remove(marker);
  services().settings->remove(marker + "_eventPackage");
  services().settings->set_text(marker + "_friendshipPackage", "1");

  Shop().UpdateLightPackage(Page::None, "");
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ui()).lightpackageobj.get();
  ASSERT_NE(store, nullptr);
  eng::Object* tabs = store->find("TapMenuScrollView/Grid");
  // Pages 1-3, the event and friendship tabs (the diamond one is in the lobby), 15 and 16.
  ASSERT_EQ(tabs->child_count(), 7u);
  // The map gives a page's position among the tabs drawn, counted from 0. With the diamond tab
  // missing, the cube page moves up to 5.
  EXPECT_EQ(Shop().PackageForPage.at(Page::eventPackage), 3);
  EXPECT_EQ(Shop().PackageForPage.at(Page::cubePackage), 5);
  EXPECT_FALSE(Shop().PackageForPage.contains(Page::diaPackage));
  EXPECT_TRUE(Shown(tabs->child(3), "Dot")) << "the event page was never seen";
  EXPECT_FALSE(Shown(tabs->child(4), "Dot")) << "the friendship page was";
  EXPECT_EQ(Label(tabs->child(0), "Label"), Text("PB_TEXT_DAILYPACKAGE"));

  // The first tab: three daily cards; the first is bought out.
  EXPECT_EQ(Shop().buyPackage, Page::DailyPack);
  EXPECT_TRUE(Shown(tabs->child(0), "on"));
  EXPECT_FALSE(Shown(tabs->child(0), "off"));
  eng::Object* cards = store->find("ProductScrollView/Grid");
  ASSERT_EQ(cards->child_count(), 3u);
  EXPECT_TRUE(Shown(cards->child(0), "Done"));
  EXPECT_FALSE(Shown(cards->child(1), "Done"));
  EXPECT_EQ(Label(cards->child(1), "LabelTex/Label"), Format("PB_TEXT_CANBUYCOUNT", {"1", "2"}));
  EXPECT_EQ(Label(cards->child(0), "itemslot_items1/name"), "100" + Text("GM_VAL"));
  EXPECT_EQ(Label(cards->child(0), "itemslot_items2/name"), "5000");
  EXPECT_FALSE(Shown(cards->child(0), "itemslot_items3"));
  EXPECT_EQ(services().settings->get_text(marker), "") << "the daily page sets no marker";

  // The event page: seen today, its dot gone; the next opening keeps it hidden.
  tabs->child(3)->find<eng::ui::Button>("off")->click();
  EXPECT_EQ(Shop().buyPackage, Page::eventPackage);
  // The main marker holds the last second of the clock's current day, and the page's own marker is
  // "1".
  EXPECT_EQ(services().settings->get_text(marker), devicetime::DateText(start + 16 * kDay) + " 23:59:59");
  EXPECT_EQ(services().settings->get_text(marker + "_eventPackage"), "1");
  EXPECT_FALSE(Shown(tabs->child(3), "Dot"));
  // The event page draws into the second scroll view, and the first must be emptied or the daily
  // cards would remain.
  EXPECT_EQ(store->find("ProductScrollView/Grid")->child_count(), 0u);
  EXPECT_EQ(store->find("ProductScrollView1/Grid")->child_count(), 1u);
  Shop().UpdateLightPackage(Page::diaPackage, "");
  // The object is fetched again, because the pointer from the first opening need not be the
  // current store.
  store = PartOf<ProcessButtonScreensPart>(ui()).lightpackageobj.get();
  EXPECT_FALSE(Shown(store->find("TapMenuScrollView/Grid")->child(3), "Dot"));
  EXPECT_EQ(Shop().buyPackage, Page::DailyPack) << "a page without a tab shows the first";

  // Closed, the store's redraw does nothing.
  store->destroy();
  // Lets the destruction take effect, so that the redraw below meets a closed store.
  step();
  Shop().updatelightpackage_main(Page::TotalPack);
  // The page asked for was TotalPack; that the choice is still the daily one shows the redraw
  // ended before changing it.
  EXPECT_EQ(Shop().buyPackage, Page::DailyPack);
}

// Puts five kinds of reward into one product, so a single card shows how the name of a slot
// depends on its kind.
TEST_F(PremiumAndPanti, TheDailyCardsNameEachRewardByKindAndCountAnItemAsOne) {
  const std::string item = GDM::GetItemTemplateTextData(2, static_cast<int32_t>(GDM::itemTemplate_::name));
  ASSERT_FALSE(item.empty());
  struct Case {
    const char* type;
    const char* value;
    std::string name;
  } const cases[] = {
      {"1", "5000", "5000"},
      {"3", "100", "100" + Text("GM_VAL")},
      {"397", "20", "20" + Text("GM_VAL")},
      {"21", "2", item + "\n1" + Text("GM_VAL")},  // the value is the item's id
      {"5", "2", Util::GetGoodsName("5") + "\n2" + Text("GM_VAL")},
  };
  // The 62 blank entries make the rows added below land at 63 to 65, the ones the daily page
  // draws.
  std::vector<std::string> table(62, "");
  std::vector<std::pair<Bill, std::string>> cells{{Bill::binaryindex, "0"}, {Bill::MaxBuyCount, "1"}, {Bill::price, "1"}};
  for (size_t k = 0; k < std::size(cases); ++k) {
    // The columns of one reward are three apart from those of the next. For k = 2 the step is 6
    // and rewardtype1 becomes rewardtype3, so this relies on the order of the enum.
    const auto col = [k](Bill first) { return static_cast<Bill>(static_cast<int32_t>(first) + 3 * static_cast<int32_t>(k)); };
    cells.emplace_back(col(Bill::rewardtype1), cases[k].type);
    cells.emplace_back(col(Bill::rewardvalue1), cases[k].value);
  }
  // The three daily rows get the same cells; only the first card is read.
  for (int32_t row = 63; row <= 65; ++row) table.push_back(GridRows::Row(std::to_string(row), Bill::max, cells));
  rows_.Fill(GDM::billingTemplate, table);
  Shop().UpdateLightPackage(Page::DailyPack, "");
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ui()).lightpackageobj.get();
  ASSERT_NE(store, nullptr);
  eng::Object* card = store->find("ProductScrollView/Grid")->child(0);
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(Label(card, "itemslot_items" + std::to_string(k + 1) + "/name"), cases[k].name) << "kind " << cases[k].type;
  }
}

// The special page offers three products to choose from, taken from billing rows 10, 11 and 77.
// The label above a product lists its contents by name and amount, while the slots below it show
// the description texts.
TEST_F(PremiumAndPanti, TheSpecialPageShowsWhatEachChoiceProductHolds) {
  const int64_t start = devicetime::FromCivil(2027, 1, 1, 12);
  devicetime::SetSource([start] { return start + kDay; });
  PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "2027-01-01 12:00:00";
  // Names are read from the loaded tables, so the expected contents follow whatever language is in
  // use.
  const std::string item = GDM::GetItemTemplateTextData(2, static_cast<int32_t>(GDM::itemTemplate_::name));
  const std::string crystal = GDM::GetGoodsTypeTextData(3, static_cast<int32_t>(GDM::goodstype_::name));
  const std::string money = GDM::GetGoodsTypeTextData(1, static_cast<int32_t>(GDM::goodstype_::name));
  // The rewards are taken by value, so the cells shared by the products can be appended without
  // touching the caller's list.
  const auto row = [](int32_t id, std::vector<std::pair<Bill, std::string>> rewards) {
    rewards.insert(rewards.end(), {{Bill::binaryindex, "0"}, {Bill::MaxBuyCount, "1"}, {Bill::price, "3300"}});
    return GridRows::Row(std::to_string(id), Bill::max, rewards);
  };
  // With 76 blank entries, places 9 and 10 become rows 10 and 11, and the row pushed at the end
  // becomes row 77.
  std::vector<std::string> table(76, "");
  table[9] = row(10, {{Bill::rewardtype1, "21"}, {Bill::rewardvalue1, "2"}, {Bill::rewarddesc1, "an item"},
                      {Bill::rewardtype2, "3"}, {Bill::rewardvalue2, "300"}, {Bill::rewarddesc2, "crystals"}});
  table[10] = row(11, {{Bill::rewardtype1, "3"}, {Bill::rewardvalue1, "1"}, {Bill::rewarddesc1, "one crystal"}});
  table.push_back(row(77, {{Bill::rewardtype1, "1"}, {Bill::rewardvalue1, "1"}, {Bill::rewarddesc1, "money"}}));
  rows_.Fill(GDM::billingTemplate, table);

  Shop().UpdateLightPackage(Page::SpecialPack, "");
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ui()).lightpackageobj.get();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(Shop().buyPackage, Page::SpecialPack);
  eng::Object* page = store->find("ProductScrollView/Grid")->child(0);
  // Contents are joined with " + ". An amount above one is written out, as with the 300 crystals,
  // while an amount of 1 leaves just the name. For an item the value 2 is its id, so no number
  // appears.
  struct Product {
    int32_t n;
    std::string contents, firstName;
    bool item;
    int32_t shownSlots;
  } const products[] = {
      {1, item + " + " + Format("PB_TEXT_PIECES2", {crystal, "300"}), "an item", true, 2},
      {2, crystal, "one crystal", false, 1},
      {3, money, "money", false, 1},
  };
  for (const Product& p : products) {
    SCOPED_TRACE(p.n);
    eng::Object* product = page->find("Product/OnOff/Product" + std::to_string(p.n));
    EXPECT_EQ(Label(product, "LabelTex/Label"), p.contents);
    EXPECT_EQ(Label(product, "itemslot_items_0/name"), p.firstName);
    // A slot uses either the item icon or the goods icon, and the other must be hidden.
    EXPECT_EQ(Shown(product, "itemslot_items_0/ItemIcon"), p.item);
    EXPECT_EQ(Shown(product, "itemslot_items_0/GoodsIcon"), !p.item);
    // Eight slots are tried, and those beyond the product's rewards must be off: with two rewards,
    // slots 0 and 1 show and 2 to 7 do not.
    for (int32_t k = 0; k < 8; ++k) {
      EXPECT_EQ(Shown(product, "itemslot_items_" + std::to_string(k)), k < p.shownSlots) << "slot " << k;
    }
  }
}

// Draws a block of three products, rows 111 to 113 with limit 1, and uses the return value as the
// sign that nothing is left to buy. The counts are read anew on each call, so one block serves
// three rounds.
TEST_F(PremiumAndPanti, ABlockAnswersTrueOnlyWhenAllThreeAreBoughtOut) {
  BillingRows(111, 3, 0, "1");
  eng::Object* block = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("PurchaseEvent/CubePackage");
  ASSERT_NE(block, nullptr);
  Me().Data_string[Str::binary_billing] = "1#1#0";
  EXPECT_FALSE(Shop().OpenBillingPanti(block, 111, UI_STATE::none, ""));
  // The second product is marked as done although the block as a whole still answers false.
  EXPECT_TRUE(Shown(block, "Product/OnOff/Product2/Done"));
  EXPECT_FALSE(Shown(block, "Product/OnOff/Product3/Done"));
  EXPECT_EQ(Label(block, "Product/OnOff/Product1/LabelTex/Label"), Format("PB_TEXT_CANBUYCOUNTCOLOR", {"1", "1"}));
  EXPECT_EQ(Label(block, "Product/OnOff/Product1/itemslot_items_0/name"), "hundred");
  EXPECT_FALSE(Shown(block, "Product/OnOff/Product1/itemslot_items_2"));
  Me().Data_string[Str::binary_billing] = "1#1#1";
  EXPECT_TRUE(Shop().OpenBillingPanti(block, 111, UI_STATE::none, ""));
  Me().Data_string[Str::binary_billing] = "1#2#1";
  EXPECT_TRUE(Shop().OpenBillingPanti(block, 111, UI_STATE::none, "")) << "past the limit counts as bought out";
}

// Draws the real and the mini popup from the same numbers, a limit of 10 and 12 bought. By the row
// rule both show 15 rows, but the counters differ: the real one counts against the last row shown,
// the mini one against the limit.
TEST_F(PremiumAndPanti, TheBonusRowsCountAgainstTheLimitOrTheLastRowAndCoverClaims) {
  BillingRows(147, 5, 0, "10");
  BonusRows(GDM::RealPantiBonusReward, 25);
  BonusRows(GDM::MiniPantiBonusReward, 25);
  eng::Object& real = Place(PE::RealPantiPackage, "PackageLobby/RealPantiPackage");
  eng::Object& mini = Place(PE::MiniPantiPackage, "PackageLobby/MiniPantiPackage");
  // One value stands for one bonus row, split by '*', and -1 marks the row as claimed. In the
  // player's text the number bought comes before the '#'.
  const std::string claimedOne = "-1*0*0*0*0*0*0*0*0*0*0*0*0*0*0";
  Me().Data_string[Str::RealPackageData] = "12#" + claimedOne;
  Me().Data_string[Str::MiniPackageData] = "12#" + claimedOne;

  // False asks for a rebuild of the rows. The real popup uses billing row 147 and the mini popup
  // row 151, the first and last of the five filled above.
  Shop().UpdateRealpantiUpdate(false, 147, PE::RealPantiPackage);
  Shop().UpdateMiniPantiUpdate(false, 151);
  eng::Object* realRows = real.find("RealPantWindow/RealPantScrollview/RealpantList");
  eng::Object* miniRows = mini.find("RealPantWindow/RealPantScrollview/RealpantList");
  EXPECT_EQ(realRows->child_count(), 15u);
  EXPECT_EQ(miniRows->child_count(), 15u);
  EXPECT_EQ(Label(&real, "Product/Product1/LabelTex/BuyCount"), Format("PB_TEXT_CANBUYCOUNT", {"12", "15"}));
  EXPECT_EQ(Label(&mini, "Product/Product1/LabelTex/BuyCount"), Format("PB_TEXT_CANBUYCOUNT", {"12", "10"}));
  eng::Object* first = realRows->find("RealPanti_Item1");
  EXPECT_EQ(Label(first, "LabelTex/Purchase"), Text("PB_TEXT_FINISHED1"));
  EXPECT_TRUE(Shown(first, "Cover")) << "a rebuild covers a claimed row at once";
  EXPECT_EQ(Label(realRows->find("RealPanti_Item2"), "LabelTex/Purchase"), Text("PB_TEXT_RECEIVE"));
  // A row can be claimed once its number has been bought. With 12 bought, row 2 offers the reward
  // and row 13 still waits.
  EXPECT_EQ(Label(realRows->find("RealPanti_Item13"), "LabelTex/Purchase"), Text("PB_TEXT_WAIT"));
  EXPECT_EQ(Label(realRows->find("RealPanti_Item13"), "LabelTex/Label"),
            Format("PB_TEXT_GETIFBUYCOUNTABOVE", {"12", "13"}));
  EXPECT_EQ(Label(realRows->find("RealPanti_Item2"), "LabelTex/Count"), Text("PB_TEXT_BENEFIT") + "2");
  EXPECT_EQ(Label(miniRows->find("MiniPanti_Item1"), "itemslot_items_0/name"), "ten");

  // The second row claimed: a refresh keeps the rows and covers it 0.7 s later.
  Me().Data_string[Str::RealPackageData] = "12#-1*-1*0*0*0*0*0*0*0*0*0*0*0*0*0";
  // Keeps the address of the row, so the check after the refresh can tell a reused object from a
  // rebuilt one.
  eng::Object* second = realRows->find("RealPanti_Item2");
  Shop().UpdateRealpantiUpdate(true, 147, PE::RealPantiPackage);
  EXPECT_EQ(realRows->find("RealPanti_Item2"), second);
  // The button text changes at once, while the cover follows later.
  EXPECT_EQ(Label(second, "LabelTex/Purchase"), Text("PB_TEXT_FINISHED1"));
  EXPECT_FALSE(Shown(second, "Cover"));
  // The two steps add up to 0.8 s, one check before the delay of 0.7 s and one after it.
  advance(0.5f);
  EXPECT_FALSE(Shown(second, "Cover"));
  advance(0.3f);
  EXPECT_TRUE(Shown(second, "Cover"));

  // A claim button sends its row's claim.
  ClearRecords();
  // Requests sent by the drawing are left out by counting from here.
  const size_t before = RequestCount();
  realRows->find("RealPanti_Item3")->find<eng::ui::Button>("LabelTex/Purchase")->click();
  miniRows->find("MiniPanti_Item4")->find<eng::ui::Button>("LabelTex/Purchase")->click();
  step(2);
  // The packet carries the row counted from 0: the third real row sends 2 and the fourth mini row
  // sends 3.
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"56,2,,", "270,3,,"}));
}

// The pure kind must take its period from field 10 of the settings, not from field 0. Both are
// filled, with different months, so reading the wrong one would put January dates on the label.
TEST_F(PremiumAndPanti, EachKindsPeriodComesFromItsOwnWindow) {
  BillingRows(147, 5, 0, "10");
  BonusRows(GDM::PurePantiBonusReward, 3);
  std::vector<std::string> sys(160);
  // The package's name comes from value3 of system row 115, which holds a text key; place 114 is
  // that row when counting from 0.
  sys[114] = GridRows::Row("115", Sys::max, {{Sys::value3, "PB_TEXT_PACKAGE"}});
  rows_.Fill(GDM::systemdataTemplate, sys);
  std::string fields;
  // Builds twenty fields joined by '#', all blank but 0 and 10.
  for (int n = 0; n < 20; ++n) fields += (n ? "#" : "") + std::string(n == 0 ? "2027-01-01 00:00:00,2027-01-09 10:30:00" : n == 10 ? "2027-03-02 00:00:00,2027-03-20 18:05:00" : "");
  PartOf<GameManagerPremiumPackagesPart>(game()).admin_realpantipackage = fields;
  // The pure kind is given the layout of the real popup; what sets it apart is the place in the
  // array.
  eng::Object& pure = Place(PE::PurePantiPackage, "PackageLobby/RealPantiPackage");
  Me().Data_string[Str::RealPackageData] = "0#";
  Shop().UpdateRealpantiUpdate(false, 148, PE::PurePantiPackage);
  const std::string name = Text("PB_TEXT_PACKAGE");
  // Dates are shown as plain numbers without leading zeros: an end of 03-20 18:05 becomes 3, 20,
  // 18 and 5.
  EXPECT_EQ(Label(&pure, "period"), Format("PB_TEXT_PACKAGEPERIOD", {name, "3", "2"}) +
                                        Format("PB_TEXT_MONTHDAY", {"3", "20", "18", "5"}));
}

}  // namespace
