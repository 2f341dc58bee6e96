/*
 * Checks the diamond store screen, with the normal store in Grid and the event store in Grid2: how
 * many items a click buys, when the free offer dots light up and when the time limit note appears.
 * Tests fill the static tables, set the player's purse and bought counts, call
 * UpdatediaBuyPackage() to redraw, and read the entries. Bought counts are one string split by #,
 * where a row's typeindex picks the field, counted from 0. List entries are reused between
 * redraws, so a state left over from an earlier row would show up as a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_event_data_part.h"
#include "game/net/game_manager_access.h"
#include "game/shop/process_button_dia_store_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;
using Normal = GDM::dailyStoreNormal_;
using Event = GDM::dailyStoreEvent_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using test_support::ClickBindings;
using test_support::GridRows;

class DiaStore : public GameStageFixture {
 protected:
  // The clock source and the tables are global; a fixed hour or leftover rows would otherwise
  // reach the next test.
  void TearDown() override {
    devicetime::SetSource(nullptr);
    GDM::dailyStoreNormal.Reset();
    GDM::dailyStoreEvent.Reset();
    GDM::goodstype.Reset();
    GameStageFixture::TearDown();
  }
  ProcessButtonDiaStorePart& Shop() { return PartOf<ProcessButtonDiaStorePart>(ui()); }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).diapackageobj.get(); }
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::diapackage, "");
    step(1);
    ASSERT_NE(Screen(), nullptr);
  }
  // `grid` is "Grid" for the normal store or "Grid2" for the event store, and `at` counts from 0.
  // The screen must be open.
  eng::Object* Entry(const char* grid, int32_t at) {
    auto* list = Screen()->find(std::string("NormalScroll/") + grid)->get<ScrollWrapper>();
    return list != nullptr ? list->GetItem(at) : nullptr;
  }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // Goods kind 40 is held in player slot `kSlot`.
  static constexpr int32_t kSlot = 300;
  // Ties goods kind 40 to the player slot through linkintdata, so a test sets the purse by writing
  // that slot.
  void PriceGoods() {
    std::vector<std::string> goods;
    goods.push_back(GridRows::Row("1", GDM::goodstype_::max, {{GDM::goodstype_::goodsid, "40"},
                                                               {GDM::goodstype_::icon, "goods_40"},
                                                               {GDM::goodstype_::linkintdata, std::to_string(kSlot)}}));
    rows.Fill(GDM::goodstype, goods);
  }
  GridRows rows;
};

TEST_F(DiaStore, TheNormalStoreBuysAsManyAsTheLimitAndThePurseAllow) {
  // The count is the smaller of limit minus bought and owned divided by price. With 5 - 2 = 3 and
  // 100 / 30 = 3 it is three; with 5 - 3 = 2 and 1000 / 30 = 33 it is two. A count of one or none
  // opens the plain dialog instead, and so does a price of 0, for which no division is possible.
  struct Case {
    const char* name;
    std::string limit, bought, price;
    int64_t owned;
    std::string click;
  };
  const std::string ask = "askpopupcheck(object, enum ProcessButton::eAskType 38, text \"1,1\")";
  const std::vector<Case> cases = {
      {"limit 5, bought 2, 100 owned, price 30: three", "5", "2", "30", 100,
       "ClickCountShopAll(text \"40\", text \"3\", text \"1\", text \"1\")"},
      {"40 owned buy one: the dialog", "5", "2", "30", 40, ask},
      {"the limit holds back a full purse", "5", "3", "30", 1000,
       "ClickCountShopAll(text \"40\", text \"2\", text \"1\", text \"1\")"},
      {"nothing left: the dialog", "5", "5", "30", 1000, ask},
      {"a price of 0 buys one at a time", "5", "0", "0", 1000, ask},
  };
  PriceGoods();
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refilled in every round, as price and limit live in the row, while the screen stays open and
    // its entry is reused.
    rows.Fill(GDM::dailyStoreNormal,
              {GridRows::Row("1", Normal::max, {{Normal::typeindex, "1"}, {Normal::pricetype, "40"},
                                                {Normal::pricevalue, c.price}, {Normal::limitcount, c.limit},
                                                {Normal::titledesc_key, "DAILYSTORENORMAL_TITLEDESC_KEY_1"},
                                                {Normal::rewardtype1, "40"}, {Normal::rewardvalue1, "1500"}})});
    Player(game()).Data_int[static_cast<Int>(kSlot)] = c.owned;
    // The row has typeindex 1, so its count is the second field: "0#2" means two bought.
    Player(game()).Data_string[Str::dailystore] = "0#" + c.bought;
    Shop().UpdatediaBuyPackage();
    eng::Object* entry = Entry("Grid", 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(ClickBindings(entry->find("Button")), c.click);
    EXPECT_EQ(Label(entry, "remaincount/Label"), c.bought + " / " + c.limit);
    EXPECT_EQ(Label(entry, "pricetype/value"), c.price);
    eng::Object* cell = entry->find("Grid/itemslot_items_dailypackage_0");
    EXPECT_TRUE(cell->active_self());
    // The reward of 1500 is shown with a thousands separator.
    EXPECT_EQ(Label(cell, "needlevel"), "1,500");
    EXPECT_EQ(ClickBindings(cell), "opengoodsdetailpopup(text \"40\")");
    // The row has a single reward, so the next cell is hidden.
    EXPECT_FALSE(entry->find("Grid/itemslot_items_dailypackage_1")->active_self());
  }
  // A count slot too short for the row stops after the price, and the recycled entry keeps
  // no buy button of the row before.
  Player(game()).Data_string[Str::dailystore] = "0";
  // "0" has a field 0 but none for typeindex 1.
  Shop().UpdatediaBuyPackage();
  EXPECT_EQ(ClickBindings(Entry("Grid", 0)->find("Button")), "");
}

TEST_F(DiaStore, EachTabsFreeOfferDotLooksAtAllItsRows) {
  struct Case {
    const char* name;
    // A free offer counts as left while its bought count is below its limit. For the event offer
    // with limit 2, "0#1" leaves one and "0#2" none.
    std::string normalCounts, eventCounts;
    // `day` and `over` are the expected dots on the normal and event tabs; they match the dots on
    // the free entries themselves.
    bool day, over, firstDot;
  };
  // Tab 1: a free offer (limit 1) after a priced one; tab 2: one free offer (limit 2).
  const std::vector<Case> cases = {
      {"both free offers left", "0#0#0", "0#1", true, true, false},
      {"the normal one taken", "0#0#1", "0#1", false, true, false},
      {"the event one used up", "0#0#0", "0#2", true, false, false},
  };
  // The priced offer stands first, so a check that stopped at the first row would miss the free
  // one behind it.
  rows.Fill(GDM::dailyStoreNormal,
            {GridRows::Row("1", Normal::max, {{Normal::typeindex, "1"}, {Normal::pricetype, "3"}, {Normal::pricevalue, "10"},
                                              {Normal::limitcount, "5"}, {Normal::rewardtype1, "1"}, {Normal::rewardvalue1, "1"}}),
             GridRows::Row("2", Normal::max, {{Normal::typeindex, "2"}, {Normal::pricetype, "3"}, {Normal::pricevalue, "0"},
                                              {Normal::limitcount, "1"}, {Normal::rewardtype1, "1"}, {Normal::rewardvalue1, "1"}})});
  // The rows differ in type, and just the first matches the "6" set below.
  rows.Fill(GDM::dailyStoreEvent,
            {GridRows::Row("1", Event::max, {{Event::type, "6"}, {Event::typeindex, "1"}, {Event::pricetype, "3"},
                                             {Event::pricevalue, "0"}, {Event::limitcount, "2"}}),
             GridRows::Row("2", Event::max, {{Event::type, "7"}, {Event::typeindex, "1"}})});
  Open();
  // Selects the event rows of type 6, which leaves row 1 as the whole event list.
  PartOf<ProcessButtonEventDataPart>(ui()).dailyStore = "6";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player(game()).Data_string[Str::dailystore] = c.normalCounts;
    Player(game()).Data_string[Str::dailyStoreEvent] = c.eventCounts;
    Shop().UpdatediaBuyPackage();
    EXPECT_EQ(Shop().diaBuyPackageList2, std::vector<int32_t>{1});
    EXPECT_EQ(Screen()->find("Day/RedOn")->active_self(), c.day);
    EXPECT_EQ(Screen()->find("Over/RedOn")->active_self(), c.over);
    // The first entry has a price, so it gets no dot although none of its five are bought.
    EXPECT_FALSE(Entry("Grid", 0)->find("Button/RedDot")->active_self());
    EXPECT_EQ(Entry("Grid", 1)->find("Button/RedDot")->active_self(), c.day);
    EXPECT_EQ(Entry("Grid2", 0)->find("Button/RedDot")->active_self(), c.over);
    // The same dialog as in the normal store, but the last number is 2 here instead of 1.
    EXPECT_EQ(ClickBindings(Entry("Grid2", 0)->find("Button")),
              "askpopupcheck(object, enum ProcessButton::eAskType 38, text \"1,2\")");
  }
}

TEST_F(DiaStore, TheEventStoreNamesItsTimeLimitFromTenAtNight) {
  // The rows name no type, and dailyStore is cleared to go with them, so both appear in the event
  // list: a priced one first, then a free one.
  rows.Fill(GDM::dailyStoreEvent,
            {GridRows::Row("1", Event::max, {{Event::typeindex, "0"}, {Event::pricetype, "3"}, {Event::pricevalue, "50"},
                                             {Event::limitcount, "2"}}),
             GridRows::Row("2", Event::max, {{Event::typeindex, "1"}, {Event::pricetype, "3"}, {Event::pricevalue, "0"},
                                             {Event::limitcount, "2"}})});
  Open();
  PartOf<ProcessButtonEventDataPart>(ui()).dailyStore.clear();
  Player(game()).Data_string[Str::dailyStoreEvent] = "0#0";
  const std::string limit = TextManager::Instance().GetString("PB_TEXT_SHOP_TIMELIMITE");
  // The two hours lie on either side of the boundary: 21:30 shows no note, 22:30 does.
  for (int hour : {21, 22}) {
    SCOPED_TRACE(hour);
    // Replaces the device clock with a fixed time. The hour is captured by value because the
    // source stays installed after this round of the loop has ended.
    devicetime::SetSource([hour] { return devicetime::FromCivil(2027, 3, 10, hour, 30); });
    Shop().UpdatediaBuyPackage();
    eng::Object* priced = Entry("Grid2", 0);
    ASSERT_NE(priced, nullptr);
    EXPECT_EQ(priced->find("TitmeText")->active_self(), hour >= 22);
    if (hour >= 22) {
      EXPECT_EQ(Label(priced, "TitmeText"), limit);
    }
    EXPECT_FALSE(priced->find("Gage")->active_self());
    // Checked at both hours: after ten at night the priced offer gets the note, but the free one
    // must not.
    EXPECT_EQ(Entry("Grid2", 1)->find("TitmeText")->active_self(), false) << "a free offer's note is left alone";
  }
}

TEST_F(DiaStore, AStoreRecordRedrawsOnlyAnOpenScreen) {
  // With the screen closed the record is still accepted as complete, but the list must not be
  // built.
  ASSERT_EQ(test_support::ReceiveDataST(game(), "40,0,0"), ReplyBodyResult::completed);
  EXPECT_TRUE(Shop().diaBuyPackageList.empty());
  Open();
  // The same record again, now with the screen open, has to leave a filled list.
  ASSERT_EQ(test_support::ReceiveDataST(game(), "40,0,0"), ReplyBodyResult::completed);
  EXPECT_FALSE(Shop().diaBuyPackageList.empty());  // the fixture's normal rows
}

}  // namespace
