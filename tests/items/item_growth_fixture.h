/*
 * Shared stage for the item growth tests. It fills the item and system tables with a small known
 * set, empties the inventory and two counters of the player, and offers helpers that add items,
 * tap objects by path and read labels. Derived fixtures run its SetUp first and may then write
 * their own rows.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/item_records.h"
#include "support/grid_rows.h"
#include "support/no_screen_fixture.h"

// Declarations are enough for the default template arguments below; a test that calls those
// templates includes the part's header itself.
class ProcessButtonItemGrowthPart;
class ProcessButtonItemUpgradeChoicePart;

namespace item_growth_test {

using GDM = GameDataManager;
using I = GDM::itemTemplate_;
using S = GDM::systemdataTemplate_;
using Int = playerinfo::ST_characterdata_int;
using test_support::GridRows;

// Item id i has the grade and bigtype of row i below; grade-7 items stop at 10 (4 for
// bigtype "4"); one material costs 100, 200, 300 or 1,000 by grade, 700 for the special
// upgrade.
class ItemUpgrade : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    struct Kind {
      const char* grade;
      const char* bigtype;
    };
    const std::vector<Kind> kinds = {{"5", "1"}, {"5", "1"}, {"5", "2"}, {"4", "1"}, {"7", "4"},
                                     {"7", "4"}, {"7", "3"}, {"6", "1"}, {"7", "1"}, {"7", "9"}};
    std::vector<std::string> rows;
    for (size_t i = 0; i < kinds.size(); ++i) {
      rows.push_back(GridRows::Row(std::to_string(i + 1), I::max,
                                   {{I::bigtype, kinds[i].bigtype}, {I::grade, kinds[i].grade},
                                    {I::profile_src, "icon" + std::to_string(i + 1)}}));
    }
    m_rows.Fill(GDM::itemTemplate, rows);
    // Rows sit at index id - 1 and the unused ones stay blank, so row 83 needs 83 entries.
    std::vector<std::string> system(83, "");
    system[40] = GridRows::Row("41", S::max, {{S::value1, "100"}, {S::value2, "200"}, {S::value3, "300"}, {S::value4, "1000"}});
    system[60] = GridRows::Row("61", S::max, {{S::value3, "700"}});
    system[82] = GridRows::Row("83", S::max, {{S::value1, "10"}, {S::value2, "4"}});
    m_rows.Fill(GDM::systemdataTemplate, system);
    player().inventory_item.clear();
    player().Data_int[Int::AwakenStone] = 0;
    player().Data_int[Int::exArousalPiece] = 0;
  }
  playerinfo& player() { return Player(game()); }
  // Templates, so that only the tests that reach a part include its header.
  template <class Part = ProcessButtonItemGrowthPart>
  Part& growth() {
    return PartOf<Part>(ui());
  }
  // Here unique identifies the single item and id its row in the item table. The tests use a
  // nonzero slot for a worn item and a nonzero lock for a locked one.
  void Add(int32_t unique, int32_t id, int32_t level, int32_t slot = 0, int32_t lock = 0) {
    items_test::AddItem(player(), unique, id, level, slot, lock);
  }
  eng::Object* Window() { return PartOf<ProcessButtonScreensPart>(ui()).itemupgradeobj.get(); }
  // Returns void because ASSERT_NE needs that. A failed assert leaves just this helper, and the
  // calling test goes on to its next line.
  void Tap(eng::Object* root, const std::string& path) {
    eng::Object* o = root != nullptr ? root->try_find(path) : nullptr;
    ASSERT_NE(o, nullptr) << path;
    o->get<eng::ui::Button>()->click();
  }
  // Chooses the offered key by tapping its row.
  template <class Part = ProcessButtonItemUpgradeChoicePart>
  void ChooseKey(int64_t key) {
    // Rows in the grid are named by position, not by key, so the key is first looked up in the
    // offered list: the third offered key is row "2".
    const auto& offered = PartOf<Part>(ui()).upgradeItemGridList;
    for (size_t i = 0; i < offered.size(); ++i) {
      if (offered[i] == key) return Tap(Window(), "Scroll/Grid/" + std::to_string(i));
    }
    ADD_FAILURE() << "key " << key << " not offered";
  }
  // Reads the key before the text, so expectations on translated labels hold in any language.
  std::string Label(const std::string& path) {
    auto* label = Window() != nullptr ? Window()->try_find<eng::ui::Label>(path) : nullptr;
    if (label == nullptr) return "(none)";
    return label->key().empty() ? label->text() : label->key();
  }

  GridRows m_rows;
};

}  // namespace item_growth_test
