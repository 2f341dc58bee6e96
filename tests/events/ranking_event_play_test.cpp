/*
 * Drives the ranking event play screen inside a running game stage and checks both what it shows
 * and which requests reach the local peer. A test opens the screen for one theme, changes the
 * player's counts, has the screen refreshed and then reads its objects, button bindings and sent
 * packets. Uses and replies take effect after delays, so time is moved on by hand and the checks
 * sit on either side of the expected moment. The screen, the player data and the event fields are
 * shared through the fixture, so within a test the order of these steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/dump.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/running_events.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/process_button_event_effects_part.h"
#include "game/events/process_button_event_theme_part.h"
#include "game/events/ranking_event_screens.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Product = playerinfo::ST_rankingeventproduct;
using GDM = GameDataManager;
using Event = GDM::rankingevent_;
using Goods = GDM::goodstype_;
using Log = std::vector<std::string>;
using test_support::GridRows;

// Gives null both for an index past the bound arguments and for an argument that holds something
// other than an object reference, so the index needs no check by the caller.
eng::Object* ObjArg(const eng::ui::ClickEntry& entry, size_t i) {
  const auto* ref = i < entry.args.size() ? entry.args[i].get_if<eng::ui::ObjectRef>() : nullptr;
  return ref != nullptr ? ref->get() : nullptr;
}
// The placeholder differs from every text the tests expect, so a missing or differently typed
// argument shows up as a readable mismatch.
std::string TextArg(const eng::ui::ClickEntry& entry, size_t i) {
  const auto* text = i < entry.args.size() ? entry.args[i].get_if<std::string>() : nullptr;
  return text != nullptr ? *text : std::string("(not text)");
}

// The play screen of event 1 (theme `theme`) built on the stage, at guide position 12.
class RankingEventPlay : public GameStageFixture {
 protected:
  // The base stage has to exist and run two frames before the tables and the player are changed,
  // because Player() reaches the data through the running game.
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    for (const char* key : {"PB_TEXT_USE", "PB_TEXT_PIECES", "PB_TEXT_POINT", "PB_TEXT_CANBUYCOUNT1", "PB_TEXT_BUY",
                            "PB_TEXT_CHARGE", "GM_EVENT_POINT", "GM_TEXT_EVENTBUFFADDPOINT", "PB_TEXT_FAILED",
                            "PB_TEXT_NOITEMUSABLE"}) {
      // The four texts of an entry are the same, so a label reads alike whichever of them is
      // looked up. The added colon marks where one text ends: two held items give
      // "PB_TEXT_USE:2PB_TEXT_PIECES:".
      TextManager::Instance().stringTable[key] = {std::string(key) + ":", std::string(key) + ":",
                                                  std::string(key) + ":", std::string(key) + ":"};
    }
    // Other tables refer to these goods by goodsid, not by row number. The price type 3 used in
    // Open is the Crystal row, and the rewards 12 and 30 of the use result are Gold and Ticket.
    rows.Fill(GDM::goodstype, {GridRows::Row("1", Goods::max, {{Goods::goodsid, "3"}, {Goods::icon, "crystal_icon"},
                                                               {Goods::name_key, "Crystal"}, {Goods::linkintdata, "2"}}),
                               GridRows::Row("2", Goods::max, {{Goods::goodsid, "12"}, {Goods::icon, "gold_icon"},
                                                               {Goods::name_key, "Gold"}, {Goods::linkintdata, "1"}}),
                               GridRows::Row("3", Goods::max, {{Goods::goodsid, "30"}, {Goods::icon, "ticket_icon"},
                                                               {Goods::name_key, "Ticket"}, {Goods::linkintdata, "1"}})});
    for (const char* name : {"Crystal", "Gold", "Ticket"}) TextManager::Instance().stringTable[name] = {name, name, name, name};
    // Tests that need the tutorial (11) or the count popup (14) overwrite this position
    // themselves.
    Player().Data_int[Int::guidemission_curid] = 12;
  }

  // Puts the screen up without a time request: the event row, a server time and the time flag are
  // all in place before the state change. It returns void because ASSERT_ macros need that. It can
  // be called again in one test to switch to another theme.
  void Open(const char* theme, const char* hitMax = "0") {
    // The window 0 to 24 covers the whole day. Items 1 and 2 cost 100 of goods 3. Item 1 has a
    // limit of 5, while the 0 of item 2 means no limit. Items 3 and 4 have just an icon here.
    rows.Fill(GDM::rankingevent, {GridRows::Row("1", Event::max,
                                                {{Event::prefab_play, theme},
                                                 {Event::starttime, "0"},
                                                 {Event::endtime, "24"},
                                                 {Event::item1icon, "icon1"},
                                                 {Event::item1pricetype, "3"},
                                                 {Event::item1pricevalue, "100"},
                                                 {Event::item1limitcount, "5"},
                                                 {Event::item2icon, "icon2"},
                                                 {Event::item2pricetype, "3"},
                                                 {Event::item2pricevalue, "100"},
                                                 {Event::item2limitcount, "0"},
                                                 {Event::item3icon, "icon3"},
                                                 {Event::item4icon, "icon4"},
                                                 {Event::hitmaxcount, hitMax}})});
    auto& data = RunningEventsOf(ui());
    data.rankingeventindex = "1";
    data.rankingeventplaytab = "1";
    // Noon of the current device day, which lies inside the window from 0 to 24.
    data.rankingEventServerTime = devicetime::DateText(devicetime::Now()) + " 12:00:00";
    data.rankingEventTimeFlag = 1;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventplay, "");
    step(2);
    ASSERT_NE(Screen(), nullptr);
    // Drops what opening the screen sent, so the first Sent() of a test reports the test's own
    // actions.
    peer().clear_requests();
  }
  // Read afresh on each call, because a state change can destroy the screen and build another.
  // Null means that no play screen is open.
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get(); }
  // Needs an open screen. The helpers below also need the path and its component to exist, since
  // they follow the pointers unchecked.
  eng::Object* At(const std::string& path) { return Screen()->find(path); }
  std::string LabelOf(const std::string& path) { return At(path)->get<eng::ui::Label>()->text(); }
  const std::vector<eng::ui::ClickEntry>& Clicks(const std::string& path) {
    return At(path)->get<eng::ui::Button>()->on_click().entries();
  }
  // Sets the held counts of items 1 to 4, as the text the player data stores. The screen shows
  // them after the next Refresh().
  void Held(const char* a, const char* b, const char* c, const char* d) {
    Player().Data_rankingevent[Product::item1count] = a;
    Player().Data_rankingevent[Product::item2count] = b;
    Player().Data_rankingevent[Product::item3count] = c;
    Player().Data_rankingevent[Product::item4count] = d;
  }
  // Makes the screen read the player data again: icon, labels, dots and button bindings are
  // brought up to date here, so a test calls it after changing counts.
  void Refresh() { PartOf<ProcessButtonEventPlayPart>(ui()).updaterankingeventstore(); }
  // One frame runs after the click so that what the click started can begin. A use is still
  // waiting for its delay at that point.
  void Tap(const std::string& path) {
    At(path)->get<eng::ui::Button>()->click();
    step();
  }
  // Lets two frames pass so that queued requests reach the peer, then empties the record. Each
  // call therefore returns what was sent since the last clearing, and comparing with an empty log
  // proves that nothing went out.
  Log Sent() {
    step(2);
    Log sent = peer().totalpackets();
    peer().clear_requests();
    return sent;
  }
  playerinfo& Player() { return ::Player(game()); }

  GridRows rows;
};

// Items are tried from 1 to 4 and the first count above zero supplies the icon, the number and the
// binding: for 2, 0, 7, 0 the screen shows icon1 with 2 and ignores the 7. The last three cases
// bracket the count popup, which needs both five pieces and position 14; four pieces, or position
// 13, give a single use.
TEST_F(RankingEventPlay, TheCurrentItemIsTheFirstHeldAndPicksTheUseBinding) {
  Open("Event1");
  struct Case {
    const char* name;
    std::array<const char*, 4> held;
    int64_t guide;
    const char* icon;  // null: hidden
    const char* current;
    const char* method;  // null: no binding
    const char* shot;
  } cases[] = {
      {"nothing held", {"0", "0", "0", "0"}, 12, nullptr, "PB_TEXT_USE:0PB_TEXT_PIECES:", nullptr, nullptr},
      {"items 1 and 3", {"2", "0", "7", "0"}, 12, "icon1", "PB_TEXT_USE:2PB_TEXT_PIECES:", "delaysendtotalpacketobj",
       "SmallShot"},
      {"only item 4", {"0", "0", "0", "3"}, 12, "icon4", "PB_TEXT_USE:3PB_TEXT_PIECES:", "delaysendtotalpacketobj",
       "BigShot"},
      {"five at position 14: the count popup", {"5", "0", "0", "0"}, 14, "icon1", "PB_TEXT_USE:5PB_TEXT_PIECES:",
       "ClickEventCountAll", nullptr},
      {"four at position 14: one use", {"4", "0", "0", "0"}, 14, "icon1", "PB_TEXT_USE:4PB_TEXT_PIECES:",
       "delaysendtotalpacketobj", "SmallShot"},
      {"five at position 13: one use", {"5", "0", "0", "0"}, 13, "icon1", "PB_TEXT_USE:5PB_TEXT_PIECES:",
       "delaysendtotalpacketobj", "SmallShot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Held(c.held[0], c.held[1], c.held[2], c.held[3]);
    Player().Data_int[Int::guidemission_curid] = c.guide;
    // Must follow both changes, because the binding depends on the held counts and on the guide
    // position.
    Refresh();
    EXPECT_EQ(At("Button/Icon")->active_self(), c.icon != nullptr);
    if (c.icon != nullptr) {
      EXPECT_EQ(At("Button/Icon")->get<eng::ui::Sprite>()->sprite_name(), c.icon);
    }
    EXPECT_EQ(LabelOf("CurrentItem"), c.current);
    const auto& clicks = Clicks("Button");
    // An exact count shows that refreshing replaces the binding of the case before instead of
    // adding a second one.
    ASSERT_EQ(clicks.size(), c.method != nullptr ? 1u : 0u);
    if (c.method == nullptr) continue;
    EXPECT_EQ(clicks[0].method, c.method);
    // The count popup has no shot in its row, so its arguments are not compared.
    if (c.shot != nullptr) {
      EXPECT_EQ(ObjArg(clicks[0], 2), At(std::string("EventMain/Event1/EventImage/EventImage/") + c.shot));
    }
    // Use-all is bound once, to the big shot, whatever was bound before.
    ASSERT_EQ(Clicks("BtnUseAll").size(), 1u);
    EXPECT_EQ(ObjArg(Clicks("BtnUseAll")[0], 1), At("EventMain/Event1/EventImage/EventImage/BigShot"));
  }
}

// Both products cost 100 and are compared with paid plus free crystals: 40 + 60 reaches the price
// and sends the purchase, 40 + 59 = 99 asks the question. Product 1 sends even with no crystals
// once none are left to buy, so its remaining count is looked at before the price.
TEST_F(RankingEventPlay, TheStoreProductsBuyOrOfferTheStoreByPaidAndFreeCrystals) {
  Open("EventPlay");
  struct Case {
    const char* name;
    int64_t paid, free;
    const char* left1;
    const char* method1;
    const char* method2;
  } cases[] = {
      {"enough paid", 100, 0, "1", "sendtotalpacketobj", "sendtotalpacketobj"},
      // Both products count the free crystals too.
      {"paid and free together", 40, 60, "1", "sendtotalpacketobj", "sendtotalpacketobj"},
      {"too few", 40, 59, "1", "askpopup", "askpopup"},
      {"too few, none left: product 1 still sends", 0, 0, "0", "sendtotalpacketobj", "askpopup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().Data_int[Int::crystal] = c.paid;
    Player().Data_int[Int::freeCrystal] = c.free;
    // This field holds how many may still be bought, not how many were bought: 1 lights the
    // product's dot and 0 turns it off.
    Player().Data_rankingevent[Product::item1buycount] = c.left1;
    Player().Data_rankingevent[Product::item2buycount] = "2";
    Refresh();
    const auto& buy1 = Clicks("EventStore/Grid/Product1/Button");
    const auto& buy2 = Clicks("EventStore/Grid/Product2/Button");
    ASSERT_EQ(buy1.size(), 1u);
    ASSERT_EQ(buy2.size(), 1u);
    EXPECT_EQ(buy1[0].method, c.method1);
    EXPECT_EQ(buy2[0].method, c.method2);
    // The third argument of the question differs by product, 3 for product 2 and 1 for product 1,
    // so mixed-up bindings would be noticed.
    if (std::string(c.method2) == "askpopup") {
      EXPECT_EQ(TextArg(buy2[0], 2), "3");
    }
    if (std::string(c.method1) == "askpopup") {
      EXPECT_EQ(TextArg(buy1[0], 2), "1");
    }
    // The balance label shows the sum of both kinds, for example 99 for 40 paid and 59 free.
    EXPECT_EQ(LabelOf("EventStore/CurrentDia"), std::to_string(c.paid + c.free));
    EXPECT_EQ(At("EventStore/Grid/Product1/RedDot")->active_self(), std::string(c.left1) == "1");
  }
  // Product 2 has no limit: no limit line, its dot as the template has it.
  EXPECT_FALSE(At("EventStore/Grid/Product2/limit")->active_self());
  // The limit line still shows the last case of the loop, where nothing was left.
  EXPECT_EQ(LabelOf("EventStore/Grid/Product1/limit"), "PB_TEXT_CANBUYCOUNT1:0");
  // Products 3 and 4 lead to the diamond store's second tab.
  for (const char* product : {"EventStore/Grid/Product3/Button", "EventStore/Grid/Product4/Button"}) {
    ASSERT_EQ(Clicks(product).size(), 1u);
    EXPECT_EQ(Clicks(product)[0].method, "OnClickBuyEventItem");
    EXPECT_EQ(TextArg(Clicks(product)[0], 0), "2");
  }
  EXPECT_EQ(LabelOf("EventStore/Grid/Product4/Button/centerLabel"), "PB_TEXT_CHARGE:");
}

TEST_F(RankingEventPlay, TheStoreOpenedFromThePlayScreenClosesBackToIt) {
  Open("EventPlay");
  // The charge question's Yes opens the store from the play screen.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::store, "");
  step(2);
  // The play screen has to be gone here; otherwise the wait further down would be satisfied at
  // once and prove no rebuild.
  EXPECT_EQ(Screen(), nullptr);
  eng::Object* store =
      PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::store)].get();
  ASSERT_NE(store, nullptr);
  store->find("Tab/Close")->get<eng::ui::Button>()->click();
  // The way back asks the event clock, then the play information, whose reply builds the
  // play screen again.
  ASSERT_TRUE(run_until([&] { return Screen() != nullptr; }));
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingeventplay);
}

// The first tap starts a wait of a little over a second and the second tap adds nothing to it.
// After 1.0 seconds no request is out; 0.3 seconds later exactly one is.
TEST_F(RankingEventPlay, ADoubleTapSendsOneUseAfterTheDelay) {
  Open("Event5");
  Held("3", "0", "0", "0");
  Refresh();
  Tap("Button");
  Tap("Button");
  // Use-all is switched off during the wait too, so it cannot add a second use to the pending one.
  EXPECT_FALSE(At("BtnUseAll")->get<eng::ui::Button>()->enabled());
  advance(1.0f);
  EXPECT_EQ(Sent(), Log{});
  advance(0.3f);
  EXPECT_EQ(Sent(), Log{"34,1,1,1#1"});
  // The next refresh binds and enables again.
  Refresh();
  EXPECT_EQ(Clicks("Button").size(), 1u);
  EXPECT_TRUE(At("BtnUseAll")->get<eng::ui::Button>()->enabled());
}

// Covers both outcomes of use-all. With four zero counts a message box appears and no request
// follows; with something held one request carries the four counts as they are stored, joined by
// '#', here 3#0#0#0.
TEST_F(RankingEventPlay, UseAllSendsTheCountsAsStoredOrSaysNothingIsHeld) {
  Open("Event5");
  Held("0", "0", "0", "0");
  Refresh();
  Tap("BtnUseAll");
  // Longer than the delay of a use, so the empty log means that no request was made rather than
  // that it is still to come.
  advance(1.5f);
  EXPECT_EQ(Sent(), Log{});
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(eng::dump_tree(*box).find("PB_TEXT_NOITEMUSABLE"), std::string::npos);
  // The box is removed before the second half, which is to start without a message on the stage.
  box->destroy();
  step();

  Held("3", "0", "0", "0");
  // On tab 1 the single use above ends in 1#1; with tab 2 this request ends in 2#1, which shows
  // that the remembered tab is sent.
  RunningEventsOf(ui()).rankingeventplaytab = "2";
  Refresh();
  Tap("BtnUseAll");
  advance(1.3f);
  EXPECT_EQ(Sent(), Log{"199,UseAll4|1,3#0#0#0,2#1"});
}

// At guide position 11 a tap is counted in tutorialHitCount instead of being sent as a use. The
// position is set before Open because the screen picks the tutorial picture while it is built.
TEST_F(RankingEventPlay, TheTutorialHitCountsOnTheDeviceAndClearsOncePerBuild) {
  Player().Data_int[Int::guidemission_curid] = 11;
  Open("Event5");
  Held("1", "0", "0", "0");
  Refresh();
  Tap("Button");
  advance(1.3f);
  EXPECT_EQ(PartOf<ProcessButtonEventPlayPart>(ui()).tutorialHitCount, 1);
  // No use goes out; the refresh after the hit clears the tutorial once however often it runs.
  Refresh();
  Refresh();
  // The exact log shows two things at once: the tap produced no use request, and the repeated
  // refreshes produced a single clear request.
  EXPECT_EQ(Sent(), Log{"127,101,,"});
  EXPECT_EQ(LabelOf("EventMain/EventTutorial/EventImage/Label"), "1/1");
  EXPECT_FALSE(At("EventMain/EventTutorial/EventImage/BG/05")->active_self());
}

// Calls the search directly, without a screen. The result is the zero-based stage, the hits needed
// before it and its own size. A boundary belongs to the next stage: in Event5, 4 hits are stage 0
// and 5 hits are stage 1. 74 lies in stage 4 (50 to 75), and from 75 on the size is 0, however
// high the count goes.
TEST_F(RankingEventPlay, TheStageSearchOfEachTheme) {
  struct Case {
    const char* theme;
    int64_t hits;
    int32_t stage;
    int64_t before, size;
  } cases[] = {
      {"Event5", 0, 0, 0, 5},    {"Event5", 4, 0, 0, 5},    {"Event5", 5, 1, 5, 10},
      {"Event5", 74, 4, 50, 25}, {"Event5", 75, 5, 75, 0},  {"Event5", 900, 5, 75, 0},
      {"Event4", 5, 1, 5, 10},   {"Event6", 30, 2, 30, 40}, {"Event7", 250, 12, 250, 200},
      {"Event7", 449, 12, 250, 200}, {"Event7", 450, 13, 450, 0}, {"Event8", 150, 7, 150, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.theme) + " at " + std::to_string(c.hits));
    const auto at = rankingevents::FindThemeStage(c.theme, c.hits);
    // Reading an empty optional is undefined, so the test stops here if the theme has no stages.
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->stage, c.stage);
    EXPECT_EQ(at->before, c.before);
    EXPECT_EQ(at->size, c.size);
  }
  // A theme without a stage table gives no value, which differs from stage 0.
  EXPECT_FALSE(rankingevents::FindThemeStage("Event3", 10).has_value());
}

TEST_F(RankingEventPlay, TheProgressPicturesFollowTheHitCount) {
  Open("Event5", "75");
  auto& events = PartOf<ProcessButtonEventThemePart>(ui());
  // Stores a hit count and redraws. The count is the running total, while the label shows the hits
  // inside the current stage.
  const auto hits = [&](const char* h) {
    Player().Data_rankingevent[Product::hitcount] = h;
    Refresh();
  };
  hits("0");
  EXPECT_EQ(LabelOf("EventMain/Event5/EventImage/Label"), "0 / 5");
  hits("75");  // the total starts the picture over
  EXPECT_EQ(LabelOf("EventMain/Event5/EventImage/Label"), "0 / 5");
  // 7 hits fill the first stage of 5 and leave 2 of the next 10.
  hits("7");
  EXPECT_EQ(LabelOf("EventMain/Event5/EventImage/Label"), "2 / 10");

  Open("Event7", "450");
  hits("250");  // before any use reply: no flash
  EXPECT_FALSE(events.changeCharacter);
  // Set by hand as if a use reply had arrived. While the flag is true a stage start does not count
  // as a change of picture.
  PartOf<ProcessButtonEventPlayPart>(ui()).bfirsteventstorecount = false;
  hits("250");
  EXPECT_TRUE(events.changeCharacter);
  // 250 hits start the last stage of Event7 (250 to 450), which has its own picture, so the
  // numbered ones, their parent and the label must all be off.
  for (int i = 1; i <= 11; ++i) EXPECT_FALSE(At("EventMain/Event7/EventImage/Girl/" + std::to_string(i))->active_self()) << i;
  EXPECT_TRUE(At("EventMain/Event7/EventImage/LastGirl")->active_self());
  EXPECT_FALSE(At("EventMain/Event7/EventImage/Girl")->active_self());
  EXPECT_FALSE(At("EventMain/Event7/EventImage/Label")->active_self());
  // The light is read one frame after the refresh that asks for it.
  step();
  EXPECT_TRUE(At("EventMain/Event7/EventImage/ChangeLight")->get<eng::ui::TweenScale>()->enabled());
  // One hit past the start of the stage there is nothing new to show, and the flag drops again.
  hits("251");
  EXPECT_FALSE(events.changeCharacter);
}

// Hits beyond a theme's total count in the next round. Event4 has 140, so 150 leaves 10, which is
// 5 of 10 in the second stage. Event5 has 75, so 110 leaves 35: 30 belong to earlier stages and 5
// of 20 remain. The light comes on exactly at the start of a stage, but not at 0 hits.
TEST_F(RankingEventPlay, TheStageLightAndLabelReadTheHitsOfTheRoundOnly) {
  PartOf<ProcessButtonEventPlayPart>(ui()).bfirsteventstorecount = false;  // a use reply came, in an earlier event
  auto& events = PartOf<ProcessButtonEventThemePart>(ui());
  struct Case {
    const char* theme;
    const char* hits;
    const char* label;  // null: hidden
    bool flash;
  } const cases[] = {
      {"Event4", "0", "0 / 5", false},  // a fresh event completed nothing
      {"Event4", "5", "0 / 10", true},
      {"Event4", "140", "0 / 5", true},  // the total completes the round
      {"Event4", "150", "5 / 10", false},  // past it the hits count in the next round
      {"Event5", "85", "5 / 10", false},
      {"Event5", "110", "5 / 20", false},
      {"Event6", "0", "0 / 15", false},
      {"Event6", "30", "0 / 40", true},
      {"Event7", "0", "0 / 10", false},
      {"Event8", "0", "0 / 5", false},
      {"Event8", "150", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.theme) + " at " + c.hits);
    // The row's hit maximum is 1 in every case, yet the expected labels follow the stage sizes of
    // the theme.
    Open(c.theme, "1");
    // Starting from true makes the cases without a flash meaningful: the refresh has to clear the
    // flag itself.
    events.changeCharacter = true;  // what the last event played left
    Player().Data_rankingevent[Product::hitcount] = c.hits;
    Refresh();
    step();
    const std::string base = std::string("EventMain/") + c.theme + "/EventImage/";
    auto* label = Screen()->find<eng::ui::Label>(base + "Label");
    auto* light = Screen()->find<eng::ui::TweenScale>(base + "ChangeLight");
    ASSERT_TRUE(label != nullptr && light != nullptr);
    EXPECT_EQ(label->object().active_self(), c.label != nullptr);
    if (c.label != nullptr) {
      EXPECT_EQ(label->text(), c.label);
    }
    EXPECT_EQ(light->enabled(), c.flash);
    if (std::string(c.theme) == "Event7" || std::string(c.theme) == "Event8") {
      EXPECT_EQ(events.changeCharacter, c.flash);
    }
  }
}

TEST_F(RankingEventPlay, EveryThemeHitsAndDrawsItsProgressOnTheShippedPlayScreen) {
  // Each theme's hit animation and progress reach every object they name; a gap between the
  // play screen and this code fails the test.
  PartOf<ProcessButtonEventPlayPart>(ui()).bfirsteventstorecount = false;
  for (const char* theme : {"Event1", "Event2", "Event3", "Event4", "Event5", "Event6", "Event7", "Event8"}) {
    SCOPED_TRACE(theme);
    Open(theme, "1");
    // Two different items are held so that the single use and use-all both have something to play.
    Held("1", "1", "0", "0");
    Player().Data_rankingevent[Product::hitcount] = "400";
    Refresh();
    Tap("Button");
    // Lets the delayed use finish before the next refresh binds the buttons anew.
    advance(1.3f);
    Refresh();
    Tap("BtnUseAll");
    advance(1.3f);
    PartOf<ProcessButtonEventThemePart>(ui()).updaterankingeventmainimg();
    ClearRecords();
  }
}

// The counter runs 5, 4, 3, 2, 1 and then starts at 5 again, so it never shows 0. Each direct call
// stands for one use reply, and without a screen the counter and the first-reply flag keep their
// starting values.
TEST_F(RankingEventPlay, TheFiveStepCounterMovesPerUseReplyOnlyWithTheScreenOpen) {
  auto& data = PartOf<ProcessButtonEventPlayPart>(ui());
  auto& events = PartOf<ProcessButtonEventThemePart>(ui());
  events.updaterankingeventmainimg();  // closed: nothing moves
  EXPECT_EQ(data.eventstorecount, 5);
  EXPECT_TRUE(data.bfirsteventstorecount);
  Open("Event3");
  std::vector<int32_t> seen;
  for (int reply = 0; reply < 6; ++reply) {
    events.updaterankingeventmainimg();
    seen.push_back(data.eventstorecount);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{4, 3, 2, 1, 5, 4}));
  EXPECT_FALSE(data.bfirsteventstorecount);
}

TEST_F(RankingEventPlay, TheColourRoutinePlaysForwardThenBackAndSetActiveSkipsAGoneObject) {
  Open("Event5");
  auto& events = PartOf<ProcessButtonEventEffectsPart>(ui());
  eng::Object* cat = At("EventMain/Event5/EventImage/target/Cat2");
  auto* tween = cat->get<eng::ui::TweenColor>();
  // With a known duration of 0.5 and a delay of 0.6 the turning points can be worked out: the
  // tween is off at 0.55, runs forward at 0.65 and has turned back by 1.15.
  tween->set_duration(0.5f);
  AsBehaviour(ui()).start_routine(events.delaytweencolor(0.6f, eng::ui::ObjectRef(cat)));
  advance(0.55f);
  EXPECT_FALSE(tween->enabled());
  advance(0.1f);
  EXPECT_TRUE(tween->enabled());
  EXPECT_TRUE(tween->forward());
  advance(0.5f);
  EXPECT_FALSE(tween->forward());

  eng::Object* fx = At("EventMain/Event5/EventImage/punch_fx");
  AsBehaviour(ui()).start_routine(events.delaysetactive(0.3f, eng::ui::ObjectRef(fx), true));
  advance(0.4f);
  EXPECT_TRUE(fx->active_self());
  // The routine holds an ObjectRef and the object is destroyed before the delay ends, so the
  // routine must notice that the reference is empty when it wakes.
  AsBehaviour(ui()).start_routine(events.delaysetactive(0.3f, eng::ui::ObjectRef(fx), false));
  fx->destroy();
  advance(0.4f);  // nothing to act on, and no fault
}

// The arguments are the points, the reward ids, their counts and the hot time bonus. A count of 1
// shows the name of the goods in place of a number. One reward uses the single slot, several use
// the grid, and one view hides the other.
TEST_F(RankingEventPlay, TheUseResultShowsOneSlotOrAGridAndTheHotTime) {
  Open("Event5");
  auto& game_events = PartOf<GameManagerEventsPart>(game());
  game_events.RankingEventPlayRewardPopup("120", "12", "1", "0");
  EXPECT_TRUE(At("GetWindow")->active_self());
  EXPECT_EQ(LabelOf("GetWindow/addpoint"), "GM_EVENT_POINT:120");
  EXPECT_TRUE(At("GetWindow/itemslot_items2")->active_self());
  EXPECT_FALSE(At("GetWindow/Grid")->active_self());
  EXPECT_EQ(At("GetWindow/itemslot_items2")->get<eng::ui::Sprite>()->sprite_name(), "gold_icon");
  EXPECT_EQ(LabelOf("GetWindow/itemslot_items2/desc"), "Gold");
  EXPECT_EQ(At("GetWindow/itemslot_items2/desc")->get<eng::ui::Label>()->font_size(), 15);
  EXPECT_FALSE(At("GetWindow/HotTime")->active_self());

  // Both lists end each entry with '#' and are paired by position: 500 of goods 12 and 1 of goods
  // 30. The first slot therefore reads 500 and the second Ticket. The bonus 150 also brings up the
  // hot time line.
  game_events.RankingEventPlayRewardPopup("90", "12#30#", "500#1#", "150");
  eng::Object* grid = At("GetWindow/Grid");
  EXPECT_TRUE(grid->active_self());
  EXPECT_FALSE(At("GetWindow/itemslot_items2")->active_self());
  step();  // the slots of an earlier result are gone at the end of the frame
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(grid->child(0)->find<eng::ui::Label>("desc")->text(), "500");
  EXPECT_EQ(grid->child(1)->find<eng::ui::Label>("desc")->text(), "Ticket");
  EXPECT_TRUE(At("GetWindow/HotTime")->active_self());
  EXPECT_EQ(LabelOf("GetWindow/HotTime/HotTimeScore"), "GM_TEXT_EVENTBUFFADDPOINT:150");
  // Each result replaces the slots of the last.
  game_events.RankingEventPlayRewardPopup("90", "30#", "2#", "");
  step();
  EXPECT_EQ(grid->child_count(), 1u);
}

// The result is held back about a second only when the picture changes and the event is 42 or 62.
// An unchanged picture, or a change in event 1, shows the window straight away with no blocker.
TEST_F(RankingEventPlay, TheUseReplyWaitsBehindTheBlockerOnlyForAChangingPicture) {
  Open("Event7");
  struct Case {
    const char* event;
    bool change;
    bool waits;
  } cases[] = {{"42", true, true}, {"62", true, true}, {"42", false, false}, {"1", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + (c.change ? " changed" : ""));
    // The case before leaves the window open, which would hide a missing or early opening in this
    // one.
    At("GetWindow")->set_active(false);
    RunningEventsOf(ui()).rankingeventindex = c.event;
    PartOf<ProcessButtonEventThemePart>(ui()).changeCharacter = c.change;
    test_support::ReceiveDataHeader(game(), "40,True,34,10,12,5,0");
    EXPECT_EQ(At("GetWindow")->active_self(), !c.waits);
    EXPECT_EQ(At("DelayTouchBack")->active_self(), c.waits);
    // Just over the one second wait; by then the waiting and the immediate cases must look the
    // same.
    advance(1.05f);
    EXPECT_TRUE(At("GetWindow")->active_self());
    EXPECT_FALSE(At("DelayTouchBack")->active_self());
  }
  // A failed use shows nothing.
  At("GetWindow")->set_active(false);
  test_support::ReceiveDataHeader(game(), "40,False,34");
  EXPECT_FALSE(At("GetWindow")->active_self());
}

}  // namespace
