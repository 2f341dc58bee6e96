/*
 * Checks the shop's packages, count-downs, red dot and popups by filling small game tables and
 * then reading the widgets the shop code builds. A test puts rows in the static grids, holds the
 * device clock at a chosen moment where the weekday or hour matters, sets the player's fields, and
 * calls a part of the UI. It then reads labels, active flags and click bindings from the resulting
 * objects. Table rows are found by position, so the tests pad with empty rows. The clock source
 * and the grids outlive a single test, which is why the tear-down puts them back.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_event_data_part.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/purchase_event.h"
#include "game/shop/store_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;
using Bill = GDM::billingTemplate_;
using Mission = GDM::dailymissionTemplate_;
using Sys = GDM::systemdataTemplate_;
using Charge = GDM::dailycharge_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using RP = ProcessButtonRedPointPart::redpointtype_;
using test_support::ClickBindings;
using test_support::GridRows;

std::string Text(const std::string& key) { return TextManager::Instance().GetString(key); }
// Expected texts go through the same lookup and formatter as the game's, so a check shows which
// key and arguments a screen used and does not depend on the wording in the text table.
std::string Format(const std::string& key, std::vector<std::string> args) { return Util::FormatText(Text(key), args); }

class StorePackages : public GameStageFixture {
 protected:
  void TearDown() override {
    devicetime::SetSource(nullptr);
    // The grids are static members, so their rows do not go away with the fixture object. A test
    // that fills another grid needs that grid added here. The casts give the braced list one
    // element type, without which the loop could not deduce it.
    for (GameGridBase* grid : {static_cast<GameGridBase*>(&GDM::dailymissionTemplate),
                               static_cast<GameGridBase*>(&GDM::billingTemplate),
                               static_cast<GameGridBase*>(&GDM::systemdataTemplate),
                               static_cast<GameGridBase*>(&GDM::dailycharge)}) {
      grid->Reset();
    }
    GameStageFixture::TearDown();
  }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // The moment is captured by value, so the source stays valid after this call returns. The clock
  // stands still until the next HoldAt or the tear-down, however many frames a test steps.
  void HoldAt(int64_t moment) {
    devicetime::SetSource([moment] { return moment; });
  }
  GridRows rows;
};

TEST_F(StorePackages, TodaysDailyMissionRowOfAType) {
  // Day types count from Sunday as 1, so row 101 with day type 2 is Monday's. Rows 103 and 104 are
  // alike in day and type, which makes the order of the search visible.
  rows.Fill(GDM::dailymissionTemplate, {GridRows::Row("101", Mission::max, {{Mission::daytype, "2"}, {Mission::typevalue, "15"}}),
                                        "",
                                        GridRows::Row("103", Mission::max, {{Mission::daytype, "1"}, {Mission::typevalue, "15"}}),
                                        GridRows::Row("104", Mission::max, {{Mission::daytype, "1"}, {Mission::typevalue, "15"}})});
  HoldAt(devicetime::FromCivil(2027, 3, 14, 9));  // a Sunday
  EXPECT_EQ(PartOf<ProcessButtonShopPart>(ui()).GetDailymissionindex(15), "103");  // the first of Sunday's rows, past the empty one
  // No row has type 16, and the miss comes back as the text "0", not as an empty string.
  EXPECT_EQ(PartOf<ProcessButtonShopPart>(ui()).GetDailymissionindex(16), "0");
  HoldAt(devicetime::FromCivil(2027, 3, 15, 9));  // a Monday
  EXPECT_EQ(PartOf<ProcessButtonShopPart>(ui()).GetDailymissionindex(15), "101");
}

TEST(SaleEndCountDown, DaysCountIntoTheHoursAndTheEndShowsZero) {
  // The end hour counts from midnight of the current day and may pass 24: at 00:00 an end of 26
  // shows 26:00:00, with no wrap into days. An end hour of 0 is the midnight already behind, so at
  // 23:00 the count shows zero and not one hour.
  const struct {
    int hour, minute;
    int64_t endHour;
    const char* shown;
  } cases[] = {{11, 30, 14, "02:30:00"}, {0, 0, 26, "26:00:00"}, {13, 59, 14, "00:01:00"},
               {14, 0, 14, "00:00:00"}, {15, 0, 14, "00:00:00"}, {23, 0, 0, "00:00:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(shop::SaleEndCountDown(devicetime::FromCivil(2027, 3, 10, c.hour, c.minute), c.endHour), c.shown);
  }
}

TEST_F(StorePackages, TheLunchCountDownWritesItsPopupAndStopsWithIt) {
  // Empty rows fill the places before the lunch package's row, because the table is read by
  // position counted from 1. The count runs to value2: 14:00 less 11:30 leaves 02:30:00.
  std::vector<std::string> system(Idx(GDM::systemdataid::LunchPackageTime) - 1);
  system.push_back(GridRows::Row("89", Sys::max, {{Sys::value1, "11"}, {Sys::value2, "14"}}));
  rows.Fill(GDM::systemdataTemplate, system);
  HoldAt(devicetime::FromCivil(2027, 3, 10, 11, 30));
  auto& popups = PartOf<ProcessButtonCorePart>(ui()).PurchaseEventArray;
  // The array is made only when it is absent, so handles it already holds are kept.
  if (!popups) popups.emplace();
  eng::Object& popup = world().create("LunchPackage");
  eng::Object& time = world().create("time");
  time.add<eng::ui::Label>();
  time.set_parent(&popup);
  (*popups)[static_cast<size_t>(PurchaseEvent::LunchPackage)] = popup.handle();
  // The repeat is registered under the name that the last check asks about. The test never cancels
  // it, so its end has to come from UpdateLunchPackageTime itself.
  AsBehaviour(ui()).invoke_repeating("UpdateLunchPackageTime", 0, 1, [this] { PartOf<ProcessButtonPurchaseEventPart>(ui()).UpdateLunchPackageTime(); });
  step(2);
  EXPECT_EQ(time.get<eng::ui::Label>()->text(), Format("PB_TEXT_UNTILSALEEND", {"02:30:00"}));
  popup.destroy();
  step(2);
  // The repeat fires once a second, so 1.1 seconds let a call run after the popup is gone, and
  // that call ends the repeat.
  advance(1.1f);
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdateLunchPackageTime"));
}

TEST_F(StorePackages, TheContinuityDotLightsForAWaitingDayOfTheCurrentGroup) {
  // Groups 1 and 2 are mixed on purpose: group 1 has days 1 and 3, group 2 only day 2. The day
  // count, from 1, picks the field of the "#" list, so "0#0#1" means that day 3 waits.
  rows.Fill(GDM::dailycharge, {GridRows::Row("1", Charge::max, {{Charge::type, "1"}, {Charge::daycount, "1"}}),
                               GridRows::Row("2", Charge::max, {{Charge::type, "2"}, {Charge::daycount, "2"}}),
                               GridRows::Row("3", Charge::max, {{Charge::type, "1"}, {Charge::daycount, "3"}})});
  struct Case {
    const char* name;
    std::string chargeNew, charge, states;
    bool before, after;
  };
  // Except in the last case, the dot starts opposite to its expected state, so a call that wrote
  // nothing would fail. In the last case neither group is set and the dot must keep its value,
  // though every day waits.
  const std::vector<Case> cases = {
      {"day 3 of group 1 waits", "", "1", "0#0#1", false, true},
      {"a waiting day of another group", "", "1", "0#1#0", true, false},
      {"the server's group wins", "2", "1", "0#1#0", false, true},
      {"states shorter than the day count", "", "1", "0#0", true, false},
      {"no group at all leaves the dot", "", "", "1#1#1", true, true},
  };
  auto& red = PartOf<ProcessButtonRedPointPart>(ui());
  red.updateredpoint();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<GameManagerStoreSettingsPart>(game()).dailyCharge_new = c.chargeNew;
    PartOf<ProcessButtonEventDataPart>(ui()).dailyCharge = c.charge;
    red.SetRedPointInfo(RP::dailyChargeContinuity, c.before);
    PartOf<ProcessButtonDailyChargePart>(ui()).UpdateDailyChargeContinuityRedPoint(c.states);
    EXPECT_EQ(red.GetRedPointInfo(RP::dailyChargeContinuity), c.after);
  }
}

TEST_F(StorePackages, TheVipBonusIsTheNextGradeFromFiveToThirteen) {
  // The shown grade is the next one, but at least 5: grade 0 gives 5 and not 1, and so does -3.
  // From 13 on there is no next grade and the result is empty.
  const struct {
    int64_t grade;
    std::optional<int32_t> shown;
  } grades[] = {{0, 5}, {4, 5}, {5, 6}, {12, 13}, {13, std::nullopt}, {40, std::nullopt}, {-3, 5}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.grade);
    EXPECT_EQ(shop::VipBonusGrade(g.grade), g.shown);
  }
  // A count of "1" shows the bare name; a larger one is added after a plus sign.
  EXPECT_EQ(shop::BonusRewardName("1", "1"), Util::GetGoodsName("1"));
  EXPECT_EQ(shop::BonusRewardName("1", "20"), Util::GetGoodsName("1") + " +20");

  auto& screens = PartOf<ProcessButtonScreensPart>(ui());
  // Grade 12 is the last with a bonus still ahead, so the popup has to name grade 13.
  Player(game()).Data_int[Int::vipTotalcrystallastgrade] = 12;
  PartOf<ProcessButtonVipPart>(ui()).OpenVipBounsRewardInfo();
  eng::Object* popup = screens.VipBounsPopUpObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Label(popup, "ProductWindow/WarningText"), Format("PB_TEXT_VIPBOUNSTEXT", {"13"}));
  EXPECT_FALSE(popup->find("BtnPurchase")->active_self());
  EXPECT_TRUE(popup->find("ProductWindow/VIPPackage")->active_self());
  EXPECT_EQ(ClickBindings(popup->find("Close")), "ChangeUIClick(enum ProcessButton::UI_STATE 10)");
  EXPECT_EQ(popup->find<eng::ui::Texture>("ProductWindow/TitleImgText")->texture_name(), "ImgText/SpecialPriceImgText1");
  // The top grade: the popup opens and closes at once.
  Player(game()).Data_int[Int::vipTotalcrystallastgrade] = 13;
  PartOf<ProcessButtonVipPart>(ui()).OpenVipBounsRewardInfo();
  EXPECT_FALSE(screens.VipBounsPopUpObj.alive());
}

TEST_F(StorePackages, TheLobbyDiamondButtonOpensTheDiamondListWhateverWasShown) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::store, "");
  // The store is first moved to another list, so the values checked below come from the lobby
  // button and not from a fresh store.
  PartOf<ProcessButtonStorePart>(ui()).loadstore(1);
  PartOf<ProcessButtonStorePart>(ui()).changestoretab(3);
  PartOf<ProcessButtonStorePart>(ui()).onClickLobbydia();
  EXPECT_EQ(PartOf<ProcessButtonStorePart>(ui()).normalsotretype, 4);
  EXPECT_EQ(PartOf<ProcessButtonStorePart>(ui()).chargegoodstype, 1);
  EXPECT_TRUE(PartOf<ProcessButtonStorePart>(ui()).StoreScreen()->find("NormalStore/StoreScrollview/Dia")->active_self());
}

TEST_F(StorePackages, ThePackageWindowSellsItsRowsAndMarksThemBoughtOut) {
  // Billing rows 7 to 11 with binary positions 0 to 4; row 10 holds 1000 of goods 1 and item 5001.
  std::vector<std::string> bills(6);
  // Six empty rows stand before these, so row 7 is the seventh in the table. The binary index
  // picks the field of the player's "#" list: row 9 has index 2 and reads 4 purchases.
  for (int row = 7; row <= 11; ++row) {
    bills.push_back(GridRows::Row(std::to_string(row), Bill::max,
                                  {{Bill::binaryindex, std::to_string(row - 7)}, {Bill::MaxBuyCount, row == 7 ? "03" : "3"},
                                   {Bill::price, "12000"}, {Bill::rewardtype1, "1"},
                                   {Bill::rewardvalue1, row == 11 ? "1" : "1000"}, {Bill::rewardtype2, "21"},
                                   {Bill::rewardvalue2, "5001"}}));
  }
  rows.Fill(GDM::billingTemplate, bills);
  Player(game()).Data_string[Str::binary_billing] = "3#2#4#0#0";
  auto& screens = PartOf<ProcessButtonScreensPart>(ui());
  // Page 4 opens the first section, whose products 1 to 3 sell billing rows 7 to 9. Page 5 opens
  // the second, which starts at row 10.
  PartOf<ProcessButtonStorePart>(ui()).UpdatePackagePage(4);
  eng::Object* window = screens.EventpackageItemObj.get();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->find("Container/product1/OnOff")->active_self());
  EXPECT_FALSE(window->find("Container/product2/OnOff")->active_self());
  const std::string total = "Container/product1/OnOff/Product";
  // A product is bought out once its count reaches or passes the maximum. The two are compared as
  // numbers: as text, "3" and "03" would differ and row 7 would stay on sale.
  const struct {
    int n;
    bool done;
  } products[] = {{1, true}, {2, false}, {3, true}};  // "3" against "03", 2 of 3, 4 of 3
  for (const auto& p : products) {
    SCOPED_TRACE(p.n);
    const std::string path = total + std::to_string(p.n);
    EXPECT_EQ(window->find(path + "/Done")->active_self(), p.done);
    EXPECT_EQ(ClickBindings(window->find(path + "/LabelTex/Purchase")),
              "SendBillingCheckInit(int32 " + std::to_string(6 + p.n) + ")");
    EXPECT_EQ(Label(window, path + "/LabelTex/Purchase"), Format("PB_TEXT_PRICEWITHCOMMA", {"12,000"}));
    // Slots count from 0, so a row's two rewards take slots 0 and 1 and slot 2 stays hidden.
    EXPECT_FALSE(window->find(path + "/itemslot_items_2")->active_self());
  }
  // The second reward is an item and not goods, so its slot shows the item icon and hides the
  // goods icon.
  EXPECT_TRUE(window->find(total + "1/itemslot_items_1/ItemIcon")->active_self());
  EXPECT_FALSE(window->find(total + "1/itemslot_items_1/GoodsIcon")->active_self());
  EXPECT_EQ(ClickBindings(window->find("Container/product2")), "UpdatePackagePage(int32 5)");

  // A section switch rebuilds the window on the special pack.
  PartOf<ProcessButtonStorePart>(ui()).UpdatePackagePage(5);
  EXPECT_FALSE(window->alive());
  // The rebuilt window is a new object, so the pointer has to be read from the handle again before
  // more lookups.
  window = screens.EventpackageItemObj.get();
  ASSERT_NE(window, nullptr);
  const std::string item = GDM::GetItemTemplateTextData(5001, static_cast<int32_t>(GDM::itemTemplate_::name));
  // An amount of 1000 is written with the pieces text, while row 11's amount of 1 leaves just the
  // goods name. The item's name follows in both.
  EXPECT_EQ(Label(window, "Container/product2/OnOff/Product1/LabelTex/Label"),
            Format("PB_TEXT_PIECES2", {Util::GetGoodsName("1"), "1000"}) + " + " + item);
  EXPECT_EQ(Label(window, "Container/product2/OnOff/Product2/LabelTex/Label"), Util::GetGoodsName("1") + " + " + item);
  EXPECT_EQ(ClickBindings(window->find("Name/Close")), "deletepopupobj(object)");
  // Other pages show the frame alone.
  PartOf<ProcessButtonStorePart>(ui()).UpdatePackagePage(2);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FALSE(screens.EventpackageItemObj.get()->find("Container/product" + std::to_string(n) + "/OnOff")->active_self());
  }
}

TEST_F(StorePackages, TheMonthResultShowsTheFirstTierNotHeld) {
  std::vector<std::string> bills(8);
  bills.push_back(GridRows::Row("9", Bill::max, {{Bill::rewardtype1, "1"}, {Bill::rewardvalue1, "300"}}));
  rows.Fill(GDM::billingTemplate, bills);
  rows.Fill(GDM::dailymissionTemplate,
            {GridRows::Row("1", Mission::max, {{Mission::daytype, "4"}, {Mission::typevalue, "16"},
                                               {Mission::rewardtype, "1"}, {Mission::rewardvalue, "50"}})});
  HoldAt(devicetime::FromCivil(2027, 3, 10, 9));  // a Wednesday
  playerinfo& player = Player(game());
  // All five tiers are emptied first, so which ones count as held depends only on the dates set
  // below.
  for (Str s : {Str::newMonthCharge, Str::newMonthChargeDeluxe, Str::newMonthChargeSuperior, Str::newMonthChargePrestige,
                Str::newMonthChargeNobless}) {
    player.Data_string[s].clear();
  }
  player.Data_string[Str::newMonthCharge] = "2027-04-01";
  player.Data_string[Str::newMonthChargeDeluxe] = "2027-04-01";
  PartOf<ProcessButtonStorePart>(ui()).OpenMonthPackResult();
  eng::Object* popup = At("UI Root/base/MonthPackageFinishPopup");
  ASSERT_NE(popup, nullptr);
  // With the first two tiers held, the third is offered. The picture names count from 0, hence the
  // 2.
  EXPECT_EQ(popup->find<eng::ui::Sprite>("NextIcon")->sprite_name(), "LobbyIconMonthlyPack2");
  EXPECT_EQ(popup->find<eng::ui::Texture>("TitleImgText")->texture_name(), "ImgText/MonthlyNewImgText2");
  // The first slot shows the 50 of Wednesday's mission row of type 16, the second the 300 of
  // billing row 9.
  EXPECT_EQ(Label(popup, "Item/itemslot_items_0/name"), "50" + Text("GM_VAL"));
  EXPECT_EQ(Label(popup, "Item/itemslot_items_1/name"), Util::GetGoodsName("1") + "300" + Text("GM_VAL"));
  EXPECT_EQ(ClickBindings(popup->find("Close")), "DestroyGameObject(object, bool true)");
  // The old popup has to be gone before the second call, or the lookup by the same path could find
  // it and hide that no new one was made.
  popup->destroy();
  step(1);
  // These three dates complete the set. With no tier left to offer, the call opens no popup.
  for (Str s : {Str::newMonthChargeSuperior, Str::newMonthChargePrestige, Str::newMonthChargeNobless}) {
    player.Data_string[s] = "2027-04-01";
  }
  PartOf<ProcessButtonStorePart>(ui()).OpenMonthPackResult();
  EXPECT_EQ(At("UI Root/base/MonthPackageFinishPopup"), nullptr);
}

}  // namespace
