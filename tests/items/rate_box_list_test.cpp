/*
 * Feeds comma-separated replies to the game manager and checks what the cube screen's list panel
 * draws from them. The stage builds a bare panel by hand, holding one old row, and registers its
 * cube as ChaosCube, through which a reply finds the panel. A refusal or an unregistered cube
 * leaves the old row in place, while a list replaces it with one row for each well-formed entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_screens_part.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"

namespace {

using GDM = GameDataManager;

// The cube screen's list panel, as the cube screen holds it, over no screen.
class RateBoxList : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    using Gd = GDM::goodstype_;
    m_rows.Fill(GDM::goodstype, {test_support::GridRows::Row("2", Gd::max, {{Gd::goodsid, "2"}, {Gd::name_key, "GOODS_CRYSTAL"}})});
    TextManager::Instance().stringTable["PB_TEXT_PIECES"] = {" pcs", " pcs", " pcs", " pcs"};
    TextManager::Instance().stringTable["GOODS_CRYSTAL"] = {"Crystal", "Crystal", "Crystal", "Crystal"};
    eng::Object& cube = world().create("Cube");
    panel = &cube.create_child("MakeItem").create_child("MakeItemlLIst").create_child("Info");
    panel->create_child("TouchBack").add<eng::ui::Button>();
    grid = &panel->create_child("ItemListScrollView").create_child("ItemListGrid");
    grid->add<eng::ui::Grid>();
    grid->create_child("old row");
    panel->set_active(false);
    PartOf<ProcessButtonScreensPart>(ui()).ChaosCube = &cube;
  }
  // The shown sprite of each row.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (size_t i = 0; i < grid->child_count(); ++i) {
      for (const char* sprite : {"MakeItemlList_goods", "MakeItemlList_girl", "MakeItemlList_Item"}) {
        // Call this only after a list has been drawn: the old row from SetUp has none of these
        // children to read.
        if (grid->child(i)->try_find(sprite)->active_self()) out.push_back(sprite);
      }
    }
    return out;
  }
  eng::Object* panel = nullptr;
  eng::Object* grid = nullptr;

 private:
  test_support::GridRows m_rows;
};

TEST_F(RateBoxList, ARefusalDrawsNothingAndAListDrawsItsRowsInOrder) {
  game().ReceiveDataHeader("40,False,157,23#105&21#3001&2#50000");
  EXPECT_FALSE(panel->active_self());
  ASSERT_EQ(grid->child_count(), 1u) << "the old rows stay";

  // The part before # picks the sprite: 23 the girl, 21 the item, 2 the goods. Rows follow the
  // message's order, not the order of the kinds.
  game().ReceiveDataHeader("40,True,157,23#105&21#3001&2#50000&bad");
  step(1);
  EXPECT_TRUE(panel->active_self());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"MakeItemlList_girl", "MakeItemlList_Item", "MakeItemlList_goods"}))
      << "an entry that is not kind#value is left out";
  // Kind 2 matches the goodsid 2 row filled in SetUp, whose name key reads Crystal; the value
  // 50000 and the PB_TEXT_PIECES text follow it.
  EXPECT_EQ(grid->child(2)->find<eng::ui::Label>("MakeItemText")->text(), "Crystal 50000 pcs");
  panel->find<eng::ui::Button>("TouchBack")->click();
  EXPECT_FALSE(panel->active_self());
}

TEST_F(RateBoxList, AClosedCubeScreenIgnoresTheList) {
  PartOf<ProcessButtonScreensPart>(ui()).ChaosCube = nullptr;
  game().ReceiveDataHeader("40,True,157,2#5");
  // The grid itself still exists, so a count of 1 shows that the old row was neither cleared nor
  // joined by a new one.
  EXPECT_EQ(grid->child_count(), 1u);
}

}  // namespace
