/*
 * Plays the guide and trigger missions through the game stage: how progress is counted, how the
 * lobby lines and the popup show it, and which pointer marks guide the player. Tests write mission
 * rows with Missions(rows), put the current id and counts into the player's integer slots, then
 * call the UI part and read labels, active flags, logged screen switches and sent requests. The
 * slots and the lobby objects live on from case to case within a test, so loops reset what the
 * next case depends on. The id and counts must be written before the call that draws from them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/missions/process_button_guide_missions_part.h"
#include "game/events/missions/process_button_mission_pointers_part.h"
#include "game/events/process_button_typewriter_part.h"
#include "game/events/tutorial/process_button_start_choice_part.h"
#include "game/girls/girls_state.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using M = GameDataManager::newMissionTemplate_;
using UI = ProcessButtonCorePart::UI_STATE;
using test_support::GridRows;
using Log = std::vector<std::string>;
using Cells = std::vector<std::pair<M, std::string>>;

// The game stage with guide-mission rows of its own, written at their ids.
class GuideMissions : public GameStageFixture {
 protected:
  // Each text key maps to itself in all four of its entries, so a label can be compared with the
  // key's name whichever entry is read.
  void SetUp() override {
    GameStageFixture::SetUp();
    for (const char* key : {"MTITLE", "MTITLE2", "MDESC", "MDESC2", "PB_TEXT_MISSION"}) {
      TextManager::Instance().stringTable[key] = {key, key, key, key};
    }
    SettleRequests();
  }
  // Writes each mission at row id - 1, so ids must start at 1. The list only ever grows, which
  // lets ids come in any order, and gaps stay as empty strings: for ids 4 and 7 there are seven
  // rows, filled at indexes 3 and 6. Title and description are added to the caller's cells, which
  // therefore name only what matters to the test.
  void Missions(const std::vector<std::pair<int, Cells>>& missions) {
    std::vector<std::string> rows;
    for (const auto& [id, cells] : missions) {
      if (rows.size() < static_cast<size_t>(id)) rows.resize(static_cast<size_t>(id));
      Cells all = cells;
      all.insert(all.end(), {{M::title_key, "MTITLE"}, {M::desc, "MDESC"}});
      rows[static_cast<size_t>(id - 1)] = GridRows::Row(std::to_string(id), M::max, all);
    }
    m_rows.Fill(GameDataManager::newMissionTemplate, rows);
  }
  // Returns a reference, so tests both read a counter and assign to it as if the server had sent
  // it.
  int64_t& Slot(Int slot) { return Player(game()).Data_int[slot]; }
  // Overloads the row writer above: without arguments it gives the part under test, with a list it
  // fills the table.
  ProcessButtonGuideMissionsPart& Missions() { return PartOf<ProcessButtonGuideMissionsPart>(ui()); }
  ProcessButtonMissionPointersPart& Pointers() { return PartOf<ProcessButtonMissionPointersPart>(ui()); }
  ProcessButtonStartChoicePart& StartChoice() { return PartOf<ProcessButtonStartChoicePart>(ui()); }
  ProcessButtonTypewriterPart& Typewriter() { return PartOf<ProcessButtonTypewriterPart>(ui()); }
  eng::Object* Lobby() { return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(); }
  // Looks at the object's own flag, not its parents', so a mark can count as shown inside a hidden
  // window. A null root or an unknown path counts as not shown.
  bool Shown(eng::Object* root, const std::string& path) {
    eng::Object* o = root != nullptr ? root->try_find(path) : nullptr;
    return o != nullptr && o->active_self();
  }
  // Unlike Shown, this needs a live root with a Label at the path, as both are dereferenced
  // unchecked; callers assert on a window first where it might not have opened.
  std::string LabelAt(eng::Object* root, const std::string& path) {
    return root->find<eng::ui::Label>(path)->text();
  }

  // A member, so it lives as long as the fixture and not just for the Missions call that fills it.
  GridRows m_rows;
};

TEST_F(GuideMissions, CheckmissionCountsEachConditionItsOwnWay) {
  // Types that read a stat, types that add up the inventory and types that take the server's count
  // all go through checkmission. The set-up gives each source its own numbers, so that a count
  // taken from the wrong place shows.
  playerinfo& p = Player(game());
  GridRows items;
  using Item = GameDataManager::itemTemplate_;
  items.Fill(GameDataManager::itemTemplate,
             {GridRows::Row("1", Item::max, {{Item::grade, "3"}}), GridRows::Row("2", Item::max, {{Item::grade, "4"}}),
              GridRows::Row("3", Item::max, {{Item::grade, "5"}}), GridRows::Row("4", Item::max, {{Item::grade, "7"}}),
              GridRows::Row("5", Item::max, {{Item::grade, "8"}})});
  p.inventory_item.clear();
  // Pairs of id and level. From grade 4 up to 7 the levels are 2 + 1 + 3 = 6, and from grade 5
  // they are 1 + 3 = 4. The items of grade 3 and 8 have the high levels 7 and 9, so letting either
  // in would spoil the sum.
  for (const auto& [id, level] : std::vector<std::pair<int32_t, int32_t>>{{1, 7}, {2, 2}, {3, 1}, {4, 3}, {5, 9}}) {
    playerinfo::ItemRecord r{};
    r[playerinfo::ST_Inventory_items::id] = id;
    r[playerinfo::ST_Inventory_items::level] = level;
    p.inventory_item[id] = r;
  }
  // Fixture girls 6 (grade 6), 8 (grade 7) and 2 (grade 2).
  p.inventory_memory.clear();
  // Key, girl id, level and friendship. Levels of grade 6 to 8 add up to 5 + 3 = 8, without the
  // grade-2 girl's 10. Friendship counts girls instead of adding levels: two have at least 3, one
  // has at least 4, and the empty text counts as none.
  for (const auto& [key, id, level, friendship] :
       std::vector<std::tuple<int32_t, const char*, const char*, const char*>>{{1, "6", "5", "5"}, {2, "8", "3", ""}, {3, "2", "10", "3"}}) {
    playerinfo::MemoryRecord r{};
    r.set(playerinfo::ST_Inventory_memory::id, id);
    r.set(playerinfo::ST_Inventory_memory::level, level);
    r.set(playerinfo::ST_Inventory_memory::skillfriendship, friendship);
    p.inventory_memory[key] = r;
  }
  // Five different values, one for each of the types 21, 201, 235, 240 and 229 in this order, so
  // reading a neighbour's slot gives a wrong count.
  p.Data_int[Int::achieve39count] = 3;
  p.Data_int[Int::achieve2count] = 5;
  p.Data_int[Int::achieve38count] = 2;
  p.Data_int[Int::achieve40count] = 1;
  p.Data_int[Int::achieve4count] = 9;

  // The fields from type to value are passed on in this order; second says whether the second goal
  // is met, cur is the server's count and value is the grade or friendship asked for. Some rows
  // set cur against the local source: item evolutions has cur 9 but still counts 1 from its stat.
  // The mystery dungeon gives no partial count, 0 at 1 of 2 and then 2 at 2 of 2.
  struct Case {
    const char* name;
    int32_t type;
    bool second;
    int32_t need, cur, value;
    bool reached;
    int64_t count;
  } cases[] = {
      {"daily missions cleared", 21, true, 3, 0, 0, true, 3},
      {"money below need", 201, true, 10, 0, 0, false, 5},
      {"money reached, second goal open", 201, false, 5, 0, 0, false, 5},
      {"stat count", 235, true, 2, 0, 0, true, 2},
      {"item evolutions", 240, true, 2, 9, 0, false, 1},
      {"stats gained", 229, true, 9, 0, 0, true, 9},
      {"item levels of grade 4 to 7", 207, true, 5, 0, 4, true, 6},
      {"item levels of grade 5 to 7", 207, true, 5, 0, 5, false, 4},
      {"item grade 3 asked: nothing counts", 207, true, 1, 0, 3, false, 0},
      {"item sum reached ignores the second goal", 207, false, 5, 0, 4, true, 6},
      {"item sum short, the server's count reached", 207, true, 10, 10, 4, true, 6},
      {"girl levels of grade 6 to 8", 208, true, 8, 0, 6, true, 8},
      {"girl grade 9 asked", 208, true, 1, 0, 9, false, 0},
      {"girls at friendship 3", 241, true, 2, 0, 3, true, 2},
      {"girls at friendship 4", 241, true, 2, 0, 4, false, 1},
      {"mystery dungeon at 1 of 2", 236, true, 2, 1, 0, false, 0},
      {"mystery dungeon at 2 of 2", 236, true, 2, 2, 0, true, 2},
      {"a type the table lacks", 999, true, 1, 1, 0, true, 1},
      {"server count reached, second goal open", 3, false, 1, 5, 0, false, 0},
      {"server count below need", 3, true, 3, 2, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at 0 for each case, so a count from the case before cannot pass for this one's.
    int64_t count = 0;
    EXPECT_EQ(Missions().checkmission(c.type, c.second, c.need, c.cur, c.value, count), c.reached);
    EXPECT_EQ(count, c.count);
  }
}

TEST_F(GuideMissions, TheLobbyLineShowsTheCountAndLightsOnlyInTheLobby) {
  // One row for each way of counting: the server's count (3), a stat slot (201), all or nothing
  // (236), and a mission with a second goal, which adds a second line of text.
  Missions({{1, {{M::conditiontype, "3"}, {M::needvalue, "3"}}},
            {2, {{M::conditiontype, "201"}, {M::needvalue, "10"}}},
            {3, {{M::conditiontype, "236"}, {M::needvalue, "2"}}},
            {4, {{M::conditiontype, "3"}, {M::needvalue, "3"}, {M::needvalue2, "3"}, {M::title2_key, "MTITLE2"}}}});
  Slot(Int::achieve2count) = 5;
  // With a trigger mission running the guide line would be hidden, so none may be set while the
  // guide cases run.
  Slot(Int::triggermissionid) = 0;
  struct Case {
    // The label shows progress even where checkmission reports 0: type 3 at 2 of 3 reads (2/3).
    // Type 201 ignores the count written here and reads 5 from its slot. Lighting up needs each
    // goal met and the lobby flag, so the third case must also switch off what the second one lit.
    const char* name;
    int64_t id, count, count2;
    bool lobby;
    std::string label;
    bool lit;
  } cases[] = {
      {"getstat 2 of 3", 1, 2, 0, true, "MTITLE (2/3)", false},
      {"getstat 3 of 3 in the lobby", 1, 3, 0, true, "MTITLE (3/3)", true},
      {"getstat 3 of 3 elsewhere", 1, 3, 0, false, "MTITLE (3/3)", false},
      {"money by its slot", 2, 0, 0, true, "MTITLE (5/10)", false},
      {"mystery dungeon 1 of 2", 3, 1, 0, true, "MTITLE (0/2)", false},
      {"second goal open", 4, 3, 1, true, "MTITLE (3/3)\nMTITLE2 (1/3)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slot(Int::guidemission_curid) = c.id;
    Slot(Int::guidemission_curcount) = c.count;
    Slot(Int::guidemission_curcount2) = c.count2;
    Missions().updatemission(c.lobby);
    EXPECT_EQ(LabelAt(Lobby(), "Mission/Label (1)"), c.label);
    EXPECT_EQ(Shown(Lobby(), "Mission/SearchFX"), c.lit);
    EXPECT_EQ(Shown(Lobby(), "Mission/GuideEffect"), c.lit);
    const eng::ui::Color colour = Lobby()->find<eng::ui::Label>("Mission/Label")->color();
    // Compares the blue channel with what Util returns for the same lit state, so the test holds
    // no colour value of its own.
    EXPECT_EQ(colour.b, Util::GetMainLobbyMissionOn(c.lit).b);
  }
  // A running trigger mission takes the guide line's place.
  Slot(Int::triggermissionid) = 2;
  Missions().updatemission(false);
  EXPECT_FALSE(Shown(Lobby(), "Mission"));
  EXPECT_TRUE(Shown(Lobby(), "SuddenMission"));
}

// With no guide mission (id 0) the guide line keeps its last drawing, but a trigger mission is
// still drawn and takes its place, and goes when it is over.
TEST_F(GuideMissions, WithoutAGuideMissionTheTriggerLineIsStillDrawn) {
  Missions({{1, {{M::conditiontype, "3"}, {M::needvalue, "3"}}}, {7, {{M::needvalue, "5"}}}});
  // Draws the guide line once at 2 of 3. After the id goes to 0 that text must survive each case,
  // which shows that the line is hidden and shown again but not redrawn.
  Slot(Int::guidemission_curid) = 1;
  Slot(Int::guidemission_curcount) = 2;
  Slot(Int::triggermissionid) = 0;
  Missions().updatemission(true);
  Slot(Int::guidemission_curid) = 0;
  // The cases build on each other and must stay in order: when the mission is over its line is
  // hidden but not rewritten, so the last label is still the (3/5) of the case before.
  struct Case {
    const char* name;
    int64_t trigger, count;
    bool sudden;
    std::string triggerLabel;
  } cases[] = {
      {"a trigger mission", 7, 2, true, "MTITLE (2/5)"},
      {"its count moves on", 7, 3, true, "MTITLE (3/5)"},
      {"it is over", 0, 0, false, "MTITLE (3/5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slot(Int::triggermissionid) = c.trigger;
    Slot(Int::triggermissioncount1) = c.count;
    Missions().updatemission(true);
    EXPECT_EQ(Shown(Lobby(), "SuddenMission"), c.sudden);
    EXPECT_EQ(Shown(Lobby(), "Mission"), !c.sudden);
    EXPECT_EQ(LabelAt(Lobby()->find("SuddenMission"), "Label"), c.triggerLabel);
    EXPECT_EQ(LabelAt(Lobby(), "Mission/Label (1)"), "MTITLE (2/3)");
  }
}

TEST_F(GuideMissions, TheTriggerLineLightsOnTheRawCount) {
  Missions({{7, {{M::needvalue, "5"}, {M::rewardvalue, "3"}}}});
  eng::Object* line = Lobby()->find("SuddenMission");
  // The reached count comes first, so the second pass has to put the lights out again and not just
  // leave them off.
  for (const auto& [count, lit] : std::vector<std::pair<int64_t, bool>>{{5, true}, {4, false}}) {
    SCOPED_TRACE(count);
    Slot(Int::triggermissionid) = 7;
    Slot(Int::triggermissioncount1) = count;
    Missions().updatetriggermission_new();
    EXPECT_EQ(LabelAt(line, "Label"), "MTITLE (" + std::to_string(count) + "/5)");
    EXPECT_EQ(Shown(line, "SearchFX"), lit);
    EXPECT_EQ(line->find<eng::ui::Label>("Label")->color().b, Util::GetMainLobbyMissionOn(lit).b);
    // The line's colour tween runs while the goal is open and is off once the goal is reached, the
    // reverse of the search effect.
    EXPECT_EQ(eng::ui::find_tween<eng::ui::TweenColor>(*line)->enabled(), !lit);
  }
}

TEST_F(GuideMissions, ThePopupsButtonsFollowTheGoalsAndMoveOrClaim) {
  // Both missions have two different links, 1 and 9, so the screen that opens tells which goal the
  // move button followed: screen 10 for the first, screen 13 for the second.
  Missions({{3, {{M::conditiontype, "3"}, {M::needvalue, "3"}, {M::linkui, "1"}, {M::linkui2, "9"}, {M::rewardtype, "1"},
                 {M::rewardvalue, "500"}}},
            {5, {{M::conditiontype, "3"}, {M::needvalue, "3"}, {M::needvalue2, "2"}, {M::desc2, "MDESC2"}, {M::linkui, "1"},
                 {M::linkui2, "9"}}}});
  // Exactly one of move and reward is expected in each case, and the text for the other one stays
  // empty. A claim is a kind and the mission id: "1,3" for guide mission 3, "4,3" for the same row
  // run as a trigger mission.
  struct Case {
    const char* name;
    bool trigger;
    int64_t id, count, count2;
    bool move, reward;
    std::string moved;    // the screen the move opens
    std::string claimed;  // the claim the reward button sends
  } cases[] = {
      {"open", false, 3, 1, 0, true, false, "screen 10", ""},
      {"reached, no second goal", false, 3, 3, 0, false, true, "", "1,3"},
      {"reached, second goal open", false, 5, 3, 1, true, false, "screen 13", ""},
      {"both goals reached", false, 5, 3, 2, false, true, "", "1,5"},
      {"a trigger mission reached", true, 3, 3, 0, false, true, "", "4,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A move leaves the lobby, so each case goes back there and lets the requests settle before
    // the popup opens.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
    SettleRequests();
    // Guide and trigger missions keep their id and counts in separate slots, and the popup reads
    // the set its trigger argument names.
    Slot(c.trigger ? Int::triggermissionid : Int::guidemission_curid) = c.id;
    Slot(c.trigger ? Int::triggermissioncount1 : Int::guidemission_curcount) = c.count;
    Slot(c.trigger ? Int::triggermissioncount2 : Int::guidemission_curcount2) = c.count2;
    Missions().ClickMission({}, c.trigger, false, 0);
    step(2);
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).MainMissionObj.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup, "Window/move"), c.move);
    EXPECT_EQ(Shown(popup, "Window/reward"), c.reward);
    EXPECT_EQ(Shown(popup, "Window/Grid"), !c.trigger);
    EXPECT_EQ(Shown(popup, "Window/trigger"), c.trigger);
    EXPECT_EQ(LabelAt(popup, "Window/title/Label"), "PB_TEXT_MISSION");
    if (c.move) {
      // Remembers the length of the log, so that ScreenSwitches looks only at what this click adds
      // and not at the return to the lobby.
      const size_t from = log_lines().size();
      click("UI Root/base/MainMission/Window/move");
      EXPECT_EQ(ScreenSwitches(from).front(), c.moved);
      EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).MainMissionObj.alive());
    } else {
      const size_t before = RequestCount();
      click("UI Root/base/MainMission/Window/reward");
      // The claim is looked for after 0.3 s have passed; the comparison is with the whole list, so
      // a second claim from one click would fail too.
      advance(0.3f);
      EXPECT_EQ(SentData(24, before), Log{c.claimed});
      // Moving closed the popup by itself, but here it is removed by hand. The check after the
      // loop relies on no popup being left over.
      popup->destroy();
    }
    // Ends the trigger mission, so that the tap after the loop deals with a guide mission alone.
    Slot(Int::triggermissionid) = 0;
  }
  // Taps while a tutorial's guide object is on screen are dropped.
  PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("Tutorial/Guide");
  Missions().ClickMission({}, false, false, 0);
  step(2);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).MainMissionObj.alive());
}

TEST_F(GuideMissions, MoveCodesOpenTheirScreensAndFiveStays) {
  const std::pair<int32_t, std::string> cases[] = {
      {1, "screen 10"}, {2, "screen 1"}, {9, "screen 13"}, {13, "screen 17"}, {18, "screen 60"}, {24, "screen 119"}, {25, "screen 3"}};
  for (const auto& [code, screen] : cases) {
    SCOPED_TRACE(code);
    // The move before ended on another screen; going back first gives each code the same starting
    // point, and the log mark is taken after it so that this switch is not counted.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
    SettleRequests();
    const size_t from = log_lines().size();
    Missions().missionmove({}, code);
    // Stops the test if nothing switched, since front() on an empty list is undefined.
    ASSERT_FALSE(ScreenSwitches(from).empty());
    EXPECT_EQ(ScreenSwitches(from).front(), screen);
  }
  // These codes must log no switch at all. They need no return to the lobby in between, as none of
  // them goes anywhere.
  for (int32_t code : {0, 5, 26}) {
    const size_t from = log_lines().size();
    Missions().missionmove({}, code);
    EXPECT_TRUE(ScreenSwitches(from).empty()) << code;
  }
}

TEST_F(GuideMissions, PointersFollowTheMissionItsProgressAndTheScreen) {
  Missions({{4, {{M::needvalue, "1"}}}, {7, {{M::needvalue, "1"}}}, {8, {{M::needvalue, "1"}}},
            {10, {{M::needvalue, "1"}}}, {11, {{M::needvalue, "1"}}}, {14, {{M::needvalue, "1"}}}});
  playerinfo& p = Player(game());
  playerinfo::GirlRecord girl{};
  // The date case expects the mark datebox_date_box1 for a girl of this grade. She is found
  // through dategirldbindex, which has to equal her key in the inventory, 77.
  girl.set(playerinfo::ST_Inventory_girl::somegrade, "2");
  girl.set(playerinfo::ST_Inventory_girl::rewardcrystalstate, "0010");
  p.inventory_girl[77] = girl;
  GirlsStateOf(ui()).dategirldbindex = 77;
  // Fetches the overlay again on each call, because a placement replaces it and a kept pointer
  // would refer to the destroyed one.
  auto overlay = [this](const char* child) {
    return Shown(PartOf<ProcessButtonScreensPart>(ui()).tutorialeffectobj.get(), child);
  };
  struct Case {
    const char* name;
    int64_t id, progress;
    UI state;
    std::string path;  // on the lobby root, or "overlay/" + a child of the pointer overlay
    bool shown;
  } cases[] = {
      {"stat, lobby", 4, 0, UI::lobby, "overlay/getmoney", true},
      {"stat, elsewhere", 4, 0, UI::relation, "overlay/getmoney", false},
      {"adventure, lobby", 7, 0, UI::lobby, "LobbyBottom/BtnBattle/tutorialeffect", true},
      {"adventure reached", 7, 1, UI::lobby, "LobbyBottom/BtnBattle/tutorialeffect", false},
      {"date box of a grade-2 girl", 8, 0, UI::date, "overlay/datebox_date_box1", true},
      {"date, lobby", 8, 0, UI::lobby, "LobbyBottom/BtnDate/tutorialeffect", true},
      {"album, lobby", 10, 0, UI::lobby, "LobbyMenu_worldmap/tutorialeffect", true},
      {"album, elsewhere", 10, 0, UI::relation, "LobbyMenu_worldmap/tutorialeffect", false},
      {"main event reached", 11, 1, UI::lobby, "Mission/GuideEffect", true},
      {"ranking reward, any screen", 14, 0, UI::relation, "Rank/tutorialeffect", true},
      {"ranking reward reached", 14, 1, UI::lobby, "Rank/tutorialeffect", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marks on the rank button and the world map start out opposite to what is expected, so a
    // placement that leaves them alone fails. The battle button has no such set-up: its reached
    // case follows the one that showed its mark, and has to hide it.
    Lobby()->find("Rank/tutorialeffect")->set_active(!c.shown);
    Lobby()->find("Mission/GuideEffect")->set_active(false);
    Lobby()->find("LobbyMenu_worldmap/tutorialeffect")->set_active(!c.shown);
    Slot(Int::guidemission_curid) = c.id;
    Slot(Int::guidemission_curcount) = c.progress;
    Pointers().UpdateTutorialEffect_new(c.state);
    if (c.path.starts_with("overlay/")) {
      // "overlay/" is eight characters long, so substr(8) leaves the child's name. The temporary
      // string lives to the end of the whole expression, which covers the call that uses its
      // c_str.
      EXPECT_EQ(overlay(c.path.substr(8).c_str()), c.shown);
    } else {
      EXPECT_EQ(Shown(Lobby(), c.path), c.shown);
    }
  }
  // No guide mission: nothing is touched.
  Lobby()->find("LobbyBottom/BtnBattle/tutorialeffect")->set_active(true);
  Slot(Int::guidemission_curid) = 0;
  Pointers().UpdateTutorialEffect_new(UI::lobby);
  EXPECT_TRUE(Shown(Lobby(), "LobbyBottom/BtnBattle/tutorialeffect"));
}

// The popup takes the back key when it opens, also where nothing under it is registered (the
// first-time player's lobby after the opening tutorial).
TEST_F(GuideMissions, TheBackKeyClosesThePopup) {
  Missions({{4, {{M::conditiontype, "3"}, {M::needvalue, "3"}}}});
  Slot(Int::guidemission_curid) = 4;
  // Clears whatever action the stage has set, so that the key can only close the popup if the
  // popup registered itself on opening.
  BackKeyManager::SetBackKeyAction(nullptr);
  Missions().ClickMission({}, false, false, 0);
  step(2);
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).MainMissionObj.alive());
  // Switched on only now, just before the key is sent; the popup is already open by then.
  PartOf<GameManagerBackKeyPart>(game()).EnableBackKey = true;
  world().input().back_key();
  step(2);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).MainMissionObj.alive());
  // The key must be used up by the popup: the lobby beneath stays open.
  EXPECT_TRUE(Lobby()->active_in_hierarchy());
}

// Every placement and every popup opened by a tap replace the pointer overlay with a new one
// whose children are all hidden but the mark placed on it; a popup refreshed after a claim
// keeps it.
TEST_F(GuideMissions, ThePointerOverlayIsMadeAnew) {
  Missions({{4, {{M::conditiontype, "3"}, {M::needvalue, "3"}}}, {7, {{M::needvalue, "1"}}}, {14, {{M::needvalue, "1"}}}});
  auto& screens = PartOf<ProcessButtonScreensPart>(ui());
  // An overlay left with every mark shown, as a stale one would be.
  auto stale = [&] {
    // Makes the overlay from the same prefab the game uses, so it has the real set of marks. It
    // returns a handle and not the pointer, because the caller asks whether this overlay is alive
    // after it may have been destroyed.
    screens.tutorialeffectobj = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("Tutorial/TutorialEffectTotal");
    eng::Object* old = screens.tutorialeffectobj.get();
    for (size_t i = 0; i < old->child_count(); ++i) old->child(i)->set_active(true);
    return eng::Handle<eng::Object>(old);
  };
  // Each act runs after the slots are written and the stale overlay is in place. The two popup
  // cases differ only in ClickMission's third argument: false is a tap and renews the overlay,
  // true is a refresh and keeps it.
  struct Case {
    const char* name;
    int64_t id, progress;
    std::function<void()> act;
    bool renewed;
    std::string shownMark;  // the one child left shown, if any
  } cases[] = {
      {"stat placement in the lobby", 4, 0, [&] { Pointers().UpdateTutorialEffect_new(UI::lobby); }, true, "getmoney"},
      {"stat placement elsewhere", 4, 0, [&] { Pointers().UpdateTutorialEffect_new(UI::relation); }, true, ""},
      {"adventure placement", 7, 0, [&] { Pointers().UpdateTutorialEffect_new(UI::lobby); }, true, ""},
      {"ranking placement", 14, 0, [&] { Pointers().UpdateTutorialEffect_new(UI::relation); }, true, ""},
      {"popup by a tap", 4, 3, [&] { Missions().ClickMission({}, false, false, 0); }, true, ""},
      {"popup refreshed after a claim", 4, 3, [&] { Missions().ClickMission({}, false, true, 0); }, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slot(Int::guidemission_curid) = c.id;
    Slot(Int::guidemission_curcount) = c.progress;
    const eng::Handle<eng::Object> old = stale();
    c.act();
    step(2);
    eng::Object* overlay = screens.tutorialeffectobj.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(old.alive(), !c.renewed);
    // A kept overlay still has each mark shown from the set-up, so the check of the children below
    // does not apply to it.
    if (!c.renewed) continue;
    for (size_t i = 0; i < overlay->child_count(); ++i) {
      const eng::Object* child = overlay->child(i);
      // Checks both ways at once: the named mark has to be shown and the others hidden. With no
      // mark named, each child has to be hidden.
      EXPECT_EQ(child->active_self(), child->name() == c.shownMark) << child->name();
    }
    // A placement opens no popup, so there may be none to remove; one left by a tap must not reach
    // the next case.
    if (eng::Object* popup = screens.MainMissionObj.get()) popup->destroy();
  }
}

TEST_F(GuideMissions, TheGirlSlotMissionLetsTheOwnedGirlsSpeakAndMarksTheirRows) {
  Missions({{5, {{M::needvalue, "3"}}}});
  playerinfo& p = Player(game());
  // Three owned girls, as many as the mission asks for, so each progress value used below still
  // has a girl who can speak.
  for (int32_t key : {1, 2, 3}) {
    playerinfo::MemoryRecord r{};
    r.set(playerinfo::ST_Inventory_memory::id, std::to_string(key));
    p.inventory_memory[key] = r;
  }
  eng::Object* list = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[2].get()->find(
      "memory/MemoryWindow/MemoryScrollview/MemoryList");
  ASSERT_NE(list, nullptr);
  while (list->child_count() > 0) list->child(0)->destroy();
  // Builds just the path a mark is looked up by, Info/tutorialeffect under the row, with the mark
  // hidden so that a shown one must come from the placement.
  auto row = [&](const std::string& name) { list->create_child(name).create_child("Info").create_child("tutorialeffect").set_active(false); };
  auto marked = [&](size_t i) { return Shown(list->child(i), "Info/tutorialeffect"); };
  auto& screens = PartOf<ProcessButtonScreensPart>(ui());
  Slot(Int::guidemission_curid) = 5;

  // Progress 1 with one row: the second girl speaks at once, and no row is marked.
  row("a");
  // The slot is set before the placement. With one row there is no second one to mark, and the
  // single row must not be marked in its stead.
  Slot(Int::guidemission_curcount) = 1;
  Pointers().UpdateTutorialEffect_new(UI::memorypieces);
  ASSERT_TRUE(screens.Tutorialobj.alive());
  EXPECT_EQ(Typewriter().tutorialtextfull, TextManager::Instance().GetString("PB_TEXT_WHOSTHATGIRL"));
  EXPECT_FALSE(marked(0));
  // The line stays on screen until removed; clearing it makes the next alive() speak of a new
  // line.
  screens.Tutorialobj.get()->destroy();
  // Progress 2 with two rows: the second row is marked.
  row("b");
  Slot(Int::guidemission_curcount) = 2;
  // The new row b sits at index 1 and takes the mark, while row a stays unmarked.
  Pointers().UpdateTutorialEffect_new(UI::memorypieces);
  EXPECT_FALSE(marked(0));
  EXPECT_TRUE(marked(1));
  screens.Tutorialobj.get()->destroy();
  // Progress 0: the first girl's line comes 0.4 s later, the first row marked at once.
  Slot(Int::guidemission_curcount) = 0;
  Pointers().UpdateTutorialEffect_new(UI::memorypieces);
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(screens.Tutorialobj.alive());
  // Just past the 0.4 s wait. The check before it shows that the line had not come early.
  advance(0.5f);
  EXPECT_TRUE(screens.Tutorialobj.alive());
}

TEST_F(GuideMissions, TheStartGirlChoiceListsTheStepsGradeAndClosesAfterTheThird) {
  // The mission id serves as the step: 2 shows as "2/3" and lists grade 5, 3 shows as "3/3" and
  // lists grade 4.
  Slot(Int::guidemission_curid) = 2;
  StartChoice().updategamestartchoicegirl();
  eng::Object* window = StartChoice().gamestartchoicegirl.get();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LabelAt(window, "EA"), "2/3");
  eng::Object* grid = window->find("Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 1u);  // girl 5 is the fixture's one grade-5 girl
  EXPECT_EQ(LabelAt(grid->child(0), "Name"), Util::GetGirlName("5"));
  click("UI Root/base/ChoiceGirl/Scroll/Grid/ChoiceGirl_item");
  EXPECT_EQ(StartChoice().choicegirlid, "5");
  // The grid is looked up again from the window's handle, so the check does not depend on the
  // click having kept the old rows.
  EXPECT_TRUE(Shown(StartChoice().gamestartchoicegirl.get()->find("Scroll/Grid")->child(0), "Cover"));
  // Counts the requests so far, so that the packet read below is the one sent by the confirm
  // button.
  const size_t before = RequestCount();
  click("UI Root/base/ChoiceGirl/Button");
  step(2);
  ASSERT_FALSE(SentTotalpackets(before).empty());
  // The packet starts with its number, 43, and the chosen girl's id; the replies fed in further
  // down carry the same 43.
  EXPECT_EQ(SentTotalpackets(before).front(), "43,5,,");
  // The fixture server grants her and moves the mission on; the choice is cleared and the
  // window redraws at the next step, its grade-4 girls.
  SettleRequests();
  EXPECT_EQ(StartChoice().choicegirlid, "");
  EXPECT_EQ(Slot(Int::guidemission_curid), 3);
  ASSERT_TRUE(StartChoice().gamestartchoicegirl.alive());
  EXPECT_EQ(LabelAt(StartChoice().gamestartchoicegirl.get(), "EA"), "3/3");
  EXPECT_EQ(StartChoice().gamestartchoicegirl.get()->find("Scroll/Grid")->child_count(), 2u);
  // A second tap on the same girl deselects her.
  click("UI Root/base/ChoiceGirl/Scroll/Grid/ChoiceGirl_item");
  click("UI Root/base/ChoiceGirl/Scroll/Grid/ChoiceGirl_item");
  EXPECT_EQ(StartChoice().choicegirlid, "");
  // A failed confirmation changes nothing; a good one past the third step closes the window.
  StartChoice().choicegirlid = "5";
  test_support::ReceiveDataHeader(game(), "40,False,43");
  EXPECT_EQ(StartChoice().choicegirlid, "5");
  // Id 4 is past the third step, so the good reply closes the window, where the one at step 3
  // redrew it.
  Slot(Int::guidemission_curid) = 4;
  test_support::ReceiveDataHeader(game(), "40,True,43");
  EXPECT_EQ(StartChoice().choicegirlid, "");
  EXPECT_FALSE(StartChoice().gamestartchoicegirl.alive());
}

}  // namespace
