/*
 * Checks the store screen on a staged game: what its tabs show and bind, how the VIP tab picks the
 * grade it opens on, and which open windows a server record redraws. The fixture's tests set the
 * player's data, open the screen through ChangeUI and then read labels, visibility and click
 * bindings by path. Server records go in mainly through Apply, which returns the redraw calls the
 * log gained, so a test can tell a redraw that happened from one that was skipped. The StoreRules
 * tests at the end call the shop functions directly and need no stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_event_data_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/purchase_event.h"
#include "game/shop/purchase_event_rules.h"
#include "game/shop/store_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using PE = PurchaseEvent;
using test_support::ClickBindings;

// Store() is asked again by the helpers on each use, so they follow the screen when a test opens
// it a second time. Label and Shown use its result unchecked: call them after Open.
class StoreScreen : public GameStageFixture {
 protected:
  eng::Object* Store() { return PartOf<ProcessButtonStorePart>(ui()).StoreScreen(); }
  // The ASSERT leaves only this helper when it fails; the calling test still runs on.
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::store, "");
    step(1);
    ASSERT_NE(Store(), nullptr);
  }
  std::string Label(const std::string& path) {
    auto* label = Store()->find<eng::ui::Label>(path);
    return label != nullptr ? label->text() : "<none>";
  }
  // The path must exist, since the found object is used without a check.
  bool Shown(const std::string& path) { return Store()->find(path)->active_self(); }
  // The store redraws a record reaches (seams and the purchase-event popups' own entry
  // points), in order, without their class.
  std::vector<std::string> Apply(const std::string& record) {
    // The log is not cleared between records, so its length beforehand marks where this record's
    // lines begin.
    const size_t from = log_lines().size();
    EXPECT_EQ(test_support::ReceiveDataST(game(), record), ReplyBodyResult::completed) << record;
    std::vector<std::string> out;
    for (size_t i = from; i < log_lines().size(); ++i) {
      const std::string& t = log_lines()[i].text;
      // rfind with position 0 is a prefix test. The prefix is 20 characters long, so "seam
      // ProcessButton::UpdateAdminPackage()" comes back as "UpdateAdminPackage()".
      if (t.rfind("seam ProcessButton::", 0) == 0) out.push_back(t.substr(20));
      // The open bracket is part of the match, so a method whose name merely starts the same is
      // not taken.
      for (const char* built : {"SetPurchaseEventObj(", "ClosePurchaseEvent(", "UpdateAdminPackage("}) {
        if (t.rfind(std::string("ProcessButton::") + built, 0) == 0) out.push_back(t.substr(15));
      }
    }
    return out;
  }
};

TEST_F(StoreScreen, TheNormalTabBindsThePacksAndTheCrystalProducts) {
  // One digit per pack: the 1 at index 2 marks the third pack as used, which is why f == 2 below
  // is the one pack without its mark.
  Player(game()).Data_string[Str::binary_firstpurchasebuy] = "001000";
  Open();
  const std::string packs = "NormalStore/StoreScrollview/Dia/Gird/ProductDia_item_";
  for (int f = 0; f < 6; ++f) {
    SCOPED_TRACE(f);
    // Packs are counted from 0 on the screen but from 1 in the billing call, so pack 0 sends 1 and
    // pack 5 sends 6.
    EXPECT_EQ(ClickBindings(Store()->find(packs + std::to_string(f) + "/Back/Product")),
              "SendBillingCheckInit(int32 " + std::to_string(f + 1) + ")");
    // The first-purchase mark goes once that pack's bonus is used.
    EXPECT_EQ(Shown(packs + std::to_string(f) + "/Texture"), f != 2);
  }
  EXPECT_EQ(Label(packs + "0/EA"), "100クリスタル");
  EXPECT_EQ(Label(packs + "5/Price"), "110,000円");
  EXPECT_FALSE(Shown(packs + "0/tutorialeffect"));
  const struct {
    const char* section;
    int first;
  } sections[] = {{"Currency", 4}, {"Check", 7}, {"Pack", 10}};
  // The product numbers run on from the six packs' own without being billed the same way: Currency
  // asks for 4 to 6, Check for 7 to 9 and Pack for 10 to 12. Product 2 of Check is 7 + 2 - 1 = 8.
  for (const auto& s : sections) {
    for (int k = 1; k <= 3; ++k) {
      const std::string path = std::string("NormalStore/StoreScrollview/") + s.section + "/Gird/Product (" +
                               std::to_string(k) + ")/Back/Price";
      eng::Object* button = Store()->find(path);
      EXPECT_EQ(ClickBindings(button),
                "askpopup(object, enum ProcessButton::eAskType 3, text \"" + std::to_string(s.first + k - 1) + "\")")
          << path;
    }
  }
  // Money: the amount 1,005 shows as 904 and a bonus of 100.
  PartOf<ProcessButtonStorePart>(ui()).changestoretab(3);
  EXPECT_TRUE(Shown("NormalStore/StoreScrollview/Currency"));
  EXPECT_FALSE(Shown("NormalStore/StoreScrollview/Dia"));
  // The two parts add up to 1004, one less than the 1005 in the tab's label, so neither may be
  // worked out by taking the other from the whole.
  EXPECT_EQ(Label("NormalStore/StoreScrollview/Currency/Gird/Product (1)/PriceText"), "904");
  EXPECT_EQ(Label("NormalStore/StoreScrollview/Currency/Gird/Product (1)/BonusText"), "100");
  EXPECT_EQ(Label("NormalStore/StoreScrollview/Currency/Gird/Product (1)/PriceUpTab (1)/Label (3)"), "1005");
  EXPECT_EQ(Label("NormalStore/StoreScrollview/Currency/Gird/Product (1)/Back/Price/Amount"), "10個");
  // A section past the four hides them all and is kept.
  PartOf<ProcessButtonStorePart>(ui()).changestoretab(5);
  for (const char* s : {"Dia", "Currency", "Check", "Pack"}) EXPECT_FALSE(Shown(std::string("NormalStore/StoreScrollview/") + s));
  EXPECT_EQ(PartOf<ProcessButtonStorePart>(ui()).chargegoodstype, 5);
}

TEST_F(StoreScreen, DuringTheStoreTutorialTheFirstPackIsNotBought) {
  // Set before Open, so that the packs are bound with this mission already in force.
  Player(game()).Data_int[Int::triggermissionid] = 110;
  Open();
  const std::string pack = "NormalStore/StoreScrollview/Dia/Gird/ProductDia_item_0";
  EXPECT_EQ(ClickBindings(Store()->find(pack + "/Back/Product")), "");
  EXPECT_TRUE(Shown(pack + "/tutorialeffect"));
  // The second pack keeps its normal binding, which shows that the block covers the first pack and
  // not the whole tab.
  EXPECT_EQ(ClickBindings(Store()->find("NormalStore/StoreScrollview/Dia/Gird/ProductDia_item_1/Back/Product")),
            "SendBillingCheckInit(int32 2)");
}

TEST_F(StoreScreen, TheVipTabOpensOnTheNextGradeAndTheGaugesFollowTheTotal) {
  // The tab opens on the grade after the player's, up to 13: grade 4 opens 5 and its gauge counts
  // towards 5000. Grade 13 has no next one, so it opens on itself.
  const struct {
    int64_t grade, total;
    int32_t opened;           // the detail the VIP tab opens on
    std::string gauge;        // the gauge label
    bool gaugeShown;
  } cases[] = {
      {0, 40, 1, "40/100", true},
      {4, 3000, 5, "3000/5000", true},
      {12, 250000, 13, "250000/300000", true},
      {13, 400000, 13, "400000", false},  // the top grade: the total, no gauge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    Player(game()).Data_int[Int::vipTotalcrystallastgrade] = c.grade;
    Player(game()).Data_int[Int::vipTotalcrystal] = c.total;
    Open();
    PartOf<ProcessButtonStorePart>(ui()).loadstore(1);
    EXPECT_TRUE(Shown("Vip"));
    EXPECT_FALSE(Shown("NormalStore"));
    // The loop opens the store again for each case and the count stays 13, so the grid must be
    // rebuilt or reused and never added to.
    EXPECT_EQ(Store()->find("Vip/Vip/Scroll/Grid")->child_count(), 13u);
    // Grades count from 1 and children from 0: grade 5 is child 4.
    const eng::Object* current = Store()->find("Vip/Vip/Scroll/Grid")->child(static_cast<size_t>(c.opened - 1));
    EXPECT_TRUE(current->try_find("Vip/Current")->active_self());
    EXPECT_EQ(Label("Vip/VipGage/CurrGage"), c.gauge);
    EXPECT_EQ(Shown("Vip/VipGage/Gage"), c.gaugeShown);
    EXPECT_EQ(Label("Vip/Vip/VipCondition"),
              "VIP" + std::to_string(c.opened) + TextManager::Instance().GetString("PB_TEXT_GRADEREQUISITE"));
    // Grades 5 and up name their special gift.
    EXPECT_EQ(Shown("Vip/Vip/specialGift"), c.opened >= 5);
    // The tab's number is kept, and a later redraw of the open store relies on it.
    EXPECT_EQ(PartOf<ProcessButtonStorePart>(ui()).normalsotretype, 1);
  }
}

TEST_F(StoreScreen, TheSpecialGiftsIconIsFoundByItsGoodsId) {
  using G = GameDataManager::goodstype_;
  test_support::GridRows rows;
  // The row for 263 stands second, so a lookup that simply took the first row would fail for grade
  // 5.
  rows.Fill(GameDataManager::goodstype, {test_support::GridRows::Row("1", G::max, {{G::goodsid, "194"}, {G::icon, "IconBlack"}}),
                                         test_support::GridRows::Row("2", G::max, {{G::goodsid, "263"}, {G::icon, "IconFirst"}})});
  Open();
  const struct {
    int32_t grade;
    const char* icon;
  } cases[] = {{5, "IconFirst"}, {8, "IconBlack"}, {6, ""}};  // 264 is in no row
  // Grade 6 comes last on purpose of the check: the icon of the case before is still set, and a
  // goods id without a row has to clear it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    PartOf<ProcessButtonVipPart>(ui()).loadvip(c.grade);
    auto* icon = Store()->find<eng::ui::Sprite>("Vip/Vip/specialGift/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite_name(), c.icon);
  }
  // The tables are static and outlive the test, so the two rows must not stay for the tests that
  // follow.
  GameDataManager::ResetForTesting();
}

TEST_F(StoreScreen, AGradesRewardsListOnlyItsFilledSlots) {
  Open();
  PartOf<ProcessButtonVipPart>(ui()).loadvip(1);
  // This pointer is used across the later loadvip calls: the grid object stays and its children
  // are replaced.
  eng::Object* rewards = Store()->find("Vip/Vip/VIPPlusRewardScrollView/Grid");
  ASSERT_EQ(rewards->child_count(), 2u);
  // Reward 1 of 25,000 is first formatted with it in ten thousands.
  EXPECT_EQ(rewards->child(0)->find<eng::ui::Label>("Label")->text(), "クリスタル2万");
  EXPECT_FALSE(Shown("Vip/Vip/GirlSpec/level"));  // a level-1 girl shows no level
  PartOf<ProcessButtonVipPart>(ui()).loadvip(4);  // a grade without rewards
  EXPECT_EQ(rewards->child_count(), 0u);
  PartOf<ProcessButtonVipPart>(ui()).loadvip(12);
  EXPECT_TRUE(Shown("Vip/Vip/GirlSpec/level"));
  EXPECT_EQ(Label("Vip/Vip/GirlSpec/level"), "+ 6");
}

TEST_F(StoreScreen, TheStoreRecordRedrawsWhatIsOpen) {
  // A kind's own template where it has one, else a bare object.
  const auto popup = [&](PE kind) {
    // The array is optional and may not exist yet, so it is created before a slot is written.
    // Writing the slot directly makes the popup count as open without running the code that opens
    // it.
    auto& popups = PartOf<ProcessButtonCorePart>(ui()).PurchaseEventArray;
    if (!popups) popups.emplace();
    const std::string_view path = purchaseevents::SelectTemplate(kind);
    eng::Object* made = path.empty() ? &world().create("popup") : PartOf<ProcessButtonCorePart>(ui()).GetPrefabs(path);
    // This leaves the lambda only, with the slot unset; the redraw checks further down would then
    // fail as well.
    ASSERT_NE(made, nullptr) << path;
    (*popups)[static_cast<size_t>(kind)] = made;
  };
  using Seams = std::vector<std::string>;
  // With nothing open: only the callees that decide for themselves are reached (the
  // power-month finish asks which package comes next; the package redraws of 33 to 36 are
  // built and reach no seam).
  const struct {
    int st;
    const char* data;
    Seams closed;
  } table[] = {
      {1, "", {}}, {2, "", {}}, {3, "", {}}, {4, "9", {}}, {4, "3", {}},
      {6, "", {}}, {15, "", {}}, {21, "", {}}, {22, "", {"UpdateAdminPackage()"}}, {29, "", {}}, {31, "", {}},
      {32, "", {}}, {33, "", {}}, {34, "", {}}, {35, "", {}}, {36, "", {}}, {37, "", {}},
      {40, "", {}}, {-1, "", {}},
  };
  // Apply also expects the record to complete, so the unknown sub-command -1 must be accepted and
  // do nothing.
  for (const auto& row : table) {
    EXPECT_EQ(Apply("46," + std::to_string(row.st) + "," + row.data), row.closed) << row.st;
  }
  // With the premium store (its early pages on sale) and the popups open.
  auto& settings = PartOf<GameManagerServerStartPart>(game());
  // Taken from the device clock, so the server counts as started today on whatever day the test
  // runs.
  settings.admin_serverStartDate = devicetime::DateText(devicetime::Now()) + " 00:00:00";
  PartOf<ProcessButtonPremiumStorePart>(ui()).LobbypackageList.clear();
  PartOf<ProcessButtonPremiumStorePart>(ui()).UpdateLightPackage(ProcessButtonPremiumStorePart::PackagePage::None, "");
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).lightpackageobj.alive());
  for (PE kind : {PE::SpecialPack, PE::GirlPack, PE::FreeFightPackage, PE::CopperPantiPackage, PE::MonthPack}) popup(kind);
  eng::Object& rotation = world().create("rotation");
  eng::Object& rotationBuy = rotation.create_child("BtnPurchase");
  PartOf<ProcessButtonScreensPart>(ui()).LobbyRotationPackageObj = &rotation;
  using Page = ProcessButtonPremiumStorePart::PackagePage;
  // The sub-command and the popup's kind are separate numbers: 15 redraws popup 16 and 30 redraws
  // popup 27. Some records redraw a popup, some a premium page, and 3 and 15 do both.
  const struct {
    std::string record;
    Seams open;
    Page page;  // the premium page redrawn (None: none)
  } opened[] = {
      {"46,2,", {}, Page::TotalPack},
      {"46,3,", {"SetPurchaseEventObj(1, false)"}, Page::SpecialPack},
      {"46,5,", {}, Page::DailyPack},
      {"46,6,", {"SetPurchaseEventObj(6, false)"}, Page::None},
      {"46,8,", {}, Page::None},  // its popup is not open
      {"46,15,", {"SetPurchaseEventObj(16, false)"}, Page::DailyPanty},
      {"46,20,", {}, Page::cubePackage},
      {"46,30,", {"SetPurchaseEventObj(27, false)"}, Page::None},
      {"46,32,", {}, Page::None},  // the rotation page shows its sale ended
      {"46,4,3", {"SetPurchaseEventObj(3, false)"}, Page::None},  // and the month result popup
  };
  for (const auto& row : opened) {
    // Reset for each row, or the page left by the row before could pass for this one's.
    PartOf<ProcessButtonPremiumStorePart>(ui()).buyPackage = Page::None;
    EXPECT_EQ(Apply(row.record), row.open) << row.record;
    EXPECT_EQ(PartOf<ProcessButtonPremiumStorePart>(ui()).buyPackage, row.page) << row.record;
  }
  // The effect of the "46,32," row above: it logs no call, so the hidden button is the one sign of
  // it.
  EXPECT_FALSE(rotationBuy.active_self());
  // The last month package: redrawn, closed, and back to the lobby.
  const std::vector<std::string> last = Apply("46,4,7");
  // Checked first because begin() + 2 would run past a shorter list. Calls after the second are
  // left open, as the change to the lobby may add its own.
  ASSERT_GE(last.size(), 2u);
  EXPECT_EQ(Seams(last.begin(), last.begin() + 2), (Seams{"SetPurchaseEventObj(3, false)", "ClosePurchaseEvent(3)"}));
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  // A field that is not a number fails the record, both as sub-command and as package number.
  // These bypass Apply, which expects completion.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "46,x,"), ReplyBodyResult::failed);
  EXPECT_EQ(test_support::ReceiveDataST(game(), "46,4,x"), ReplyBodyResult::failed);

  // Sub-command 0 redraws the store's current tab while it is open.
  Open();
  PartOf<ProcessButtonStorePart>(ui()).loadstore(1);
  // Hidden by hand to give the redraw something to undo; otherwise the check below would hold
  // without any redraw.
  Store()->find("Vip")->set_active(false);
  Apply("46,0,");
  EXPECT_TRUE(Shown("Vip"));
}

TEST_F(StoreScreen, ThePackageRecordsKeepTheirSettings) {
  EXPECT_EQ(Apply("262,,3"), std::vector<std::string>{});
  EXPECT_EQ(PartOf<ProcessButtonVipPart>(ui()).MonthChargeNoblessCount, "3");
  ProcessButtonEventDataPart& events = PartOf<ProcessButtonEventDataPart>(ui());
  // A known value beforehand shows that a record with an empty last field changes neither the
  // setting nor its flag, while "12" changes both.
  events.dailyPackage = "5";
  Apply("270,0,");
  EXPECT_EQ(events.dailyPackage, "5");
  EXPECT_FALSE(events.setDailyPackageDataAtAdmin);
  Apply("270,0,12");
  EXPECT_EQ(events.dailyPackage, "12");
  EXPECT_TRUE(events.setDailyPackageDataAtAdmin);
  // The zero package record redraws the open part its ST names.
  Player(game()).Data_string[Str::currentZeroPackageDiaData] = "1";
  Player(game()).Data_string[Str::currentPurchaseZeroPackageDiaData] = "";
  PartOf<ProcessButtonPackagePagesPart>(ui()).OpenZeroPackage("1");
  eng::Object* offers = PartOf<ProcessButtonScreensPart>(ui()).ZeroPackageObj.get()->find("ProductListScroll/Grid");
  EXPECT_EQ(offers->child_count(), 1u);
  // Two offers are stored before the records arrive, so a redraw by the wrong part would show as 2
  // rows instead of 1.
  Player(game()).Data_string[Str::currentZeroPackageDiaData] = "1#2";
  EXPECT_EQ(Apply("273,2,"), std::vector<std::string>{});
  EXPECT_EQ(Apply("273,3,"), std::vector<std::string>{});
  EXPECT_EQ(offers->child_count(), 1u) << "the cash part's and an unknown part's records leave it";
  EXPECT_EQ(Apply("273,1,"), std::vector<std::string>{});
  // Found again by path, so the check holds even if the redraw built a new grid.
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).ZeroPackageObj.get()->find("ProductListScroll/Grid")->child_count(), 2u);
  EXPECT_EQ(Apply("156,,"), std::vector<std::string>{});
  EXPECT_TRUE(PartOf<ProcessButtonPackageOffersPart>(ui()).americanoCoupon.alive()) << "the coupon popup opens";
  EXPECT_EQ(Apply("156,,1"), std::vector<std::string>{});
}

// A balance below the price is Short, with a message that depends on the type. Type "0" offers a
// quantity once two can be paid for, and the maximum is the whole quotient: 350 / 100 gives 3.
// Outside Quantity the maximum stays 0.
TEST(StoreRules, ThePointStoreBuyDecision) {
  using K = shop::PointStoreChoice::Kind;
  const struct {
    int64_t balance, price;
    const char* type;
    K kind;
    int64_t max;
    const char* message;
  } cases[] = {
      {99, 100, "0", K::Short, 0, "PB_TEXT_NOTENOUGHCOIN"},
      {99, 100, "1", K::Short, 0, "PB_TEXT_NOTENOUGHTLOYALTY"},
      {100, 100, "0", K::Confirm, 0, ""},   // exactly one price: no quantity choice
      {200, 100, "0", K::Quantity, 2, ""},
      {350, 100, "0", K::Quantity, 3, ""},
      {1000, 100, "1", K::Confirm, 0, ""},  // mileage products are bought one at a time
      {1000, 100, "2", K::Confirm, 0, ""},
      {5, 0, "0", K::Confirm, 0, ""},       // a free product: no division by its price
  };
  for (const auto& c : cases) {
    const shop::PointStoreChoice choice = shop::ChoosePointStoreBuy(c.balance, c.price, c.type);
    EXPECT_EQ(choice.kind, c.kind) << c.balance << " " << c.price << " " << c.type;
    EXPECT_EQ(choice.maxCount, c.max);
    EXPECT_EQ(choice.messageKey, c.message);
  }
}

TEST(StoreRules, TheEventMarkAndTheGradeTheVipTabOpensOn) {
  const struct {
    const char* text;
    bool marked;
  } marks[] = {{"4#x#01", true}, {"5#x#01", false}, {"0#x#10", true}, {"0#x#11", false}, {"2#x#1", false},
               {"", false},      {"x#x#00", false}};
  // The last two texts, one empty and one without a number in front, are simply unmarked and raise
  // no error.
  for (const auto& m : marks) EXPECT_EQ(shop::EventTabMarked(m.text), m.marked) << m.text;
  // The grade plus one, held within 1 to 13: 12 gives 13, 40 is cut to 13 and -3 is raised to 1.
  EXPECT_EQ(shop::VipTabGrade(0), 1);
  EXPECT_EQ(shop::VipTabGrade(12), 13);
  EXPECT_EQ(shop::VipTabGrade(40), 13);
  EXPECT_EQ(shop::VipTabGrade(-3), 1);
  // Some grades have no amounts, so a caller has to test the result before reading it.
  EXPECT_FALSE(shop::AmountsOf(3).has_value());
  EXPECT_FALSE(shop::AmountsOf(13).has_value());
  // The quotient is held within 0 and 1: 150 / 100 fills the gauge and -5 / 100 leaves it empty.
  EXPECT_FLOAT_EQ(shop::GaugeFill(150, 100), 1.0f);
  EXPECT_FLOAT_EQ(shop::GaugeFill(-5, 100), 0.0f);
  EXPECT_FLOAT_EQ(shop::GaugeFill(25, 100), 0.25f);
}

}  // namespace
