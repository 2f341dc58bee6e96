// The stats the girl state screen shows for an owned girl, and the girl power ranking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/girls/girl_growth_rules.h"
#include "tests/combat/tables_support.h"

namespace {

using combat_test::K;
using F = playerinfo::ST_Inventory_memory;

// Checks the owned girl stats and the power ranking against values worked out by hand. The tests
// write table rows through the helpers, call Apply, put cards in the player's memory and compare
// the resulting stats as one line of text. Rows go in before Apply, while cards can be replaced
// after it, which lets one set of tables serve many cases.
class OwnedGirlStatsTest : public combat_test::TablesTest {
 protected:
  // A band pays for each friendship point above its start, up to the start of the next band. The
  // grade is fixed at 5, so the bands apply to girls of that grade.
  void Band(int32_t row, const char* start, const char* combat, const char* defence) {
    using C = GDM::GirlFriendshipTemplate_;
    Cell(GDM::GirlFriendshipTemplate, row, C::FriendshipValue, start);
    Cell(GDM::GirlFriendshipTemplate, row, C::girlGrade, "5");
    Cell(GDM::GirlFriendshipTemplate, row, C::IncreaseCombat, combat);
    Cell(GDM::GirlFriendshipTemplate, row, C::IncreaseDef, defence);
  }
  // One rate goes into all three columns, so an equipped item raises each stat alike.
  void RateItem(int32_t id, const char* rate) {
    using I = GDM::itemTemplate_;
    Cell(GDM::itemTemplate, id, I::ID, std::to_string(id));
    for (I column : {I::richrate, I::mannerrate, I::sexyrate}) Cell(GDM::itemTemplate, id, column, rate);
  }
  // The casts drop the fraction of the three stats, so the text shows whole numbers.
  static std::string Text(const PlayerinfoCombat::OwnedGirlStats& s) {
    return std::to_string(static_cast<int64_t>(s.rich)) + "/" + std::to_string(static_cast<int64_t>(s.manner)) + "/" +
           std::to_string(static_cast<int64_t>(s.sexy)) + " def " + std::to_string(s.defence) + " atk " +
           std::to_string(s.attack);
  }
};

// Hand-computed values: grade 5, bands at 100 (10 per 10,000, defence 2) and 200 (20, 3).
TEST_F(OwnedGirlStatsTest, GoldenValues) {
  Band(1, "100", "10", "2");
  Band(2, "200", "20", "3");
  SkillRow(80, K::girloriginDefence, 250);
  SkillRow(81, K::girloriginDefence, 260);
  Girl(1, {.type = "1", .rich = "100", .manner = "100", .sexy = "100"});
  Girl(2, {.type = "2", .rich = "100", .manner = "100", .sexy = "100"});
  Girl(3, {.type = "3", .rich = "100", .manner = "100", .sexy = "100"});
  Girl(4, {.type = "0", .rich = "100", .manner = "100", .sexy = "100"});
  Girl(5, {.type = "2", .rich = "10000"});
  Girl(6, {.type = "1", .rich = "333"});
  Girl(7, {.type = "1", .rich = "101", .manner = "101", .sexy = "101"});
  Girl(8, {.type = "1", .rich = "-5", .manner = "100"});
  using PS = GDM::PicnicSkillTemplate_;
  // The row is filled from the start but has no effect on the cases in the table: it counts once
  // currentPicnicSkillIndex is set to 1 further down.
  Cell(GDM::picnicSkillTemplate, 1, PS::group, "1");
  Cell(GDM::picnicSkillTemplate, 1, PS::girlid, "0");
  Cell(GDM::picnicSkillTemplate, 1, PS::effect, "1000");
  RateItem(45, "350");
  Apply();
  struct Case {
    const char* name;
    MemorySpec girl;
    std::string expected;
  };
  // At friendship 250 band 1 pays 100 points x 10 and band 2 pays 50 x 20, each a tenth of 10000,
  // giving 12000; defence is 100 x 2 + 50 x 3 = 350. At 150 the raise on 333 is 5 percent, 16.65,
  // cut to 16. Food is listed as sexy, rich, manner, so "7*3*1" turns 121 into 124/122/128.
  const std::vector<Case> cases = {
      {"base 100 at level 1, nothing else", {.id = 1}, "100/100/100 def 0 atk 300"},
      {"level 2 adds a fifth", {.id = 1, .level = 2}, "120/120/120 def 0 atk 360"},
      {"two bands each pay on the unraised base", {.id = 5, .friendship = 250}, "12000/0/0 def 350 atk 12000"},
      {"a band's raise is truncated", {.id = 6, .friendship = 150}, "349/0/0 def 100 atk 349"},
      {"food is added after the truncation", {.id = 7, .level = 2, .food = "7*3*1"},
       "124/122/128 def 0 atk 374"},
      {"myth on sexy for type 1", {.id = 1, .myth = 50}, "100/100/150 def 0 atk 350"},
      {"myth on rich for type 2", {.id = 2, .myth = 50}, "150/100/100 def 0 atk 350"},
      {"myth on manner for type 3", {.id = 3, .myth = 50}, "100/150/100 def 0 atk 350"},
      {"myth on all three for any other type", {.id = 4, .myth = 50}, "150/150/150 def 0 atk 450"},
      {"a base of 0 or less stays 0 with food", {.id = 8, .food = "0*40*0"}, "0/100/0 def 0 atk 100"},
      {"a 250 defence skill is just under half: 2 percent", {.id = 6, .friendship = 150, .skills = "80_0*0_0"},
       "349/0/0 def 102 atk 349"},
      {"a 260 defence skill rounds up to 3 percent", {.id = 6, .friendship = 150, .skills = "81_0*0_0"},
       "349/0/0 def 103 atk 349"},
  };
  for (const Case& c : cases) {
    Memory(1, c.girl);
    EXPECT_EQ(Text(player_.GetOwnedGirlStats(1, true)), c.expected) << c.name;
  }
  // Filled tables: a picnic effect of 1000 on group 1 and an equipped rate of 350 on all three.
  player_.Data_int[P::ST_characterdata_int::currentPicnicSkillIndex] = 1;
  Memory(1, {.id = 1});
  EXPECT_EQ(Text(player_.GetOwnedGirlStats(1, true)), "110/110/110 def 0 atk 330") << "picnic table";
  // The picnic effect is switched off again so that the next result shows the equipped rates
  // alone.
  player_.Data_int[P::ST_characterdata_int::currentPicnicSkillIndex] = 0;
  Equip(1, 600, 45, 1);
  // The equipped rate raises attack but not the three stats shown. Truncating each term gives 3 x
  // 454 = 1362, where summing first would give 1363.
  Memory(1, {.id = 7});
  // 101 x 450 / 100 = 454.5 per stat: each term is truncated before the sum.
  EXPECT_EQ(Text(player_.GetOwnedGirlStats(1, true)), "101/101/101 def 0 atk 1362") << "equipped rates";
  EXPECT_EQ(Text(player_.GetOwnedGirlStats(99, true)), "0/0/0 def 0 atk 0") << "no such girl";
}

// The food "8*10*2" adds 10 to rich, 2 to manner and 8 to sexy, and the preview of 50 goes on top
// of one of them: sexy for type 1, rich for type 2, manner for type 3.
TEST_F(OwnedGirlStatsTest, FeedingPreviewRaisesTheFoodOfTheGirlsType) {
  Girl(1, {.type = "1", .rich = "100", .manner = "100", .sexy = "100"});
  Girl(2, {.type = "2", .rich = "100", .manner = "100", .sexy = "100"});
  Girl(3, {.type = "3", .rich = "100", .manner = "100", .sexy = "100"});
  Girl(4, {.type = "0", .rich = "100", .manner = "100", .sexy = "100"});
  Apply();
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {1, "110/102/158 def 0 atk 370"},
      {2, "160/102/108 def 0 atk 370"},
      {3, "110/152/108 def 0 atk 370"},
      {4, "110/102/108 def 0 atk 320"},  // no food list: nothing to preview
  };
  for (const auto& [id, expected] : cases) {
    Memory(1, {.id = id, .food = "8*10*2"});
    EXPECT_EQ(Text(player_.GetOwnedGirlStats(1, true, 50)), expected) << "type of girl " << id;
  }
}

