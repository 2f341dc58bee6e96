/*
 * Drives the picnic page with raw server records and direct button calls, then checks labels,
 * visibility and the exact request strings sent. Each fixture test starts from a page that is
 * already opened and settled. Time has two sources that must be moved separately: `m_now` is what
 * the device clock reads, and `advance` runs the engine's timers. A countdown test therefore sets
 * `m_now` first and advances after it. Requests are compared from an index taken with
 * `RequestCount` just before the action, so earlier traffic does not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/picnic/picnic_page.h"
#include "game/worldmap/picnic/process_button_picnic_page_part.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/no_screen_fixture.h"
#include "worldmap/message_box_text.h"
#include "worldmap/picnic_clock.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using V = std::vector<std::string>;
using GDM = GameDataManager;

using picnic_test::EndIn;
using picnic_test::kNow;

// A master's record of 10 fields (end time at 2, tent kind at 7) and a seat record.
std::string Master(const std::string& name, const std::string& end, const std::string& kind) {
  return name + "#m1#" + end + "#0#0#0#0#" + kind + "#0#0";
}

// Fixture for the page tests. A body passed to `Records` holds records joined by "$": "128,1,"
// empties the page, each "128,2,..." adds one tent card, and "128,3,n" sets the page number shown.
class PicnicPage : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    // The source reads `m_now` at each call, so assigning to it moves the device clock at once.
    devicetime::SetSource([this] { return m_now; });
    V texts;
    for (const char* key : {"GM_FAIL", "GM_WRONGCALL", "PB_TEXT_TRAPALERTTITLE1", "PB_TEXT_TRAPALERT1",
                            "PB_TEXT_TRAPSETCANTBYNOITEM2", "PB_TEXT_TRAPSETCANTBYNOITEM", "PB_TEXT_NOSELECTTRAP",
                            "GM_TEXT_ITEMEXPULSION", "SVR_TEXT_TENT_FAIL_EXPULSION"}) {
      // The key fills all four text columns, so a looked-up text equals its own key and the tests
      // can compare against key names.
      texts.push_back(std::string(key) + "," + key + "," + key + "," + key + "," + key);
    }
    m_rows.Fill(GDM::stringTableSystem, texts);
    TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
    const auto row = static_cast<size_t>(GDM::systemdataid::maxPicnicTentCount);
    // Row ids count from 1, so the setting with id `row` has to sit at index `row - 1`. The filler
    // rows in front of it keep that position.
    V rows(row);
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = std::to_string(i + 1) + ",,0,0,0,0,0";
    rows[row - 1] = std::to_string(row) + ",maxPicnicTentCount,95,0,0,0,0";
    m_rows.Fill(GDM::systemdataTemplate, rows);
    // This must be 0 before the opening call. With a tent number here, `OpenPicnicUI` asks for
    // that tent instead of the page.
    Player(game()).Data_int[Int::currentTentIndex] = 0;
    // The local server's page answers the opening; each test's records start after it.
    PartOf<ProcessButtonPicnicPagePart>(ui()).OpenPicnicUI();
    SettleRequests();
  }
  void TearDown() override {
    // The installed source captures `this`, so it is dropped before the fixture goes away.
    // Otherwise a later clock read would use a dead `m_now`.
    devicetime::SetSource({});
    NoScreenStage::TearDown();
  }

  eng::Object* Page() { return PartOf<ProcessButtonScreensPart>(ui()).HanRiverPicnicMainObj.get(); }
  eng::Object* Card(const std::string& name) { return Page()->try_find("Panel/Grid/" + name); }
  std::string Label(eng::Object* root, const std::string& path) const {
    auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // A missing object counts as not shown. A false result alone therefore does not prove that the
  // path exists.
  bool Shown(eng::Object* root, const std::string& path) const {
    eng::Object* o = root != nullptr ? root->try_find(path) : nullptr;
    return o != nullptr && o->active_self();
  }
  std::string TakeBox() {
    const std::string text = worldmap_test::TakeMessageBox(ui());
    step();
    return text;
  }
  // The tent-info requests alone: the page's own refresh may go out meanwhile.
  V TentRequests(size_t from) const {
    V out;
    for (const std::string& d : SentTotalpackets(from)) {
      // `rfind` with position 0 can match only at the start, which makes this a prefix test:
      // "68,12,," is kept and "67,4,," is dropped.
      if (d.rfind("68,", 0) == 0) out.push_back(d);
    }
    return out;
  }
  ReplyBodyResult Records(const std::string& body) { return test_support::ReceiveDataST(game(), body); }
  GameManagerWorldmapPart& Clocks() { return PartOf<GameManagerWorldmapPart>(game()); }
  ProcessButtonPicnicPagePart& Picnic() { return PartOf<ProcessButtonPicnicPagePart>(ui()); }

  int64_t m_now = kNow;
  test_support::GridRows m_rows;
};

TEST(PicnicPageNumbers, CardSlotsAndTimeLeft) {
  // Tents count from 1 and fill ten slots per page, so the slot is the remainder of tent - 1 by
  // 10. Tent 10 gives 9 and ends a page, tent 11 gives 0 and starts the next, and tent 95 gives 4.
  struct Case {
    int32_t tent, slot;
  } slots[] = {{1, 0}, {7, 6}, {10, 9}, {11, 0}, {20, 9}, {95, 4}};
  for (const auto& c : slots) EXPECT_EQ(picnic::CardSlot(c.tent), c.slot) << "tent " << c.tent;
  EXPECT_EQ(picnic::TimeLeft(kNow + 5 * 3600 + 7 * 60 + 9, kNow), "05:07:09");
  EXPECT_EQ(picnic::TimeLeft(kNow + 26 * 3600, kNow), "02:00:00") << "days are not shown";
  EXPECT_EQ(picnic::TimeLeft(kNow - 30, kNow), "00:00:00") << "never negative";
}

TEST_F(PicnicPage, APageBuildsFreeAndOpenedCardsWithSeatsAndTheirClocks) {
  const std::string end = EndIn(3600 + 65);
  // Tent 7 comes without a master part and tent 3 with the unusable master "x", so both count as
  // free. Tent 10 has Bob and Cy around an empty seat "0", hence "2/3" below. Tent 11 has three
  // empty seats, hence "0/3".
  const std::string body = "128,1,$128,2,7$128,2,3*x*$128,2,10*" + Master("[ff0000]Ann", end, "1") +
                           "*Bob#b1#t*0*Cy#c1#t*$128,2,11*" + Master("Dee", EndIn(50), "0") + "*0*0*0*$128,3,3";
  ASSERT_EQ(Records(body), ReplyBodyResult::completed);
  EXPECT_EQ(Label(Page(), "Page"), "3/9") << "95 tents make 9 pages";
  // A free tent, with or without a master record, offers the choice of kind.
  for (const char* name : {"Tent_item7", "Tent_item3"}) {
    eng::Object* card = Card(name);
    ASSERT_NE(card, nullptr) << name;
    EXPECT_TRUE(Shown(card, "Ready")) << name;
    EXPECT_FALSE(Shown(card, "Start")) << name;
    card->find<eng::ui::Button>("Ready")->click();
    step(2);
    EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).TentSelectPopupObj.get(), nullptr) << name;
    // The popup is closed before the next card's turn, so the check for the second card cannot
    // pass on the popup of the first.
    Picnic().OnClickCloseTentSelectPopup();
  }
  eng::Object* ten = Card("Tent_item10");
  ASSERT_NE(ten, nullptr);
  EXPECT_TRUE(Shown(ten, "Start"));
  // The name holds a colour tag on purpose. It has to appear as plain characters and must not
  // colour the label.
  EXPECT_EQ(Label(ten, "Start/Info/MasterName"), ui::EscapeMarkup("[ff0000]Ann"));
  EXPECT_EQ(Label(ten, "Start/Info"), "2/3");
  // The end lies 3600 + 65 seconds after `kNow` and `m_now` has not moved, so one hour, one minute
  // and five seconds remain.
  EXPECT_EQ(Label(ten, "Start/Timer"), "01:01:05");
  EXPECT_EQ(ten->find<eng::ui::Texture>("Start")->texture_name(), "PicnicTexture/EnhanceTentIcon");
  EXPECT_EQ(Label(Card("Tent_item11"), "Start/Info"), "0/3");
  EXPECT_EQ(Clocks().tentTimeArr[9], end) << "tent 10 keeps its end at slot 9";
  EXPECT_EQ(Clocks().tentPageIndex, 3);

  // A new page starts empty.
  ASSERT_EQ(Records("128,1,"), ReplyBodyResult::completed);
  EXPECT_EQ(Page()->find("Panel/Grid")->child_count(), 0u);
  // The stored end times go together with the cards, so no time of an earlier page is left for the
  // clock to count.
  EXPECT_TRUE(Clocks().tentTimeArr[9].empty());
}

TEST_F(PicnicPage, AWrongTentOrAnUnreadableEntryAddsNoCard) {
  // A tent number of 0 or an empty one is a handled case: the reply completes, the player gets a
  // message box and no card is added.
  for (const char* body : {"128,2,0", "128,2,"}) {
    ASSERT_EQ(Records(std::string("128,1,$") + body), ReplyBodyResult::completed) << body;
    EXPECT_EQ(TakeBox(), "GM_FAIL / GM_WRONGCALL") << body;
    EXPECT_EQ(Page()->find("Panel/Grid")->child_count(), 0u) << body;
  }
  // These entries are unreadable rather than wrong: an empty master part, an end time that is no
  // time, and a tent index that is no number. The whole reply fails instead of showing a box.
  for (const std::string& body : V{"128,2,4*", "128,2,4*" + Master("A", "soon", "0") + "*", "128,2,x*y*"}) {
    EXPECT_EQ(Records(body), ReplyBodyResult::failed) << body;
  }
}

TEST_F(PicnicPage, TheCardClockCountsDownAndAnExpiryAsksForThePageShown) {
  ASSERT_EQ(Records("128,1,$128,2,1*" + Master("A", EndIn(3), "0") + "*$128,3,2"), ReplyBodyResult::completed);
  m_now = kNow + 1;
  // Slightly more than one second lets one tick of the card clock run. With `m_now` one second on,
  // two of the three seconds remain.
  advance(1.05f);
  EXPECT_EQ(Label(Card("Tent_item1"), "Start/Timer"), "00:00:02");
  const size_t from = RequestCount();
  // One second past the end: the label has to stop at zero, and the expiry asks for page 2, the
  // page set by the "128,3,2" record.
  m_now = kNow + 4;
  // The clock's next tick, run at once: the page's answer would replace the card.
  Clocks().UpdateTentMainPageTimer();
  EXPECT_EQ(Label(Card("Tent_item1"), "Start/Timer"), "00:00:00");
  EXPECT_EQ(SentTotalpackets(from), V{"67,2"});
  // The clock stops itself after the expiry, so the same request is not sent again on each tick.
  EXPECT_FALSE(AsBehaviour(game()).is_invoking("UpdateTentMainPageTimer"));

  // With a tent screen over the page, the expiry leaves it alone.
  ASSERT_EQ(Records("128,1,$128,2,1*" + Master("A", EndIn(5), "0") + "*$128,3,2"), ReplyBodyResult::completed);
  eng::Object& tent = world().create("Tent");
  // A bare object in the tent screen's handle is enough to count as a tent lying over the page.
  PartOf<ProcessButtonScreensPart>(ui()).HanRiverPicnicTentObj = &tent;
  const size_t later = RequestCount();
  m_now = kNow + 10;
  Clocks().UpdateTentMainPageTimer();
  EXPECT_TRUE(SentTotalpackets(later).empty());
  EXPECT_TRUE(tent.alive());
}

TEST_F(PicnicPage, TheShownPageRefreshesEveryFiveSecondsUntilHidden) {
  ASSERT_EQ(Records("128,1,$128,3,4"), ReplyBodyResult::completed);
  size_t from = RequestCount();
  // 4.9 seconds stay under the refresh interval, and the 0.2 added below cross the five-second
  // mark.
  advance(4.9f);
  EXPECT_TRUE(SentTotalpackets(from).empty());
  advance(0.2f);
  EXPECT_EQ(SentTotalpackets(from), V{"67,4,,"});
  ASSERT_EQ(Records("128,1,$128,3,4"), ReplyBodyResult::completed);
  Page()->set_active(false);
  from = RequestCount();
  advance(6);
  EXPECT_TRUE(SentTotalpackets(from).empty());
  // The routine has ended, rather than merely skipping its request while the page is hidden.
  EXPECT_TRUE(Picnic().TentRoutine.empty());
}

TEST_F(PicnicPage, PagingStaysInsideThePagesAndIsStored) {
  // Direction 1 goes forward and 0 goes back. The target stays within 1 to 9, so page 9 forward
  // remains 9 and page 1 back remains 1, and the request still goes out.
  struct Case {
    const char* name;
    const char* page;
    int32_t dir;
    const char* sent;
  } cases[] = {
      {"right", "3", 1, "67,4,,"},
      {"right on the last page sends it again", "9", 1, "67,9,,"},
      {"left", "3", 0, "67,2,,"},
      {"left on the first page sends it again", "1", 0, "67,1,,"},
  };
  for (const auto& c : cases) {
    // Earlier requests are settled first, so an answer to the previous case does not arrive after
    // the record below has set the page.
    SettleRequests();
    ASSERT_EQ(Records(std::string("128,1,$128,3,") + c.page), ReplyBodyResult::completed);
    const size_t from = RequestCount();
    Picnic().OnClickPicnicPageButton(c.dir);
    EXPECT_EQ(SentTotalpackets(from), V{c.sent}) << c.name;
  }
  // The last case ended on page 1, and the click stored it. The "133" record then opens the picnic
  // at the stored page rather than at a fixed one.
  EXPECT_EQ(picnic::StoredPage(), 1);
  SettleRequests();
  size_t from = RequestCount();
  ASSERT_EQ(Records("133,0,0"), ReplyBodyResult::completed);
  EXPECT_EQ(SentTotalpackets(from), V{"67,1,,"});
  // Writing the setting directly shows that the page is read again at each opening: 6 is asked for
  // although the last click left 1.
  GamePlatform::settings->set_int(picnic::PageKey(), 6);
  SettleRequests();
  from = RequestCount();
  ASSERT_EQ(Records("133,0,0"), ReplyBodyResult::completed);
  EXPECT_EQ(SentTotalpackets(from), V{"67,6,,"});
}

TEST_F(PicnicPage, APlayerInATentGoesStraightToIt) {
  Player(game()).Data_int[Int::currentTentIndex] = 5;
  const size_t from = RequestCount();
  Picnic().OpenPicnicUI();
  EXPECT_EQ(SentTotalpackets(from), V{"68,5,,"}) << "the tent, not the page";
}

TEST_F(PicnicPage, TheTrapChoiceAllowsTwoSeatsAndNoMoreThanTheTrapItems) {
  // One trap item for three seats: the first choice uses it up, so the count left reads 0 and the
  // second seat is refused for lack of items.
  Player(game()).Data_int[Int::tentOpenItem] = 1;
  Player(game()).Data_int[Int::trap] = 1;
  ProcessButtonPicnicPagePart& p = Picnic();
  p.SetTentTrap("7,0");
  eng::Object* popup = p.TentTrapPopupObj.get();
  ASSERT_NE(popup, nullptr);
  auto seat = [&](int i) { return popup->find(std::string(i == 0 ? "FirstTent" : i == 1 ? "SecondTent" : "ThirdTent") + "/BtnTent"); };
  EXPECT_EQ(popup->find<eng::ui::Texture>("FirstTent/BtnTent/TentInside")->texture_name(), "PicnicTexture/TentIn");
  // The first seat goes through its button, which also proves that the button is connected. The
  // later seats call the handler directly.
  seat(0)->get<eng::ui::Button>()->click();
  step();
  EXPECT_TRUE(Shown(seat(0), "IconNormal"));
  EXPECT_EQ(Label(popup, "Price/ItemNumbBefore"), "0");
  p.OnClickTentTrapSit(seat(1), 1);
  EXPECT_EQ(TakeBox(), "PB_TEXT_TRAPALERTTITLE1 / PB_TEXT_TRAPSETCANTBYNOITEM2");
  // With five traps the item count can no longer be the reason for a refusal, so the third seat
  // meets the limit of two.
  Player(game()).Data_int[Int::trap] = 5;
  p.OnClickTentTrapSit(seat(2), 2);
  p.OnClickTentTrapSit(seat(1), 1);
  EXPECT_EQ(TakeBox(), "PB_TEXT_TRAPALERTTITLE1 / PB_TEXT_TRAPALERT1") << "a third seat";
  p.OnClickTentTrapSit(seat(0), 0);
  EXPECT_FALSE(Shown(seat(0), "IconNormal")) << "a chosen seat is released";
  // Releasing seat 1 leaves only seat 3 chosen, so four of the five traps remain.
  EXPECT_EQ(Label(popup, "Price/ItemNumbBefore"), "4");
  const size_t from = RequestCount();
  p.OnClickTentTrapOK("7,0");
  // The last part holds one flag per seat, each closed by "#". Only the third seat is still
  // chosen, which gives "0#0#1#".
  EXPECT_EQ(SentTotalpackets(from), V{"70,7,0,0#0#1#"});
  EXPECT_FALSE(p.TentTrapPopupObj);

  p.SetTentTrap("7,1");
  EXPECT_EQ(p.TentTrapPopupObj.get()->find<eng::ui::Texture>("FirstTent/BtnTent/TentInside")->texture_name(),
            "PicnicTexture/EnhanceTentIn");
  // Confirming without a chosen seat sends the player back with a message, and the popup stays
  // open for another try.
  p.OnClickTentTrapOK("7,1");
  EXPECT_EQ(TakeBox(), "PB_TEXT_TRAPALERTTITLE1 / PB_TEXT_NOSELECTTRAP");
  EXPECT_TRUE(p.TentTrapPopupObj);
}

TEST_F(PicnicPage, WithoutAnOpenItemOrATrapTheTentOpensAtOnce) {
  // The kind after the comma in `data` picks the open item that counts: "7,0" looks at the normal
  // one and "7,1" at the power one. The first case holds three power items and still does not ask,
  // since they do not replace the normal item. Without a question the request goes out with an
  // empty trap part, such as "70,7,0,".
  struct Case {
    const char* name;
    int64_t normal, power, trap;
    const char* data;
    bool asks;
  } cases[] = {
      {"no normal open item", 0, 3, 3, "7,0", false},
      {"no trap", 3, 3, 0, "7,1", false},
      {"both held", 1, 0, 1, "7,0", true},
  };
  for (const auto& c : cases) {
    Player(game()).Data_int[Int::tentOpenItem] = c.normal;
    Player(game()).Data_int[Int::powerTentOpenItem] = c.power;
    Player(game()).Data_int[Int::trap] = c.trap;
    const size_t from = RequestCount();
    Picnic().OnClickReady(c.data);
    advance(0.5f);
    ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui());
    EXPECT_EQ(screens.askpopupobj.get() != nullptr, c.asks) << c.name;
    EXPECT_EQ(SentTotalpackets(from).empty(), c.asks) << c.name;
    if (!c.asks) {
      EXPECT_EQ(SentTotalpackets(from), V{std::string("70,") + c.data + ","}) << c.name;
    }
    // The dialog is removed so that the next case finds only one it has opened itself.
    if (eng::Object* dialog = screens.askpopupobj.get()) dialog->destroy();
    step();
  }
}

TEST_F(PicnicPage, AnExpulsionShakesTheSeatGirlThenShowsTheResultAndRefreshesTheTent) {
  eng::Object& tent = world().create("Tent");
  // This builds the path of seat 2's girl, with the tweens on the innermost object. The seat
  // number in the success reply below has to match "User2" for the shake to find her.
  eng::Object& girl = tent.create_child("Panel").create_child("User2").create_child("Girl").create_child("GirlTrap")
                          .create_child("Girl");
  auto& move = girl.add<eng::ui::TweenPosition>();
  girl.add<eng::ui::TweenRotation>();
  PartOf<ProcessButtonScreensPart>(ui()).HanRiverPicnicTentObj = &tent;
  size_t from = RequestCount();
  test_support::ReceiveDataHeader(game(), "40,True,293,12,2,[b]Nam");
  EXPECT_FLOAT_EQ(move.duration(), 0.5f);
  advance(0.3f);
  EXPECT_TRUE(TentRequests(from).empty()) << "the result waits for the shake";
  // Together 0.6 seconds have passed, which is beyond the 0.5 second shake, so the result box and
  // the tent request are due.
  advance(0.3f);
  EXPECT_EQ(TentRequests(from), V{"68,12,,"});
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
  TakeBox();

  // A failed expulsion reports at once; a seat that is no seat of the tent shakes nothing.
  SettleRequests();
  from = RequestCount();
  // The seat text "../x" would lead out of the seat's path if it were used for a lookup. The
  // failure is still reported and the tent is still asked for.
  test_support::ReceiveDataHeader(game(), "40,False,293,12,../x,Nam");
  step(2);
  EXPECT_EQ(TakeBox(), "GM_TEXT_ITEMEXPULSION / SVR_TEXT_TENT_FAIL_EXPULSION");
  EXPECT_EQ(TentRequests(from), V{"68,12,,"});

  // Without the tent screen a success does nothing.
  tent.destroy();
  SettleRequests();
  from = RequestCount();
  test_support::ReceiveDataHeader(game(), "40,True,293,12,9,Nam");
  // A full second is longer than the shake, so a delayed request would have shown up by now.
  advance(1);
  EXPECT_TRUE(TentRequests(from).empty());
}

}  // namespace
