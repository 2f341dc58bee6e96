/*
 * Covers the stage book's ticks and the popups that show what a sweep or a piece collection
 * brought. The tick tests tap stage items and follow the selection through memory, settings and
 * the numbers on the items. The result tests pass a reply text straight to the result part and
 * read the rows of the popup it builds, so no request is involved. Stage rows that a result refers
 * to must be written to the tables and applied before the result is shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/adventure/process_button_adventure_sweep_result_part.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_adventure_sweep_part.h"
#include "combat/table_writer.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"
#include "worldmap/message_box_text.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using C = GameDataManager::adventure_;
using V = std::vector<std::string>;

class AdventureSweep : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"PB_TEXT_FAILED", "Failed"},
             {"PB_TEXT_CLEAREDSTAGEONLY", "Cleared"},
             {"PB_TEXT_SUMMONTICKETPIECE", "{0} x{1}"},
             {"PB_TEXT_PIECES3", "{0}: {1}"},
             {"PB_TEXT_KEYSAREUSED", "keys {0}"}}) {
      // The text goes in the third of the four columns, the one these tests expect to be read
      // back.
      TextManager::Instance().stringTable[key] = {"", "", text, ""};
    }
    Player(game()).Data_int[Int::adventurelimitstage] = 6;
    // The tests start with no ticks in memory; those that tick stages build the list up from here.
    wm().AllClearAdventure.clear();
  }
  ProcessButtonAdventureSweepPart& wm() { return PartOf<ProcessButtonAdventureSweepPart>(ui()); }
  ProcessButtonAdventureSweepResultPart& adventure() { return PartOf<ProcessButtonAdventureSweepResultPart>(ui()); }
  std::string Stored() {
    return GamePlatform::settings->get_text(FileManager::ServerID + "_" + FileManager::id + "_AllClearAdventure");
  }
  // Stage `stage` gives pieces of girl `girl`.
  void GirlStage(int32_t stage, const std::string& girl) {
    // Only queues the cells: the caller runs Apply once after its last stage, and before it shows
    // a result that names the stage.
    m_tables.Cell(GDM::adventure, stage, C::index, std::to_string(stage));
    m_tables.Cell(GDM::adventure, stage, C::rewardtype, "23");
    m_tables.Cell(GDM::adventure, stage, C::rewardvalue, girl);
  }
  // The visible rows' labels of a result grid.
  V Labels(eng::Object* grid, bool visibleOnly = true) {
    V out;
    for (size_t i = 0; i < grid->child_count(); ++i) {
      eng::Object* row = grid->child(i);
      // Rows of a bulk result exist from the start but are switched on one by one, so the active
      // flag tells which have been revealed. Destroyed rows are passed over as well.
      if (!row->alive() || (visibleOnly && !row->active_self())) continue;
      out.push_back(row->find<eng::ui::Label>("Label")->text());
    }
    return out;
  }

  test_support::GridRows m_rows;
  combat_test::TableWriter m_tables;
};

TEST_F(AdventureSweep, TicksAreStoredInOrderAndUntickingRenumbersTheRest) {
  struct Case {
    const char* name;
    // A second tap on the same stage takes its tick away. With taps 3, 5, 2, 5 the list grows to
    // 3#5#2# and then shrinks to 3#2#, so stage 2 moves from number 3 to number 2 and stage 5
    // loses its label.
    std::vector<int32_t> taps;  // a stage's box tapped, in order
    std::string stored;
    std::map<int32_t, std::string> labels;
    std::string box = "";
  } cases[] = {
      {"three ticks", {3, 5, 2}, "3#5#2#", {{3, "1"}, {5, "2"}, {2, "3"}}},
      {"the second of three unticked", {3, 5, 2, 5}, "3#2#", {{3, "1"}, {5, ""}, {2, "2"}}},
      {"the first unticked", {3, 5, 3}, "5#", {{3, ""}, {5, "1"}, {2, ""}}},
      {"a stage not cleared yet", {6}, "", {{6, ""}}, "Failed / Cleared"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty selection and a list without the last case's items. The final case
    // expects nothing stored, right after one that ended with 5#.
    wm().resetAdventureCheck();
    wm().AdventureItemObjList.clear();
    std::map<int32_t, eng::Object*> items;
    eng::Object& list = world().create("list");
    for (int32_t stage : {2, 3, 5, 6}) {
      items[stage] = PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase("Adventure/adventure_item", &list, false);
      ASSERT_NE(items[stage], nullptr);
      // Unticking one stage renumbers others, so the part has to know all the items on show and
      // not just the tapped one.
      wm().AdventureItemObjList.emplace_back(items[stage]->handle());
    }
    for (int32_t stage : c.taps) wm().setAdventureCheck(eng::ui::ObjectRef(items[stage]), stage);
    EXPECT_EQ(wm().AllClearAdventure, c.stored);
    EXPECT_EQ(Stored(), c.stored);
    for (const auto& [stage, label] : c.labels) {
      EXPECT_EQ(items[stage]->find<eng::ui::Label>("CheckBox/Label")->text(), label) << stage;
      // The check mark and the number go together: an item without a number must not show a mark.
      EXPECT_EQ(items[stage]->find("CheckBox/Check")->active_self(), !label.empty()) << stage;
    }
    EXPECT_EQ(worldmap_test::TakeMessageBox(ui()), c.box);
    // The items live under this list, so destroying it and stepping once clears the stage for the
    // next case.
    list.destroy();
    step();
  }
}

TEST_F(AdventureSweep, ASweepAsksOnlyForAClearedStage) {
  eng::Object& button = world().create("GetGirl2");
  // The limit stage is 6, so stage 6 is refused with a box while stage 3 below gets its question.
  wm().OnClickSweepAdventure(eng::ui::ObjectRef(&button), 6);
  EXPECT_EQ(worldmap_test::TakeMessageBox(ui()), "Failed / Cleared");
  step();
  wm().OnClickSweepAdventure(eng::ui::ObjectRef(&button), 3);
  advance(0.3f);
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), nullptr) << "the sweep question";
}

TEST_F(AdventureSweep, TheSingleResultShowsItsRowsAndRemembersThePage) {
  GirlStage(3, "1");
  m_tables.Cell(GDM::adventure, 3, C::page, "2");
  m_tables.Apply();
  // The fields are split by #. The first, 3, is the number of pieces, the fifth, 2, the keys used,
  // and the sixth, 3, the stage, whose table row gives the girl and the page. The other fields add
  // two more rows, which makes three.
  adventure().ShowAdventureSweepResult("3#5#4#100#2#3");
  eng::Object* popup = wm().SweepResultObj.get();
  ASSERT_NE(popup, nullptr);
  const std::string girl = Util::GetGirlName("1");
  EXPECT_EQ(Labels(popup->find("Get/Grid")).size(), 3u);
  EXPECT_EQ(Labels(popup->find("Get/Grid"))[0], girl + " x3");
  EXPECT_EQ(popup->find<eng::ui::Label>("KeyDesc")->text(), "keys 2");
  // The page comes from the stage's table row and not from the reply: stage 3 was given page 2
  // above.
  EXPECT_EQ(GamePlatform::settings->get_int(FileManager::ServerID + "_" + FileManager::id + "_LastEnterAdventurePage"), 2);
  // No pieces and no extra reward: the ice row alone; the old popup is gone at once.
  adventure().ShowAdventureSweepResult("0#5#0#0#1#3");
  EXPECT_FALSE(popup->alive());
  EXPECT_EQ(Labels(wm().SweepResultObj.get()->find("Get/Grid")).size(), 1u);
  // A short result shows nothing.
  adventure().ShowAdventureSweepResult("1#2");
  // The slot still holds a popup, so a reply with too few fields does not close the one already
  // open.
  EXPECT_NE(wm().SweepResultObj.get(), nullptr);
}

TEST_F(AdventureSweep, ABulkSweepSumsThePiecesOfOneGirlAndRevealsRowByRow) {
  TextManager::Instance().stringTable["GIRL_NAME_1"] = {"", "", "Aya", ""};
  TextManager::Instance().stringTable["GIRL_NAME_2"] = {"", "", "Mina", ""};
  GirlStage(3, "1");
  GirlStage(4, "1");
  GirlStage(5, "2");
  m_tables.Apply();
  // The sixth field lists stage*pieces pairs, each closed by &. Stages 3 and 4 both belong to girl
  // 1, so 4 + 2 gives Aya x6 in one row; stage 5 appears twice and 1 + 0 gives Mina x1. The fifth
  // field is the keys, 3.
  adventure().ShowAdventureAllSweepResult("5#2#0#1#3#3*4&4*2&5*1&5*0&");
  eng::Object* popup = wm().SweepResultObj.get();
  ASSERT_NE(popup, nullptr);
  eng::Object* grid = popup->find("REwardScrollView/Grid");
  EXPECT_EQ(Labels(grid), V{}) << "every row starts hidden";
  // Rows appear about a tenth of a second apart, the first almost at once, so only one is visible
  // after 0.05 seconds.
  advance(0.05f);
  EXPECT_EQ(Labels(grid), V{"Aya x6"});
  advance(1.0f);
  const V all = Labels(grid);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[1], "Mina x1");
  EXPECT_EQ(popup->find<eng::ui::Label>("KeyDesc")->text(), "keys 3");
}

TEST_F(AdventureSweep, ALongBulkResultScrollsToTheEndFromTheSixteenthRow) {
  std::string list;
  for (int32_t stage = 1; stage <= 15; ++stage) {
    // Each stage gets a girl of its own, 101 to 115, so nothing is merged. Fifteen girl rows and
    // one for the leading 9 make the sixteen expected below.
    const std::string girl = std::to_string(100 + stage);
    GirlStage(stage, girl);
    m_tables.Cell(GDM::somegirlTemplate, 100 + stage, GDM::somegirlTemplate_::ID, girl);
    m_tables.Cell(GDM::somegirlTemplate, 100 + stage, GDM::somegirlTemplate_::name_key, "NAME_" + girl);
    TextManager::Instance().stringTable["NAME_" + girl] = {"", "", "Girl " + girl, ""};
    list += std::to_string(stage) + "*1&";
  }
  m_tables.Apply();
  adventure().ShowAdventureAllSweepResult("9#0#0#0#1#" + list);
  auto* bar = wm().SweepResultObj.get()->find<eng::ui::ScrollBar>("REwardScrollView/ScrollBar");
  eng::Object* grid = wm().SweepResultObj.get()->find("REwardScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 16u);
  // At a tenth of a second per row the sixteenth is due at 1.5 seconds. The two checks stand on
  // either side of it, at 1.45 and 1.55, and the bar must jump from 0 to 1 between them.
  advance(1.45f);
  EXPECT_EQ(Labels(grid).size(), 15u);
  EXPECT_EQ(bar->value(), 0.0f);
  advance(0.1f);
  EXPECT_EQ(Labels(grid).size(), 16u);
  EXPECT_EQ(bar->value(), 1.0f);
}

TEST_F(AdventureSweep, ThePieceCollectionResultTakesTheMessageSlotClosingAnOpenBox) {
  PartOf<ProcessButtonMessagePart>(ui()).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_CLEAREDSTAGEONLY", "main");
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
  // Three groups split by #: girls 7 and 8, then 9, then the pair 1*100. That makes four items in
  // this order; the first shows a girl's picture and the last has its girl icon switched off.
  adventure().ShowAdventureAllGetResult("7&8&#9&#1*100&");
  // Checked without a step in between: the open box must be closed within the call, because both
  // popups use the same slot.
  EXPECT_FALSE(box->alive());
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(popup, nullptr);
  eng::Object* items = popup->find("ResultMessage/itembox/GetItem1");
  ASSERT_EQ(items->child_count(), 4u);
  EXPECT_EQ(items->child(0)->find<eng::ui::Sprite>("icon/Girl")->sprite_name(), "Girl7");
  EXPECT_FALSE(items->child(3)->find("icon/Girl")->active_self());
  popup->find<eng::ui::Button>("Back (1)")->click();
  step();
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
}

}  // namespace
