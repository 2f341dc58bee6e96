/*
 * Checks how playerinfo::skillgrid turns a text of id_level entries into grid items. The fixture
 * publishes a small item prefab, writes four skill rows and creates one grid; a test then fills
 * that grid and reads the children back as icon and label text. The tables have to be applied
 * before the first fill, and the grid is reused between fills, so a new fill must replace the old
 * items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_services/content_fixture.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "tests/combat/table_writer.h"

namespace {

using Col = GameDataManager::girlskilltemplate_;

// Holds just what Items() reads: a sprite on the root and a child named "Label". Items() uses both
// without a check, so neither may be renamed or removed.
constexpr const char* kItem = R"({
  "name": "SkillBuff_item",
  "sprite": {"sprite": ""},
  "objects": {"Label": {"label": {"text": ""}}}
})";

class SkillGridTest : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    UseDownloadedLoader();
    Publish("prefabs/griditems.assetbundle", {{"SkillBuff_item.json", kItem}});
    // id: needfriendship, upgradetype, upgradeaddvalue
    Skill(1, "0", "1", "5");
    Skill(2, "3", "1", "5");   // needs friendship 3
    Skill(3, "0", "0", "0");   // never rises: "MAX"
    Skill(4, "0", "83", "5");  // rises once only
    // Until this call the rows exist only in the writer, and skillgrid would not find them.
    writer.Apply();
    grid = &world().create("Grid").add<eng::ui::Grid>();
  }
  void Skill(int id, const char* friendship, const char* upgradetype, const char* addvalue) {
    writer.Cell(GameDataManager::girlskilltemplate, id, Col::index, std::to_string(id));
    writer.Cell(GameDataManager::girlskilltemplate, id, Col::skilltype, "1");
    writer.Cell(GameDataManager::girlskilltemplate, id, Col::icon, "icon" + std::to_string(id));
    writer.Cell(GameDataManager::girlskilltemplate, id, Col::needfriendship, friendship);
    writer.Cell(GameDataManager::girlskilltemplate, id, Col::upgradetype, upgradetype);
    writer.Cell(GameDataManager::girlskilltemplate, id, Col::upgradevalue, "10");
    writer.Cell(GameDataManager::girlskilltemplate, id, Col::upgradeaddvalue, addvalue);
  }
  // "icon:label" of every item, in order.
  std::vector<std::string> Items() const {
    std::vector<std::string> out;
    const eng::Object& o = grid->object();
    for (std::size_t i = 0; i < o.child_count(); ++i) {
      const eng::Object* item = o.child(i);
      out.push_back(item->get<eng::ui::Sprite>()->sprite_name() + ":" +
                    item->try_find<eng::ui::Label>("Label")->text());
    }
    return out;
  }

  combat_test::TableWriter writer;
  eng::ui::Grid* grid = nullptr;
};

TEST_F(SkillGridTest, ShowsUnlockedSkillsWithTheirLevelOrMax) {
  struct Case {
    int friendship;
    const char* list;
    std::vector<std::string> items;
  };
  // Skill 2 is left out at friendship 0 and shown at 3. Skill 3 shows MAX even at level 2, skill 1
  // turns to MAX between levels 119 and 120, and skill 4 already at level 2.
  const Case cases[] = {
      {0, "1_5*2_7*3_2", {"icon1:5", "icon3:MAX"}},
      {3, "1_5*2_7", {"icon1:5", "icon2:7"}},
      {0, "1_119*1_120", {"icon1:119", "icon1:MAX"}},
      {0, "4_1*4_2", {"icon4:1", "icon4:MAX"}},
      {0, "0_5*x_2*1_3", {"icon1:3"}},  // the id "0" and a bad id are skipped
      {0, "", {}},
  };
  // The last case expects no items right after one that left icon1 in the grid, so an empty list
  // has to clear it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    playerinfo::skillgrid(grid, c.friendship, c.list);
    EXPECT_EQ(Items(), c.items);
  }
}

TEST_F(SkillGridTest, TakesOnlyTheFirstThirtyEntriesAndToleratesNoGrid) {
  std::string list;
  // The separator goes before every entry but the first, so the text holds exactly 35 entries and
  // no empty one at the end.
  for (int i = 0; i < 35; ++i) list += (i ? "*" : "") + std::string("1_") + std::to_string(i + 1);
  playerinfo::skillgrid(grid, 0, list);
  EXPECT_EQ(grid->object().child_count(), 30u);
  // Nothing is compared here; the call passes by returning without a crash.
  playerinfo::skillgrid(nullptr, 0, list);
}

}  // namespace
