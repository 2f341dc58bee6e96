#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/items/process_button_item_upgrade_base_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "replies/replies_fixture.h"

namespace {

using R = ReplyBodyResult;

class MissingOwnerRecords : public RepliesFixture {};

// A record whose screen is open but whose owned item or girl is gone skips its own work,
// as it does for a closed screen, and the records after it still apply (slot 4 shows it).
TEST_F(MissingOwnerRecords, SkipTheirWorkAndLeaveTheRestOfTheBody) {
  eng::Object& upgrade = world().create("ItemUpgrade");
  eng::Object& levelUp = world().create("GirlLevelUp");
  PartOf<ProcessButtonScreensPart>(ui()).itemupgradeobj = &upgrade;
  PartOf<ProcessButtonScreensPart>(ui()).girlstatelevelupobj = &levelUp;
  PartOf<ProcessButtonItemUpgradeBasePart>(ui()).itemupgradeOrgItemIndex = 77;
  struct Row {
    const char* name;
    const char* body;
    const char* logged;
  } rows[] = {
      {"an upgraded item that is not owned", "14,,$0,4,2", "the upgraded item is missing"},
      {"a fed girl that is not owned", "127,5,$0,4,2", "the owned girl is missing"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    player().Data_int.fill(0);
    const size_t from = log_lines().size();
    EXPECT_EQ(Apply(row.body), R::completed);
    EXPECT_EQ(Slot(4), 2);
    bool said = false;
    for (size_t i = from; i < log_lines().size(); ++i) {
      said = said || log_lines()[i].text.find(row.logged) != std::string::npos;
      EXPECT_EQ(log_lines()[i].text.find("seam "), std::string::npos) << log_lines()[i].text;
    }
    EXPECT_TRUE(said);
  }
}

}  // namespace
