// The relation screen's found-girl list: its counter and grade filter, the "New" marks and
// the rows' bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/items/game_manager_found_girl_list_part.h"
#include "game/items/process_button_filter_lists_part.h"
#include "game/items/process_button_item_screens_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using R = playerinfo::ST_Inventory_girl;
using Int = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;
using test_support::GridRows;

// Girls 1 to 3 have grades 4 to 6.
class FoundGirlList : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    std::vector<std::string> girls;
    for (int id = 1; id <= 3; ++id) {
      girls.push_back(GridRows::Row(std::to_string(id), G::max,
                                    {{G::grade, std::to_string(id + 3)}, {G::profile_src, "face"}, {G::spawnarea, "2"}}));
    }
    m_rows.Fill(GDM::somegirlTemplate, girls);
    Player(game()).inventory_girl.clear();
    // The right half of the counter, as in "2/30".
    Player(game()).Data_int[Int::invengirlslot] = 30;
    // Zero stands for nothing seen yet, which lets the first build of a test leave its girls
    // unmarked. Filter 1 below lets every grade through.
    PartOf<GameManagerFoundGirlListPart>(game()).updateinvengirllastindex = 0;
    PartOf<GameManagerGirlFilterPart>(game()).filterType = 1;
    // The four entries are alike, so the expected text does not depend on which one is picked; {0}
    // receives the grade of the filter.
    TextManager::Instance().stringTable["GM_TEXT_NOGRADEGIRLFRIEND"] = {"none of {0}", "none of {0}", "none of {0}", "none of {0}"};
  }
  // The index is the key in the inventory and the id points to the girl's table row, so one girl
  // can be found twice under two indexes. The points are 3 of a maximum of 0, which makes the
  // gauge face a zero divisor.
  void Found(int32_t index, int32_t id, int32_t level = 1) {
    playerinfo::GirlRecord r{};
    r.set(R::id, std::to_string(id));
    r.set(R::index, std::to_string(index));
    r.set(R::somegrade, std::to_string(level));
    r.set(R::somepointcur, "3");
    r.set(R::somepointmax, "0");
    Player(game()).inventory_girl[index] = r;
  }
  eng::Object* Relation() {
    return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::relation)].get();
  }
  // Builds one row on first use and hands out the same object afterwards. Each draw therefore
  // lands on what the previous one left, which the tests for marks and kept pictures rely on.
  eng::Object* Row() {
    if (m_row == nullptr) m_row = PartOf<ProcessButtonHelpersPart>(ui()).GetPrefabsBaseWithPath("Date/relation_items", Relation());
    return m_row;
  }
  std::string Label(const std::string& path) { return Relation()->find<eng::ui::Label>(path)->text(); }

  GridRows m_rows;
  eng::Object* m_row = nullptr;
};

TEST_F(FoundGirlList, TheCounterFollowsTheGradeFilterAndAnEmptyFilterSaysSo) {
  Found(11, 1);
  Found(12, 2);
  PartOf<GameManagerFoundGirlListPart>(game()).UpdateInvenGirl(0);
  EXPECT_EQ(Label("Backobj/CurrentSlot/Label"), "2/30");
  // The list holds inventory indexes, not girl ids.
  EXPECT_EQ(PartOf<GameManagerFoundGirlListPart>(game()).InventoryGirlList, (std::vector<int32_t>{11, 12}));
  // Girl 1 has grade 4 and girl 2 grade 5, so index 12 alone is left. The counter's left half
  // follows the filtered list and not the whole inventory.
  PartOf<GameManagerGirlFilterPart>(game()).filterType = 5;
  PartOf<GameManagerFoundGirlListPart>(game()).UpdateInvenGirl(0);
  EXPECT_EQ(PartOf<GameManagerFoundGirlListPart>(game()).InventoryGirlList, (std::vector<int32_t>{12}));
  EXPECT_EQ(PartOf<GameManagerGirlFilterPart>(game()).filterTypegirlcount, 1);
  EXPECT_EQ(Label("Backobj/CurrentSlot/Label"), "1/30");
  // Grade 6 belongs to girl 3, who was not found, so the list runs empty while two girls are still
  // in the inventory. The message then names the grade and hides its Search child.
  PartOf<GameManagerGirlFilterPart>(game()).filterType = 6;
  PartOf<GameManagerFoundGirlListPart>(game()).UpdateInvenGirl(0);
  EXPECT_EQ(Label("Backobj/CurrentSlot/Label"), "0/30");
  EXPECT_EQ(Label("NoItemMessage"), "none of 6");
  EXPECT_TRUE(Relation()->find("NoItemMessage")->active_self());
  EXPECT_FALSE(Relation()->find("NoItemMessage/Search")->active_self());
  PartOf<ProcessButtonItemScreensPart>(ui()).ShowInvenGirlFilter();
  PartOf<ProcessButtonItemScreensPart>(ui()).ShowInvenGirlFilter();  // opens on every press
  EXPECT_TRUE(Relation()->find("ListPanel/Filter/List")->active_self());
  // The button passes its grade as the filter value, the same 5 that was set by hand above.
  EXPECT_EQ(ClickBindings(Relation()->find("ListPanel/Filter/List/5star")), "SwitchInvenGirlFilter(int32 5)");
}

