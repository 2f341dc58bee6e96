/*
 * Opens the costume popup for three costumes and reads the name of the picture it shows. The rows
 * link a costume to its girl, and the girl to the one whose pictures she shares, so each expected
 * name is the end of that chain.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using test_support::GridRows;

class CostumePicture : public GameStageFixture {
 protected:
  // The tables are static and outlive the fixture, so they are reset here; rows left behind would
  // reach the next test.
  void TearDown() override {
    GDM::ResetForTesting();
    GameStageFixture::TearDown();
  }
  GridRows rows;
};

// The costume popup's picture comes from the folder the loader reads: that of the girl
// whose pictures she shares, else her own.
TEST_F(CostumePicture, AGirlWhoSharesPicturesShowsTheSharedFolder) {
  using G = GDM::somegirlTemplate_;
  using C = GDM::GirlCostume_;
  // Girl 1 has no shared id set and girl 3 has "0"; both count as sharing with nobody.
  rows.Fill(GDM::somegirlTemplate, {GridRows::Row("1", G::max, {}),
                                    GridRows::Row("2", G::max, {{G::sameTextureGirlID, "5"}}),
                                    GridRows::Row("3", G::max, {{G::sameTextureGirlID, "0"}})});
  rows.Fill(GDM::GirlCostume, {GridRows::Row("1", C::Max, {{C::girlID, "2"}, {C::full_src, "maid"}}),
                               GridRows::Row("2", C::Max, {{C::girlID, "3"}, {C::full_src, "nurse"}}),
                               GridRows::Row("3", C::Max, {{C::girlID, "1"}, {C::full_src, "swim"}})});
  struct Case {
    // Costume 1 belongs to girl 2, who shares with girl 5, giving "Girl_5/maid". Costume 2 belongs
    // to girl 3, whose "0" leaves her own folder, giving "Girl_3/nurse".
    const char* costume;
    const char* picture;
  } cases[] = {{"1", "Girl_5/maid"}, {"2", "Girl_3/nurse"}, {"3", "Girl_1/swim"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.costume);
    PartOf<ProcessButtonDetailPart>(ui()).openCostumedetailpopup(c.costume);
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->find<eng::ui::Texture>("ObjCostume/CostumeTexture")->texture_name(), c.picture);
    // The old popup goes, and a frame passes, before the next case opens its own; otherwise a
    // later case could read the picture of an earlier one.
    popup->destroy();
    step();
  }
}

}  // namespace
