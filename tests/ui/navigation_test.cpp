/*
 * Presses the button controller's navigation handlers on a staged game and checks what comes out:
 * sounds played, the screen state, packets sent to the local peer and lines logged. The larger
 * tests run a table of rows on one shared stage, so a row first puts back the state it depends on
 * and then clears the records. Control goes from a handler through the controller's screen switch
 * to the requests that the new screen makes. Requests reach the peer only as the stage is stepped,
 * so the sound and state checks come before the packet check. Delayed closes are timed by
 * advancing the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/items/process_button_inventory_looks_part.h"
#include "game/items/process_button_item_dissolve_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using test_support::GridRows;
using Log = std::vector<std::string>;

// What a later lobby entry sends.
// The lobby's requests, then the notices icon's badge and the red dots of the menu that the
// lobby-menu reply builds; the legend dungeons' red-point answer asks for their user data,
// whose red-dot pass asks for the world map's badge again.
const Log kLobby = {"256,0,,", "316,1,,", "261,0,0,", "11,0,-2,lobby", "235,,,", "84,ForRedPoint,,", "19,ForRedPoint,,",
                    "33,1,Lobby,1", "129,1,,", "312,,,", "101,,,", "242,,,", "156,,,", "269,,,", "19,ForRedPoint,,",
                    "19,ForRedPoint,,"};
// What a world-map entry sends.
const Log kWorldMap = {"235,,,", "19,ForRedPoint,,"};

// Joins the staged game with recorded sounds and a movable mark in the log, so that a test can ask
// what happened since its last Reset.
class Navigation : public GameStageFixture {
 protected:
  // The two steps let start-up work run before anything is recorded. Reset comes last, so a test
  // begins with empty records and with the log mark behind the start-up lines.
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    RecordSounds();
    Reset();
  }
  // The log itself is not emptied. Only the mark moves to its present end, and Said counts from
  // there, so earlier lines stay in the log but no longer count.
  void Reset() {
    ClearRecords();
    m_logStart = log_lines().size();
  }
  // Steps the stage twice before reading, because a request made by a handler is not with the peer
  // at once. The call therefore also moves the game on: check anything that must be seen right
  // after a press before calling it.
  Log Sent() {
    step(2);
    return peer().totalpackets();
  }
  // Counts matching lines, not matches: the comparison adds 1 or 0 per line, so a line holding the
  // text twice still counts once. Tests use the number to prove that something ran exactly once.
  int Said(const std::string& text) const {
    int n = 0;
    for (size_t i = m_logStart; i < log_lines().size(); ++i) n += log_lines()[i].text.find(text) != std::string::npos;
    return n;
  }
  // The leading :: is needed because this method hides the free function of the same name. Without
  // it the name would be looked up as this method, which takes no argument.
  playerinfo& Player() { return ::Player(game()); }

  // Index of the first log line that Said looks at; Reset sets it to the log's length at that
  // moment.
  size_t m_logStart = 0;
  GridRows m_rows;
};

// Runs the handlers one after another from the facegram screen. A row whose target is facegram
// therefore shows that the handler left the screen state alone, as CloseGuildDonate does, with no
// sound and no packet.
TEST_F(Navigation, TheHandlersPlayTheirSoundAndGoToTheirScreen) {
  // The local has the same name as the method, so this-> is needed: in its own initializer a plain
  // ui would already mean the new reference.
  ProcessButton& ui = this->ui();
  // A row that leaves out sent is still checked: the default is an empty list, so it states that
  // the press sends nothing.
  struct Case {
    const char* name;
    std::function<void()> press;
    std::vector<int32_t> sounds;
    UI to;
    Log sent = {};
    std::vector<std::string> said = {};
  } cases[] = {
      {"ChangeUIClick to the lobby", [&] { PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(UI::lobby); }, {38, 2}, UI::lobby, kLobby},
      {"ChangeUIClick elsewhere", [&] { PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(UI::item); }, {108, 204, 2}, UI::item},
      {"ChangeUIWithSound", [&] { PartOf<ProcessButtonNavigationPart>(ui).ChangeUIWithSound(UI::setup, SoundType::Button15); }, {111}, UI::setup},
      {"CloseMyInfo", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseMyInfo(); }, {38, 2}, UI::lobby, kLobby},
      {"CloseEventGirl", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseEventGirl(); }, {38, 2}, UI::lobby, kLobby},
      {"OnClickCloseToWorldMap", [&] { PartOf<ProcessButtonNavigationPart>(ui).OnClickCloseToWorldMap(); }, {108, 21}, UI::WorldMap,
       {"312,,,", "101,,,", "242,,,", "235,,,", "19,ForRedPoint,,", "19,ForRedPoint,,"}},
      {"CloseDirtyFight", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseDirtyFight(); }, {108, 21}, UI::WorldMap, kWorldMap},
      {"CloseStudyRoom", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseStudyRoom(); }, {108, 21}, UI::WorldMap, kWorldMap},
      // The local server's reply carries the four duel entry records, each with the duel music.
      {"OnClickToDirtyFight", [&] { PartOf<ProcessButtonNavigationPart>(ui).OnClickToDirtyFight(); }, {108}, UI::DirtyFight, {"93,,,"}},
      // The local server's cross-server main screen refreshes its history at once.
      {"OnClickToDirtyFightTotal", [&] { PartOf<ProcessButtonNavigationPart>(ui).OnClickToDirtyFightTotal(); }, {108}, UI::DirtyFightTotal, {"209,,,", "307,,,"}},
      {"CloseCookieMarket", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseCookieMarket(); }, {108, 21}, UI::WorldMap,
       {"101,,,", "242,,,", "235,,,", "19,ForRedPoint,,", "19,ForRedPoint,,"}},
      // The lobby's event clock left a server time waiting, so the event lobby builds at once.
      {"CloseRankingEventPlay", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseRankingEventPlay(); }, {38}, UI::rankingevent, {"33,1,1,1", "319,1,,"}},
      // Without a notice list there is nothing to rebuild (the notice tests close a detail).
      {"CloseNoticeMessage stays", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseNoticeMessage(); }, {38}, UI::facegram, {}},
      {"CloseGirlDetail, on the next frame", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseGirlDetail({}, UI::memorypieces, ""); }, {108},
       UI::memorypieces},
      // With the guild screen closed its lobby is not redrawn and nothing more is asked.
      {"CloseGuildDungeon", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseGuildDungeon(); }, {38, 2}, UI::facegram, {"19,ForRedPoint,,"}},
      {"CloseGuildDonate", [&] { PartOf<ProcessButtonNavigationPart>(ui).CloseGuildDonate(); }, {}, UI::facegram, {}},
      // The guild screen: its red-dot request, then the screen's own dungeon badge and guild information.
      // The second dungeon badge request follows the first too soon and is dropped; the local
      // server's guild has no members yet, so they are asked for (with the click sound).
      {"BT_rebirth", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_rebirth("1"); }, {38, 2, 38}, UI::Guild,
       {"19,ForRedPoint,,", "10,,,", "11,2,0,"}},
      {"BT_Lobby", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_Lobby(); }, {38, 2}, UI::lobby, kLobby},
      {"BT_relation", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_relation(); }, {108, 38, 201, 3}, UI::relation, {}},
      {"BT_item", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_item(); }, {38, 204, 2}, UI::item},
      {"BT_item on guide mission 6",
       [&] {
         // Set inside the press because the loop puts the guide mission back to 0 just before it.
         // With mission 6 the same button leads to memorypieces instead of the item screen and
         // plays 38 alone.
         Player().Data_int[Int::guidemission_curid] = 6;
         PartOf<ProcessButtonNavigationPart>(ui).BT_item();
       },
       {38}, UI::memorypieces},
      {"BT_upgrade", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_upgrade(); }, {38}, UI::CombatSelect},
      {"BT_Introduction", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_Introduction(); }, {38}, UI::introduction},
      {"BT_NormalGirl", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_NormalGirl(); }, {}, UI::NormalGirlList},
      {"BT_SpicialGirl", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_SpicialGirl(); }, {}, UI::SpecialGirlList},
      {"BT_memorypieces", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_memorypieces(); }, {}, UI::memorypieces},
      {"BT_layer_RewardList_Close", [&] { PartOf<ProcessButtonNavigationPart>(ui).BT_layer_RewardList_Close(); }, {2}, UI::lobby, kLobby},
  };
  // The rows share one controller, so whatever a row leaves behind would reach the next one. The
  // lines before the press put back the screen, the flags and the guide mission that the expected
  // values rest on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::facegram, "");
    // Raised again in each round; after the loop, a click to the item screen must leave it down.
    PartOf<ProcessButtonItemDissolvePart>(ui).sendingItemDissolve = true;
    // The lobby's one-time requests stay sent, whatever an earlier case visited.
    PartOf<ProcessButtonCorePart>(ui).bRankingeventLobbyReddotCheck = true;
    PartOf<ProcessButtonCorePart>(ui).bSubRankingeventLobbyReddotCheck = true;
    // Keeps the mission 6 row from changing the way taken by the rows after it.
    Player().Data_int[Int::guidemission_curid] = 0;
    // Must follow the switch to facegram and come before the press. Earlier, the sounds and log
    // lines of the setup switch would count as the handler's own.
    Reset();
    c.press();
    // One step is needed for handlers that switch on the next frame, such as CloseGirlDetail.
    // Without it their row would still see facegram.
    step();
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, c.to);
    // The whole list is compared, so the order of the packets and any repeated request count too.
    // A new request on a screen's entry has to be added to the rows that end there.
    EXPECT_EQ(Sent(), c.sent);
    for (const auto& text : c.said) EXPECT_EQ(Said(text), 1) << text;
  }
  // Outside the table, this looks at a side effect of the click: going to the item screen must end
  // with the dissolve flag false.
  Reset();
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(UI::item);
  EXPECT_FALSE(PartOf<ProcessButtonItemDissolvePart>(ui).sendingItemDissolve);
}

// Picks filter choices in a row and checks that one the filter does not take leaves the earlier
// choice in force. The order of the rows matters: 3 keeps the 5 picked before it, and 8 keeps the
// 1.
TEST_F(Navigation, TheGirlListFilterKeepsAnUnknownChoice) {
  ProcessButton& ui = this->ui();
  // The drop-down list is looked up once and reused, since a pick only hides it.
  eng::Object* list = PartOf<ProcessButtonCorePart>(ui).MainUIObj[1].get()->find("ListPanel/Filter/List");
  ASSERT_NE(list, nullptr);
  struct Case {
    int32_t choice;
    std::string kept;
  } cases[] = {{5, "5"}, {3, "5"}, {1, "1"}, {8, "1"}, {7, "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // Opened again for each row because the pick before has closed it. Otherwise the check that
    // the list is inactive would pass without the handler doing anything.
    list->set_active(true);
    Reset();
    PartOf<ProcessButtonNavigationPart>(ui).SwitchInvenGirlFilter(c.choice);
    EXPECT_EQ(PartOf<ProcessButtonInventoryLooksPart>(ui).invenGirlFilterType, c.kept);
    // The choice is held in two places, as text in the controller and as a number in the game
    // manager. Both must agree, also after a choice that was not taken: picking 8 after 1 leaves
    // \"1\" and 1.
    EXPECT_EQ(PartOf<GameManagerGirlFilterPart>(game()).filterType, std::stoi(c.kept));
    EXPECT_FALSE(list->active_self());
    EXPECT_EQ(Sounds(), std::vector<int32_t>{108});
  }
}

// Checks that a shortcut reaches its screen in one switch and only records the screen that a later
// close returns to, without building that screen on the way.
TEST_F(Navigation, TheShortcutsBuildOnlyTheScreenTheyGoTo) {
  ProcessButton& ui = this->ui();
  struct Case {
    const char* name;
    std::function<void()> press;
    // The expected current and previous screen after the press. For the two stores the previous
    // one is set by the shortcut, while GoToFedex keeps facegram, where the row started.
    UI to, last;
    std::vector<std::string> builds;  // the builds that ran
  } cases[] = {
      {"GoToLobbyStore: the lobby is what the store closes to", [&] { PartOf<ProcessButtonNavigationPart>(ui).GoToLobbyStore(); }, UI::diapackage,
       UI::lobby, {}},
      {"GoToPointStore: the world map is what the point store closes to", [&] { PartOf<ProcessButtonNavigationPart>(ui).GoToPointStore(); },
       UI::pointStore, UI::WorldMap, {}},
      {"GoToFedex", [&] { PartOf<ProcessButtonNavigationPart>(ui).GoToFedex(); }, UI::Fedex, UI::facegram, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::facegram, "");
    Reset();
    c.press();
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, c.to);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).LastUIState, c.last);
    // A shortcut that first really switched to the lobby or the map would log this twice.
    EXPECT_EQ(Said("ProcessButton::ChangeUI("), 1);
    // The rows list no builds, so the expected count is 0. A build named in a row must match both
    // this total and its own line below.
    EXPECT_EQ(Said("seam ProcessButton::Build_"), static_cast<int>(c.builds.size()));
    for (const auto& b : c.builds) EXPECT_EQ(Said("seam ProcessButton::" + b), 1) << b;
    const Log sent = Sent();
    // This packet is the first one of a lobby entry in kLobby, so its absence shows that the lobby
    // was recorded as the previous screen but not entered.
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "256,0,,"), sent.end()) << "the lobby was built";
  }
  // The mark was last moved in the final round, so this counts GoToFedex alone and says nothing
  // about the two store rows.
  EXPECT_EQ(Said("ProcessButton::ClosePurchaseEventAll()"), 1);
}

// Covers both ways of leaving the map. One saves the scroll position and plays the map's sound;
// the other is checked for the screen states it leaves behind.
TEST_F(Navigation, LeavingTheWorldMapStoresItsPosition) {
  ProcessButton& ui = this->ui();
  // The settings key under which the scroll position is expected. It is checked to be absent
  // first, so that the value found later must come from leaving the map.
  const std::string key = "local1_user-1_LastWorldMapPosition";
  // Without the world map nothing happens, not even the sound.
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIWithWorldMapPosition(UI::lobby);
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIFromWorldMapPosition(UI::lobby);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(services().settings->has(key));

  // Builds a map with just the scroll bar the handlers read, at Scroll/ScrollBar, and hands it to
  // the controller. The value 0.25 is what must turn up in the settings. It is called again before
  // each departure, so a handler never depends on what the last one left of the map.
  auto openMap = [&] {
    eng::Object& map = world().create("WorldMapMain");
    map.create_child("Scroll").create_child("ScrollBar").add<eng::ui::ScrollBar>().set_value(0.25f);
    PartOf<ProcessButtonScreensPart>(ui).WorldMapMainObj = &map;
  };
  openMap();
  // No Reset is needed before this, because the two calls without a map were shown to play
  // nothing.
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIWithWorldMapPosition(UI::Guild);
  // The map's sound, then the guild screen's click and music.
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{107, 38, 2}));
  EXPECT_FLOAT_EQ(services().settings->get_float(key), 0.25f);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::Guild);
  EXPECT_EQ(Sent(), (Log{"19,ForRedPoint,,", "10,,,", "11,2,0,"}));

  openMap();
  Reset();
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIFromWorldMapPosition(UI::DirtyFight);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{38});
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::DirtyFight);
  // Leaving this way records the target itself as the previous screen, so current and previous are
  // both DirtyFight.
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).LastUIState, UI::DirtyFight);
  EXPECT_EQ(Sent(), Log{"93,,,"});

  // Into the store from the map, after the store: the map was shown last, so the store
  // shown once is what the switch records (not the store-twice lobby).
  openMap();
  // The states are set by hand instead of by switching, which gives exactly the wanted history,
  // store and then map, without the sounds and requests of real entries.
  PartOf<ProcessButtonCorePart>(ui).curUIState = UI::WorldMap;
  PartOf<ProcessButtonCorePart>(ui).LastUIState = UI::store;
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIFromWorldMapPosition(UI::store);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::store);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).LastUIState, UI::store);
}

// Checks the guide mission's hold on the supply screen, then the delay of the close, then that the
// lobby is entered once however many closes were asked for.
TEST_F(Navigation, TheSupplyClosesToTheLobbyOnceUnlessTheGuideMissionWaitsForIt) {
  ProcessButton& ui = this->ui();
  using Mission = GDM::newMissionTemplate_;
  // Mission 2 is complete at a value of 5. The counter achieve3count is set first to 4 and then to
  // 5, one on each side of that limit.
  m_rows.Fill(GDM::newMissionTemplate,
              {GridRows::Row("1", Mission::max, {}),
               GridRows::Row("2", Mission::max, {{Mission::conditiontype, "3"}, {Mission::needvalue, "5"}})});
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::Supply, "");
  PartOf<ProcessButtonScreensPart>(ui).supplyobj.get()->set_active(true);
  Player().Data_int[Int::guidemission_curid] = 2;
  Player().Data_int[Int::achieve3count] = 4;
  Reset();
  PartOf<ProcessButtonNavigationPart>(ui).CloseSupply(0.5f);
  // A full second is longer than the 0.5 delay, so this tells a refused close from one that is
  // merely waiting.
  advance(1);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::Supply);

  // At 5 of 5 the close is accepted. The click sounds at once, but the screen follows after the
  // delay: still Supply at 0.4 seconds, the lobby at 0.6.
  Player().Data_int[Int::achieve3count] = 5;
  PartOf<ProcessButtonNavigationPart>(ui).CloseSupply(0.5f);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{38});
  advance(0.4f);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::Supply);
  advance(0.2f);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::lobby);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui).supplyobj.get()->active_self());
  // Gives a second, late switch time to show. The count covers both calls to CloseSupply, as the
  // mark was set before the first one.
  advance(1);
  EXPECT_EQ(Said("ProcessButton::ChangeUI(10"), 1);
  // One lobby entry's requests; guide mission 4 also draws the mission line, whose red
  // dots ask four times and the world map's badge once more.
  EXPECT_EQ(Sent().size(), kLobby.size() + 5);

  // The tutorial close runs once per controller.
  Reset();
  // Called twice in a row on purpose: only one switch to the lobby may follow, and its music may
  // play only once.
  PartOf<ProcessButtonNavigationPart>(ui).CloseSupply_newTutorial();
  PartOf<ProcessButtonNavigationPart>(ui).CloseSupply_newTutorial();
  advance(1.1f);
  EXPECT_EQ(Said("ProcessButton::ChangeUI(10"), 1);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{2});  // the lobby's music only
}

// A run of short checks on one stage. They build the few objects they need themselves, and records
// are cleared only where a later check would otherwise count earlier requests.
TEST_F(Navigation, SmallCloseHandlers) {
  ProcessButton& ui = this->ui();
  eng::Object& state = world().create("GirlState");
  // The accessory slot hands the back key to the girl state screen's close button when it closes,
  // so that button has to exist here.
  state.create_child("Close").add<eng::ui::Button>();
  PartOf<ProcessButtonScreensPart>(ui).girlstateobj = &state;
  PartOf<ProcessButtonScreensPart>(ui).girlAccessoryMainObj = &world().create("Accessory");
  PartOf<ProcessButtonInventoryLooksPart>(ui).accessoryTween = false;
  PartOf<ProcessButtonNavigationPart>(ui).CloseAccessorySlot();
  EXPECT_TRUE(PartOf<ProcessButtonInventoryLooksPart>(ui).accessoryTween);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui).girlAccessoryMainObj.alive());
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), state.find("Close"));
  EXPECT_TRUE(Sounds().empty());

  eng::Object& a = world().create("A");
  // The popup must be gone and the click heard before any step is made.
  PartOf<ProcessButtonNavigationPart>(ui).OnClickDestroyObj(&a, {}, true);
  EXPECT_FALSE(a.alive());
  EXPECT_EQ(Sounds(), std::vector<int32_t>{38});

  PartOf<ProcessButtonNavigationPart>(ui).BT_layer_NotEnoughMessage();
  // The popup is reached through the controller's handle; its own Close button is then clicked, so
  // the button's binding is tested as well as the opening.
  eng::Object* popup = PartOf<ProcessButtonNavigationPart>(ui).testobj.get();
  ASSERT_NE(popup, nullptr);
  popup->find<eng::ui::Button>("Close")->click();
  EXPECT_FALSE(popup->alive());

  PartOf<ProcessButtonNavigationPart>(ui).OnWorldMap(true);
  EXPECT_TRUE(At("UI Root/WorldMap")->active_self());
  PartOf<ProcessButtonNavigationPart>(ui).OnWorldMap(false);
  EXPECT_FALSE(At("UI Root/WorldMap")->active_self());

  Player().Data_int[Int::dailycount] = 3;
  // With a daily count of 3, asking for 3 holds and asking for 2 does not, so the argument is not
  // a minimum that a higher count would also meet.
  EXPECT_TRUE(PartOf<ProcessButtonNavigationPart>(ui).checkdailycount(3));
  EXPECT_FALSE(PartOf<ProcessButtonNavigationPart>(ui).checkdailycount(2));

  Reset();
  PartOf<ProcessButtonNavigationPart>(ui).BT_MyRealationship_addslot();
  step(2);
  // Has to stop the test when nothing was sent, because back() on an empty list is undefined.
  ASSERT_FALSE(peer().requests().empty());
  EXPECT_EQ(peer().requests().back().kind, 7);
  EXPECT_EQ(peer().requests().back().field("data"), "1");

  PartOf<ProcessButtonNavigationPart>(ui).cloaseSweetstoreMessage();
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui).messageBoxpopup.alive());
}

// Opens the reward popup twice and closes it once, checking the rows drawn from the table, the
// replacement of the first popup and what the close hands over.
TEST_F(Navigation, TheTitleDefenceRewardsFillAFreshGrid) {
  ProcessButton& ui = this->ui();
  using Col = GDM::titleDefenseRewardTemplate_;
  // Three rows go in and two entries come out: the middle row has an empty id and is passed over.
  // The second entry is thus row 3, with its count of 7.
  m_rows.Fill(GDM::TitleDefenseReward,
              {GridRows::Row("1", Col::Max,
                             {{Col::defenseCount, "3"}, {Col::rewardType1, "1"}, {Col::rewardValue1, "100"},
                              {Col::rewardBonusType2, "2"}, {Col::rewardBonusValue2, "5"}}),
               GridRows::Row("", Col::Max, {}), GridRows::Row("3", Col::Max, {{Col::defenseCount, "7"}})});
  // The label puts the defence count into {0}, so a count of 3 becomes \"3 wins\". Of the four
  // strings only the third is filled, and it is the one shown.
  TextManager::Instance().stringTable["PB_TEXT_CONTINUOUS_WINNER"] = {"", "", "{0} wins", ""};
  PartOf<ProcessButtonNavigationPart>(ui).OnClickTitleDefenseReward();
  // A copy of the handle, taken before the second click puts another popup into the same field.
  // Without it the first popup could not be asked about later.
  const eng::Handle<eng::Object> firstPopup = PartOf<ProcessButtonScreensPart>(ui).TitleDefensePopUp;
  PartOf<ProcessButtonNavigationPart>(ui).OnClickTitleDefenseReward();
  step();
  // The second replaces the first, which could not be closed any more otherwise.
  EXPECT_FALSE(firstPopup.alive());
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).TitleDefensePopUp.get();
  ASSERT_NE(popup, nullptr);
  eng::Object* grid = popup->find("RewardScroll/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  eng::Object* first = grid->child(0);
  EXPECT_EQ(first->find<eng::ui::Label>("st")->text(), "3 wins");
  // The first row gives a bonus for reward 2 only. Reward 1 therefore hides both its bonus and its
  // plus sign, while reward 2 shows a bonus count of 5.
  EXPECT_FALSE(first->find("RewardItem1/RewardItemBonus")->active_self());
  EXPECT_FALSE(first->find("RewardItem1/Plus")->active_self());
  EXPECT_TRUE(first->find("RewardItem2/RewardItemBonus")->active_self());
  EXPECT_EQ(first->find<eng::ui::Label>("RewardItem2/RewardItemBonus/BonusCount")->text(), "5");
  EXPECT_EQ(grid->child(1)->find<eng::ui::Label>("st")->text(), "7 wins");
  EXPECT_EQ(first->find<eng::ui::Sprite>("RewardItem1/IconRewardItem")->sprite_name(), "goods_1");
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{108, 108}));

  // Closing gives the ranking-event screen's close to the world map and the back key.
  eng::Object& event = world().create("RankingEvent");
  // The close handler binds this button anew and gives it the back key, so it must exist before
  // the popup's Close is clicked.
  event.create_child("Close").add<eng::ui::Button>();
  PartOf<ProcessButtonScreensPart>(ui).rankingeventobj = &event;
  popup->find<eng::ui::Button>("MainNameTab/Close")->click();
  EXPECT_FALSE(popup->alive());
  EXPECT_EQ(test_support::ClickBindings(event.find("Close")), "delayChangeUI(none, enum ProcessButton::UI_STATE 60)");
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), event.find("Close"));
}

}  // namespace
