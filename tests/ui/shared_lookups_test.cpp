#include <gtest/gtest.h>

#include <string>

#include "game/data/game_data_manager.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "support/clean_statics_fixture.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using test_support::GridRows;

using SharedLookups = CleanStaticsFixture;

// The fraction test keeps the remainder's sign: a negative fraction shows whole.
TEST_F(SharedLookups, OverNumStringOfNegativeFractions) {
  struct Row {
    double doublenum;
    const char* text;
  } rows[] = {
      {-1234.56, "-1,235"},
      {-12.25, "-12"},
      {-0.5, "-1"},
      {1234.56, "1,234.6"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ProcessButtonHelpersPart::GetOverNumString(0, row.doublenum, ""), row.text) << row.doublenum;
  }
}

// A girl without a full picture is never found by an empty name.
TEST_F(SharedLookups, FullPictureLookUpNeverMatchesAnEmptyName) {
  using G = GDM::somegirlTemplate_;
  GridRows rows;
  rows.Fill(GDM::somegirlTemplate,
            {GridRows::Row("1", G::max, {}), GridRows::Row("2", G::max, {{G::full_src, "girl_2_f"}})});
  struct Case {
    const char* name;
    const char* id;
  } cases[] = {{"", ""}, {"girl_2_f", "2"}, {"girl_3_f", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProcessButtonDetailPart::getIDbyFull_src(c.name), c.id) << '"' << c.name << '"';
  }
}

}  // namespace