TEST_F(OwnedGirlStatsTest, PowerListIsHighestFirstAndKeepsTiesInMapOrder) {
  Girl(1, {.rich = "100", .manner = "100", .sexy = "100"});
  Apply();
  // Enough girls that an unstable sort would reorder the ties; every third one is stronger.
  for (int32_t index = 1; index <= 40; ++index) Memory(index, {.id = 1, .level = index % 3 == 0 ? 2 : 1});
  // A card with girl id 0 must not appear in the list, so the expected entries stop at 40.
  Memory(41, {.id = 0});
  std::vector<std::string> expected;
  // Every third card is level 2 and has 3 x 120 = 360, so those 13 come first; the other 27 follow
  // at 300, both groups in rising index order.
  for (int32_t index = 3; index <= 40; index += 3) expected.push_back(std::to_string(index) + ":360");
  for (int32_t index = 1; index <= 40; ++index) {
    if (index % 3 != 0) expected.push_back(std::to_string(index) + ":300");
  }
  std::vector<std::string> got;
  for (const auto& entry : girl_growth::GirlPowerList(player_)) {
    // The entry's own girlIndex is -1 throughout, so the card is identified by the index field
    // inside girlData.
    EXPECT_EQ(entry.girlIndex, -1);
    got.push_back(entry.girlData[static_cast<size_t>(F::index)] + ":" + std::to_string(entry.girlPower));
  }
  EXPECT_EQ(got, expected);
}

}  // namespace
