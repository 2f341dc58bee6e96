/*
 * Drives the shop's offer popups on a stage without a screen and checks which popups are built,
 * which one is active, what their texts and buttons say and where closing them leads. A test
 * writes its inputs as strings into the player data, the admin settings and the billing table,
 * opens popups as a queue with OpenPurchaseEvent or singly with OpenPurchaseEventSelect, and then
 * reads the object tree. Closing runs on timers, so a test has to call advance before it looks at
 * what a close left behind. Stored settings, the billing table and the clock source are shared
 * state, which is why cases rewrite their inputs and TearDown resets the last two.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/file_manager.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/net/game_platform.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/purchase_event.h"
#include "game/shop/purchase_event_rules.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/events/tutorial_calls.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using PE = PurchaseEvent;
using GDM = GameDataManager;
using Bill = GDM::billingTemplate_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using test_support::ClickBindings;
using test_support::GridRows;

// Expected texts come from the same text tables as the popups use, so the checks compare keys and
// arguments and do not depend on the wording.
std::string Text(const std::string& key) { return TextManager::Instance().GetString(key); }
std::string Format(const std::string& key, std::vector<std::string> args) { return Util::FormatText(Text(key), args); }

// A billing row with its counter field, most, price and rewards (type, value, description).
std::string BillRow(int row, int counter, const std::string& most, const std::string& price,
                    const std::vector<std::vector<std::string>>& rewards) {
  // The counter is a position in the player's binary_billing string: with counter 8, the ninth
  // field between the # signs tells how often this row was bought. MaxBuyCount is the count at
  // which the row is sold out.
  std::vector<std::pair<Bill, std::string>> cells{{Bill::binaryindex, std::to_string(counter)},
                                                   {Bill::MaxBuyCount, most},
                                                   {Bill::price, price},
                                                   {Bill::Title, "title " + std::to_string(row)},
                                                   {Bill::postdesc, "post " + std::to_string(row)}};
  for (size_t k = 0; k < rewards.size(); ++k) {
    // Reward columns lie in groups of three (type, value, description), so reward k sits 3 * k
    // columns after the first: k = 2 turns rewardtype1 into the column six places on. This relies
    // on the enum keeping those groups next to each other.
    const auto col = [k](Bill first) { return static_cast<Bill>(static_cast<int32_t>(first) + 3 * static_cast<int32_t>(k)); };
    cells.emplace_back(col(Bill::rewardtype1), rewards[k][0]);
    cells.emplace_back(col(Bill::rewardvalue1), rewards[k][1]);
    cells.emplace_back(col(Bill::rewarddesc1), rewards[k][2]);
  }
  return GridRows::Row(std::to_string(row), Bill::max, cells);
}

// Fixture for the offer popups: shortcuts to the player, the settings and the popup array, plus
// readers that turn a missing object into a plain value, so a failed lookup shows up as a failed
// check instead of a null access.
class PurchaseEvents : public NoScreenStage {
 protected:
  // The clock source and the billing table are static and outlive the fixture object. Without this
  // a test's fixed date or its product rows would still be there for the next test.
  void TearDown() override {
    devicetime::SetSource(nullptr);
    GDM::billingTemplate.Reset();
    NoScreenStage::TearDown();
  }
  playerinfo& P() { return Player(game()); }
  GameManagerSpecialOffersPart& Settings() { return PartOf<GameManagerSpecialOffersPart>(game()); }
  // Null means that no popup of that kind exists at the moment; Built and the tests rely on this
  // to tell a removed popup from a hidden one.
  eng::Object* Popup(PE kind) { return PartOf<ProcessButtonPurchaseEventPart>(ui()).GetPurchaseEventArray(kind); }
  // The kinds whose popups exist, and the one of them that is shown.
  std::vector<int> Built() {
    // Kinds are visited from 0 to 30, so the result is in ascending order and the expected lists
    // must be written that way too. Hidden popups are included, since being built and being shown
    // are separate states.
    std::vector<int> out;
    for (int k = 0; k < 31; ++k) {
      if (Popup(static_cast<PE>(k)) != nullptr) out.push_back(k);
    }
    return out;
  }
  int Shown() {
    // Starts at -1, which stays the answer when no popup is active. If two are active the check
    // below fails but the loop goes on, and the higher kind is returned.
    int shown = -1;
    for (int k : Built()) {
      if (Popup(static_cast<PE>(k))->active_self()) {
        EXPECT_EQ(shown, -1) << "two offers shown";
        shown = k;
      }
    }
    return shown;
  }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  bool Active(eng::Object* root, const std::string& path) {
    // Returns false both for an inactive object and for one that does not exist. An expected false
    // therefore does not prove that the path is right; an expected true does.
    eng::Object* obj = root != nullptr ? root->try_find(path) : nullptr;
    return obj != nullptr && obj->active_self();
  }
  // Marks the first held of the five month grades as owned and blanks the rest. The order of the
  // array is the order of the grades: Grades(2) gives newMonthCharge and newMonthChargeDeluxe a
  // date and clears the other three.
  void Grades(int held) {
    const Str slots[] = {Str::newMonthCharge, Str::newMonthChargeDeluxe, Str::newMonthChargeSuperior,
                         Str::newMonthChargePrestige, Str::newMonthChargeNobless};
    for (int i = 0; i < 5; ++i) P().Data_string[slots[i]] = i < held ? "2026-02-01" : "";
  }
  // A first-time buyer with no month grade, offered first charge, month and overall packs.
  void FreshBuyer() {
    P().Data_int[Int::vipTotalcrystal] = 0;
    P().Data_int[Int::FirstBilling] = 0;
    // Ten fields, so counters 0 to 9 all read as not bought.
    P().Data_string[Str::binary_billing] = "0#0#0#0#0#0#0#0#0#0";
    Grades(0);
    // The position of a field is the number of the kind it switches: fields 2, 3 and 4 are "1"
    // here, which turns on FirstPack, MonthPack and TotalPack.
    Settings().admin_bannerpopup = "0#0#1#1#1";
  }
  // Counts the open message box together with those waiting behind it, so a second message that is
  // merely queued is noticed as well.
  size_t MessageBoxes() {
    const bool open = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get() != nullptr;
    return (open ? 1 : 0) + PartOf<ProcessButtonMessagePart>(ui()).QueuedMessageBoxes();
  }
  // Fills the static tables with the rows a test needs. TearDown runs before members are
  // destroyed, so the billing table is reset while this object still exists.
  GridRows rows;
};

// Runs the queue against the inputs that decide whether an offer is due: the switches, the
// purchase counts, VIP crystal, owned grades and a stored dismissal. For example, billing
// "0#1#01#1" leaves out the overall pack because "01" counts as 1, while "0#1#0#1" has one product
// left and keeps kind 4.
TEST_F(PurchaseEvents, TheQueueBuildsTheDueOffersAndShowsTheLowest) {
  // The date is read at run time because a dismissal is compared with the device's current day; a
  // fixed date in the table would count as another day.
  const std::string today = devicetime::DateText(devicetime::Now());
  struct Case {
    const char* name;
    const char* banner;
    const char* billing;
    int64_t vipCrystal;
    int grades;
    const char* dismissedMonth;  // stored under "PurchaseEventCheck_3"; "" for nothing
    std::vector<int> built;
    int shown;
  } cases[] = {
      {"a first-time buyer", "0#0#1#1#1", "0#0#0#0", 0, 0, "", {2, 3, 4}, 2},
      {"VIP crystal ends the first charge", "0#0#1#1#1", "0#0#0#0", 10, 0, "", {3, 4}, 3},
      {"all grades owned end the month pack", "0#0#1#1#1", "0#0#0#0", 0, 5, "", {2, 4}, 2},
      {"the overall pack bought out (counts as numbers)", "0#0#0#1#1", "0#1#01#1", 0, 0, "", {3}, 3},
      {"one overall product left", "0#0#0#1#1", "0#1#0#1", 0, 0, "", {3, 4}, 3},
      {"the month pack dismissed today", "0#0#0#1", "", 0, 0, "1,today", {}, -1},
      {"a dismissal of another day lapses", "0#0#0#1", "", 0, 0, "1,2001-01-01", {3}, 3},
      {"an unreadable dismissal dismisses nothing", "0#0#0#1", "", 0, 0, "1", {3}, 3},
      {"the special pack is never queued", "0#1#0#0", "", 0, 0, "", {}, -1},
      {"a short switch string switches the rest off", "0#0#1", "", 0, 0, "", {2}, 2},
      {"a switch other than \"1\"", "0#0#2#1 ", "", 0, 0, "", {}, -1},
      {"no switches at all", "", "", 0, 0, "", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case writes all of its inputs again, so nothing from the case before decides the result.
    Settings().admin_bannerpopup = c.banner;
    P().Data_string[Str::binary_billing] = c.billing;
    P().Data_int[Int::vipTotalcrystal] = c.vipCrystal;
    P().Data_int[Int::FirstBilling] = 0;
    Grades(c.grades);
    std::string dismissed = c.dismissedMonth;
    // "1,today" in the table stands for a dismissal made on the current day and is turned into the
    // stored form here, a "1", a comma and the date.
    if (dismissed == "1,today") dismissed = "1," + today;
    // The stored dismissal outlasts a case, so a case without one has to remove the key instead of
    // leaving the old value in place.
    if (dismissed.empty()) {
      (void)GamePlatform::settings->remove("PurchaseEventCheck_3");
    } else {
      (void)GamePlatform::settings->set_text("PurchaseEventCheck_3", dismissed);
    }
    // Popups of the case before are not closed first, so the exact comparison of Built below also
    // checks that opening the queue again removes the former ones.
    PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEvent();
    EXPECT_EQ(Built(), c.built);
    EXPECT_EQ(Shown(), c.shown);
    if (c.shown >= 0) {
      // The close button sits at a different path in different templates, so the path is asked for
      // by kind. The back key must act on the button of the popup that is shown, not on one of the
      // hidden popups in the queue.
      const std::string close = std::string(purchaseevents::QueueClosePath(static_cast<PE>(c.shown)));
      EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), Popup(static_cast<PE>(c.shown))->find(close));
    }
  }
}

TEST_F(PurchaseEvents, AClosedOfferBringsUpTheLowestOtherOneAfterAPause) {
  FreshBuyer();
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEvent();
  ASSERT_EQ(Built(), (std::vector<int>{2, 3, 4}));
  // Closing the first-charge offer (its close is the dismissal) shows the month pack, not the
  // overall pack, 0.3 s after the close.
  eng::Object* first = Popup(PE::FirstPack);
  first->find<eng::ui::Button>("FirstCharge/Close")->click();
  // Only the leading "1," is compared, because the rest is the date of the day on which the test
  // runs.
  EXPECT_TRUE(GamePlatform::settings->get_text("PurchaseEventCheck_2").starts_with("1,"));
  // Time is stepped so that both moments can be told apart: at 0.25 s the closed popup has gone
  // (0.2 s) but the next one is not due yet (0.3 s), and a further 0.1 s brings the clock to 0.35
  // s, after the next has appeared.
  advance(0.25f);
  EXPECT_EQ(Popup(PE::FirstPack), nullptr) << "gone after 0.2 s";
  EXPECT_EQ(Shown(), -1);
  advance(0.1f);
  EXPECT_EQ(Shown(), 3);
  eng::Object* month = Popup(PE::MonthPack);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), month->find("Close")) << "not the frame \"Sprite\"";
  // The month pack's close leaves for the lobby: the overall pack, built, still comes next.
  month->find<eng::ui::Button>("Close")->click();
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  // 0.4 s is longer than the 0.3 s pause, so the next offer must be up although the close also
  // changed the screen to the lobby.
  advance(0.4f);
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), Popup(PE::TotalPack)->find("Name/Close"));
  // Closing the last offer leaves nothing to bring up, so the array must be empty once the pause
  // has passed.
  Popup(PE::TotalPack)->find<eng::ui::Button>("Name/Close")->click();
  advance(0.5f);
  EXPECT_EQ(Built(), std::vector<int>{});
}

TEST_F(PurchaseEvents, ClosingAllShowsNoneAndALateRoutineFindsNothing) {
  FreshBuyer();
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEvent();
  // Starts the delayed close and leaves its routine pending. ClosePurchaseEventAll then removes
  // the popups before that routine resumes, so it must cope with finding neither its own popup nor
  // a next one.
  PartOf<ProcessButtonPurchaseEventPart>(ui()).ClosePurchaseEvent(PE::FirstPack);
  PartOf<ProcessButtonPurchaseEventPart>(ui()).ClosePurchaseEventAll();
  advance(0.5f);
  EXPECT_EQ(Built(), std::vector<int>{});
  // A kind from a template's binding that names no offer closes nothing.
  PartOf<ProcessButtonPurchaseEventPart>(ui()).ClosePurchaseEvent(static_cast<PE>(57));
  PartOf<ProcessButtonPurchaseEventPart>(ui()).ClosePurchaseEvent(static_cast<PE>(-1));
  // 31 is the first number past the range that Built scans, and with 57 and -1 it covers both
  // sides of that range. There is nothing to compare here: the calls and the wait afterwards just
  // have to run through.
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OnCheckPurchaseEvent(static_cast<PE>(31));
  advance(0.5f);
}

TEST_F(PurchaseEvents, TheDismissalIsStoredForTheDeviceAndLapsesNextDay) {
  FreshBuyer();
  // One minute before midnight, with the later clock set to one minute after it. Two minutes apart
  // but on different dates, they show that a dismissal ends with the calendar day and not after 24
  // hours.
  devicetime::SetSource([] { return devicetime::FromCivil(2027, 5, 2, 23, 59); });
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEvent();
  eng::Object* month = Popup(PE::MonthPack);
  EXPECT_TRUE(Active(month, "Check")) << "the daily queue offers the dismissal";
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OnCheckPurchaseEvent(PE::MonthPack);
  EXPECT_EQ(GamePlatform::settings->get_text("PurchaseEventCheck_3"), "1,2027-05-02");
  // Lets the close begun by the dismissal finish before the queue is opened again, so its routine
  // does not run into the new popups.
  advance(0.5f);
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEvent();
  EXPECT_EQ(Built(), (std::vector<int>{2, 4}));
  devicetime::SetSource([] { return devicetime::FromCivil(2027, 5, 3, 0, 1); });
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEvent();
  EXPECT_EQ(Built(), (std::vector<int>{2, 3, 4}));
}

TEST_F(PurchaseEvents, TheQueueOpensOnceAStageAtTheFirstLobbyBuildPastGuideMission54) {
  FreshBuyer();
  auto& core = PartOf<ProcessButtonCorePart>(ui());
  // Goes through UI::none first so that the change to the lobby is a real screen change and the
  // lobby is built again, then settles the requests this causes.
  const auto lobby = [&] {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
    SettleRequests();
  };
  // One lobby build: the guide mission the player has reached and whether the queue must open at
  // that build. Steps within a case build on each other, because an opening uses up the one chance
  // for the rest of the case.
  struct Step {
    int64_t guide;
    bool opens;
  };
  const struct {
    const char* name;
    bool firstBuild;
    std::vector<Step> steps;
  } cases[] = {
      {"53 at the first build, 54 later", true, {{53, false}, {54, true}, {54, false}, {60, false}}},
      {"54 at the first build", true, {{54, true}, {54, false}}},
      {"below 54 throughout", true, {{20, false}, {53, false}}},
      {"a later build past 53 after one below", false, {{40, false}, {55, true}, {55, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the lobby flags and the tutorial position back, so that several cases can run on one
    // stage. In the first case 53 opens nothing, 54 opens the queue, and neither a second 54 nor
    // 60 opens it again.
    core.bFirstLobby = c.firstBuild;
    core.tutorialLobbyPopUpWaiting = false;
    TutorialStateOf(ui()).tutorialsubindex = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.guide);
      // Clears what the previous step opened and waits for pending routines, so that a popup seen
      // below can only come from this lobby build.
      PartOf<ProcessButtonPurchaseEventPart>(ui()).ClosePurchaseEventAll();
      advance(0.5f);
      P().Data_int[Int::guidemission_curid] = step.guide;
      lobby();
      // FirstPack is the lowest offer due for the fresh buyer, so its being shown stands for the
      // whole queue having opened.
      EXPECT_EQ(Shown() == Idx(PE::FirstPack), step.opens);
    }
  }
}

// Checks the product rows of a filled popup against billing strings. In "0#0#0#0#0#0#0#0#1#2"
// field 8 says row 17 was bought 1 time of 3 and stays open, while field 9 says row 18 was bought
// 2 times of 2 and is marked Done.
TEST_F(PurchaseEvents, ProductRowsShowTheirSlotsCountsAndSoldOutMarks) {
  // Girl pack rows 17 and 18 (counters 8 and 9); row 17's second reward is empty.
  std::vector<std::string> table(16, "");
  // The table begins at row 1, so sixteen empty entries put this one at row 17. The other tests
  // fill up their tables in the same way; the number of blanks is one less than the first row
  // used.
  table.push_back(BillRow(17, 8, "3", "1200", {{"3", "300", "crystal"}, {"", "", ""}, {"1", "5000", "money"}}));
  table.push_back(BillRow(18, 9, "2", "5500", {{"3", "1", "one"}}));
  rows.Fill(GDM::billingTemplate, table);
  struct Case {
    const char* name;
    const char* billing;
    bool isCheck;
    bool dismissed;
    bool done17, done18, check;
    const char* count17;
  } cases[] = {
      {"nothing bought", "0#0#0#0#0#0#0#0#0#0", true, false, false, false, true, "0"},
      {"row 18 bought out", "0#0#0#0#0#0#0#0#1#2", true, false, false, true, true, "1"},
      {"a count written with a zero in front is the same number", "0#0#0#0#0#0#0#0#03#02", false, false, true, true,
       false, "03"},
      {"dismissed today: no Check", "0#0#0#0#0#0#0#0#0#0", true, true, false, false, false, "0"},
      {"fields missing count as not bought", "0#0", true, false, false, false, true, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    P().Data_string[Str::binary_billing] = c.billing;
    if (c.dismissed) {
      (void)GamePlatform::settings->set_text("PurchaseEventCheck_6", "1," + devicetime::DateText(devicetime::Now()));
    } else {
      (void)GamePlatform::settings->remove("PurchaseEventCheck_6");
    }
    auto& popups = PartOf<ProcessButtonCorePart>(ui()).PurchaseEventArray;
    // The popup array is an optional that may not exist yet when no offer has been opened on this
    // stage, so it is created before a slot is written.
    if (!popups) popups.emplace();
    // OpenPurchaseEventSelect builds nothing for GirlPack, so the popup is made from its prefab
    // and placed in the array by hand. SetPurchaseEventObj then finds it there and fills it.
    eng::Object* popup = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("PurchaseEvent/GoodPantiPackage");
    ASSERT_NE(popup, nullptr);
    (*popups)[Idx(PE::GirlPack)] = popup;
    // The second argument asks for the Check button that dismisses the offer for the day. It is a
    // request only: with a dismissal already stored for today the button stays hidden even when
    // true is passed.
    PartOf<ProcessButtonPurchaseEventPart>(ui()).SetPurchaseEventObj(PE::GirlPack, c.isCheck);
    eng::Object* p1 = popup->find("Product/OnOff/Product1");
    EXPECT_TRUE(Active(p1, "itemslot_items_0"));
    EXPECT_FALSE(Active(p1, "itemslot_items_1")) << "an empty reward type hides its slot";
    EXPECT_TRUE(Active(p1, "itemslot_items_2"));
    EXPECT_EQ(Label(p1, "itemslot_items_2/name"), "money") << "the description as stored";
    EXPECT_TRUE(Active(p1, "itemslot_items_0/GoodsIcon"));
    EXPECT_EQ(Label(p1, "LabelTex/Purchase"), Format("PB_TEXT_PRICEWITHCOMMA", {Util::ToPrice(int64_t{1200})}));
    // The count is shown as it is stored, "03" in the third case, although the sold-out test
    // treats it as the number 3.
    EXPECT_EQ(Label(p1, "LabelTex/Label"), Format("PB_TEXT_DAILYBUYCOUNT", {c.count17, "3"}));
    EXPECT_EQ(Label(p1, "NameTab/Label"), GDM::GetBillingTemplateTextData(17, static_cast<int32_t>(Bill::postdesc)));
    EXPECT_EQ(Active(p1, "Done"), c.done17);
    EXPECT_EQ(Active(popup, "Product/OnOff/Product2/Done"), c.done18);
    EXPECT_FALSE(Active(popup, "Product/OnOff/Product3/Done")) << "a third row the kind does not have";
    EXPECT_EQ(Active(popup, "Check"), c.check);
    // The binding carries the billing row to buy. The 6 in the two bindings after it is the number
    // of the GirlPack kind.
    EXPECT_EQ(ClickBindings(p1->find("LabelTex/Purchase")), "SendBillingCheckInit(int32 17)");
    EXPECT_EQ(ClickBindings(popup->find("Check")), "OnCheckPurchaseEvent(enum PurchaseEvent 6)");
    EXPECT_EQ(ClickBindings(popup->find("Name/Close")), "ClosePurchaseEvent(enum PurchaseEvent 6)");
    // Destroyed by hand because the next case places a new popup in the same slot.
    popup->destroy();
  }
}

// A popup may be filled again while it is open. If a refill added its click handlers to the
// existing ones, a single press would send the purchase or the close more than once, so the
// bindings are examined after several refills.
TEST_F(PurchaseEvents, ARefillKeepsOneBindingPerButton) {
  FreshBuyer();
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::LunchPackage, "");
  eng::Object* popup = Popup(PE::LunchPackage);
  ASSERT_NE(popup, nullptr);
  // Three refills on top of the one made by the opening; the bindings checked below must look as
  // if the popup had been filled once.
  for (int i = 0; i < 3; ++i) PartOf<ProcessButtonPurchaseEventPart>(ui()).SetPurchaseEventObj(PE::LunchPackage, false);
  EXPECT_EQ(ClickBindings(popup->find("Product/OnOff/Product2/LabelTex/Purchase")), "SendBillingCheckInit(int32 29)");
  EXPECT_EQ(ClickBindings(popup->find("Name/Close")), "ClosePurchaseEvent(enum PurchaseEvent 10)");
  EXPECT_EQ(ClickBindings(popup->find("BtnCoupon/BtnCouponText")), "OpenAmericanoCouponPopup()");
  // The lunch package depends on a repeating update of its remaining time, which must still be
  // scheduled after the refills.
  EXPECT_TRUE(AsBehaviour(ui()).is_invoking("UpdateLunchPackageTime"));

  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::MonthPack, "");
  eng::Object* month = Popup(PE::MonthPack);
  ASSERT_NE(month, nullptr);
  PartOf<ProcessButtonPurchaseEventPart>(ui()).SetPurchaseEventObj(PE::MonthPack, false);
  PartOf<ProcessButtonPurchaseEventPart>(ui()).SetPurchaseEventObj(PE::MonthPack, false);
  // Counts the click entries directly: one entry after the opening and two refills means that the
  // handler was replaced and not added.
  EXPECT_EQ(month->find<eng::ui::Button>("Close")->on_click().entries().size(), 1u);
  EXPECT_EQ(ClickBindings(month->find("Check")), "OnCheckPurchaseEvent(enum PurchaseEvent 3)");
  EXPECT_EQ(month->find("MonthPackageScrollView/Grid")->child_count(), 1u) << "one grade item after refills";

  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::FirstPack, "");
  eng::Object* first = Popup(PE::FirstPack);
  PartOf<ProcessButtonPurchaseEventPart>(ui()).SetPurchaseEventObj(PE::FirstPack, false);
  EXPECT_EQ(first->find<eng::ui::Button>("FirstCharge/BtnPurchase1")->on_click().entries().size(), 1u);
  EXPECT_EQ(first->find<eng::ui::Button>("FirstCharge/Button")->on_click().entries().size(), 1u);
}

// The popup offers the first grade that is not owned, so the billing row is 7 plus the number
// held: with 2 held it is row 9. With all 5 held there is no next grade, and the last one, row 11,
// stays on display marked Done and SoldOut. From the third grade on, the same item template is
// used and just the badge differs.
TEST_F(PurchaseEvents, TheMonthPackShowsTheLowestGradeNotHeld) {
  struct Case {
    int held;
    const char* item;
    const char* badge;  // "" none
    int row;
    const char* title;
    const char* image;
    bool done;
  } cases[] = {
      {0, "MonthPackage_Item0", "", 7, "SVR_TEXT_NEWMONTHTITLE1", "MonthlyNewImgText", false},
      {1, "MonthPackage_Item1", "Deluxe", 8, "SVR_TEXT_NEWMONTHTITLE2", "MonthlyNewImgText1", false},
      {2, "MonthPackage_Item2", "Superiol", 9, "SVR_TEXT_NEWMONTHTITLE3", "MonthlyNewImgText2", false},
      {3, "MonthPackage_Item2", "Prestige", 10, "SVR_TEXT_NEWMONTHTITLE4", "MonthlyNewImgText3", false},
      {4, "MonthPackage_Item2", "Nobless", 11, "SVR_TEXT_NEWMONTHTITLE5", "MonthlyNewImgText4", false},
      {5, "MonthPackage_Item2", "Nobless", 11, "SVR_TEXT_NEWMONTHTITLE5", "MonthlyNewImgText4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    Grades(c.held);
    PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::MonthPack, "");
    eng::Object* popup = Popup(PE::MonthPack);
    ASSERT_NE(popup, nullptr);
    eng::Object* grid = popup->find("MonthPackageScrollView/Grid");
    ASSERT_EQ(grid->child_count(), 1u);
    eng::Object* item = grid->child(0);
    EXPECT_EQ(item->name(), c.item);
    // Goes through all four badges and not just the expected one, so a badge left on beside the
    // right one is caught too. An empty expected badge means that all four must be off.
    for (const char* badge : {"Deluxe", "Superiol", "Prestige", "Nobless"}) {
      EXPECT_EQ(Active(item, badge), std::string(badge) == c.badge) << badge;
    }
    EXPECT_EQ(ClickBindings(item->find("Price/BtnPrice")), "SendBillingCheckInit(int32 " + std::to_string(c.row) + ")");
    EXPECT_EQ(Label(item, "Label"), Text(c.title));
    EXPECT_EQ(popup->find<eng::ui::Texture>("TitleImgText")->texture_name(), std::string("ImgText/") + c.image);
    EXPECT_EQ(Active(item, "Done"), c.done);
    EXPECT_EQ(Active(item, "SoldOut"), c.done);
    EXPECT_FALSE(Active(popup, "Check")) << "opened on its own";
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup->find("Close"));
  }
  // The fixture's row 7 rewards: crystal with its unit, money alone, keys with their unit.
  Grades(0);
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::MonthPack, "");
  eng::Object* item = Popup(PE::MonthPack)->find("MonthPackageScrollView/Grid")->child(0);
  // The crystal and key rewards show the amount followed by the unit text, while the money reward
  // between them shows the bare number.
  EXPECT_EQ(Label(item, "itemslot_items_1/name"), "300" + Text("GM_VAL"));
  EXPECT_EQ(Label(item, "itemslot_items_2/name"), "50000");
  EXPECT_EQ(Label(item, "itemslot_items_3/name"), "5" + Text("GM_VAL"));
  EXPECT_FALSE(Active(item, "itemslot_items_4"));
}

TEST_F(PurchaseEvents, TheSpecialPriceMonthOfferByItsRow) {
  Grades(5);
  // Second field of the admin setting, an end date of its own. The case with row 20 must take this
  // date as its end, while rows 12 and 14 keep the one written in the player's offer.
  Settings().admin_specialPricePackageData = "#2031-01-01 00:00:00";
  // An offer is an end time and a billing row joined by an asterisk. A missing or empty row falls
  // back to row 12; row -1 or an end time in the past opens nothing.
  struct Case {
    const char* offer;
    bool opens;
    const char* infoKey;
    const char* ribbon;
    int row;
    const char* end;
  } cases[] = {
      {"2030-06-01 00:00:00*14", true, "PB_TEXT_SPECIALPACKAGEINFORMATION2", "SpecialPricePackageName3", 14,
       "2030-06-01 00:00:00"},
      {"2030-06-01 00:00:00*20", true, "PB_TEXT_SPECIALPACKAGEINFORMATION5", "SpecialPricePackageName5", 20,
       "2031-01-01 00:00:00"},
      {"2030-06-01 00:00:00", true, "PB_TEXT_SPECIALPACKAGEINFORMATION0", "SpecialPricePackageName1", 12,
       "2030-06-01 00:00:00"},
      {"2030-06-01 00:00:00*", true, "PB_TEXT_SPECIALPACKAGEINFORMATION0", "SpecialPricePackageName1", 12,
       "2030-06-01 00:00:00"},
      {"2030-06-01 00:00:00*-1", false, "", "", 0, ""},
      {"2001-06-01 00:00:00*14", false, "", "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    P().Data_string[Str::specialPriceMonthPackage] = c.offer;
    // The flag lives on the popup part and would carry over, so it is cleared to let each case ask
    // for its offer from the start.
    PartOf<ProcessButtonPurchaseEventPart>(ui()).specialMonthOfferAsked = false;
    PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::SpecialPriceMonthPackage, "");
    eng::Object* popup = Popup(PE::SpecialPriceMonthPackage);
    EXPECT_EQ(popup != nullptr, c.opens);
    // A refused offer has no popup to look into, so the remaining checks apply to opened ones
    // only.
    if (popup == nullptr) continue;
    EXPECT_EQ(Label(popup, "ProductWindow/WarningText"), Text(c.infoKey));
    EXPECT_EQ(popup->find<eng::ui::Texture>("ProductWindow/PackageRibbon")->texture_name(),
              std::string("ImgText/") + c.ribbon);
    EXPECT_EQ(ClickBindings(popup->find("BtnPurchase")), "SendBillingCheckInit(int32 " + std::to_string(c.row) + ")");
    EXPECT_EQ(PartOf<ProcessButtonPackageStorePart>(ui()).SpecialPricePackageRemainTime, c.end);
    EXPECT_TRUE(AsBehaviour(ui()).is_invoking("UpdateSpecialPricePackageRemainTime"));
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup->find("Close"));
  }
  // A row the rules refuse opens nothing even past the opening's own check.
  EXPECT_FALSE(purchaseevents::ChooseSpecialMonthOffer("2030-06-01 00:00:00*-1"));
  // Beside -1, the rules turn down a row that is no number, row 11 just below the default row 12,
  // and a row far above those on offer.
  EXPECT_FALSE(purchaseevents::ChooseSpecialMonthOffer("2030-06-01 00:00:00*x"));
  EXPECT_FALSE(purchaseevents::ChooseSpecialMonthOffer("2030-06-01 00:00:00*11"));
  EXPECT_FALSE(purchaseevents::ChooseSpecialMonthOffer("2030-06-01 00:00:00*99999"));
}

// An expired offer can be met by two routes, and both have to end alike: one message, the lobby as
// the current screen, no popup, and the asked flag cleared so that a later opening can ask again.
TEST_F(PurchaseEvents, AnEndedSpecialOfferShowsItsMessageOnceAndGoesOn) {
  Grades(5);
  P().Data_string[Str::specialPriceMonthPackage] = "2001-01-01 00:00:00*14";
  struct Case {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {"the monthly screen", [&] { PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::monthevent, ""); }},
      {"the lobby's offer box", [&] { PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::SpecialPriceMonthPackage, ""); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from no screen, so that the lobby state checked below must come from the opening
    // itself.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    step(2);
    // A fatal check, because a box left over from the previous route would make the count after
    // opening meaningless.
    ASSERT_EQ(MessageBoxes(), 0u);
    c.open();
    step(3);
    EXPECT_EQ(MessageBoxes(), 1u);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
    EXPECT_EQ(Popup(PE::SpecialPriceMonthPackage), nullptr);
    EXPECT_FALSE(PartOf<ProcessButtonPurchaseEventPart>(ui()).specialMonthOfferAsked);
    // The message box would stay open into the next route, so it is destroyed here and given two
    // steps to go.
    if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
    SettleRequests();
    step(2);
  }
}

// The amount is cut down to whole units, not rounded: from 100000000 upward it is divided by that
// number and gets the first suffix, so 250000000 becomes "2H". Below that it is divided by 10000
// with the second suffix, so 99999999 becomes "9999T" and 35000 becomes "3T". Empty or non-numeric
// input gives an empty text.
TEST_F(PurchaseEvents, TheSpecialPriceHpAmount) {
  EXPECT_EQ(purchaseevents::HpAmountText("250000000", "H", "T"), "2H");
  EXPECT_EQ(purchaseevents::HpAmountText("100000000", "H", "T"), "1H");
  EXPECT_EQ(purchaseevents::HpAmountText("99999999", "H", "T"), "9999T");
  EXPECT_EQ(purchaseevents::HpAmountText("35000", "H", "T"), "3T");
  EXPECT_EQ(purchaseevents::HpAmountText("", "H", "T"), "");
  EXPECT_EQ(purchaseevents::HpAmountText("lots", "H", "T"), "");
}

TEST_F(PurchaseEvents, TheResetPackageClosesUnboughtRowsAtItsLimit) {
  std::vector<std::string> table(100, "");
  // The counter is the row minus 90, so rows 101, 102 and 103 read fields 11, 12 and 13 of the
  // billing string. Each can be bought three times.
  for (int r : {101, 102, 103}) table.push_back(BillRow(r, r - 90, "3", "1000", {{"3", "10", "c"}}));
  rows.Fill(GDM::billingTemplate, table);
  // Once the purchases of all listed rows together reach the limit, rows not bought at all are
  // closed, while a row already begun stays open. With row 101 bought twice and a limit of 2, rows
  // 102 and 103 close and 101, at 2 of 3, does not. An empty limit closes nothing, but a row at
  // its own maximum is still done.
  struct Case {
    const char* name;
    const char* billing;  // counters 11, 12, 13
    const char* need;
    std::vector<bool> done;
  } cases[] = {
      {"one each of two: the third closes", "0#0#0#0#0#0#0#0#0#0#0#1#1#0", "2", {false, false, true}},
      {"below the limit", "0#0#0#0#0#0#0#0#0#0#0#1#0#0", "2", {false, false, false}},
      {"two of one row reach it too", "0#0#0#0#0#0#0#0#0#0#0#2#0#0", "2", {false, true, true}},
      {"a bought-out row shows done", "0#0#0#0#0#0#0#0#0#0#0#3#0#0", "", {true, false, false}},
      {"no limit set", "0#0#0#0#0#0#0#0#0#0#0#1#1#0", "", {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    P().Data_string[Str::binary_billing] = c.billing;
    // Field 3 of the flag string lists the rows, separated by commas, and field 5 is the limit.
    // The doubled comma puts an empty entry into the list on purpose.
    Settings().admin_EventFlag = std::string("0#0#0#101,102,,103#0#") + c.need;
    PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::ResetPackage, "");
    eng::Object* popup = Popup(PE::ResetPackage);
    ASSERT_NE(popup, nullptr);
    eng::Object* grid = popup->find("ProductScrollView/Grid");
    ASSERT_EQ(grid->child_count(), 3u) << "the empty entry is skipped";
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Active(grid->child(i), "Done"), c.done[i]) << i;
      EXPECT_EQ(ClickBindings(grid->child(i)->find("LabelTex/Purchase")),
                "SendBillingCheckInit(int32 " + std::to_string(101 + i) + ")");
    }
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup->find("TopTitle/Close"));
  }
  // The limit alone, with the bought list it keeps once per row.
  const auto limit = purchaseevents::ResetPackageLimit("0#0#0#0#0#0#0#0#0#0#0#1#1#0", {101, 102, 102, 103}, "3");
  EXPECT_TRUE(limit.reached);
  EXPECT_EQ(limit.bought, (std::vector<int32_t>{101, 102}));
}

TEST_F(PurchaseEvents, TheRamenUdonAndSpecialPricePopupsCloseToTheLobbyAndHoldTheBackKey) {
  std::vector<std::string> table(31, "");
  for (int r = 32; r <= 37; ++r) table.push_back(BillRow(r, 0, "1", "1000", {{"3", "10", "c"}}));
  rows.Fill(GDM::billingTemplate, table);
  // The second part names billing row 33, one of the rows 32 to 37 filled above; without an offer
  // string there would be nothing for this popup to sell.
  P().Data_string[Str::specialPriceHPPackage] = "2030-01-01 00:00:00*33*1";
  for (PE kind : {PE::RamenPackage, PE::UdonPackage, PE::SpecialPriceHPPackage}) {
    SCOPED_TRACE(Idx(kind));
    // Leaves the lobby before each popup, so that finding the lobby after the click proves that
    // the close button led there.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(kind, "");
    eng::Object* popup = Popup(kind);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup->find("Close"));
    auto* close = popup->find<eng::ui::Button>("Close");
    EXPECT_EQ(close->on_click().entries().size(), 1u);
    close->click();
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
    // The popup outlives its click for a short time, so its slot is checked only after 0.3 s.
    advance(0.3f);
    EXPECT_EQ(Popup(kind), nullptr);
  }
}

// The template name is the fifth part of the data when split at underscores, and parts after it
// are ignored. The name ends up in an asset path under PackageLobby, so a slash, "..", an empty
// name or too few parts are refused instead of loading something from another folder.
TEST_F(PurchaseEvents, TheThanksgivingTemplateMustBeABareAssetName) {
  struct Case {
    const char* data;
    const char* path;  // "" refused
  } cases[] = {
      {"a_b_c_d_MonthPackage", "PackageLobby/MonthPackage"},
      {"a_b_c_d_MonthPackage_more", "PackageLobby/MonthPackage"},
      {"a_b_c_d_../mainUI/Lobby", ""},
      {"a_b_c_d_mainUI/Lobby", ""},
      {"a_b_c_d_..", ""},
      {"a_b_c_d_", ""},
      {"a_b_c", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    const auto path = purchaseevents::ThanksgivingTemplate(c.data);
    EXPECT_EQ(path.value_or(""), c.path);
  }
  // The same refusal seen from the opening call: no template name, so no popup is built.
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::ThanksgivingPackage, "a_b_c_d_../mainUI/Lobby");
  EXPECT_EQ(Built(), std::vector<int>{});
}

TEST_F(PurchaseEvents, OpeningOneOnItsOwnClosesTheQueue) {
  FreshBuyer();
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEvent();
  ASSERT_EQ(Built(), (std::vector<int>{2, 3, 4}));
  // The kind opened is itself part of the queue. The queued popups must go and kind 4 be built
  // anew, which the missing Check button confirms: the queue shows that button, a single opening
  // does not.
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::TotalPack, "");
  EXPECT_EQ(Built(), std::vector<int>{4});
  EXPECT_FALSE(Active(Popup(PE::TotalPack), "Check"));
  Popup(PE::TotalPack)->find<eng::ui::Button>("Name/Close")->click();
  // Waits longer than the pause between queued offers, so an offer of the closed queue that was
  // still to follow would have appeared by now.
  advance(0.5f);
  EXPECT_EQ(Built(), std::vector<int>{});
  // Kinds without a template of their own open nothing.
  for (PE kind : {PE::SpecialPack, PE::GirlPack, PE::AttentionPack, PE::FreeFightPackage, PE::Max}) {
    PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(kind, "");
    EXPECT_EQ(Built(), std::vector<int>{});
  }
}

TEST_F(PurchaseEvents, TheFirstChargeOfferSellsItsFourPacksOnlyBeforeTheFirstPurchase) {
  FreshBuyer();
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::FirstPack, "");
  eng::Object* popup = Popup(PE::FirstPack);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Label(popup, "FirstCharge/BtnPurchase1/DiaAmount"), "100");
  EXPECT_EQ(Label(popup, "FirstCharge/BtnPurchase4/DiaBonus"), "+40");
  EXPECT_EQ(Label(popup, "FirstCharge/BtnPurchase2/Price"), Format("PB_TEXT_NWON", {"2200"}));
  // Here the close button itself stores the dismissal for the day, unlike other offers, where
  // Check does that and the close just closes.
  EXPECT_EQ(ClickBindings(popup->find("FirstCharge/Close")), "OnCheckPurchaseEvent(enum PurchaseEvent 2)");
  // Remembers how many requests were sent before the click, so that the check below sees what the
  // click itself sends: the third pack asks for billing row 68.
  const size_t before = RequestCount();
  popup->find<eng::ui::Button>("FirstCharge/BtnPurchase3")->click();
  EXPECT_EQ(SentData(41, before), std::vector<std::string>{"68"});
  // After the first purchase the popup still opens, but its four buy buttons are gone.
  P().Data_int[Int::FirstBilling] = 1;
  PartOf<ProcessButtonPurchaseEventPart>(ui()).OpenPurchaseEventSelect(PE::FirstPack, "");
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Active(Popup(PE::FirstPack), "FirstCharge/BtnPurchase" + std::to_string(i)));
}

TEST_F(PurchaseEvents, TheAdminPackageListsItsProductsAndRemembersItsEnd) {
  // Thirty-nine blanks, so the products start at row 40. The rows after it cover the special
  // cases: 41 has no index, 42 pays an event reward and is bought out, 43 has no rewards.
  std::vector<std::string> table(39, "");
  table.push_back(BillRow(40, 0, "2", "3300", {{"3", "300", "c"}, {"1", "5000", "m"}, {"", "", ""}, {"5", "2", "g"}}));
  table.push_back("");  // row 41: no index
  table.push_back(BillRow(42, 1, "1", "1100", {{"51", "20", "event"}}));
  table.push_back(BillRow(43, 2, "1", "1100", {}));
  rows.Fill(GDM::billingTemplate, table);
  P().Data_string[Str::binary_billing] = "0#1#0";
  // The parts are joined by underscores. The second is the end time, the third the number under
  // which that end is remembered, and the fourth the first billing row to list.
  const std::string entry = "2030-01-01 00:00:00_2030-03-05 10:00:00_7_40";
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::AdminPackage, entry);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).AdmainPackage.get();
  ASSERT_NE(popup, nullptr);
  // The key joins server, account id and package number, so the remembered end belongs to one
  // account on one server.
  EXPECT_EQ(GamePlatform::settings->get_text(FileManager::ServerID + "_" + FileManager::id + "_7"), "2030-03-05 10:00:00");
  // Month and day are taken from the end time and lose their leading zeros: "03-05" gives 3 and 5.
  EXPECT_EQ(Label(popup, "Date"), Format("PB_TEXT_PACKUNTILSOMEDAY", {"3", "5"}));
  EXPECT_FALSE(Active(popup, "Warning1"));
  eng::Object* grid = popup->find("ProductScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u) << "row 41 has no index";
  eng::Object* p40 = grid->child(0)->find("Item5");
  EXPECT_TRUE(p40->active_self());
  EXPECT_EQ(ClickBindings(p40->find("BtnPurchase")), "SendBillingCheckInit(int32 40)");
  EXPECT_EQ(Label(p40, "ChanceText"), Format("PB_TEXT_CANBUYCOUNTCOLOR", {"0", "2"}));
  // The first reward is the main one and is drawn apart from this grid. Of the other three in row
  // 40 the third is empty, which leaves two.
  EXPECT_EQ(p40->find("ItemGrid5")->child_count(), 2u) << "the filled further rewards";
  eng::Object* p42 = grid->child(1)->find("Item5");
  EXPECT_TRUE(Active(p42, "GlobalPackageItem_Item/EventIcon"));
  EXPECT_FALSE(Active(p42, "GlobalPackageItem_Item/GoodsIcon"));
  EXPECT_EQ(ClickBindings(p42->find("GlobalPackageItem_Item")), "opengoodsdetailpopup(text \"51\")");
  EXPECT_TRUE(Active(p42, "Done")) << "counter 1 reached its most";
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), popup->find("Close"));
  popup->find<eng::ui::Button>("Close")->click();
  // Checked without advancing time: this popup goes with the click itself, while the offers in the
  // popup array need a moment.
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).AdmainPackage.get(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);

  // A product whose main reward is empty is listed without price and buy button.
  PartOf<ProcessButtonPremiumStorePart>(ui()).stdAdminLobbyPackage = "2030-01-01 00:00:00_2030-03-05 10:00:00_7_42";
  PartOf<ProcessButtonPremiumStorePart>(ui()).UpdateAdminPackage();
  popup = PartOf<ProcessButtonScreensPart>(ui()).AdmainPackage.get();
  ASSERT_NE(popup, nullptr);
  grid = popup->find("ProductScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(ClickBindings(grid->child(1)->find("Item5/BtnPurchase")), "");
  // Three fields or fewer, or a first row that is no number, open nothing.
  for (const char* bad : {"a_b_c", "a_b_c_x", "a_b_c_-4"}) {
    popup->destroy();
    PartOf<ProcessButtonPremiumStorePart>(ui()).stdAdminLobbyPackage = bad;
    PartOf<ProcessButtonPremiumStorePart>(ui()).UpdateAdminPackage();
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).AdmainPackage.get(), nullptr) << bad;
  }
}

// OpenAdminPackage first puts an empty, inactive object into the AdmainPackage slot and then tries
// to build the popup. If the entry is unusable the object stays, and the slot is still not null;
// if a popup is built it takes the object's place.
TEST_F(PurchaseEvents, TheAdminPackageStartsFromAHiddenEmptyPlaceholder) {
  std::vector<std::string> table(39, "");
  table.push_back(BillRow(40, 0, "2", "3300", {{"3", "300", "c"}}));
  rows.Fill(GDM::billingTemplate, table);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui());
  auto& store = PartOf<ProcessButtonPremiumStorePart>(ui());
  // Counts the objects of that name directly under the base, because the slot alone would not
  // reveal a placeholder that was replaced but left in the tree.
  const auto placeholders = [&] {
    eng::Object* base = At("UI Root/base");
    size_t n = 0;
    for (size_t i = 0; i < base->child_count(); ++i) n += base->child(i)->name() == "AdmainPackage";
    return n;
  };
  struct Case {
    const char* name;
    const char* entry;
    bool popup;  // else the placeholder stays
  } const cases[] = {
      {"three fields open nothing", "a_b_c", false},
      {"a first row that is no number opens nothing", "a_b_c_x", false},
      {"a product entry builds the popup in its place", "2030-01-01 00:00:00_2030-03-05 10:00:00_7_40", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case left and steps once so that it has gone before the next
    // opening, which must start from an empty slot.
    if (eng::Object* open = screens.AdmainPackage.get()) open->destroy();
    step();
    store.stdAdminLobbyPackage = c.entry;
    store.OpenAdminPackage();
    eng::Object* held = screens.AdmainPackage.get();
    ASSERT_NE(held, nullptr);
    if (c.popup) {
      EXPECT_NE(held->try_find("ProductScrollView/Grid"), nullptr);
      EXPECT_EQ(placeholders(), 0u) << "the placeholder went when the popup came";
    } else {
      EXPECT_EQ(held->name(), "AdmainPackage");
      EXPECT_EQ(held->child_count(), 0u);
      EXPECT_FALSE(held->active_self()) << "no screen to show or to close with the back key";
    }
  }
  // An open popup is rebuilt in place, with no placeholder on the way.
  store.OpenAdminPackage();
  EXPECT_NE(screens.AdmainPackage.get()->try_find("ProductScrollView/Grid"), nullptr);
  EXPECT_EQ(placeholders(), 0u);
  // The screen tear-down takes a placeholder with the screens.
  store.stdAdminLobbyPackage = "a_b_c";
  screens.AdmainPackage.get()->destroy();
  step();
  store.OpenAdminPackage();
  ASSERT_NE(screens.AdmainPackage.get(), nullptr);
  // Changing to the lobby clears the open screens. The placeholder is held in a screen slot like a
  // real popup, so it has to be cleared with them.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
  step(2);
  EXPECT_EQ(screens.AdmainPackage.get(), nullptr);
}

TEST_F(PurchaseEvents, AChoiceProductDrawsItsRewardsWithoutItsBuyButton) {
  std::vector<std::string> table(49, "");
  table.push_back(BillRow(50, 0, "1", "3300", {{"3", "1", "one crystal"}}));
  table.push_back(BillRow(51, 1, "1", "5500", {{"3", "300", "crystals"}, {"1", "1", "money"}}));
  rows.Fill(GDM::billingTemplate, table);
  P().Data_string[Str::binary_billing] = "0#1";
  eng::Object* page = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("PurchaseEvent/GoodPantiPackage");
  ASSERT_NE(page, nullptr);
  auto& shop = PartOf<GameManagerShopPart>(game());
  // The place is counted from 0 while the template's children are counted from 1, so place 2 draws
  // row 50 into Product3.
  shop.UpdateChoicePackage(2, 50, page);
  eng::Object* p3 = page->find("Product/OnOff/Product3");
  const std::string crystal = GDM::GetGoodsTypeTextData(3, static_cast<int32_t>(GDM::goodstype_::name));
  EXPECT_EQ(Label(p3, "LabelTex/Label"), crystal);
  EXPECT_EQ(Label(p3, "itemslot_items_0/name"), "one crystal");
  EXPECT_FALSE(Active(p3, "itemslot_items_1"));
  EXPECT_EQ(ClickBindings(p3->find("itemslot_items_0")), "opengoodsdetailpopup(text \"3\")");
  EXPECT_EQ(ClickBindings(p3->find("LabelTex/Purchase")), "") << "the page binds its buy button itself";
  EXPECT_FALSE(Active(p3, "Done"));
  // Drawn twice on purpose: the reward slot must end up with one detail binding, not two.
  shop.UpdateChoicePackage(0, 51, page);
  shop.UpdateChoicePackage(0, 51, page);
  eng::Object* p1 = page->find("Product/OnOff/Product1");
  // The label joins the reward names with a plus sign. An amount above 1 is written with its
  // count, as for 300 crystals, while an amount of 1 gives the bare name, as for the money.
  EXPECT_EQ(Label(p1, "LabelTex/Label"), Format("PB_TEXT_PIECES2", {crystal, "300"}) + " + " +
                                             GDM::GetGoodsTypeTextData(1, static_cast<int32_t>(GDM::goodstype_::name)));
  EXPECT_EQ(ClickBindings(p1->find("itemslot_items_0")), "opengoodsdetailpopup(text \"3\")") << "once after a redraw";
  // Row 51 uses counter 1, which is 1 in "0#1", its maximum. Row 50 above uses counter 0 and stays
  // open.
  EXPECT_TRUE(Active(p1, "Done"));
  // A place the page lacks changes nothing.
  expect_template_gap("GoodPantiPackage has no \"Product/OnOff/Product6\"");
  shop.UpdateChoicePackage(5, 51, page);
}

TEST_F(PurchaseEvents, TheSpecialPackNamesItsContents) {
  std::vector<std::string> table(9, "");
  // Both rows share counter 4, so a single purchase counts for the two of them.
  table.push_back(BillRow(10, 4, "1", "3300", {{"21", "3", "item"}, {"3", "300", "crystals"}}));
  table.push_back(BillRow(11, 4, "1", "5500", {{"3", "1", "one crystal"}}));
  rows.Fill(GDM::billingTemplate, table);
  auto& popups = PartOf<ProcessButtonCorePart>(ui()).PurchaseEventArray;
  popups.emplace();
  // This kind has no template that OpenPurchaseEventSelect would load, so another pack's template
  // is put into its slot by hand; the filling goes by the kind, not by the template.
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("PackageLobby/TotalPackage");
  ASSERT_NE(popup, nullptr);
  (*popups)[Idx(PE::SpecialPack)] = popup;
  PartOf<ProcessButtonPurchaseEventPart>(ui()).SetPurchaseEventObj(PE::SpecialPack, false);
  const std::string crystal = GDM::GetGoodsTypeTextData(3, static_cast<int32_t>(GDM::goodstype_::name));
  // For reward type 21 the value is an item index and not an amount: the 3 picks item 3, whose
  // name and picture the slot shows. That is why the label carries no count for it.
  const std::string item = GDM::GetItemTemplateTextData(3, static_cast<int32_t>(GDM::itemTemplate_::name));
  eng::Object* p1 = popup->find("Product/OnOff/Product1");
  EXPECT_EQ(Label(p1, "LabelTex/Label"), item + " + " + Format("PB_TEXT_PIECES2", {crystal, "300"}));
  EXPECT_TRUE(Active(p1, "itemslot_items_0/ItemIcon"));
  EXPECT_FALSE(Active(p1, "itemslot_items_0/GoodsIcon"));
  EXPECT_EQ(popup->find<eng::ui::Sprite>("Product/OnOff/Product1/itemslot_items_0/ItemIcon")->sprite_name(),
            std::string(GDM::itemTemplate(3, GDM::itemTemplate_::profile_src)));
  EXPECT_EQ(Label(popup, "Product/OnOff/Product2/LabelTex/Label"), crystal) << "an amount of exactly 1 is the name alone";
  EXPECT_FALSE(Active(p1, "Done"));
  // The fifth field is counter 4. Setting it to 1 reaches the maximum, so after a refill the row
  // is marked Done and the whole pack counts as bought.
  P().Data_string[Str::binary_billing] = "0#0#0#0#1";
  PartOf<ProcessButtonPurchaseEventPart>(ui()).SetPurchaseEventObj(PE::SpecialPack, false);
  EXPECT_TRUE(Active(p1, "Done"));
  EXPECT_TRUE(PartOf<ProcessButtonPurchaseEventPart>(ui()).IsPurchaseAlreadyBuy(PE::SpecialPack));
}

}  // namespace