TEST_F(FoundGirlList, NewMarksShowAboveTheIndexSeenBeforeTheBuildWhateverTheDrawOrder) {
  Found(11, 1);
  PartOf<GameManagerFoundGirlListPart>(game()).UpdateInvenGirl(0);  // the first build marks nothing and remembers 11
  // Stored out of order on purpose: the list still comes out as 11, 12, 13, so position 2 below is
  // index 13 and position 1 is index 12.
  Found(13, 2);
  Found(12, 3);
  PartOf<GameManagerFoundGirlListPart>(game()).UpdateInvenGirl(0);
  // Drawn last first: 13 would have raised the seen index above 12 in a drawing-order rule.
  for (const auto& [at, shown] : std::vector<std::pair<int32_t, bool>>{{2, true}, {1, true}, {0, false}}) {
    // The mark compares with the index remembered by the previous build, 11. Both 12 and 13 lie
    // above it and 11 does not, and drawing a row must not move that limit.
    PartOf<GameManagerFoundGirlListPart>(game()).OnRefreshInvenGirl(*Row(), at);
    EXPECT_EQ(Row()->find("Girl/New")->active_self(), shown) << at;
  }
  // A further build with no new girl takes 13 as seen, so the last row loses its mark.
  PartOf<GameManagerFoundGirlListPart>(game()).UpdateInvenGirl(0);
  PartOf<GameManagerFoundGirlListPart>(game()).OnRefreshInvenGirl(*Row(), 2);
  EXPECT_FALSE(Row()->find("Girl/New")->active_self());
}

TEST_F(FoundGirlList, RowsBindTheirButtonsAndBuildCheckedPictureNames) {
  Found(21, 2, 4);
  // Confirms that the template starts with a tint target; without this the null check after the
  // draw would prove nothing.
  ASSERT_EQ(Row()->find<eng::ui::Button>("Girl")->tween_target(), Row()->find("Girl"));
  PartOf<GameManagerFoundGirlListPart>(game()).UpdateInvenGirl(0);
  PartOf<GameManagerFoundGirlListPart>(game()).OnRefreshInvenGirl(*Row(), 0);
  // The picture name joins the girl's id with her profile_src, and the background takes its number
  // from spawnarea.
  EXPECT_EQ(Row()->find<eng::ui::Texture>("Girl")->texture_name(), "Girl_2/face");
  EXPECT_EQ(Row()->find<eng::ui::Texture>("Back")->texture_name(), "Image/RealationPortraitBack (2)");
  EXPECT_FALSE(Row()->find("Relation/Lv/Goodbye")->active_self());
  EXPECT_TRUE(Row()->find("Relation/Lv/tomemory")->active_self());
  // 3 points of 0 have to give an empty gauge, not a width from a division by zero.
  EXPECT_EQ(Row()->find<eng::ui::Sprite>("Relation/Lv/SpoonGageBar/Gage")->width(), 0.f);
  EXPECT_EQ(Row()->find<eng::ui::Button>("Girl")->tween_target(), nullptr);  // the template tints the picture
  // The detail click gets the girl's id, 2, while the farewell click below gets her inventory
  // index as text, "21". The index tells apart two finds of one girl, which the id could not. The
  // farewell binding is set even though its button is hidden here.
  EXPECT_EQ(ClickBindings(Row()->find("Girl")),
            "ClickGirlDetail(int32 2, int32 0, enum ProcessButton::UI_STATE 1, text \"\", text \"\")");
  EXPECT_EQ(ClickBindings(Row()->find("Relation/Lv/Goodbye")),
            "OnClickFireGirl(object, enum ProcessButton::eAskType 6, text \"21\")");
  // A table cell that would climb out of the content keeps the old picture.
  m_rows.Fill(GDM::somegirlTemplate, {GridRows::Row("1", G::max, {{G::grade, "4"}, {G::spawnarea, "2"}}),
                                      GridRows::Row("2", G::max, {{G::grade, "5"}, {G::profile_src, "../x"},
                                                                  {G::spawnarea, "/../x"}})});
  // The list is not rebuilt, so position 0 is still index 21 and girl 2, now read from the bad
  // cells. Both names are refused separately, one for profile_src and one for spawnarea, and the
  // earlier draw on this same row supplies the pictures that stay.
  PartOf<GameManagerFoundGirlListPart>(game()).OnRefreshInvenGirl(*Row(), 0);
  EXPECT_EQ(Row()->find<eng::ui::Texture>("Girl")->texture_name(), "Girl_2/face");
  EXPECT_EQ(Row()->find<eng::ui::Texture>("Back")->texture_name(), "Image/RealationPortraitBack (2)");
}

TEST_F(FoundGirlList, SameGradeHoldsWhenEveryFoundGirlHasTheGrade) {
  // An empty inventory counts as the same grade. The pairs {1, 2} with 4 and {2, 1} with 5 match
  // on their first girl and fail on the second, so a check that stopped at the first would be
  // caught.
  struct Case {
    std::vector<int32_t> ids;  // found girls' ids, by index
    int32_t grade;
    bool same;
  } cases[] = {
      {{}, 4, true},
      {{1}, 4, true},
      {{1, 1}, 4, true},
      {{1, 1}, 5, false},
      {{1, 2}, 4, false},  // the second girl is of grade 5
      {{2, 1}, 5, false},
      {{3}, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.ids) + " grade " + std::to_string(c.grade));
    // Without this a longer earlier case would leave records behind: {2, 1} fills indexes 1 and 2,
    // and {3} overwrites just index 1.
    Player(game()).inventory_girl.clear();
    // Indexes count up from 1, so a repeated id such as {1, 1} makes two records instead of
    // overwriting one.
    for (size_t n = 0; n < c.ids.size(); ++n) Found(static_cast<int32_t>(n + 1), c.ids[n]);
    EXPECT_EQ(PartOf<ProcessButtonFilterListsPart>(ui()).IsInventoryGirlSameGrade(c.grade), c.same);
  }
}

}  // namespace
