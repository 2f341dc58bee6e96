// The account-wide bonus tables rebuilt from the memory girls, items, backgrounds and sets.
#include <functional>

#include "tests/combat/tables_support.h"

namespace combat_test {
namespace {

// Gives the tables a way to push a skill to a chosen position in a girl's skill list, on top of
// the cell-writing helpers of the base fixture.
class SkillBonusTablesTest : public TablesTest {
 protected:
  // Builds n entries of id 0 that add nothing but still take a position. The trailing '*' lets the
  // caller append the next entry directly.
  std::string Filler(int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += "0_0*";
    return list;
  }
};

// Rebuilds both bonus tables from one prepared player and compares all their keys as one text
// line. Most rows differ in a single input, so a changed number points at the source that caused
// it.
TEST_F(SkillBonusTablesTest, GoldenTable) {
  using S = P::ST_characterdata_string;
  Girl(43, {.group = "5"});
  Girl(50, {.group = "4"});
  // The last three arguments are the value, the addition per level and the key. Skill 10 at level
  // 2 gives 100 + 2 * 10 = 120 under girl id 50.
  SkillRow(10, K::totalstatUp_id, 100, 10, 50);  // girl 50
  SkillRow(11, K::skillEffectUp_Girl, 0, 0, 50);  // value 0: no key
  SkillRow(12, K::skillEffectUp_Group, 300, 0, 4);
  SkillRow(13, K::quorattackrateup, 100);
  SkillRow(14, K::group6girl_statup, 20);
  SkillRow(15, K::totalstatUp_group, 70, 0, 4);
  SkillRow(16, K::group7girl_statup, 9);
  SkillRow(17, K::defence, 40, 0, 4);  // background effect: any kind counts
  SkillRow(18, K::skillEffectUp_Girl, -5, 0, 50);
  // Counted from 0, skill 14 is at 0, skill 13 at 1 and the fillers at 2 to 28, so skill 10 lands
  // on 29, the last position that counts.
  Memory(1, {.id = 50, .skills = "14_0*13_0*" + Filler(27) + "10_2*11_0"});  // 10 at 29
  // Two more fillers move skill 10 to position 31. If it counted too, id50 would be 240 instead of
  // 120.
  Memory(2, {.id = 50, .skills = "14_0*13_0*" + Filler(29) + "10_2"});       // 10 at 31
  Memory(3, {.id = 43, .skills = "12_0*18_0"});
  // item 30 with two passives, equipped in slot 2
  Cell(GDM::itemTemplate, 30, GDM::itemTemplate_::addSkillIndex, "15");
  Cell(GDM::itemTemplate, 30, GDM::itemTemplate_::addSkillIndex2, "16");
  // Skills 15 and 16 have no addition per level, so the item level cannot influence the expected
  // 70 and 9.
  Equip(2, 900, 30, 1);
  Cell(GDM::Expirebackground, 3, GDM::Expirebackground_::Effect, "17");
  using G = GDM::GirlPrivateItemSetInfo_;
  Cell(GDM::GirlPrivateItemSetInfo, 1, G::group, "4");
  Cell(GDM::GirlPrivateItemSetInfo, 1, G::setcount, "6");
  Cell(GDM::GirlPrivateItemSetInfo, 1, G::seteffectskill, "12");
  Cell(GDM::GirlPrivateItemSetInfo, 2, G::group, "");
  Apply();

  // Recomputes both tables from the current player state. The expected texts stay at quor=100 over
  // repeated calls, so a rebuild has to replace the old totals and not add to them.
  const auto tables = [&](bool broken) {
    player_.girlSkillEffectUp.calculatedata(broken);
    player_.groupstatup.calculatedata(broken);
    const auto& e = player_.girlSkillEffectUp;
    const auto& g = player_.groupstatup;
    // Prints "-" for an absent key, which keeps "no key" apart from a stored 0.
    const auto at = [](const std::map<int32_t, int32_t>& m, int32_t k) {
      const auto it = m.find(k);
      return it == m.end() ? std::string("-") : std::to_string(it->second);
    };
    return "id50=" + at(e.statUpGirls_ID, 50) + " group4=" + at(e.statUpGirls_Group, 4) +
           " effGirl50=" + at(e.addSkillEffectGirls, 50) + " effGroup4=" + at(e.addSkillEffectGroup, 4) +
           " bg4=" + at(e.addSkillEffectBackground, 4) + " | g6=" + std::to_string(g.group6girl_statup) +
           " g7=" + std::to_string(g.group7girl_statup) + " quor=" + std::to_string(g.toQuor_statup);
  };
  struct Case {
    const char* name;
    std::function<std::string()> run;
    std::string expected;
  };
  // The rows share player_ and run in order. The background set in the third row is still there in
  // the fourth, hence bg4=40, and the look-ups in the last row read the tables left by the fourth,
  // hence 300 and not 600.
  const Case rows[] = {
      {"position 29 counts, 31 does not; one quor per girl id; group skills per girl; values "
       "of 0 or below add no key; items add their passives",
       [&] { return tables(false); },
       "id50=120 group4=70 effGirl50=- effGroup4=300 bg4=- | g6=40 g7=9 quor=100"},
      {"with the items broken their passives are absent",
       [&] { return tables(true); },
       "id50=120 group4=- effGirl50=- effGroup4=300 bg4=- | g6=40 g7=0 quor=100"},
      {"a background effect of any kind and a full exclusive-item set",
       [&] {
         player_.Data_string[S::BackgroundData] = "3*20240101#";
         // Group 4 with 6 pieces reaches the set count, so skill 12 counts a second time: 300 +
         // 300 = 600.
         player_.Data_string[S::GirlPrivateItemInfo] = "4_0_6";
         return tables(false);
       },
       "id50=120 group4=70 effGirl50=- effGroup4=600 bg4=40 | g6=40 g7=9 quor=100"},
      {"five pieces of the set do not reach its count of 6",
       [&] {
         player_.Data_string[S::GirlPrivateItemInfo] = "4_0_5";
         return tables(false);
       },
       "id50=120 group4=70 effGirl50=- effGroup4=300 bg4=40 | g6=40 g7=9 quor=100"},
      {"look-ups by girl id and by the girl's group",
       [&] {
         return std::to_string(player_.girlSkillEffectUp.GetAddSkillEffectGirl(50)) + " " +
                std::to_string(player_.girlSkillEffectUp.GetAddSkillEffectGroup(50)) + " " +
                std::to_string(player_.girlSkillEffectUp.GetAddSkillEffectGroup(0));
       },
       "0 300 0"},
  };
  for (const Case& c : rows) EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST_F(SkillBonusTablesTest, ACopiedPlayerStateRebuildsItsOwnTables) {
  Girl(43, {.group = "5"});
  SkillRow(13, K::quorattackrateup, 100);
  Memory(1, {.id = 43, .skills = "13_0"});
  Apply();
  // The copy is taken before the original loses its girls. Tables that still read the original
  // player would find no memory and give 0 instead of 100.
  playerinfo copy = player_;
  player_.inventory_memory.clear();
  copy.groupstatup.calculatedata(false);
  EXPECT_EQ(copy.groupstatup.toQuor_statup, 100);
}

}  // namespace
}  // namespace combat_test
