// The myth girls' rules: the count that opens group 1, the summon panel's check with the copy
// it picks for each required girl, and the total power's truncation per stat.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/data/game_data_manager.h"
#include "game/girls/myth_rules.h"
#include "game/net/game_manager.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Sub = GDM::GirlMythSubGroup_;
using test_support::GridRows;
using Shortfalls = std::vector<std::pair<int32_t, int32_t>>;

// Girls 1 to 40 are of group 1; myth girls 50 and 51 (group 1 entries, rows 1 and 2) and 52
// (group 2, row 3) of group 7. Row 5 (group 3) needs 100 of goods 2 and girls 10 and 11 at
// level 3, friendship 100 and 2 levels of dark-stone skills (goods row 1 links slot 89).
class MythRules : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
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
    m_rows.Fill(GDM::goodstype, {GridRows::Row("1", GDM::goodstype_::max, {{GDM::goodstype_::linkintdata, "89"}})});
    using K = GDM::girlskilltemplate_;
    m_rows.Fill(GDM::girlskilltemplate, {GridRows::Row("1", K::max, {{K::upgradetype, "89"}}),
                                         GridRows::Row("2", K::max, {{K::upgradetype, "154"}})});
    Player().inventory_memory.clear();
    Player().inventory_girl.clear();
  }
  playerinfo& Player() { return game().playerinfo; }

 public:
  // Cases set their owned girls through it.
  void Own(int32_t index, int32_t id, int32_t level = 3, const char* friendship = "100", const char* skills = "1_2*2_9",
           const char* lock = "0") {
    playerinfo::MemoryRecord r{};
    r[F::id] = std::to_string(id);
    r[F::index] = std::to_string(index);
    r[F::level] = std::to_string(level);
    r[F::skillfriendship] = friendship;
    r[F::skilldatas] = skills;
    r[F::Lock] = lock;
    Player().inventory_memory[index] = r;
  }

 protected:
  void Found(int32_t index, int32_t id) {
    playerinfo::GirlRecord r{};
    r[playerinfo::ST_Inventory_girl::id] = std::to_string(id);
    r[playerinfo::ST_Inventory_girl::index] = std::to_string(index);
    Player().inventory_girl[index] = r;
  }
  myth::SummonCheck Check(int64_t goods) {
    return myth::CheckSummon(Player(), 5, [goods](std::string_view) { return goods; });
  }

  GridRows m_rows;
};

TEST_F(MythRules, GroupOneOpensAtEighteen) {
  struct Case {
    const char* name;
    int32_t owned, found, extraCopies;
    std::vector<int32_t> myth;
    int32_t count;
  } cases[] = {
      {"seventeen girls", 17, 0, 0, {}, 17},
      {"eighteen girls", 18, 0, 0, {}, 18},
      {"a second copy counts once", 17, 0, 1, {}, 17},
      {"owned and found count once each", 9, 9, 0, {}, 18},
      {"a myth girl adds six", 12, 0, 0, {50}, 18},
      {"each owned myth girl adds six once", 0, 0, 0, {50, 51, 50}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().inventory_memory.clear();
    Player().inventory_girl.clear();
    int32_t index = 100;
    for (int32_t id = 1; id <= c.owned; ++id) Own(index++, id);
    for (int32_t n = 0; n < c.extraCopies; ++n) Own(index++, 1);
    for (int32_t id = 1; id <= c.found; ++id) Found(index++, id);
    for (const int32_t id : c.myth) Own(index++, id);
    EXPECT_EQ(myth::UnlockCount(Player()), c.count);
  }
  EXPECT_EQ(myth::GroupRows(1), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(myth::GroupRows(3), (std::vector<int32_t>{4, 5}));
}

TEST_F(MythRules, SummonCheckCountsShortfallsInTheOrderFirstSeen) {
  struct Case {
    const char* name;
    std::function<void(MythRules&)> own;
    int64_t goods;
    std::string param;
    Shortfalls shortfalls;
  } cases[] = {
      {"nothing owned", [](MythRules&) {}, 100, "5$", {{4, 2}}},
      {"all met", [](MythRules& t) { t.Own(12, 10); t.Own(40, 11); }, 100, "5$12#40", {}},
      {"the material line comes first", [](MythRules& t) { t.Own(12, 10, 3, "99"); t.Own(40, 11, 3, "0"); }, 99,
       "5$12#40", {{5, 1}, {2, 2}}},
      {"exactly at every limit but locked", [](MythRules& t) { t.Own(12, 10, 3, "100", "1_2", "1"); t.Own(40, 11); }, 100,
       "5$12#40", {{6, 1}}},
      {"skills of another slot count nothing", [](MythRules& t) { t.Own(12, 10, 5, "500", "2_9"); t.Own(40, 11, 2); }, 100,
       "5$12#40", {{1, 1}, {3, 1}}},
      {"a copy that meets is picked over a locked or short one",
       [](MythRules& t) {
         t.Own(12, 10, 3, "100", "1_2", "1");
         t.Own(13, 10, 1);
         t.Own(14, 10);
         t.Own(40, 11);
       },
       100, "5$14#40", {}},
      {"with none meeting the unlocked copy is picked",
       [](MythRules& t) {
         t.Own(12, 10, 3, "100", "1_2", "1");
         t.Own(13, 10, 1);
         t.Own(40, 11);
       },
       100, "5$13#40", {{3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().inventory_memory.clear();
    c.own(*this);
    const myth::SummonCheck check = Check(c.goods);
    EXPECT_EQ(check.param, c.param);
    EXPECT_EQ(check.shortfalls, c.shortfalls);
    EXPECT_EQ(check.Met(), c.shortfalls.empty());
    EXPECT_EQ(check.girlRows, 2);
    EXPECT_EQ(check.materialRows, 1);
  }
}

TEST_F(MythRules, PowerTruncatesEachStatOnItsOwn) {
  EXPECT_EQ(myth::PowerOfTotals({100.6, 200.6, 300.6}, {0, 0, 0}, {0, 0, 0}), 600);
  EXPECT_EQ(myth::PowerOfTotals({100.6, 0, 0}, {50, 0, 0}, {10, 0, 0}), 165);  // 1.5 x 110.6 = 165.9
  EXPECT_EQ(myth::PowerOfTotals({-0.6, 0, 0}, {0, 0, 0}, {0, 0, 0}), 0) << "toward zero";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(myth::PowerOfTotals({nan, 1e300, 1}, {0, 0, 0}, {0, 0, 0}), int64_t{3'000'000'000'000'000'001});
}

}  // namespace
