/*
 * Checks which items may be transcended, and then the window, the request and the handling of its
 * reply. The fixture builds on the item upgrade one and swaps in four grade-7 items with two
 * transcendence rows. Both tests add a record under unique index 41 and open the window through
 * OpenItemTranscendence, which shows a message box instead when the item does not qualify.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/item_growth_rules.h"
#include "game/items/process_button_item_transcendence_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/item_growth_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using namespace item_growth_test;
using T = GDM::ItemTranscendence_;

// Items 1 to 4: grade 7 of bigtypes 8, 9, 17 and 10; rows of the table turn 1 into 2 (30 of
// goods 197, the other cells empty) and 3 into 4.
class ItemTranscendence : public ItemUpgrade {
 protected:
  void SetUp() override {
    ItemUpgrade::SetUp();
    std::vector<std::string> items;
    const char* bigtypes[] = {"8", "9", "17", "10"};
    for (int32_t i = 0; i < 4; ++i) {
      items.push_back(GridRows::Row(std::to_string(i + 1), I::max,
                                    {{I::bigtype, bigtypes[i]}, {I::grade, "7"}, {I::rich, "100"}, {I::richrate, "5"}}));
    }
    m_rows.Fill(GDM::itemTemplate, items);
    // The first row names a second material without a value, which must not produce a line in the
    // window. The second row exists so that item 3 is refused for its bigtype, 17, and not for
    // want of a row.
    m_rows.Fill(GDM::ItemTranscendence,
                {GridRows::Row("1", T::Max, {{T::beforeItemID, "1"}, {T::nextItemID, "2"}, {T::materialType1, "197"},
                                             {T::materialValue1, "30"}, {T::materialType2, "36"}}),
                 GridRows::Row("2", T::Max, {{T::beforeItemID, "3"}, {T::nextItemID, "4"}})});
  }
};

TEST_F(ItemTranscendence, Qualification) {
  struct Case {
    const char* name;
    int32_t id, level;
    bool qualifies;
  } cases[] = {
      {"bigtype 8 at level 20 with a row", 1, 20, true},
      {"level 19", 1, 19, false},
      {"no row names the id", 2, 20, false},
      {"bigtype 17", 3, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A box left by a refused case would make the next check of messageBoxpopup meaningless, so it
    // is destroyed and a step run before the case begins.
    if (eng::Object* open = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) open->destroy();
    step(1);
    player().inventory_item.clear();
    Add(41, c.id, c.level);
    // Zero stands for no row, so the rule and the window are held to the same answer.
    EXPECT_EQ(item_growth::TranscendenceRow(player(), 41) != 0, c.qualifies);
    PartOf<ProcessButtonItemTranscendencePart>(ui()).OpenItemTranscendence(41);
    step(1);
    EXPECT_EQ(Window() != nullptr, c.qualifies);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), !c.qualifies);
  }
}

// The window shows one line per material with both cells, asks, and sends the item.
TEST_F(ItemTranscendence, WindowAndRequest) {
  Add(41, 1, 20);
  PartOf<ProcessButtonItemTranscendencePart>(ui()).OpenItemTranscendence(41);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label("ItemBefore/itemsprite/level"), "+20");
  EXPECT_EQ(Window()->find<eng::ui::Sprite>("ItemBefore/BreakStar")->sprite_name(), "11star1_Star0");
  EXPECT_EQ(Window()->find<eng::ui::Sprite>("ItemAfter/BreakStar")->sprite_name(), "11star1_Star1");
  // At level 20 both base values come out 4.8 times as large: rich 100 gives 480, and richrate 5
  // gives 24.
  EXPECT_EQ(Label("ItemBefore/State1/BonusStat1"), "+480");
  EXPECT_EQ(Label("ItemBefore/State1/BonusStat2"), "+24%");
  eng::Object* grid = Window()->find("choiceScroll/Grid");
  ASSERT_EQ(grid->child_count(), 1u) << "a material needs both its cells";
  // The owned amount is read from the game, so the check does not depend on what the player starts
  // with.
  const std::string owned = std::to_string(PartOf<ProcessButtonContentPart>(ui()).getintdatacountbygoodstype("197"));
  EXPECT_EQ(grid->child(0)->find<eng::ui::Label>("ItemNumb")->text(), owned + " / 30");

  // Taken before the tap, so that SentTotalpackets returns just the requests made from here on.
  const size_t from = RequestCount();
  Tap(Window(), "UpgradeItem");
  step(2);
  advance(0.3f);
  Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
  advance(0.3f);
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"281,41,,"});
  // The local server's success closes the window; a failure leaves it.
  SettleRequests();
  EXPECT_EQ(Window(), nullptr);
  // Item 41 must still qualify at this point, since the last check needs an open window that the
  // failed reply could have closed.
  PartOf<ProcessButtonItemTranscendencePart>(ui()).OpenItemTranscendence(41);
  test_support::ReceiveDataHeader(game(), "40,False,281");
  step(1);
  EXPECT_NE(Window(), nullptr) << "a failed reply leaves the window";
}

}  // namespace
