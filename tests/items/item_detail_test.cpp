/*
 * Opens the item detail popup for items of three bigtypes at several levels and checks the rate in
 * its text, the level mark and the star, then that a second opening leaves the first popup in
 * place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/widgets.h"
#include "game/ui/process_button_detail_part.h"
#include "items/chaos_cube_fixture.h"

namespace chaos_cube_test {
namespace {

class ItemDetail : public ChaosCubeStage {
 protected:
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get(); }
  void Close() {
    if (eng::Object* p = Popup()) p->destroy();
  }
};

// The popup of an inventory item shows it at its level.
TEST_F(ItemDetail, StatsRatesAndMarksFollowTheLevel) {
  // The three rows share a richrate of 500, so the differences come from bigtype and level.
  // Bigtype 4 multiplies by the level, 500 x 3 = 1,500. The other two gain 100 for each level
  // above 1: 500 + 2 x 100 = 700 and 500 + 4 x 100 = 900.
  m_rows.Fill(GDM::itemTemplate, {GridRows::Row("1", Item::max, {{Item::bigtype, "4"}, {Item::richrate, "500"}}),
                                  GridRows::Row("2", Item::max, {{Item::bigtype, "1"}, {Item::richrate, "500"}}),
                                  GridRows::Row("3", Item::max, {{Item::bigtype, "12"}, {Item::richrate, "500"}})});
  struct Case {
    const char* id;
    int32_t level;
    const char* rate;   // in the rich line
    const char* mark;   // "-": hidden
    const char* star;   // "-": hidden
  } cases[] = {
      {"1", 3, "( 1,500% )", "+3", "-"},
      {"2", 3, "( 700% )", "+3", "-"},
      {"2", 1, "( 500% )", "-", "-"},
      {"3", 5, "( 900% )", "+5", "11star1_Star4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.level));
    PartOf<ProcessButtonDetailPart>(ui()).OpenItemDetailPopup_Lv(c.id, c.level);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_NE(LabelText(Popup(), "Container/desc1").find(c.rate), std::string::npos) << LabelText(Popup(), "Container/desc1");
    const bool marked = std::string(c.mark) != "-";
    EXPECT_EQ(Shown(Popup(), "Container/itemslot_item/level"), marked);
    if (marked) {
      EXPECT_EQ(LabelText(Popup(), "Container/itemslot_item/level"), c.mark);
    }
    EXPECT_EQ(Shown(Popup(), "Container/itemslot_item/BreakStar"), std::string(c.star) != "-");
    // A second tap while the slot is held opens nothing.
    eng::Object* first = Popup();
    PartOf<ProcessButtonDetailPart>(ui()).OpenItemDetailPopup_Lv("2", 9);
    EXPECT_EQ(Popup(), first);
    // The popup has to go before the next case, whose opening would otherwise be ignored like the
    // second tap above.
    Close();
  }
}

}  // namespace
}  // namespace chaos_cube_test
