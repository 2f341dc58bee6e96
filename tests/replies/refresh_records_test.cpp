/*
 * Applies reply bodies to the game and checks three things: the result, the seam lines logged, and
 * the state left on the player and the UI parts. A body holds one or more records separated by
 * '$', each a kind number and its comma-separated fields; some fields are split again at '#'.
 * Records run in order and their effects stay for the rest of the test, so later expectations
 * often rest on earlier bodies. Tests open a screen by building its objects and storing them in
 * the UI part that a record's case looks at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_battle_seams.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/girls/girls_state.h"
#include "game/guild/guild_social_states.h"
#include "game/items/game_manager_girl_list_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/items/process_button_item_upgrade_base_part.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_legend_dungeon_part.h"
#include "replies/replies_fixture.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;

class RefreshRecords : public RepliesFixture {};

// The refresh kinds whose choice of operation or argument depends on their fields.
TEST_F(RefreshRecords, FieldsChooseTheOperation) {
  // Each row gives a body, its result and the exact seam lines it writes, in order. An empty list
  // is a check too: the body must write none. With 27,10,$27,999, only the first record writes a
  // line, and 63 passes true for an empty field but false for 1.
  CheckSeams({
      // The memory and goods tabs are built (tests/items covers what they draw).
      {"15,,", R::completed, {}},
      {"15,278,", R::completed, {}},
      // The item slot label alone: no tab is rebuilt.
      {"15,29,", R::completed, {}},
      {"15,5,", R::completed, {}},
      {"15,x,", R::failed, {}},
      {"18,1,", R::completed, {}},
      {"18,01,$18,,", R::completed, {}},
      {"153,4,", R::completed, {}},
      {"171,,", R::completed, {}},
      {"27,10,$27,999,", R::completed, {"ProcessButton::UpdateTutorialEffect_new(10)"}},
      {"109,3,$109,2,", R::completed, {}},
      {"189,,12", R::completed, {}},
      {"189,12,", R::completed, {}},
      {"269,a#b#c#d,", R::completed, {}},  // the chaos cube is closed: nothing to redraw
      {"269,a#b,", R::failed, {}},
      {"22,1,", R::completed, {}},
      {"33,12,", R::completed, {}},  // the girl state screen is closed: only the flag is set
      {"190,,x", R::failed, {}},
      {"179,3,d$179,1,d", R::completed, {}},
      {"63,,$63,1,", R::completed,
       {"ProcessButton::UpdateRealpantiUpdate(true, 147, 11)", "ProcessButton::UpdateRealpantiUpdate(false, 147, 11)"}},
      {"226,,", R::completed, {"ProcessButton::UpdateMiniPantiUpdate(true, 151)"}},
      {"170,,9#100#50", R::failed, {}},
      {"47,,", R::completed, {}},
      {"21,,", R::completed, {}},
      {"24,,$261,,", R::completed,
       {"ProcessButton::updatemission(false)", "ProcessButton::updatemission_new(false)", "ProcessButton::updatemission_new(false)"}},
      {"21,soon,", R::failed, {}},
  });
  EXPECT_TRUE(GirlsStateOf(ui()).ChangeGirlFriendShip);
  // No row of the table may leave a reward event name behind.
  EXPECT_EQ(RunningEventsOf(ui()).showrewardlastevent, "");
}

TEST_F(RefreshRecords, ScreensThatAreOpenGetTheirWork) {
  eng::Object& popup = Screen("SpeedUp", {"Label (1)"});
  popup.find("Label (1)")->add<eng::ui::Label>();
  // Seven digits show that the label gets the plain number, without the thousands separators the
  // top bar uses.
  player().Data_int[PlayerSlotKinds::ST_characterdata_int::skillexp] = 1234567;
  // Sent before StudySpeedUp is set: the popup already exists in the world, but the record must
  // complete without a window to write to. The same record is sent again below, once the window is
  // known.
  CheckSeams({{"209,,", R::completed, {}}});
  PartOf<ProcessButtonScreensPart>(ui()).StudySpeedUp = &popup;
  PartOf<ProcessButtonScreensPart>(ui()).itemupgradeobj = &Screen("ItemUpgrade", {});
  // No item 77 has been added yet, so the first 14 record finds the window open but its item
  // missing. That is logged and the record still completes.
  PartOf<ProcessButtonItemUpgradeBasePart>(ui()).itemupgradeOrgItemIndex = 77;
  const std::vector<std::string> foodLabels = {"Container/curstat/Wealth/Label",  "Container/curstat/sense/Label",
                                                "Container/curstat/ganji/Label",   "Container/nextstat/Wealth/Label",
                                                "Container/nextstat/sense/Label",  "Container/nextstat/ganji/Label"};
  std::vector<std::string> foodPaths = foodLabels;
  foodPaths.push_back("Scroll/Grid");
  foodPaths.push_back("EatFood/Button/BackSprite");
  eng::Object& food = Screen("LevelUp", foodPaths);
  // The stat texts are read back through Label widgets, so each path needs one before the record
  // fills the window.
  for (const std::string& path : foodLabels) food.find(path)->add<eng::ui::Label>();
  food.find("EatFood/Button/BackSprite")->add<eng::ui::Sprite>();
  PartOf<ProcessButtonScreensPart>(ui()).girlstatelevelupobj = &food;
  // A default entry is enough for 127,12 to fill the window, which is why the next wealth stat
  // reads 0. The test adds no entry for 13.
  player().inventory_memory[12] = {};
  // Any value but zero works here; it makes the clearing by kind 228 visible.
  PartOf<ProcessButtonDressRoomPart>(ui()).sendCostumeID = 9;
  CheckSeams({
      {"209,,", R::completed, {}},
      {"14,,", R::completed, {}},
      {"127,12,$127,13,", R::completed, {}},
      {"228,,$228,,", R::completed, {}},  // no shop open: nothing to redraw
  });
  EXPECT_EQ(PartOf<ProcessButtonDressRoomPart>(ui()).sendCostumeID, 0) << "cleared by the refresh, open shop or not";
  EXPECT_EQ(popup.find<eng::ui::Label>("Label (1)")->text(), "1234567");
  EXPECT_EQ(food.find<eng::ui::Label>("Container/nextstat/Wealth/Label")->text(), "0");  // the food window was filled
  EXPECT_TRUE(logged(eng::LogLevel::info, "the upgraded item is missing"));
  EXPECT_TRUE(logged(eng::LogLevel::info, "the owned girl is missing"));
  // The item now exists but is a default record, which takes the other path of kind 14: the window
  // closes instead of the missing item being logged.
  player().inventory_item[77] = {};
  // The window redraws from the item's record; one without an item id closes it.
  CheckSeams({{"14,,", R::completed, {}}});
  // A frame runs before the handle is checked, so that the closing has taken effect.
  step(1);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).itemupgradeobj.alive());
}

// Marks are keyed by the index as written, not by its number: 12 sent twice is one entry and 012
// is a second one, while the last index is parsed and is 12 for both spellings.
TEST_F(RefreshRecords, NewMarksAreKeptOncePerIndexText) {
  EXPECT_EQ(Apply("101,3,12$101,3,12$101,3,012"), R::completed);
  EXPECT_EQ(PartOf<GameManagerItemsPart>(game()).CheckNewGirl.size(), 2u);
  EXPECT_EQ(PartOf<GameManagerItemsPart>(game()).lastevolutiongirlindex, 12);
  EXPECT_EQ(Apply("101,2,8$101,4,30"), R::completed);
  EXPECT_EQ(PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime.at("8"), "new");
  EXPECT_EQ(PartOf<GameManagerGirlListPart>(game()).getmemoryfirsttime, 8);
  EXPECT_TRUE(PartOf<GameManagerItemsPart>(game()).CheckNewItem.at("30"));
  EXPECT_EQ(PartOf<GameManagerItemsPart>(game()).updateinvenitemlastindex, 30);
  // Another mark kind stores nothing, but its index must still be a number.
  EXPECT_EQ(Apply("101,7,5"), R::completed);
  EXPECT_EQ(Apply("101,7,x"), R::failed);
  // The four are girls 12 and 012, first-time girl 8 and item 30, so neither record of kind 7
  // added a mark anywhere.
  EXPECT_EQ(PartOf<GameManagerItemsPart>(game()).CheckNewItem.size() +
                PartOf<GameManagerItemsPart>(game()).CheckNewGirl.size() +
                PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime.size(),
            4u);
}

TEST_F(RefreshRecords, PvpRewardAndCountRecords) {
  using Slot_ = PlayerSlotKinds::ST_characterdata_int;
  // State expected after the row's body: reward, total and day are the texts set by kind 173, the
  // remaining four are what kind 174 sets.
  struct Row {
    const char* body;
    R result;
    const char* reward;
    const char* total;
    const char* day;
    int64_t totalCount;
    int64_t count;
    bool open;
    int32_t tickets;
  };
  // For 173, a missing third part becomes 0, and a text without '#' resets all three, so 12 does
  // not become the reward. For 174, a negative total or count keeps the stored one: -2#9#3 leaves
  // the total at 5 and sets the count to 9, with the total closed. One part alone is accepted and
  // changes nothing. Two parts fail, and 8#1#x fails without storing 8 or 1, so nothing may be
  // written before all three are read.
  const Row rows[] = {
      {"173,,1#2#3", R::completed, "1", "2", "3", 0, 0, false, 0},
      {"173,,1#2", R::completed, "1", "2", "0", 0, 0, false, 0},
      {"173,,12", R::completed, "0", "0", "0", 0, 0, false, 0},
      {"174,,5#6#7", R::completed, "0", "0", "0", 5, 6, true, 7},
      {"174,,-1#-1#2", R::completed, "0", "0", "0", 5, 6, false, 2},
      {"174,,-2#9#3", R::completed, "0", "0", "0", 5, 9, false, 3},
      {"174,,8", R::completed, "0", "0", "0", 5, 9, false, 3},
      {"174,,8#1", R::failed, "0", "0", "0", 5, 9, false, 3},
      {"174,,8#1#x", R::failed, "0", "0", "0", 5, 9, false, 3},
  };
  // Nothing is reset between rows, so their order matters: the totals of 5 in the later rows come
  // from 5#6#7.
  for (const Row& row : rows) {
    EXPECT_EQ(Apply(row.body), row.result) << row.body;
    EXPECT_EQ(PvpStateOf(ui()).pvpReward, row.reward) << row.body;
    EXPECT_EQ(PvpStateOf(ui()).pvpTotalReward, row.total) << row.body;
    EXPECT_EQ(PvpStateOf(ui()).pvpRewardDay, row.day) << row.body;
    EXPECT_EQ(player().Data_int[Slot_::pvpTotalCount], row.totalCount) << row.body;
    EXPECT_EQ(player().Data_int[Slot_::pvpcount], row.count) << row.body;
    EXPECT_EQ(PvpStateOf(ui()).isOpenPvPTotal, row.open) << row.body;
    EXPECT_EQ(PvpStateOf(ui()).pvpserverTicketCount_temp, row.tickets) << row.body;
  }
}

TEST_F(RefreshRecords, BattleContentData) {
  using Legend = ::playerinfo::LegendDungeonKey;
  EXPECT_EQ(Apply("45,,a#b##d$59,2,1$59,3,01$59,2,0$60,4,text$243,,1"), R::completed);
  EXPECT_EQ(player().Data_DimentionCrackUser[0], "a");
  EXPECT_EQ(player().Data_DimentionCrackUser[1], "b");
  // The text's fourth part is d, yet index 3 is expected to stay empty.
  EXPECT_EQ(player().Data_DimentionCrackUser[3], "");
  // Both flags end off for different reasons: 2 was sent 1 and then 0, where the last record wins,
  // and 3 was sent 01, which does not count as 1.
  EXPECT_FALSE(player().LegendDungeonRewardRedDot.at(Legend::Dark));
  EXPECT_FALSE(player().LegendDungeonRewardRedDot.at(Legend::Celestial));
  EXPECT_EQ(player().LegendAllUserData.at(Legend::GirlClassEX), "text");
  EXPECT_TRUE(player().IsOnePunchTotalReWardOn());
  EXPECT_EQ(Apply("59,x,1"), R::failed);

  // Without the legend dungeon controller the data is kept and its screen work skipped.
  EXPECT_EQ(Apply("54,,user"), R::completed);
  EXPECT_EQ(player().LegendDungeonUserDatas, "user");
  EXPECT_TRUE(PartOf<ProcessButtonLegendDungeonPart>(ui()).legenddungeonUserInfo.empty());

  auto& legend = world().create("LegendDungeon").add<BattleFieldLegendDungeon>();
  // The controller's dungeon type picks the key under which kind 54 stores its user data, checked
  // below.
  legend.DungeonType = Legend::Dark;
  eng::Object& dungeon = Screen("Dungeon", {"PvpMain/ScrollView/WrapperGrid", "Buff", "PvpMain/AttackCount", "Button/Sprite",
                                            "CurrentItem"});
  legend.DungeonObj = &dungeon;
  // Kinds 54 and 58 find the controller through this static pointer. It outlives the test's world,
  // so it is cleared again right after the body; the check between them is an EXPECT, which lets
  // the test go on to that line when it fails.
  BattleFieldLegendDungeon::Instance = &legend;
  const std::size_t from = log_lines().size();
  EXPECT_EQ(Apply("54,,u2$54,x,u3$58,,4$58,,x"), R::failed);
  BattleFieldLegendDungeon::Instance = nullptr;
  // The body fails on its last record, but the ones before it stay applied: u3 has replaced u2,
  // and the x in front of it was no obstacle.
  EXPECT_EQ(PartOf<ProcessButtonLegendDungeonPart>(ui()).legenddungeonUserInfo.at(Idx(Legend::Dark)), "u3");
  EXPECT_FALSE(dungeon.find("Button/Sprite")->active_self()) << "the user data redrawn: no attack item held";
  EXPECT_EQ(SeamsSince(from), Lines{}) << "store type 4 names no panel: nothing is drawn";
}

// Several delayed refreshes in a row end in one refresh, when the last delay ends (the
// mailbox's own rebuild count is pinned on the game stage, tests/guild).
TEST_F(RefreshRecords, DelayedRefreshesCollapseIntoOne) {
  // Counts exact matches among the seam lines written since the given log position.
  auto count = [this](std::size_t from, const std::string& line) {
    const Lines seams = SeamsSince(from);
    return std::count(seams.begin(), seams.end(), line);
  };
  // The mailbox has to be open for its refresh; the end of the test covers the closed one.
  PartOf<ProcessButtonCorePart>(ui()).menuTapObj[Idx(ProcessButtonCorePart::eMenuTap::Fedex)] = &Screen("Fedex", {});
  EXPECT_EQ(Apply("21,1,$21,2,"), R::completed);
  advance(1.9f);
  // At 1.9 seconds the one-second delay is over and the two-second one is not, so one refresh is
  // still pending. At 2.1 seconds none is.
  EXPECT_EQ(MailboxStateOf(ui()).getpostFinishedCnt, 1);
  advance(0.2f);
  EXPECT_EQ(MailboxStateOf(ui()).getpostFinishedCnt, 0);

  // Missions: 24 and 261 share the delay; half a second.
  std::size_t from = log_lines().size();
  EXPECT_EQ(Apply("24,0.5,$261,0.5,$24,0.25,"), R::completed);
  advance(0.4f);
  // The 0.25 second delay, though sent last, has already ended here, but the refresh waits for the
  // longer ones.
  EXPECT_EQ(count(from, "ProcessButton::updatemission(false)"), 0);
  advance(0.2f);
  EXPECT_EQ(count(from, "ProcessButton::updatemission(false)"), 1);

  // A closed mailbox is not rebuilt when the delay ends, and a later delay starts afresh.
  world().destroy(*PartOf<ProcessButtonCorePart>(ui()).menuTapObj[Idx(ProcessButtonCorePart::eMenuTap::Fedex)].get());
  EXPECT_EQ(Apply("21,0.5,"), R::completed);
  advance(1.0f);
  // The count returns to zero even with the mailbox gone, so a skipped rebuild leaves nothing
  // pending.
  EXPECT_EQ(MailboxStateOf(ui()).getpostFinishedCnt, 0);
}

}  // namespace
