/*
 * Drives the shop's package popups through the UI parts that own them and checks what a player
 * would see or send: labels, shown children, button bindings, request packets, sounds and screen
 * switches. A test fills the static data grids with comma-separated rows, writes the player's slot
 * strings and numbers, pins the device clock where time matters, then opens or redraws a popup and
 * reads its object tree. Popups are reached through handles kept on the parts, so a test sees a
 * closed popup as a null handle. Grids and player data must be in place before the opening call,
 * because the popups are drawn from them. The fixtures build on one base that clears the shared
 * grids and the clock after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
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
#include "game/events/running_events.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/shop/packages/package_offer_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/no_screen_fixture.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using Bill = GDM::billingTemplate_;
using Growth = GDM::GrowthPowerPackage_;
using Quest = GDM::PeriodEventTemplate_;
using Coupon = GDM::AmericanoPackageAddReward_;
using Mission = GDM::dailymissionTemplate_;
using Sys = GDM::systemdataTemplate_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;
using test_support::ClickBindings;
using test_support::GridRows;

// Expected wording is looked up by key instead of being written out, so a change to the text table
// does not break the assertions.
std::string Text(const std::string& key) { return TextManager::Instance().GetString(key); }

// Base of the fixtures below. The grids that tests fill are static members of GameDataManager and
// the clock source is global, so both outlive a test object and have to be put back in TearDown.
class PackageOffers : public NoScreenStage {
 protected:
  void TearDown() override {
    // Removes the lambda installed by HoldAt; otherwise the pinned moment would carry over into
    // the next test.
    devicetime::SetSource(nullptr);
    // A test that fills a further grid must add it here, or its rows stay visible to later tests.
    // The casts give the braced list a single element type, since the grids are of different
    // classes.
    for (GameGridBase* grid : {static_cast<GameGridBase*>(&GDM::LimitItem), static_cast<GameGridBase*>(&GDM::goodstype),
                               static_cast<GameGridBase*>(&GDM::billingTemplate),
                               static_cast<GameGridBase*>(&GDM::GrowthPowerPackage),
                               static_cast<GameGridBase*>(&GDM::PeriodEventTemplate),
                               static_cast<GameGridBase*>(&GDM::americanoPackageAddReward),
                               static_cast<GameGridBase*>(&GDM::dailymissionTemplate),
                               static_cast<GameGridBase*>(&GDM::systemdataTemplate),
                               static_cast<GameGridBase*>(&GDM::subEventRotationPackage)}) {
      grid->Reset();
    }
    // The base teardown runs last, after the grids and the clock have been put back.
    NoScreenStage::TearDown();
  }
  ProcessButtonPackageOffersPart& Offers() { return PartOf<ProcessButtonPackageOffersPart>(ui()); }
  ProcessButtonScreensPart& Screens() { return PartOf<ProcessButtonScreensPart>(ui()); }
  playerinfo& P() { return Player(game()); }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // Pins the clock to one moment, captured by value. Time then stands still however far the engine
  // is stepped; a test moves it by calling HoldAt again.
  void HoldAt(int64_t moment) {
    devicetime::SetSource([moment] { return moment; });
  }
  GridRows rows;
};

// IsHaveLobbyCheck is given product 5 and looks at three billing rows from there, 5 to 7. One
// reward that has reached its LimitItem limit is enough for true, so the three rows carry
// different reward kinds and a case aims its limit row at one of them.
TEST_F(PackageOffers, TheLobbyPackageTestCountsHoldingsUpToTheirLimit) {
  // Product rows 5 to 7 of the lobby package, each giving one limited reward.
  std::vector<std::string> bills(4);
  // The four blank strings before this row put row 5 in fifth place, so a row's position agrees
  // with its number. The other fixtures pad their grids in the same way.
  bills.push_back(GridRows::Row("5", Bill::max, {{Bill::rewardtype1, "1"}, {Bill::rewardvalue1, "10"},
                                                 {Bill::rewardtype2, "21"}, {Bill::rewardvalue2, "900"}}));
  bills.push_back(GridRows::Row("6", Bill::max, {{Bill::rewardtype1, "23"}, {Bill::rewardvalue1, "7"},
                                                 {Bill::rewardtype2, "2"}, {Bill::rewardvalue2, "1"}}));
  bills.push_back(GridRows::Row("7", Bill::max, {{Bill::rewardtype1, "243"}, {Bill::rewardvalue1, "31"},
                                                 {Bill::rewardtype3, "2"}, {Bill::rewardvalue3, "1"}}));
  rows.Fill(GDM::billingTemplate, bills);
  std::vector<std::string> goods(2);
  // Goods 2 is a plain number: linkintdata 5 names the Data_int slot that holds it, which is the
  // slot the case loop writes.
  goods[1] = GridRows::Row("2", GDM::goodstype_::max, {{GDM::goodstype_::goodsid, "2"}, {GDM::goodstype_::linkintdata, "5"}});
  rows.Fill(GDM::goodstype, goods);
  // Replaces the inventory with separate records that all have id 900, under keys 1, 2, 3 and so
  // on. Clearing first keeps the copies of one case from adding to the next.
  const auto items = [this](int copies) {
    P().inventory_item.clear();
    for (int i = 0; i < copies; ++i) {
      playerinfo::ItemRecord item{};
      item[playerinfo::ST_Inventory_items::id] = 900;
      P().inventory_item[i + 1] = item;
    }
  };
  // The copies share id "7", so a limit of 2 can be met by the same girl twice; the check counts
  // records, not different ids.
  const auto girls = [this](int copies) {
    P().inventory_memory.clear();
    for (int i = 0; i < copies; ++i) {
      playerinfo::MemoryRecord girl{};
      girl.set(playerinfo::ST_Inventory_memory::id, "7");
      P().inventory_memory[i + 1] = girl;
    }
  };
  // The last number of a limit row is the limit. Counted holdings with limit 0 are never met,
  // while a plain number with limit 0 always is, since 0 already reaches 0. In the costume text,
  // '#' parts the entries and the id stands before '*': "32#31*0" holds 31 in its second entry,
  // but "*31#32" has an empty id followed by 32.
  const struct {
    const char* name;
    const char* limit;  // the one LimitItem row
    int itemCopies, girlCopies;
    const char* costumes;
    int64_t number;
    bool held;
  } cases[] = {
      {"an item limit of 0 is never met", "1,21,900,21,900,0", 3, 0, "", 0, false},
      {"one item copy of one", "1,21,900,21,900,1", 1, 0, "", 0, true},
      {"a girl limit of 0 is never met", "1,23,7,23,7,0", 0, 2, "", 0, false},
      {"one girl copy of two", "1,23,7,23,7,2", 0, 1, "", 0, false},
      {"two copies of one girl count twice", "1,23,7,23,7,2", 0, 2, "", 0, true},
      {"a costume limit of 0 is never met", "1,243,31,243,31,0", 0, 0, "31*1", 0, false},
      {"a costume entry with an empty id is no copy", "1,243,31,243,31,1", 0, 0, "*31#32", 0, false},
      {"a held costume", "1,243,31,243,31,1", 0, 0, "32#31*0", 0, true},
      {"a number limit of 0 is always met", "1,2,1,2,1,0", 0, 0, "", 0, true},
      {"a number at its limit", "1,2,1,2,1,10", 0, 0, "", 10, true},
      {"a number below its limit", "1,2,1,2,1,10", 0, 0, "", 9, false},
      {"a reward no row names", "1,21,901,21,901,0", 0, 0, "", 0, false},
  };
  // All holdings are rewritten for each case, even those it does not use, so a result depends on
  // that case alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rows.Fill(GDM::LimitItem, {c.limit});
    items(c.itemCopies);
    girls(c.girlCopies);
    P().Data_string[Str::CostumeData] = c.costumes;
    // Slot 5 is the one that goods 2 points to through linkintdata.
    P().Data_int[static_cast<Int>(5)] = c.number;
    EXPECT_EQ(PartOf<ProcessButtonShopPart>(ui()).IsHaveLobbyCheck("5"), c.held);
  }
  // The rewards of a product are read up to its first empty kind: row 7's third reward
  // (goods 2) stands after an empty second one.
  rows.Fill(GDM::LimitItem, {"1,2,1,2,1,0"});
  // A number with limit 0 is met as soon as it is compared, so false here shows that the third
  // reward was never reached. Row 6, which also gives goods 2, lies outside rows 7 to 9 and cannot
  // answer for it.
  EXPECT_FALSE(PartOf<ProcessButtonShopPart>(ui()).IsHaveLobbyCheck("7"));  // rows 7, 8, 9
}

// Builds the growth popup by hand with just the children these tests look at, so its shape depends
// on no prefab. The number of step items is chosen by the test and need not match the number of
// grid rows.
class GrowthPackage : public PackageOffers {
 protected:
  // The popup as its opening leaves it: "BtnBuy" and one item per step of tab 2.
  eng::Object& Open(int steps) {
    eng::Object& popup = eng::world().create("GrownPackage");
    popup.create_child("BtnBuy");
    eng::Object& grid = popup.create_child("GrownPackageScrollView").create_child("Grid");
    for (int n = 0; n < steps; ++n) {
      eng::Object& button = grid.create_child("GrownPackage_Item").create_child("BtnPurchase");
      for (const char* state : {"Ready", "Finish", "On", "Off"}) button.create_child(state);
    }
    // The page finds its popup through this handle; without it the update would treat the popup as
    // closed.
    Screens().GrowthPowerPackageObj = popup.handle();
    return popup;
  }
  // Lists the active state names in grid order, parted by spaces. A button with two lit states
  // adds an extra word and one with none drops a word, so comparing the text also checks that one
  // state is lit per step.
  std::string States(eng::Object& popup) {
    std::string out;
    eng::Object* grid = popup.find("GrownPackageScrollView/Grid");
    for (size_t n = 0; n < grid->child_count(); ++n) {
      for (const char* state : {"Ready", "Finish", "On", "Off"}) {
        if (grid->child(n)->find(std::string("BtnPurchase/") + state)->active_self()) out += std::string(out.empty() ? "" : " ") + state;
      }
    }
    return out;
  }
};

// The slot text holds entries parted by '&', each a package number, '#', and claim marks parted by
// '*', where -1 means claimed. Without an entry for the open tab the steps are Off and the buy
// button shows; with one, a step is Finish when claimed, Ready when the rank point reaches its
// need, and On otherwise.
TEST_F(GrowthPackage, StepButtonsFollowPurchaseRankPointAndClaims) {
  // The cells are row number, package and needed point. Package 2 has needs 100, 200, 300 and 999,
  // but the popup is opened with three items, so the update also has to cope with more rows than
  // items.
  rows.Fill(GDM::GrowthPowerPackage, {"1,1,10", "2,2,100", "3,2,200", "4,2,300", "5,3,50", "6,2,999"});
  PartOf<ProcessButtonPackagePagesPart>(ui()).iGrowthTabType = 2;
  LobbyMenuStateOf(ui()).myMaxpoint = 0;  // the page measures by the rank point
  // Worked case: "2#0*-1*0" at 250 gives Ready (250 reaches 100), Finish (claimed), On (250 is
  // short of 300). At 300 the third step turns Ready, so reaching the need exactly is enough. An
  // entry for package 1 alone leaves package 2 unbought.
  const struct {
    const char* slot;
    const char* rankPoint;
    const char* states;
    bool buyShown;
  } cases[] = {
      {"", "250", "Off Off Off", true},
      {"1#0*0", "250", "Off Off Off", true},
      {"2#0*-1*0", "250", "Ready Finish On", false},
      {"1#-1&2#-1*0*0", "300", "Finish Ready Ready", false},
      {"2#0*0*0", "99", "On On On", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " at " + c.rankPoint);
    eng::Object& popup = Open(3);
    P().Data_string[Str::GrowthPowerPackage] = c.slot;
    P().userRankPoint = c.rankPoint;
    PartOf<ProcessButtonPackagePagesPart>(ui()).UpdateGrowthPowerPackage();
    EXPECT_EQ(States(popup), c.states);
    EXPECT_EQ(popup.find("BtnBuy")->active_self(), c.buyShown);
    popup.destroy();
  }
  PartOf<ProcessButtonPackagePagesPart>(ui()).UpdateGrowthPowerPackage();  // closed: nothing to draw
}

// The claim goes out as a packet made of the request kind and the two arguments. The states are
// compared with a copy taken before the call, so a button switched over ahead of the server's
// answer would fail the test.
TEST_F(GrowthPackage, AClaimSendsOneRequestAndChangesNothingUntilTheReply) {
  eng::Object& popup = Open(2);
  RecordSounds();
  ClearRecords();
  // Remembers how many requests exist already, so the comparison covers just those sent by the
  // claim.
  const size_t from = RequestCount();
  const std::string before = States(popup);
  Offers().SendGrowthPowerReward(2, 1);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"332,2,1"}));
  EXPECT_EQ(States(popup), before);
  EXPECT_TRUE(Sounds().empty());
}

// Sets up one running offer with three product pages. The shared slot text describes an offer that
// has been started and not taken; tests that need another state overwrite it before opening the
// popup.
class MysteryPackage : public PackageOffers {
 protected:
  void SetUp() override {
    PackageOffers::SetUp();
    std::vector<std::string> system(171);
    // 50 is the length of the offer in hours, and 61, 62 and 63 are the billing rows of pages 0, 1
    // and 2.
    system.push_back("172,MysteryDungeonPackage,50,61,62,63,0");
    system.push_back("173,MysteryDungeonPackageGirl,1,2,3,0,0");
    rows.Fill(GDM::systemdataTemplate, system);
    std::vector<std::string> bills(60);
    // The second reward has a kind but no amount, and a complete third one follows. The popup must
    // skip the second and still reach the third, which gives the two grid items expected below.
    bills.push_back(GridRows::Row("61", Bill::max, {{Bill::price, "1000"}, {Bill::rewardtype1, "322"}, {Bill::rewardvalue1, "4"},
                                                    {Bill::rewardtype2, "2"}, {Bill::rewardvalue2, ""},
                                                    {Bill::rewardtype3, "2"}, {Bill::rewardvalue3, "5"}}));
    bills.push_back(GridRows::Row("62", Bill::max, {{Bill::price, "2000"}}));
    bills.push_back(GridRows::Row("63", Bill::max, {{Bill::price, "3000"}}));
    rows.Fill(GDM::billingTemplate, bills);
    // The slot is the start moment, then two marks, parted by '#'. With both marks at 0 the offer
    // is open until its hours run out.
    P().Data_string[Str::mysterydungeonPackageOn] = "2027-03-09 10:00:00#0#0";
  }
  // Resolves the handle on every call, so it gives null once the popup has been destroyed, where a
  // kept pointer would dangle.
  eng::Object* Popup() { return Offers().MysteryDungeonPackageObj.get(); }
};

// Follows one popup from the first page to the last and then past the end of the offer. The
// remaining time is the end moment minus the pinned clock: from 9:54:51 on the day before the end
// to 12:00 is 26:05:09, with hours running past 24 instead of turning into days.
TEST_F(MysteryPackage, OnePopupOneCountDownAndThePagesArrows) {
  // 50 hours from the 9th at 10:00 end on the 11th at 12:00.
  HoldAt(devicetime::FromCivil(2027, 3, 10, 9, 54, 51));
  PartOf<ProcessButtonPackageStorePart>(ui()).SetMysteryDungeonPackage(0, true);
  ASSERT_NE(Popup(), nullptr);
  step(1);
  EXPECT_EQ(Label(Popup(), "ProductWindow/Time"), "26:05:09");
  EXPECT_EQ(Offers().DungeonPackageTime, "2027-03-11 12:00:00");
  // Page 0 has nothing before it, so its left arrow is hidden; the last page, 2, hides the right
  // one instead.
  EXPECT_FALSE(Popup()->find("BtnLeft")->active_self());
  EXPECT_TRUE(Popup()->find("BtnRight")->active_self());
  // An accessory is named by itself, other goods with their amount; an empty amount is left out.
  eng::Object* grid = Popup()->find("ProductWindow/ItemGrid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(Label(grid->child(1), "name"), Util::GetGoodsName(std::string_view("2")) + " 5" + Text("GM_VAL"));
  EXPECT_EQ(Label(Popup(), "BtnPurchase/PriceText"),
            Util::FormatText(Text("PB_TEXT_PRICEWITHCOMMA"), std::vector<std::string>{Util::ToPrice(int64_t{1000})}));
  EXPECT_EQ(Popup()->find<eng::ui::Texture>("ProductWindow/PackageRibbon")->texture_name(),
            "ImgText/MysteryDungeonPackageTab1");

  // The clicks go from page 0 to 1, 2 and back to 1. The count is taken while the count-down is
  // already running, so a page move that started a second timer without stopping the first would
  // raise it.
  const size_t timers = eng::world().timers().count();
  Popup()->find<eng::ui::Button>("BtnRight")->click();
  Popup()->find<eng::ui::Button>("BtnRight")->click();
  Popup()->find<eng::ui::Button>("BtnLeft")->click();
  EXPECT_EQ(eng::world().timers().count(), timers) << "page moves restart the one count-down";
  EXPECT_EQ(PartOf<ProcessButtonPackageStorePart>(ui()).selectedMysteryDungeonPackagePage, 1);
  Popup()->find<eng::ui::Button>("BtnRight")->click();
  EXPECT_EQ(PartOf<ProcessButtonPackageStorePart>(ui()).selectedMysteryDungeonPackagePage, 2);
  EXPECT_TRUE(Popup()->find("BtnLeft")->active_self());
  EXPECT_FALSE(Popup()->find("BtnRight")->active_self());
  // Page 2 sells the third product of the system row, 63. The ribbon picture counts from 1, so the
  // same page uses Tab3.
  EXPECT_EQ(ClickBindings(Popup()->find("BtnPurchase")), "SendBillingCheckInit(int32 63)");
  EXPECT_EQ(Popup()->find<eng::ui::Texture>("ProductWindow/PackageRibbon")->texture_name(),
            "ImgText/MysteryDungeonPackageTab3");

  // The pinned clock and the engine's timers are separate: HoldAt sets the moment, and advancing
  // one second lets the repeating tick run and read it. 40 minutes before the end the hour is
  // written as a single 0.
  HoldAt(devicetime::FromCivil(2027, 3, 11, 11, 20));
  advance(1.0f);
  EXPECT_EQ(Label(Popup(), "ProductWindow/Time"), "0:40:00");
  // One second past the end the tick writes the closing text and cancels itself, so no timer is
  // left running.
  HoldAt(devicetime::FromCivil(2027, 3, 11, 12, 0, 1));
  advance(1.0f);
  EXPECT_EQ(Label(Popup(), "ProductWindow/Time"), Text("PB_TEXT_ENDSALING"));
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("MysteryDungeonPackageTime"));
}

// The first case stands exactly at the end moment, 50 hours after the start, and already counts as
// ended. The others fall within the hours but are refused for their slot: a mark of 1 or -1 after
// product 61, an empty start, or a missing last mark. A refused offer must not leave a count-down
// behind either.
TEST_F(MysteryPackage, AnEndedOrTakenOfferOpensNothing) {
  const struct {
    const char* slot;
    int64_t now;
  } cases[] = {{"2027-03-09 10:00:00#0#0", devicetime::FromCivil(2027, 3, 11, 12)},
               {"2027-03-09 10:00:00#61#1", devicetime::FromCivil(2027, 3, 10, 11)},
               {"2027-03-09 10:00:00#61#-1", devicetime::FromCivil(2027, 3, 10, 11)},
               {"#0#0", devicetime::FromCivil(2027, 3, 10, 11)},
               {"2027-03-09 10:00:00#0", devicetime::FromCivil(2027, 3, 10, 11)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    HoldAt(c.now);
    P().Data_string[Str::mysterydungeonPackageOn] = c.slot;
    PartOf<ProcessButtonPackageStorePart>(ui()).SetMysteryDungeonPackage(0, true);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(AsBehaviour(ui()).is_invoking("MysteryDungeonPackageTime"));
  }
}

// Covers what follows a purchase: the popup goes, one reward sound plays, and a message box takes
// its place whose Back button leads to another screen.
TEST_F(MysteryPackage, AfterAPurchaseThePopupClosesAndTheMessageLeadsToTheMail) {
  HoldAt(devicetime::FromCivil(2027, 3, 10, 11));
  PartOf<ProcessButtonPackageStorePart>(ui()).SetMysteryDungeonPackage(1, true);
  ASSERT_NE(Popup(), nullptr);
  // Sounds are recorded only from here, after the popup has opened, so the list can be compared
  // with the single sound of the purchase.
  RecordSounds();
  PartOf<ProcessButtonPackageStorePart>(ui()).UpdateMysteryPackageAfterBuy();
  step(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{static_cast<int32_t>(SoundType::SE_RewardPopup)}));
  eng::Object* box = Screens().messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
  // Marks the end of the log so that ScreenSwitches reports just the switches caused by the click,
  // and front() is the first of them.
  const size_t from = log_lines().size();
  box->find<eng::ui::Button>("Back")->click();
  step(2);
  EXPECT_EQ(ScreenSwitches(from).front(), "screen 17");
  // The page count-down stops on its first tick without the popup.
  advance(1.1f);
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("MysteryDungeonPackageTime"));
}

TEST_F(MysteryPackage, TheRuleAndTheEffectPopups) {
  // Clears the back key action first, so finding the rule's Back button there proves that opening
  // the rule registered it.
  BackKeyManager::SetBackKeyAction(nullptr);
  Offers().OpenMysteryDungeonPackageRule();
  eng::Object* rule = Screens().MysteryDungeonPackageRuleObj.get();
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), rule->find("Back"));
  // A handle is kept, not the pointer, because the second opening destroys this object and the
  // test must still be able to ask about it.
  const eng::Handle<eng::Object> first = rule->handle();
  Offers().OpenMysteryDungeonPackageRule();
  step(1);
  EXPECT_EQ(first.get(), nullptr) << "the rule opens once";
  EXPECT_NE(Screens().MysteryDungeonPackageRuleObj.get(), nullptr);
  // The argument picks the effect text: "2" leads to the message whose key ends in 2.
  PartOf<ProcessButtonPackageStorePart>(ui()).ShowMysteryDungeonPackageInfo("2");
  eng::Object* info = Offers().MysteryDungeonPackageInfoObj.get();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Label(info, "Message2"), Text("PB_TEXT_MYSTERYDUNGEONPACKAGEINFO2"));
  info->find<eng::ui::Button>("Back")->click();
  step(1);
  EXPECT_EQ(Offers().MysteryDungeonPackageInfoObj.get(), nullptr);
}

// Index 1 stands for billing row 80, the second row of the tiers that begin at 79, and for the
// pictures numbered 2. An index of -1 means no tier follows, and the popup shows its Done face.
TEST_F(PackageOffers, ThePowerMonthFinishShowsTheNextPackageOrDone) {
  std::vector<std::string> bills(78);
  // Row 80 leaves its third reward blank and gives its second no amount, yet fills the fourth.
  // Slots 2 and 3 must be hidden and slot 4 shown, so here a gap does not end the list as it does
  // in the lobby check.
  bills.push_back(GridRows::Row("79", Bill::max, {{Bill::Title, "Power 0"}}));
  bills.push_back(GridRows::Row("80", Bill::max, {{Bill::Title_key, "PB_TEXT_FAILED"}, {Bill::rewardtype1, "2"}, {Bill::rewardvalue1, "5"},
                                                  {Bill::rewardtype2, "2"}, {Bill::rewardvalue2, ""},
                                                  {Bill::rewardtype4, "1"}, {Bill::rewardvalue4, "9"}}));
  rows.Fill(GDM::billingTemplate, bills);
  // Slot 0 is fed by this mission, not by the billing row. Its day type 1 goes with the Sunday on
  // which the clock is held; on another day the row would not be today's mission.
  rows.Fill(GDM::dailymissionTemplate, {GridRows::Row("1", Mission::max, {{Mission::daytype, "1"}, {Mission::typevalue, "20"},
                                                                          {Mission::rewardtype, "2"}, {Mission::rewardvalue, "3"}})});
  HoldAt(devicetime::FromCivil(2027, 3, 14, 9));  // a Sunday
  BackKeyManager::SetBackKeyAction(nullptr);
  Offers().ShowPowerMonthPackageFinish(1);
  eng::Object* popup = Screens().PowerMonthPackageFinishObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->find("Texture")->active_self());
  EXPECT_EQ(Label(popup, "Label (2)"), Text("PB_TEXT_FAILED"));
  EXPECT_EQ(popup->find<eng::ui::Texture>("PowerTab")->texture_name(), "ImgText/Powerpackage2");
  EXPECT_EQ(popup->find<eng::ui::Texture>("TitleImgText")->texture_name(), "ImgText/PowerNewImgText2");
  EXPECT_TRUE(popup->find("Item/itemslot_items_1")->active_self());
  EXPECT_FALSE(popup->find("Item/itemslot_items_2")->active_self()) << "a kind without an amount";
  EXPECT_FALSE(popup->find("Item/itemslot_items_3")->active_self());
  EXPECT_TRUE(popup->find("Item/itemslot_items_4")->active_self());
  EXPECT_NE(Label(popup, "Item/itemslot_items_0/name"), "") << "today's mission of type 20";
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup->find("Close"));
  EXPECT_EQ(ClickBindings(popup->find("Close")), "ChangeUI(enum ProcessButton::UI_STATE 125)");

  Offers().ShowPowerMonthPackageFinish(-1);
  step(1);
  // The popup is fetched again through the part, since the second call opens a new one and the
  // earlier pointer must not be used after the step.
  popup = Screens().PowerMonthPackageFinishObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->find("NextIcon")->active_self());
  EXPECT_FALSE(popup->find("PowerTab")->active_self());
  EXPECT_TRUE(popup->find("Done")->active_self());
  EXPECT_EQ(Label(popup, "Item/itemslot_items_1/name"), "");

  // The old popup is destroyed first, so a live handle at the end can only come from the call that
  // follows a purchase.
  popup->destroy();
  PartOf<ProcessButtonPackagePagesPart>(ui()).buyAfterPowerMonthPackage();
  step(1);
  EXPECT_NE(Screens().PowerMonthPackageFinishObj.get(), nullptr) << "the finish of the tier bought next";
}

// The server package and the sub event package share one prefab and one close routine; the flag
// decides which handle is used. The second half checks that the sub event list is redrawn only
// while its popup is open and a row for the current event exists.
TEST_F(PackageOffers, TheGlobalPackagesCloseToTheLobbyAndTheSubEventRedrawWaitsForItsPopup) {
  for (bool subEvent : {false, true}) {
    SCOPED_TRACE(subEvent ? "sub event" : "server package");
    eng::Object* popup = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("PackageLobby/GlobalPackage");
    ASSERT_NE(popup, nullptr);
    (subEvent ? Screens().SubEventRotationPackageObj : Screens().AdmainPackage) = popup->handle();
    Offers().AddGlobalPackageClose(popup->find("Close"), subEvent);
    const eng::Handle<eng::Object> open = popup->handle();
    RecordSounds();
    popup->find<eng::ui::Button>("Close")->click();
    step(1);
    EXPECT_EQ(open.get(), nullptr);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
    ASSERT_FALSE(Sounds().empty());
    EXPECT_EQ(Sounds().front(), static_cast<int32_t>(SoundType::SE_ButtonClick));
    // Leaves the lobby state again. Without this the second pass would start in the lobby, and its
    // state check would pass even if Close did nothing.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    SettleRequests();
  }
  // Sub event 3 sells billing rows from 7: its open popup is refilled with three of them.
  rows.Fill(GDM::subEventRotationPackage, {"1,2,31", "2,3,7"});
  RunningEventsOf(ui()).rankingeventindex2 = "3";
  MarkLog();
  PartOf<ProcessButtonPackagePagesPart>(ui()).UpdateSubEventRotationPackage();
  EXPECT_TRUE(Seams().empty()) << "no popup open";
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("PackageLobby/GlobalPackage");
  Screens().SubEventRotationPackageObj = popup->handle();
  PartOf<ProcessButtonPackagePagesPart>(ui()).UpdateSubEventRotationPackage();
  eng::Object* products = popup->find("ProductScrollView/Grid");
  ASSERT_NE(products, nullptr);
  ASSERT_EQ(products->child_count(), 3u);
  EXPECT_EQ(ClickBindings(products->child(0)->find("Item5/BtnPurchase")), "SendBillingCheckInit(int32 7)");
  // No row carries sub event 4, so the update must return before it empties the grid; the three
  // items drawn for event 3 remain.
  RunningEventsOf(ui()).rankingeventindex2 = "4";
  PartOf<ProcessButtonPackagePagesPart>(ui()).UpdateSubEventRotationPackage();
  EXPECT_EQ(products->child_count(), 3u) << "no row for sub event 4: the list stays";
}

// Sets up a mission board for event 5, with a row of event 6 placed among its missions. A
// mission's position on the board thus differs from its row number, which shows whether the two
// are mixed up.
class PeriodEventBoard : public PackageOffers {
 protected:
  void SetUp() override {
    PackageOffers::SetUp();
    // Event 5: three missions on goods 2 (the second with three rewards, the last with a
    // "0" kind ending them); event 6 between them.
    rows.Fill(GDM::PeriodEventTemplate,
              {GridRows::Row("1", Quest::Max, {{Quest::type, "5"}, {Quest::usetype, "2"}, {Quest::useval, "1000"},
                                               {Quest::rewardtype1, "2"}, {Quest::rewardvalue1, "1"}}),
               GridRows::Row("2", Quest::Max, {{Quest::type, "6"}, {Quest::usetype, "2"}, {Quest::useval, "10"},
                                               {Quest::rewardtype1, "2"}, {Quest::rewardvalue1, "1"}}),
               GridRows::Row("3", Quest::Max, {{Quest::type, "5"}, {Quest::usetype, "2"}, {Quest::useval, "5000"},
                                               {Quest::rewardtype1, "2"}, {Quest::rewardvalue1, "2"},
                                               {Quest::rewardtype2, "21"}, {Quest::rewardvalue2, "900"},
                                               {Quest::rewardtype3, "2"}, {Quest::rewardvalue3, "30"},
                                               {Quest::rewardtype4, "0"}, {Quest::rewardvalue4, "1"},
                                               {Quest::rewardtype5, "2"}, {Quest::rewardvalue5, "1"}}),
               GridRows::Row("4", Quest::Max, {{Quest::type, "5"}, {Quest::usetype, "2"}, {Quest::useval, "9000"},
                                               {Quest::rewardtype1, "2"}, {Quest::rewardvalue1, "1"}})});
    // Entries are parted by '&' and hold the event, the mission states parted by '*', and the
    // amount used so far. Event 5 stands second, so it must be found by its number: its missions
    // are claimed (-1), claimable (1) and in progress (0), with 2000 used.
    P().Data_string[Str::PeriodEventReward] = "6#0#0&5#-1*1*0#2000";
  }
  eng::Object* Board() { return Screens().PeriodEventDetailObj.get(); }
  // Items are numbered from 0 among the missions of the open event, so item 1 is grid row 3.
  eng::Object* Item(int n) { return Board()->find("Contents/Scroll View/Grid/PeriodEventReward_Item" + std::to_string(n)); }
};

// Follows a mission from the drawn board through its claim to the reply. The click sends the
// request and leaves the board as it is; the redraw comes with the reply, once the slot holds the
// new states.
TEST_F(PeriodEventBoard, MissionsShowTheirStateProgressAndRewards) {
  BackKeyManager::SetBackKeyAction(nullptr);
  PartOf<ProcessButtonPackageStorePart>(ui()).OpenPeriodEventDetail("5");
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Board()->find("Contents/Scroll View/Grid")->child_count(), 3u);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), Board()->find("Close"));
  const std::string goods = Util::GetGoodsName(std::string_view("2"));
  // The state decides label, cover and dot, while the used amount feeds only the progress text.
  // Mission 1 is claimable at 2,000 of 5,000 because its state is 1. Progress is capped at the
  // goal: 2,000 used shows as 1,000 / 1,000 on mission 0.
  const struct {
    int n;
    const char* label;
    const char* progress;
    bool cover, dot;
    size_t rewards;
  } cases[] = {{0, "PB_TEXT_FINISHED1", " ( 1,000 / 1,000 )", true, false, 1},
               {1, "PB_TEXT_GETREWARD", " ( 2,000 / 5,000 )", false, true, 3},
               {2, "PB_TEXT_INPROGRESS", " ( 2,000 / 9,000 )", false, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    eng::Object* item = Item(c.n);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Label(item, "BtnOpen/Label"), Text(c.label));
    EXPECT_EQ(Label(item, "resourcesusedContents"), goods + c.progress);
    EXPECT_EQ(item->find("BtnOpen/cover")->active_self(), c.cover);
    EXPECT_EQ(item->find("BtnOpen/Dot")->active_self(), c.dot);
    EXPECT_EQ(item->find("OnEffect")->active_self(), c.dot);
    EXPECT_EQ(item->find("GridItem")->child_count(), c.rewards);
    EXPECT_EQ(Label(item, "ListTop/Label"), std::to_string(c.n + 1) + Text("PB_TEXT_THREWARD"));
  }
  // Amounts: 1 shows no number, 2 and more show it; an item shows its name.
  eng::Object* rewards = Item(1)->find("GridItem");
  EXPECT_EQ(Label(rewards->find("itemslot_items_dailypackage6"), "needlevel"), "2");
  EXPECT_EQ(Label(Item(0)->find("GridItem/itemslot_items_dailypackage6"), "needlevel"), "");
  EXPECT_TRUE(rewards->find("itemslot_items_dailypackage8/ItemIcon")->active_self());
  EXPECT_EQ(ClickBindings(rewards->find("itemslot_items_dailypackage8")), "OpenItemDetailPopup(text \"900\")");
  // The arguments are the event, the position within it counted from 0, and the row number in the
  // grid. Position 1 is row 3, because row 2 belongs to event 6.
  EXPECT_EQ(ClickBindings(Item(1)->find("BtnOpen")), "SendPeriodEventReward(text \"5\", text \"1\", text \"3\")");

  // The claim, then its reply: the same items redrawn with the new states and progress.
  const size_t from = RequestCount();
  Item(1)->find<eng::ui::Button>("BtnOpen")->click();
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"102,5,1,3"}));
  EXPECT_EQ(Label(Item(1), "BtnOpen/Label"), Text("PB_TEXT_GETREWARD")) << "nothing before the reply";
  eng::Object* first = Item(0);
  // Stands in for the player data that changes with a claim. It is written before the reply
  // arrives, because the reply makes the board redraw from this slot.
  P().Data_string[Str::PeriodEventReward] = "5#-1*-1*0#6000";
  test_support::ReceiveDataHeader(game(), "40,True,102,5");
  // The same object as before shows that items are refilled in place. The reward count further
  // down must stay at 3 for the same reason: a redraw that added rewards to the old ones would
  // double it.
  EXPECT_EQ(Item(0), first);
  EXPECT_EQ(Label(Item(1), "BtnOpen/Label"), Text("PB_TEXT_FINISHED1"));
  EXPECT_FALSE(Item(1)->find("BtnOpen/Dot")->active_self());
  EXPECT_EQ(Label(Item(1), "resourcesusedContents"), goods + " ( 5,000 / 5,000 )");
  EXPECT_EQ(Item(1)->find("GridItem")->child_count(), 3u);

  // Neither a reply marked False nor a redraw after the board has gone has an expectation of its
  // own; the test just requires both to run through.
  test_support::ReceiveDataHeader(game(), "40,False,102,5");
  Board()->destroy();
  step(1);
  Offers().UpdatePeriodEventDetail("5", "0");  // closed: nothing
}

// Event 7 has no mission rows and no entry in the slot. The board still opens with an empty grid
// and a working Close button, so the player is not left without a way out.
TEST_F(PeriodEventBoard, AnEventWithoutItsEntryOpensAnEmptyBoard) {
  PartOf<ProcessButtonPackageStorePart>(ui()).OpenPeriodEventDetail("7");
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Board()->find("Contents/Scroll View/Grid")->child_count(), 0u);
  EXPECT_EQ(ClickBindings(Board()->find("Close")), "ChangeUIClick(enum ProcessButton::UI_STATE 63)");
}

// Sets up a card of nine stamps. Special stamps at 3 and 7 let the tests stand before, on, between
// and after them, and only 7 has offers for sale.
class CouponCard : public PackageOffers {
 protected:
  void SetUp() override {
    PackageOffers::SetUp();
    // Stamps 1 to 9; 3 and 7 are special (3 also has a normal reward), 7 sells offers of
    // billing rows 41 to 43.
    std::vector<std::string> stamps;
    // The normal reward's amount equals the stamp's own number, so a count read from the card
    // tells which stamp it was drawn from.
    for (int b = 1; b <= 9; ++b) {
      std::vector<std::pair<Coupon, std::string>> cells{{Coupon::rewardType, "2"}, {Coupon::rewardValue, std::to_string(b)}};
      if (b == 3 || b == 7) {
        cells.insert(cells.end(), {{Coupon::srewardType, "1"}, {Coupon::srewardValue, "99"}});
      }
      if (b == 7) {
        cells.insert(cells.end(), {{Coupon::srewardType1, "2"}, {Coupon::srewardValue1, "10"}, {Coupon::srewardPackageIndex1, "41"},
                                   {Coupon::srewardType2, "2"}, {Coupon::srewardValue2, "20"}, {Coupon::srewardPackageIndex2, "42"},
                                   {Coupon::srewardType3, "2"}, {Coupon::srewardValue3, "30"}, {Coupon::srewardPackageIndex3, "43"}});
      }
      stamps.push_back(GridRows::Row(std::to_string(b), Coupon::max, cells));
    }
    rows.Fill(GDM::americanoPackageAddReward, stamps);
    std::vector<std::string> bills(40);
    // Prices are the row number times 100, so a price label shows which billing row an offer uses:
    // 4,200 belongs to row 42.
    for (int row = 41; row <= 43; ++row) bills.push_back(GridRows::Row(std::to_string(row), Bill::max, {{Bill::price, std::to_string(row * 100)}}));
    rows.Fill(GDM::billingTemplate, bills);
  }
  // Draws a new card for the given stamp count and taken mark. Both numbers are stored before the
  // update call because the drawing reads them, and a card left from an earlier case is destroyed
  // first.
  eng::Object* Open(int64_t stamps, int64_t taken) {
    P().Data_int[Int::americanoPkgBuyCount] = stamps;
    P().Data_int[Int::americanoPkgGetSReward] = taken;
    if (eng::Object* old = Offers().americanoCoupon.get()) old->destroy();
    eng::Object* popup = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("PackageLobby/AmericanoCoupon");
    Offers().americanoCoupon = popup->handle();
    Offers().UpdateAmericanoCouponPopup(false);
    return popup;
  }
};

// The header names the first special stamp at or after the current count: 2 leads to 3, 6 leads to
// 7, and 3 and 7 name themselves. The cover is off when the count stands on a special stamp. With
// none ahead, the taken mark decides between the finished view (7, taken) and a covered card
// without offers (9, not taken).
TEST_F(CouponCard, TheStampsAndTheSpecialRewardGate) {
  const struct {
    int64_t stamps, taken;
    bool cover, finished;
    const char* header;  // "" for none; else the key and its number
    int64_t number;
    bool asks, offered;
  } cases[] = {
      {2, 0, true, false, "PB_TEXT_NSPECIALREWARDCHANCE", 3, false, true},
      {3, 0, false, false, "PB_TEXT_NSPECIALREWARD", 3, false, true},  // open, but not past the sixth stamp
      {6, 0, true, false, "PB_TEXT_NSPECIALREWARDCHANCE", 7, false, true},
      {7, 0, false, false, "PB_TEXT_NSPECIALREWARD", 7, true, true},
      {7, 1, false, true, "", 0, false, false},  // no special stamp after 7, the last one taken
      {9, 0, true, false, "", 0, false, false},  // no special stamp left, nothing taken: no offers
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stamps) + " stamps, taken " + std::to_string(c.taken));
    eng::Object* popup = Open(c.stamps, c.taken);
    ASSERT_NE(popup, nullptr);
    step(1);
    EXPECT_EQ(popup->find("CouponArea")->child_count(), 9u);
    // A stamp is shown up to and including the current count, so with 3 stamps items 1 to 3 are
    // marked and 4 to 9 are not.
    for (int b = 1; b <= 9; ++b) {
      EXPECT_EQ(popup->find("CouponArea/Coupon_Item" + std::to_string(b) + "/Stamp")->active_self(), c.stamps >= b) << b;
    }
    EXPECT_EQ(popup->find("7DaybgCover")->active_self(), c.cover);
    EXPECT_EQ(popup->find("CouponFinish")->active_self(), c.finished);
    EXPECT_EQ(popup->find("SpecialRewardSelect")->active_self(), !c.finished);
    // The header has two places, one on the cover and one on the reward selection, and the case's
    // cover flag tells which one to read.
    if (*c.header != '\0') {
      const std::string path = c.cover ? "7DaybgCover/7DayCoverTitleBg/SpecialSelectText"
                                       : "SpecialRewardSelect/SpecialSelectTitleBg/SpecialSelectText";
      EXPECT_EQ(Label(popup, path), Util::FormatText(Text(c.header), std::vector{std::to_string(c.number)}));
    }
    if (!c.offered) continue;
    popup->find<eng::ui::Button>("SpecialRewardSelect/SpecialRewardItem2/BtnBuy")->click();
    step(20);
    // Buying leads to one of two popups: a question when the special reward can be bought, a
    // message when it cannot. The other must stay absent, so both handles are checked.
    if (c.asks) {
      ASSERT_NE(Screens().askpopupobj.get(), nullptr);
      EXPECT_EQ(Screens().messageBoxpopup.get(), nullptr);
    } else {
      EXPECT_EQ(Screens().askpopupobj.get(), nullptr);
      EXPECT_NE(Screens().messageBoxpopup.get(), nullptr);
    }
    // Closes whichever popup was opened, so that the next case does not find it and mistake it for
    // its own.
    if (eng::Object* ask = Screens().askpopupobj.get()) ask->destroy();
    if (eng::Object* box = Screens().messageBoxpopup.get()) box->destroy();
    step(1);
  }
}

TEST_F(CouponCard, TheOffersOfTheOpenStampAndTheSpecialFace) {
  eng::Object* popup = Open(7, 0);
  // The first item passes "0" instead of a billing row. Items 2 to 4 are the offers for rows 41 to
  // 43, so item 4 passes 43 and item 3 shows the price of row 42 and the amount 20.
  EXPECT_EQ(ClickBindings(popup->find("SpecialRewardSelect/SpecialRewardItem1/BtnBuy")),
            "OnClickAmericanoPackageSReward(text \"0\")");
  EXPECT_EQ(ClickBindings(popup->find("SpecialRewardSelect/SpecialRewardItem4/BtnBuy")),
            "OnClickAmericanoPackageSReward(text \"43\")");
  EXPECT_EQ(Label(popup, "SpecialRewardSelect/SpecialRewardItem3/BtnBuy/Price"),
            Util::FormatText(Text("PB_TEXT_PRICEWITHCOMMA"), std::vector<std::string>{Util::ToPrice(int64_t{4200})}));
  EXPECT_EQ(Label(popup, "SpecialRewardSelect/SpecialRewardItem3/Count"), "20");
  // Stamp 3 has both rewards: the special one alone, on the special face, opening its own detail.
  eng::Object* third = popup->find("CouponArea/Coupon_Item3");
  EXPECT_FALSE(third->find("CouponNormal")->active_self());
  EXPECT_TRUE(third->find("CouponSpecial")->active_self());
  EXPECT_EQ(Label(third, "GoodsNumb"), "99");
  EXPECT_EQ(ClickBindings(third->find("ItemGoods")), "opengoodsdetailpopup(text \"1\")");
  EXPECT_EQ(Label(popup->find("CouponArea/Coupon_Item2"), "GoodsNumb"), "2");

  // The record with data redraws the header only.
  // Taken at stamp 7 with no special stamp after it: the finished view.
  P().Data_int[Int::americanoPkgGetSReward] = 1;
  // The mark set just before gives the same state as the case of 7 stamps with the reward taken
  // above, but it is reached on an open card, without building it anew.
  Offers().UpdateAmericanoCouponPopup(true);
  EXPECT_FALSE(popup->find("7DaybgCover")->active_self());
  EXPECT_TRUE(popup->find("CouponFinish")->active_self());
  EXPECT_FALSE(popup->find("SpecialRewardSelect")->active_self());
  Offers().CloseAmericanoCouponPopup();
  step(1);
  EXPECT_EQ(Offers().americanoCoupon.get(), nullptr);
  Offers().UpdateAmericanoCouponPopup(false);  // closed: nothing
}

}  // namespace
