/*
 * Runs the timed waiting popup and the loading popup on simulated time. waitingpopup() opens a
 * window, turns the back key off and sets waitType and waitingTime; when the time is up the window
 * closes, the back key works again, and the kind decides whether a request is sent, the screen
 * changes or nothing more happens. The tests call Mark() to start a fresh record, advance the
 * clock, then compare Ends() with what the kind should have caused. One wait runs at a time, so a
 * test that opens several must let each finish before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/girls/girls_state.h"
#include "game/items/process_button_accessory_compose_part.h"
#include "game/items/process_button_items_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "loops_fixture.h"

namespace {

using Kind = ProcessButtonWaitingPart::eWaitingType;

class WaitingPopup : public LoopsFixture {
 protected:
  // Null when no waiting window is up, which is how the tests see that it has closed.
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.get(); }
  // What the end of a wait asked for since the last Mark(): the screen it switched to
  // ("screen 18"), request helpers, the seams a wait ends in, and requests sent straight to
  // the game server.
  std::vector<std::string> Ends() {
    std::vector<std::string> out;
    // Compares the screen now with the one at the mark, so a switch there and back leaves no
    // entry. The list is grouped by source, with the screen first, and does not show the order in
    // time.
    if (PartOf<ProcessButtonCorePart>(ui()).curUIState != m_stateAtMark) out.push_back("screen " + std::to_string(Idx(PartOf<ProcessButtonCorePart>(ui()).curUIState)));
    for (const std::string& request : Requests()) out.push_back(request);
    for (const char* seam : {"SendTotalPacketType("}) {
      for (const std::string& line : Seams(seam)) out.push_back(line);
    }
    for (const std::string& request : GameRequests()) out.push_back(request);
    return out;
  }
  // Runs the fixture's own Mark() as well, then notes the screen; without that note, a switch made
  // before the mark would be reported as an end.
  void Mark() {
    LoopsFixture::Mark();
    m_stateAtMark = PartOf<ProcessButtonCorePart>(ui()).curUIState;
  }
  // Gives the player exactly this many girls, with keys and indexes from 1 up; 0 leaves the
  // inventory empty. The length of a dateOnce wait depends on this count.
  void SetFoundGirls(int count) {
    auto& girls = Player(game()).inventory_girl;
    girls.clear();
    for (int i = 0; i < count; ++i) girls[i + 1].set(playerinfo::ST_Inventory_girl::index, std::to_string(i + 1));
  }

 private:
  ProcessButtonCorePart::UI_STATE m_stateAtMark = ProcessButtonCorePart::UI_STATE::none;
};

TEST_F(WaitingPopup, EveryKindWaitsItsTimeThenEndsAsItShould) {
  GirlsStateOf(ui()).autodate = false;
  // Entered with key 2 first, yet the accessorycompose row expects "30#31", the value of key 1
  // before that of key 2. The 9 that follows it there is the girl index set on the next line.
  PartOf<ProcessButtonAccessoryComposePart>(ui()).mapFindEvolution = {{2, 31}, {1, 30}};
  PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex = 9;
  SetFoundGirls(3);
  struct Case {
    Kind kind;
    const char* param;
    float seconds;
    // What Ends() must return; an empty list means the wait closes without asking for anything.
    // The parameter is not always passed on as typed: "3$12_4" is split at the '$' into
    // "260,3,12_4,", and of "3,x" just the 3 is sent.
    std::vector<std::string> ends;
  } cases[] = {
      {Kind::none, "", 2, {}},
      {Kind::eWaitingtype_entersearchchoice, "", 0.5f, {"screen 18"}},
      {Kind::eWaitingtype_girldate, "5,3", 0.5f, {"10:5,3,False"}},
      {Kind::eWaitingtype_killing_search, "4", 0.5f, {"22:4"}},
      {Kind::eWaitingtype_Killing_facegram, "", 0.5f, {}},
      {Kind::eWaitingtpye_Killing_property, "2,1", 0.5f, {"22:2"}},
      {Kind::itemupgrade, "77", 0.5f, {}},
      {Kind::gachaitem, "", 0.5f, {"5:7,"}},
      {Kind::gachaitem10, "1", 0, {"5:11,"}},
      {Kind::chaoscubemake, "a,b,c", 1, {"122,a,b,c"}},
      {Kind::dirtyFightGirlReselect, "3,x", 1, {"131,3,,"}},
      {Kind::girlstateitemfriendshipAll, "", 7, {}},
      {Kind::useGoodsAll, "", 1, {}},
      {Kind::huntingAll, "", 1, {}},
      {Kind::pvpTotal, "", 1, {"174,,,"}},
      {Kind::useGoodsCountAll, "", 2, {}},
      {Kind::mysteryDungeonSearch, "", 0.5f, {"140,,,"}},
      {Kind::dirtyFightTotalGirlReselect, "6", 1, {"226,6,,"}},
      {Kind::dateOnce, "", 5, {}},
      {Kind::summonmythgirl, "3$12_4", 1, {"260,3,12_4,"}},
      {Kind::accessorycompose, "", 2, {"288,30#31,9,"}},
      {Kind::Scout, "p,q,r", 1, {"265,p,q,r"}},
      {Kind::mysteryDungeonSummonActBoss, "41", 2, {"25,41,2,"}},
      {Kind::pvp, "", 1, {"333,,,"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Idx(c.kind));
    // All rows share one game, so the record starts afresh here; otherwise the requests of earlier
    // rows would count for this one.
    Mark();
    PartOf<ProcessButtonWaitingPart>(ui()).waitingpopup(c.kind, c.param);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
    EXPECT_FLOAT_EQ(PartOf<ProcessButtonWaitingPart>(ui()).waitingTime, c.seconds);
    EXPECT_EQ(PartOf<ProcessButtonWaitingPart>(ui()).waitType, c.kind);
    // The gachaitem10 row has a length of 0 and so no middle to look at; it goes straight to the
    // end check.
    if (c.seconds > 0) {
      // Stops 0.05 s short of the end, and the 0.1 s below passes it by as much: a 0.5 s wait is
      // checked at 0.45 s and at 0.55 s.
      advance(c.seconds - 0.05f);
      EXPECT_NE(Popup(), nullptr) << "still waiting";
      EXPECT_EQ(Ends(), std::vector<std::string>{}) << "nothing before the end";
    }
    advance(0.1f);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Ends(), c.ends);
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  }
}

TEST_F(WaitingPopup, TextsTemplatesAndTheGauge) {
  TextManager::Instance().stringTable["PB_TEXT_SEARCHINGMONSTER"] = {"", "", "Searching...", ""};
  PartOf<ProcessButtonWaitingPart>(ui()).waitingpopup(Kind::mysteryDungeonSearch, "");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->name(), "MysteryWaitingWindow");
  EXPECT_EQ(test_support::LabelAt(*Popup(), "Name"), "Searching...");
  // Outlasts the 0.5 s of this wait. While it was still running, the next waitingpopup() would be
  // dropped.
  advance(0.6f);

  // A one-second wait stops its gauge at 0.8 and closes at 1 s.
  PartOf<ProcessButtonWaitingPart>(ui()).waitingpopup(Kind::pvp, "");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->name(), "WaitingWindow");
  auto* bar = Popup()->find<eng::ui::ProgressBar>("gagebox (1)/gagebar");
  ASSERT_NE(bar, nullptr);
  advance(0.5f);
  EXPECT_NEAR(bar->value(), 0.5f, 0.03f);
  // Now 0.95 s in. A gauge still following the clock would read about 0.95, so 0.8 shows that it
  // has stopped, and its repeating call must be gone while the window is still open.
  advance(0.45f);
  EXPECT_NEAR(bar->value(), 0.8f, 0.011f);
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("waitingGage"));
  advance(0.1f);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(WaitingPopup, AZeroLengthWaitShowsAFullGauge) {
  PartOf<ProcessButtonWaitingPart>(ui()).waitingpopup(Kind::gachaitem10, "0");
  ASSERT_NE(Popup(), nullptr);
  auto* bar = Popup()->find<eng::ui::ProgressBar>("gagebox (1)/gagebar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("waitingGage"));
  // Set after the opening, yet the request is still caught: even a wait of no length ends on the
  // next frame, not inside waitingpopup(). The "0" gives "5:8," where "1" gives "5:11," in the
  // table above.
  Mark();
  step();
  EXPECT_EQ(Ends(), std::vector<std::string>{"5:8,"});
}

TEST_F(WaitingPopup, ASecondWaitIsDroppedAndAnEarlyCloseStillEnds) {
  PartOf<ProcessButtonWaitingPart>(ui()).waitingpopup(Kind::pvp, "");
  PartOf<ProcessButtonWaitingPart>(ui()).waitingpopup(Kind::pvpTotal, "");
  EXPECT_EQ(PartOf<ProcessButtonWaitingPart>(ui()).waitType, Kind::pvp);
  Mark();
  step();
  // Takes the window away but not the wait: the timer runs on, the back key stays off, and the
  // request still goes out when the second is over.
  PartOf<ProcessButtonWaitingPart>(ui()).DestroyWaitingPopupObj();  // the reply came first
  step();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled()) << "the wait is still under way";
  advance(1.0f);
  // "174,,," would appear here if the pvpTotal wait had been queued and not dropped.
  EXPECT_EQ(Requests(), std::vector<std::string>{"333,,,"}) << "only the first wait's request";
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
}

TEST_F(WaitingPopup, TheOneDateWaitNeverShrinksBelowFiveSeconds) {
  struct Case {
    int girls;
    // The values fit 0.2 s for each girl with a floor of 5 s: 21 girls would give 4.2 and are
    // raised to 5, 25 give exactly 5, 26 give 5.2 and 40 give 8.
    float seconds;
  } cases[] = {{0, 5}, {20, 5}, {21, 5}, {25, 5}, {26, 5.2f}, {40, 8}};
  for (const Case& c : cases) {
    SetFoundGirls(c.girls);
    EXPECT_FLOAT_EQ(PartOf<ProcessButtonWaitingPart>(ui()).WaitingDuration(Kind::dateOnce), c.seconds) << c.girls;
  }
}

TEST_F(WaitingPopup, TheItemWaitSaysEvolveForAGradeSixItemAtLevelFive) {
  using Item = GameDataManager::itemTemplate_;
  // Template 4 has grade 6 and template 5 has grade 5.
  tables.Fill(GameDataManager::itemTemplate, {{4, test_support::SceneRow(Item::max, {{Item::grade, "6"}})},
                                              {5, test_support::SceneRow(Item::max, {{Item::grade, "5"}})}});
  TextManager& texts = TextManager::Instance();
  texts.stringTable["PB_TEXT_DOINGITEMEVOLVE"] = {"", "", "Evolving", ""};
  texts.stringTable["PB_TEXT_DOINGITEMUPGRADE"] = {"", "", "Upgrading", ""};
  using Slot = playerinfo::ST_Inventory_items;
  // The inventory key and the unique index differ on purpose (1 and 70), since the popup is given
  // the unique index; a lookup by key would not find the item.
  const auto item = [this](int32_t key, int32_t id, int32_t unique, int32_t level) {
    auto& record = Player(game()).inventory_item[key];
    record[Slot::id] = id;
    record[Slot::UniqueIndex] = unique;
    record[Slot::level] = level;
  };
  // Item 70 meets both conditions. Item 71 has the level but not the grade, and item 72 the grade
  // but not the level.
  item(1, 4, 70, 5);
  item(2, 5, 71, 5);
  item(3, 4, 72, 4);
  // "x" matches no item and falls back to the upgrade text.
  for (auto [unique, text] : {std::pair{"70", "Evolving"}, {"71", "Upgrading"}, {"72", "Upgrading"}, {"x", "Upgrading"}}) {
    PartOf<ProcessButtonWaitingPart>(ui()).waitingpopup(Kind::itemupgrade, unique);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(test_support::LabelAt(*Popup(), "Name"), text) << unique;
    advance(0.6f);
  }
}

TEST_F(WaitingPopup, TheLoadingPopupOpensOnceAndClosesAfterItsGauge) {
  PartOf<ProcessButtonWaitingPart>(ui()).Loading();
  eng::Object* loading = PartOf<ProcessButtonScreensPart>(ui()).Loadingobj.get();
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  advance(1.0f);
  // Called 1 s in. It must neither replace the popup nor restart its time: 1.0 and 1.6 s make 2.6
  // s, just past the gauge's 2.5 s, whereas a restart here would leave the popup open at the last
  // check.
  PartOf<ProcessButtonWaitingPart>(ui()).Loading();
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).Loadingobj.get(), loading) << "one at a time";
  auto* gauge = loading->find<eng::ui::TweenWidth>("LodingGage/Gage");
  ASSERT_NE(gauge, nullptr);
  EXPECT_FLOAT_EQ(gauge->duration(), 2.5f);
  advance(1.6f);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).Loadingobj.get(), nullptr);
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
}

}  // namespace
