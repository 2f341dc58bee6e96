// The girl stat formula and its inputs, the owned girls' stats and account totals, and
// the battle HP and girl defence.
#include <functional>

#include "engine/core/world.h"
#include "game/data/combat/process_button_combat_part.h"
#include "game/data/combat/stat_formula.h"
#include "game/girls/game_manager_combat_part.h"
#include "game/girls/girls_state.h"
#include "game/net/game_manager_access.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_access.h"
#include "support/game_stage_fixture.h"
#include "tests/combat/tables_support.h"

namespace combat_test {
namespace {

using U = UtilStatFormula;

// One row of a checklist: run is called only when Run reaches the row, so its lambda may change
// the fixture first and later rows see that change.
struct Case {
  const char* name;
  std::function<std::string()> run;
  std::string expected;
};

// Gives a number as text with thousands separators and one decimal, so 1256 compares as "1,256.0"
// and a lost or gained fraction shows up in the expected text.
std::string Num(double v) { return U::FormatN1(v); }

// The helpers only write table cells. The tests write their rows first, then call Apply, then run
// their cases against the tables and player_.
class GirlStatsTest : public TablesTest {
 protected:
  // Adds one friendship band: from start points upwards, a girl of this grade gains combat and
  // defence per point. The values are passed as text so that a test can give decimals such as
  // "2.9" or extremes such as "1e30".
  void Band(int32_t row, const char* grade, const char* start, const char* combat,
            const char* defence) {
    using C = GDM::GirlFriendshipTemplate_;
    Cell(GDM::GirlFriendshipTemplate, row, C::FriendshipValue, start);
    Cell(GDM::GirlFriendshipTemplate, row, C::girlGrade, grade);
    Cell(GDM::GirlFriendshipTemplate, row, C::IncreaseCombat, combat);
    Cell(GDM::GirlFriendshipTemplate, row, C::IncreaseDef, defence);
  }
  // The id serves both as the row number and as the ID cell, and only the listed columns are
  // written besides it.
  void Item(int32_t id, std::initializer_list<std::pair<GDM::itemTemplate_, const char*>> cells) {
    Cell(GDM::itemTemplate, id, GDM::itemTemplate_::ID, std::to_string(id));
    for (const auto& [column, text] : cells) Cell(GDM::itemTemplate, id, column, text);
  }
  void Illustration(int32_t id, const char* type, const char* link) {
    Cell(GDM::illustrationTemplate, id, GDM::illustrationTemplate_::type, type);
    Cell(GDM::illustrationTemplate, id, GDM::illustrationTemplate_::link, link);
  }
  // The rows run in the order they are listed, and order matters where a row equips something.
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the name tells which row it was.
  void Run(std::initializer_list<Case> rows) {
    for (const Case& c : rows) EXPECT_EQ(c.run(), c.expected) << c.name;
  }
};

TEST_F(GirlStatsTest, StatFormulaAndItsInputs) {
  using I = GDM::itemTemplate_;
  // Friendship 250 fills 100 points of the first band and 50 of the second: 100 x 10 + 50 x 20 =
  // 2,000, which turns 10,000 into 12,000. Raises that built on each other would give 10,000 x 1.1
  // x 1.1 = 12,100 instead. Friendship 150 reaches only 50 x 10 = 500.
  Band(1, "5", "100", "10", "0");
  Band(2, "5", "200", "20", "0");
  // Stat-ups are in hundredths of a percent. For grade 7, skill 61 gives 1000 and the equipped
  // item 40 gives 400 + 100 through skill 60, so 15% turns 1,000 into 1,150.
  SkillRow(60, K::totalstatup, 400, 100);
  SkillRow(61, K::totalstatup, 1000);
  // The rate case divides by 100 and drops the rest: 250 gives 2, 100 + 3 x 50 = 250 gives 2, and
  // 99 gives 0.
  SkillRow(70, K::statup_rich, 250);
  SkillRow(71, K::statup_manner, 100, 50);
  SkillRow(72, K::statup_sexy, 99);
  Item(40, {{I::addSkillIndex, "60"}});
  Item(41, {{I::SetOptionID, "5"}});
  Item(42, {{I::SetOptionID, "5"}});
  Cell(GDM::ItemSetTemplate, 5, GDM::ItemSetTemplate_::ApplyGirlGroup, "1");
  // The option for two pieces is stored in whole percent but read back in hundredths, so 7 becomes
  // a rate of 700.
  Cell(GDM::ItemSetTemplate, 5, GDM::ItemSetTemplate_::SetOption2, "7");
  using PS = GDM::PicnicSkillTemplate_;
  // Group "1#2" means the row serves both groups, and girl "0" means it is not tied to one girl.
  // Girl 9 in group 1 gets 100 + 50, in group 2 only 100. The third row would add 7 if the limit
  // of two rows were not kept.
  for (auto [row, group, girl, effect] : {std::tuple{1, "1#2", "0", "100"}, std::tuple{2, "1", "9", "50"},
                                          std::tuple{3, "1", "0", "7"}}) {
    Cell(GDM::picnicSkillTemplate, row, PS::group, group);
    Cell(GDM::picnicSkillTemplate, row, PS::girlid, girl);
    Cell(GDM::picnicSkillTemplate, row, PS::effect, effect);
  }
  Girl(9, {.group = "1"});
  // Type -1 fits every group, while the other types must equal the girl's group. Girl 9 is in
  // group 1, so of these three only 3 and 5 are kept.
  Illustration(3, "-1", "61");
  Illustration(4, "2", "61");
  Illustration(5, "1", "61");
  Equip(1, 500, 40, 1);
  Apply();
  // Leaves the formula's last five arguments neutral, so a case shows just the inputs it varies.
  const auto formula = [](int64_t data, int32_t level, int32_t grade, int32_t friendship,
                          std::string skills, int32_t addstatup, int32_t food) {
    // With base 1001 and bonus 2550 the product 2,552,550 over 10,000 counts as 255, giving
    // 1,256.0 and not 1,256.3. Food of 30 is added after that, for 1,286; added before the bonus
    // it would be multiplied too and give 1,293.
    return Num(U::GetmultiplebyLevel_base(data, level, grade, friendship, skills, addstatup, food,
                                          0, 0, "", 0, 0));
  };
  P::ItemSetCounts sets;
  Run({
      {"level 1, nothing else", [&] { return formula(1000, 1, 5, 0, "", 0, 0); }, "1,000.0"},
      {"level 11 triples", [&] { return formula(1000, 11, 5, 0, "", 0, 0); }, "3,000.0"},
      {"two friendship tiers pay on the unraised base", [&] { return formula(10000, 1, 5, 250, "", 0, 0); },
       "12,000.0"},
      {"only the lower tier", [&] { return formula(10000, 1, 5, 150, "", 0, 0); }, "10,500.0"},
      {"the bonus product is truncated before the division", [&] { return formula(1001, 1, 5, 0, "", 2550, 0); },
       "1,256.0"},
      {"food comes last", [&] { return formula(1001, 1, 5, 0, "", 2550, 30); }, "1,286.0"},
      {"a base below 1 gives 0", [&] { return formula(0, 11, 5, 0, "", 2550, 30); }, "0.0"},
      {"grade 6 has no total stat-up", [&] { return formula(1000, 1, 6, 0, "61_0", 0, 0); }, "1,000.0"},
      {"grade 7 adds the skills' and the equipped items' total stat-up",
       [&] { return formula(1000, 1, 7, 0, "61_0", 0, 0); }, "1,150.0"},
      {"N1 above a tenth", [] { return U::GetMultipleText(1234.56); }, "1,234.6"},
      {"N0 otherwise", [] { return U::GetMultipleText(1234.05); }, "1,234"},
      {"three bases summed", [] { return U::GetmultiplebyLevelAllN0(1000, 2000, 0, 1, 5, 0, "", 0, 0, 0, 0, "", 0, 0); },
       "3,000"},
      {"item stat rate", [] { return Num(U::GetItemStatRate(500, 3, 2000)); }, "700.0"},
      {"item stat of big type 4", [] { return Num(U::GetmultiplebyLevelItem_base(50, 3, 4)); }, "150.0"},
      {"food by stat: Sexy 0, Rich 1, Sense 2",
       [] {
         // The pieces between the stars are picked by the stat's number, so Rich reads the second
         // and Sense the third. "5" has only one piece, so Sense finds nothing there and gets 0.
         return std::to_string(P::getAddedStatByFoodItem("30*50*10", P::girlStatType::Rich)) + " " +
                std::to_string(P::getAddedStatByFoodItem("30*50*10", P::girlStatType::Sense)) + " " +
                std::to_string(P::getAddedStatByFoodItem("", P::girlStatType::Sexy)) + " " +
                std::to_string(P::getAddedStatByFoodItem("5", P::girlStatType::Sense));
       },
       "50 10 0 0"},
      {"two copies of one template count once for the set",
       [&] {
         // Templates 41, 41 and 42 all belong to set 5, but only two of them differ, hence 5:2.
         // Item 40 in the first slot names no set. These items stay equipped for the rows below.
         Equip(2, 501, 41, 1);
         Equip(3, 502, 41, 1);
         Equip(4, 503, 42, 1);
         player_.getItemSetDictionary(sets);
         return sets.front().first + ":" + std::to_string(sets.front().second) + " rate " +
                std::to_string(P::getItemSetStatRate("1", sets));
       },
       "5:2 rate 700"},
      {"skill stat-up rates in whole percent; the last piece is not read",
       [] {
         double r, m, s;
         // Skill 70 stands first and last in the list. If the last piece were read too, Rich would
         // come out as 4.0 and not 2.0.
         P::GetSkillStatUpRate("70_0*71_3*72_0*70_0", r, m, s);
         return Num(r) + " " + Num(m) + " " + Num(s);
       },
       "2.0 2.0 0.0"},
      {"picnic bonus of a girl and of her group, from the first N rows",
       [&] {
         // With false the table is only returned and the player's own picnicSkillDic stays empty,
         // which the "mine 0" at the end checks.
         const auto table = player_.initPicnicSkillEffect(false, 2);
         return std::to_string(player_.getPicnicSkillEffect("9", "1", &table)) + " " +
                std::to_string(player_.getPicnicSkillEffect("9", "2", &table)) + " mine " +
                std::to_string(player_.picnicSkillDic.size());
       },
       "150 100 mine 0"},
      {"illustrations that count for the girl's group",
       [&] { return player_.Getillustration(9, "3_2*4_1*5_6*7"); }, "3_2*5_6"},
      {"added stat-up: group sums that are not negative, the girl's entries",
       [&] {
         // Group 6 adds its 15 to the girl's own 5. The sum of -3 for group 1 is left out and not
         // subtracted, so that girl keeps 5. Girl id 0 gets 0, even though group 6 has a sum.
         player_.groupstatup.group6girl_statup = 15;
         player_.groupstatup.group123girl_statup = -3;
         player_.girlSkillEffectUp.statUpGirls_ID[9] = 5;
         return std::to_string(player_.GetAddStatUp("6", "5", 9, 0, false)) + " " +
                std::to_string(player_.GetAddStatUp("1", "5", 9, 0, false)) + " " +
                std::to_string(player_.GetAddStatUp("6", "5", 0, 0, false));
       },
       "20 5 0"},
  });
}

TEST_F(GirlStatsTest, OwnedGirlStatsAndTotals) {
  using I = GDM::itemTemplate_;
  using S = P::ST_characterdata_int;
  // The three types differ in which stats the myth stat-up reaches. No grade is given, and the
  // girls still match the bands of grade 5.
  Girl(11, {.type = "3", .rich = "1000", .manner = "1000", .sexy = "1000"});
  Girl(12, {.type = "0", .rich = "1000", .manner = "1000", .sexy = "1000"});
  Girl(13, {.type = "1", .rich = "1000", .manner = "1000", .sexy = "0"});
  SkillRow(80, K::girloriginDefence, 150);
  SkillRow(81, K::girloriginDefence, 250);
  SkillRow(82, K::girloriginDefence, 350);
  Item(45, {{I::richrate, "50"}});
  Item(46, {{I::addSkillIndex, "31"}, {I::addSkillIndex2, "52"}});
  Item(47, {{I::addSkillIndex, "77"}});
  // Combat is 0 here, so friendship leaves the three stats alone and shows only in the defence, at
  // 3 per point.
  Band(1, "5", "0", "0", "3");
  Memory(1, {.id = 11, .friendship = 30, .myth = 100});
  Memory(2, {.id = 12, .myth = 100});
  Memory(3, {.id = 13, .food = "0*50*10"});
  Apply();
  // Puts the stats in the order Rich, Sense, Sexy, while GetStatusInfo hands out Sexy first. The
  // manner fields are what the case names call Sense.
  const auto status = [&](int32_t index) {
    std::string sexy, rich, manner;
    player_.GetStatusInfo(index, true, sexy, rich, manner);
    return rich + "/" + manner + "/" + sexy;
  };
  // The out arguments come as Rich, Sense, Sexy. Rich, for example, is 10 + 1,000 + 1,100 + 1,050
  // = 3,160 before any item is worn.
  const auto totals = [&] {
    int64_t r, s, g;
    player_.GetTotalStatScores(r, s, g);
    return std::to_string(r) + "/" + std::to_string(s) + "/" + std::to_string(g);
  };
  // Three different values, so that a mix-up between the stats would change the totals.
  player_.Data_int[S::stat_rich] = 10;
  player_.Data_int[S::stat_manner] = 20;
  player_.Data_int[S::stat_sexy] = 30;
  Run({
      {"type 3 takes the myth stat-up on Sense only", [&] { return status(1); }, "1,000/1,100/1,000"},
      {"type 0 takes it on all three", [&] { return status(2); }, "1,100/1,100/1,100"},
      {"food raises Rich by 50 and Sense by 10; a base of 0 stays 0", [&] { return status(3); },
       "1,050/1,010/0"},
      {"power of a girl", [&] { return std::to_string(player_.GirlmemoryTotalPoint(1)); }, "3100"},
      {"power of an index no girl has", [&] { return std::to_string(player_.GirlmemoryTotalPoint(99)); }, "0"},
      {"account totals add the player's own stats", totals, "3160/3230/2130"},
      {"an equipped Rich rate of 50 raises the whole Rich total by half",
       [&] {
         // The rate applies to the finished sum, the player's own 10 included: 3,160 x 1.5 =
         // 4,740. The item stays on, and the last row of this list relies on it.
         Equip(1, 600, 45, 1);
         return totals();
       },
       "4740/3230/2130"},
      {"passives of the equipped items, one part per item",
       [&] {
         // Item 46 has two skills, which share one part joined by "_", and "*" separates the
         // items. Item 45 has no skill and leaves no part.
         Equip(2, 601, 46, 1);
         Equip(4, 602, 47, 3);
         return player_.GetEquipItemPassive();
       },
       "31_0_52_0*77_0"},
      {"defence raises of 150, 250 and 350 round to 1, 2 and 3 percent",
       [&] {
         // The fraction is dropped, not rounded up: 150 hundredths count as 1%, so 1,000 becomes
         // 1,010.
         return std::to_string(player_.getDefence(1000, "80_0", "", "", false)) + " " +
                std::to_string(player_.getDefence(1000, "81_0", "", "", false)) + " " +
                std::to_string(player_.getDefence(1000, "82_0", "", "", false));
       },
       "1010 1020 1030"},
      {"the girl state screen: friendship lowered by 10 for the defence, item rates on the power",
       [&] {
         double rich, manner, sexy;
         int64_t defence, damage;
         // The Rich rate of item 45 goes into the power only; the Rich value handed back stays at
         // 1,000.
         player_.CalculateGirlStat(1, 10, rich, manner, sexy, defence, damage);
         return Num(rich) + " " + Num(manner) + " " + Num(sexy) + " def " + std::to_string(defence) +
                " power " + std::to_string(damage);
       },
       // Rich 1,000 x 1.5 + Sense 1,100 + Sexy 1,000; defence 3 x (30 - 10)
       "1,000.0 1,100.0 1,000.0 def 60 power 3600"},
  });
}

TEST_F(GirlStatsTest, BattleHpAndGirlDefence) {
  using S = P::ST_characterdata_int;
  // Friendship 25 in grade 6 pays 10 x 1 + 10 x 2 + 5 x 3 = 45, as a band ends where the next one
  // starts. The sixth row is also of grade 6, and its 50 must add nothing to that.
  Band(1, "6", "0", "0", "1");
  Band(2, "6", "10", "0", "2");
  Band(3, "6", "20", "0", "3");
  // Cut to 2 before it is multiplied: 10 points give 20, not 29.
  Band(4, "8", "0", "0", "2.9");
  // Starts at 5, so friendship 3 lies below it and must give 0 rather than a negative defence.
  Band(5, "9", "5", "0", "1");
  Band(6, "6", "", "0", "50");
  Apply();
  player_.Data_int[S::stat_rich] = 10;
  player_.Data_int[S::stat_manner] = 20;
  player_.Data_int[S::stat_sexy] = 30;
  Run({
      {"no girls, no items: the player's own stats", [&] { return std::to_string(player_.CalcMyHP()); }, "60"},
      {"each band pays for the points above its start",
       [] { return std::to_string(P::getGirlDefense(25, "6")); }, "45"},
      {"a decimal defence counts its whole part", [] { return std::to_string(P::getGirlDefense(10, "8")); }, "20"},
      {"a grade without bands", [] { return std::to_string(P::getGirlDefense(25, "4")); }, "0"},
      {"below the first band", [] { return std::to_string(P::getGirlDefense(3, "9")); }, "0"},
  });
}

// A derived table is built again when its grid is filled again, even from a text in the
// very buffer of the last fill and under the same data version (as a reload into a reused
// buffer, or the next test, may do).
TEST(FriendshipBands, ARefillInTheSameBufferIsReadAgain) {
  using GDM = GameDataManager;
  auto& grid = GDM::GirlFriendshipTemplate;
  std::string text = "&1,0,5,3,0";  // row 1: index, start, grade "5", defence 3
  // Kept to prove below that the second text really lies at the same address.
  const char* buffer = text.data();
  grid.Blank(text);
  ASSERT_TRUE(GDM::SetData(text, grid));
  // This first lookup matters: it makes the derived table exist before the refill, so an outdated
  // one could be noticed.
  EXPECT_EQ(PlayerinfoCombat::getGirlDefense(10, "5"), 30);
  // The new text is as long as the old one, so the string can keep its buffer. Only the defence
  // differs, 3 against 4 per point.
  text = "&1,0,5,4,0";
  ASSERT_EQ(text.data(), buffer);
  grid.Blank(text);
  ASSERT_TRUE(GDM::SetData(text, grid));
  EXPECT_EQ(PlayerinfoCombat::getGirlDefense(10, "5"), 40);
  // The grid is static and this test has no fixture, so it clears the tables itself before other
  // tests use them.
  GDM::ResetForTesting();
}

// The game stage's controller and the UI controller answer under their own names.
TEST_F(GirlStatsTest, ControllersForwardTheGirlStateStatsAndTheDefence) {
  Band(1, "5", "0", "0", "3");
  Girl(11, {.type = "0", .rich = "1000", .manner = "1000", .sexy = "1000"});
  Memory(7, {.id = 11, .friendship = 30});
  Apply();
  eng::World world;
  GameManager& game = AddGameManager(world.create("GameManager"));
  // The stage has a player of its own, which needs the fixture's girls before the index 7 below
  // can be found.
  Player(game).inventory_memory = player_.inventory_memory;
  double rich, manner, sexy;
  int64_t defence, damage;
  PartOf<GameManagerCombatPart>(game).CalculateGirlStat(10, rich, manner, sexy, defence, damage);
  EXPECT_EQ(defence, 0) << "no UI controller: nothing is shown";
  ProcessButton& ui = test_support::AddIdleController(world);
  // The controller takes the girl from the index last shown on the UI's girl screen, so this must
  // be set before the second call.
  GirlsStateOf(ui).lastgirlstateindex = 7;
  PartOf<GameManagerCombatPart>(game).CalculateGirlStat(10, rich, manner, sexy, defence, damage);
  AsBehaviour(ui).object().destroy();
  EXPECT_EQ(Num(rich) + " " + Num(manner) + " " + Num(sexy), "1,000.0 1,000.0 1,000.0");
  EXPECT_EQ(defence, 60);  // 3 x (30 - 10)
  EXPECT_EQ(damage, 3000);
  // Called directly, nothing is taken off the friendship: 30 x 3 = 90, against 60 above.
  EXPECT_EQ(ProcessButtonCombatPart::getGirlDefense(30, "5"), 90);
}

// Conversions of results past the integer ranges saturate (then the long sums wrap), as
// on the phones, instead of being undefined.
TEST_F(GirlStatsTest, ConversionsPastTheRangeSaturate) {
  // At friendship 100 each of the two bands covers 50 points, so the opposite extremes carry equal
  // weight.
  Band(1, "3", "0", "-1e30", "0");
  Band(2, "3", "50", "1e30", "0");
  // The factor becomes 2^63 - 1. Times 25 and wrapped to 64 bits that is 2^63 - 25, the
  // 9223372036854775783 expected below.
  Band(3, "7", "0", "0", "1e30");
  SkillRow(70, K::statup_rich, 2147483647);
  Girl(14, {.grade = "4", .rich = "1000000"});
  // The last piece is not read, so two count: 2 x 21,474,836% = 42,949,672%. In hundredths that is
  // 4,294,967,200, more than an int32_t holds, so it stops at 2,147,483,647.
  Memory(1, {.id = 14, .skills = "70_0*70_0*70_0"});
  Apply();
  Run({
      {"friendship raises of +max and -max, one band each, cancel out",
       [] { return Num(U::GetmultiplebyLevel_base(1, 1, 3, 100, "", 0, 0, 0, 0, "", 0, 0)); }, "0.0"},
      {"a Rich rate of 42,949,672% is 2^31 - 1 hundredths; the bonus sum then wraps",
       [&] {
         std::string sexy, rich, manner;
         player_.GetStatusInfo(1, true, sexy, rich, manner);
         return rich;
       },
       "-214,747,364,900"},
      {"a defence of 1e30 a point is the largest long, times 25 points wrapped",
       [] { return std::to_string(P::getGirlDefense(25, "7")); }, "9223372036854775783"},
  });
}

}  // namespace
}  // namespace combat_test
