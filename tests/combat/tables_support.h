/*
 * Gives table tests one place to write game-table cells, build a player and control the random
 * draws. Helpers for skills and girls send text cells to the writer, while those for memories and
 * items fill player_ directly. Table cells have no effect until Apply() runs, so a test writes its
 * cells, applies them and then computes.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "support/clean_statics_fixture.h"
#include "tests/combat/combat_support.h"
#include "tests/combat/table_writer.h"

namespace combat_test {

// Game tables written cell by cell for one test, and a player state to compute on.
// Cells are set first, then Apply() puts them in place; the tables are reset at the end.
class TablesTest : public CleanStaticsFixture {
 protected:
  using GDM = GameDataManager;
  using P = playerinfo;

  // The game's random source is a global pointer to a member of this fixture. The destructor body
  // resets it before the members are destroyed, so it never points at a dead object.
  TablesTest() { SetGameRandom(&random_); }
  ~TablesTest() override { SetGameRandom(nullptr); }

  template <class Grid, class Col>
  void Cell(Grid& grid, int32_t row, Col col, std::string text) {
    writer_.Cell(grid, row, col, std::move(text));
  }
  // The writer keeps all cells written so far, so a second call puts the earlier ones in place
  // again together with the new ones. It also raises the data version, which makes the skill
  // catalog read the rows again.
  void Apply() { writer_.Apply(); }

  // Rows of the tables the formulas read.
  void SkillRow(int32_t id, K kind, int32_t value, int32_t add = 0, int32_t key = 0,
                std::string chance = "") {
    using C = GDM::girlskilltemplate_;
    // The value of a skill at a level is value + level * add. The key goes into conditiontype2,
    // the girl id or group that the keyed kinds refer to, and an empty chance means the skill
    // needs no draw.
    Cell(GDM::girlskilltemplate, id, C::index, std::to_string(id));
    Cell(GDM::girlskilltemplate, id, C::conditiontype, std::to_string(Idx(kind)));
    Cell(GDM::girlskilltemplate, id, C::conditiontype2, std::to_string(key));
    Cell(GDM::girlskilltemplate, id, C::upgradevalue, std::to_string(value));
    Cell(GDM::girlskilltemplate, id, C::upgradeaddvalue, std::to_string(add));
    Cell(GDM::girlskilltemplate, id, C::skillgoper, std::move(chance));
  }
  // The fields are texts because they go into the cells unchanged, which lets a test write an
  // empty or odd cell.
  struct GirlSpec {
    std::string group = "1";
    std::string grade = "5";
    std::string type = "1";
    std::string rich = "0", manner = "0", sexy = "0";
    std::string sameTexture = "0";
  };
  void Girl(int32_t id, const GirlSpec& g) {
    using C = GDM::somegirlTemplate_;
    auto& t = GDM::somegirlTemplate;
    Cell(t, id, C::ID, std::to_string(id));
    Cell(t, id, C::group, g.group);
    Cell(t, id, C::grade, g.grade);
    Cell(t, id, C::type, g.type);
    Cell(t, id, C::rich, g.rich);
    Cell(t, id, C::manner, g.manner);
    Cell(t, id, C::sexy, g.sexy);
    Cell(t, id, C::sameTextureGirlID, g.sameTexture);
  }
  struct MemorySpec {
    int32_t id = 0;
    int32_t level = 1;
    int32_t friendship = 0;
    std::string skills = "";
    std::string food = "";
    std::string accessory = "";
    std::string privateItem = "";
    int32_t myth = 0;
  };
  void Memory(int32_t index, const MemorySpec& m) {
    using F = P::ST_Inventory_memory;
    P::MemoryRecord r{};
    r.set(F::id, std::to_string(m.id));
    // The record repeats its own map key, so both have to come from the same index. Writing an
    // index again replaces the girl.
    r.set(F::index, std::to_string(index));
    r.set(F::level, std::to_string(m.level));
    r.set(F::skillfriendship, std::to_string(m.friendship));
    r.set(F::skilldatas, m.skills);
    r.set(F::fooddatas, m.food);
    r.set(F::Accessory, m.accessory);
    r.set(F::privateItem, m.privateItem);
    r.set(F::mythStatup, std::to_string(m.myth));
    player_.inventory_memory[index] = r;
  }
  // An equipped item in slot 1..6.
  void Equip(int slot, int32_t unique, int32_t itemID, int32_t level) {
    P::ItemRecord r{};
    r[P::ST_Inventory_items::id] = itemID;
    r[P::ST_Inventory_items::UniqueIndex] = unique;
    r[P::ST_Inventory_items::level] = level;
    player_.inventory_item[unique] = r;
    // Slot 1 is the first of a run of consecutive enum values, so slot 2 writes one place further.
    // The slot is not checked; a number outside 1 to 6 would overwrite another player value.
    player_.Data_int[static_cast<size_t>(Idx(P::ST_characterdata_int::itemslot_1)) + slot - 1] = unique;
  }

  // The grids point into texts held by this writer, so it has to live as long as anything reads
  // the tables.
  TableWriter writer_;
  ScriptedRandom random_;
  playerinfo player_;
};

}  // namespace combat_test
