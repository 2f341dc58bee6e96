// Record 211, the one-punch ranking screen: ST "0" opens it with its buttons, "2" adds a
// row of six fields, "3" fills the player's own place; rows for a closed screen do nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "support/harness/reply_entry.h"
#include "tests/support/game_stage_fixture.h"

namespace {

class OnePunchRankingTest : public GameStageFixture {
 protected:
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).OnePunchRanking.get(); }
  std::string LabelOf(eng::Object* root, const char* path) {
    auto* l = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
    return l != nullptr ? l->text() : "<none>";
  }
  eng::Object* Grid() { return Screen() != nullptr ? Screen()->try_find("NormalScroll/Grid") : nullptr; }
};

TEST_F(OnePunchRankingTest, TheRecordOpensTheScreenAndFillsItsRowsAndOwnPlace) {
  SettleRequests();
  // Rows before the screen exists are dropped.
  test_support::ReceiveDataST(game(), "211,2,0#1500#1#0#Top#0");
  EXPECT_EQ(Screen(), nullptr);

  test_support::ReceiveDataST(game(), "211,0,$211,2,0#1500.7#1#0#Top#0$211,2,1#900#2#0#Short$211,3,4#900#me#3");
  ASSERT_NE(Screen(), nullptr);
  ASSERT_EQ(Grid()->child_count(), 1u) << "a row of five fields is no row";
  eng::Object* row = Grid()->child(0);
  EXPECT_EQ(LabelOf(row, "Number"), "1" + ui::Text("GM_RANKING"));
  EXPECT_EQ(LabelOf(row, "Score/Label"), "1,500");
  EXPECT_EQ(LabelOf(row, "nickname"), "Top");
  EXPECT_FALSE(row->try_find("IconStone")->active_self()) << "no stones used";
  EXPECT_EQ(LabelOf(Screen(), "MyInfo/Number"), "5" + ui::Text("GM_RANKING"));
  EXPECT_EQ(LabelOf(Screen(), "MyInfo/nickname"), "me");
  auto* vip = Screen()->try_find<eng::ui::Sprite>("MyInfo/VipGrade");
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->sprite_name(), "LabelVip3");

  // A second "0" replaces the screen and its rows.
  eng::Object* first = Screen();
  test_support::ReceiveDataST(game(), "211,0,");
  step();
  ASSERT_NE(Screen(), nullptr);
  EXPECT_NE(Screen(), first);
  EXPECT_EQ(Grid()->child_count(), 0u);
}

}  // namespace
