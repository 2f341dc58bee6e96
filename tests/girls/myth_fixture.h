#pragma once

// The myth girls' test world: small tables of girls, myth entries and requirements.
#include <functional>
#include <string>
#include <vector>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/myth_rules.h"
#include "game/net/game_manager_access.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace myth_test {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Sub = GDM::GirlMythSubGroup_;
using test_support::GridRows;

// Girls 1 to 40 are of group 1; myth girls 50 and 51 (group 1 entries, rows 1 and 2) and 52
// (group 2, row 3) of group 7. Row 5 (group 3) needs 100 of goods 2 and girls 10 and 11 at
// level 3, friendship 100 and 2 levels of dark-stone skills (goods row 1 links slot 89).
class MythFixture : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The start's lobby menu sends its red-dot requests once its reply is in.
    SettleRequests();
    std::vector<std::string> girls;
    for (int id = 1; id <= 60; ++id) {
      girls.push_back(GridRows::Row(std::to_string(id), G::max, {{G::group, id >= 50 ? "7" : "1"}, {G::grade, "5"}}));
    }
    m_rows.Fill(GDM::somegirlTemplate, girls);
    using M = GDM::GirlMythGroup_;
    const auto entry = [](const char* row, const char* type, const char* link, const char* girl) {
      return GridRows::Row(row, M::Max, {{M::type, type}, {M::link, link}, {M::makelink, girl}});
    };
    m_rows.Fill(GDM::GirlMythGroupTemplate, {entry("1", "1", "L1", "50"), entry("2", "1", "L2", "51"),
                                             entry("3", "2", "L3", "52"), entry("4", "3", "L4", "53"),
                                             entry("5", "3", "L5", "54"), entry("6", "", "", "")});
    const auto need = [](const char* link, const char* type, const char* value) {
      return GridRows::Row("0", Sub::Max, {{Sub::grouplink, link}, {Sub::ItemType, type}, {Sub::ItemVal, value},
                                           {Sub::GirlEnchant, "3"}, {Sub::LimitFriendShip, "100"},
                                           {Sub::SkillLeveUpUseType, "1"}, {Sub::LimitSkillPoint, "2"}});
    };
    // The grid's row 0 is its first text row; GridRows starts at row 1, so row 0 stays blank.
    m_rows.Fill(GDM::GirlMythSubGroupTemplate,
                {need("L4", "2", "1"), need("L5", "2", "100"), need("L5", "23", "10"), need("L5", "23", "11"),
                 need("L6", "2", "1")});
    // Goods 1 names the dark-stone skill slot; goods 2 is counted in the player's cash slot.
    using Gd = GDM::goodstype_;
    const std::string cash = std::to_string(static_cast<int>(playerinfo::ST_characterdata_int::cash));
    m_rows.Fill(GDM::goodstype, {GridRows::Row("1", Gd::max, {{Gd::goodsid, "1"}, {Gd::linkintdata, "89"}}),
                                 GridRows::Row("2", Gd::max, {{Gd::goodsid, "2"}, {Gd::linkintdata, cash}})});
    using K = GDM::girlskilltemplate_;
    m_rows.Fill(GDM::girlskilltemplate, {GridRows::Row("1", K::max, {{K::upgradetype, "89"}}),
                                         GridRows::Row("2", K::max, {{K::upgradetype, "154"}})});
    Player().inventory_memory.clear();
    Player().inventory_girl.clear();
  }
  playerinfo& Player() { return ::Player(game()); }

 public:
  // Cases set their owned girls through it.
  void Own(int32_t index, int32_t id, int32_t level = 3, const char* friendship = "100", const char* skills = "1_2*2_9",
           const char* lock = "0") {
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(index));
    r.set(F::level, std::to_string(level));
    r.set(F::skillfriendship, friendship);
    r.set(F::skilldatas, skills);
    r.set(F::Lock, lock);
    Player().inventory_memory[index] = r;
  }

 protected:
  void Found(int32_t index, int32_t id) {
    playerinfo::GirlRecord r{};
    r.set(playerinfo::ST_Inventory_girl::id, std::to_string(id));
    r.set(playerinfo::ST_Inventory_girl::index, std::to_string(index));
    Player().inventory_girl[index] = r;
  }
  myth::SummonCheck Check(int64_t goods) {
    return myth::CheckSummon(Player(), 5, [goods](std::string_view) { return goods; });
  }

  GridRows m_rows;
};

}  // namespace myth_test
