// Skills that come from accessories, emblems, exclusive items, costumes and backgrounds.
#include <functional>

#include "tests/combat/tables_support.h"

namespace combat_test {
namespace {

class SkillSourcesTest : public TablesTest {};

// Sets up one player with accessories, an emblem, set items, costumes and a background, then
// checks each source by the list text or the sum it yields. An appended entry has the form
// id_level, so the expected texts show the level at which a skill is taken as well.
TEST_F(SkillSourcesTest, GoldenTable) {
  using A = GDM::AccessoryTemplate_;
  using S = P::ST_characterdata_string;
  Girl(7, {.group = "3"});
  Girl(74, {.group = "1"});
  // Girl 9 borrows the texture of girl 7. Her own id 9 and group 2 match no accessory stat-up, so
  // the 290 below can come only from girl 7: 250 for group 3 and 40 for id 7.
  Girl(9, {.group = "2", .sameTexture = "7"});
  SkillRow(501, K::attackpower, 10, 1);
  SkillRow(612, K::defence, 5, 1);
  SkillRow(613, K::accessoryGroupStatup, 250, 0, 3);
  SkillRow(614, K::accessoryCharacterStatup, 40, 0, 7);
  SkillRow(700, K::totalstatup, 100, 10);
  SkillRow(701, K::defence, 1);
  SkillRow(801, K::attackpower, 1);
  SkillRow(802, K::defence, 1);
  SkillRow(901, K::totalstatup, 30);
  SkillRow(902, K::defence, 70);
  Cell(GDM::AccessoryTemplate, 20, A::statusskill1, "501");
  // A "0" cell means no skill; it must not show up as an entry in the expected lists.
  Cell(GDM::AccessoryTemplate, 20, A::statusskill2, "0");
  Cell(GDM::AccessoryTemplate, 20, A::effectskill2, "612");
  Cell(GDM::AccessoryTemplate, 20, A::effectskill3, "613");
  Cell(GDM::AccessoryTemplate, 21, A::effectskill1, "614");
  P::AccessoryRecord acc{};
  acc.set(P::ST_Inventory_Accessory::id, "20");
  acc.set(P::ST_Inventory_Accessory::enchant, "3");
  player_.inventory_Accessory[5] = acc;
  // The record is reused, so accessory 21 keeps the enchant of 3 set above. Skill 614 has no
  // addition per level, and the enchant does not change its 40.
  acc.set(P::ST_Inventory_Accessory::id, "21");
  player_.inventory_Accessory[6] = acc;
  Memory(1, {.id = 7, .accessory = "5*0*0"});
  Memory(2, {.id = 7, .accessory = "0*0*0"});
  // The third exclusive item place is empty. The equip grade counts items from the front up to the
  // first gap, which gives 2 although a fourth item is worn.
  Memory(3, {.id = 9, .accessory = "6*5", .privateItem = "31*32*0*35"});
  // emblem 12 with two effects
  Cell(GDM::emblemexpire, 12, GDM::ExpireEmblem_::effectSkillID, "801");
  Cell(GDM::emblemexpire, 12, GDM::ExpireEmblem_::effectSkillID3, "802");
  // group 1 sets: 3 pieces then 6 pieces
  using G = GDM::GirlPrivateItemSetInfo_;
  // With 4 pieces only the first row is reached, and its skill 902 is of the defence kind, so the
  // total stat-up sum is 0. With 6 pieces the second row adds the 30 of skill 901.
  for (auto [row, group, count, a, b] :
       {std::tuple{1, "1", "3", "902", ""}, std::tuple{2, "1", "6", "901", "802"}}) {
    Cell(GDM::GirlPrivateItemSetInfo, row, G::group, group);
    Cell(GDM::GirlPrivateItemSetInfo, row, G::setcount, count);
    Cell(GDM::GirlPrivateItemSetInfo, row, G::seteffectskill, a);
    Cell(GDM::GirlPrivateItemSetInfo, row, G::seteffectskill2, b);
  }
  Cell(GDM::GirlPrivateItemSetInfo, 3, G::group, "");
  // costumes 4 (worn by girl 3) and 8; background 2
  Cell(GDM::GirlCostume, 4, GDM::GirlCostume_::effectSkillID, "700");
  Cell(GDM::GirlCostume, 8, GDM::GirlCostume_::effectSkillID, "701");
  Cell(GDM::Expirebackground, 2, GDM::Expirebackground_::Effect, "802");
  // Costume 4 is worn by 3 and costume 8 by nobody. Both appear among the owned effects, while the
  // worn value for 3 uses skill 700 at enchant 2: 100 + 2 * 10 = 120.
  player_.Data_string[S::CostumeData] = "4*3#8*0#";
  player_.Data_string[S::BackgroundData] = "2*x#";
  Apply();

  struct Case {
    const char* name;
    std::function<std::string()> run;
    std::string expected;
  };
  // The tested functions append to a string passed by reference. This wrapper hands them a list of
  // their own and returns it, so that a table row can compare the result.
  const auto with = [](std::string list, auto&& append) {
    append(list);
    return list;
  };
  // The first input ends in '*' and the second does not, yet both results have single separators.
  // In the full-set row group 3 has no set rows and adds nothing, and the second skill 802 is
  // expected for girl 74.
  const Case rows[] = {
      {"accessory status skill at its enchant, effect skill at 1; stat-up effects stay out",
       [&] { return player_.AddonAccessorySkillDatas(1, "3_1*", false); }, "3_1*501_3*612_1"},
      {"onlySkill drops the status skills",
       [&] { return player_.AddonAccessorySkillDatas(1, "3_1", true); }, "3_1*612_1"},
      {"no accessory worn: the list comes back", [&] { return player_.AddonAccessorySkillDatas(2, "3_1", false); },
       "3_1"},
      {"girl index 0: empty", [&] { return player_.AddonAccessorySkillDatas(0, "3_1", false); }, ""},
      {"worn emblem 0 falls back to the timed emblem",
       [&] {
         // With no worn emblem set, the timed one is used. Its effects are in the first and third
         // cells, so the unwritten one between them must not end the search.
         player_.Data_int[P::ST_characterdata_int::currentExpireEmblem] = 12;
         return with("", [&](std::string& l) { player_.GetEmblemEffectSkillDatas(l); });
       },
       "801_0*802_0"},
      {"a set of 5 pieces appends nothing",
       [&] { return with("1_1", [](std::string& l) { P::GetGirlPrivateItemAddSetSkillEffectValue("1_0_5", 74, l); }); },
       "1_1"},
      {"a full set appends its skill, and girl 74 of group 1 the second one",
       [&] { return with("1_1", [](std::string& l) { P::GetGirlPrivateItemAddSetSkillEffectValue("3_0_6*1_0_6", 74, l); }); },
       "1_1*901_0*802_0"},
      {"owned costumes count whether worn or not",
       [&] { return with("", [&](std::string& l) { player_.GetCostumeEffectSkillDatas(l); }); }, "700_0*701_0"},
      {"backgrounds", [&] { return with("", [&](std::string& l) { player_.GetBackgroundEffectSkillDatas(l); }); },
       "802_0"},
      {"worn costume skill of the kind at an enchant",
       [&] { return std::to_string(player_.GetCostumeSkillValue("3", "2", K::totalstatup)); }, "120"},
      {"worn costume skill of another kind",
       [&] { return std::to_string(player_.GetCostumeSkillValue("3", "2", K::defence)); }, "0"},
      {"accessory stat-up: group skill of the texture girl's group and her own",
       [&] { return std::to_string(player_.GetGirlAccessorySkillValue("3")); }, "290"},
      {"leading worn exclusive items",
       [&] { return std::to_string(player_.GetGirlPrivateItemEquipGrade(3)); }, "2"},
      {"set effects of one kind: rows up to the worn count",
       [&] { return std::to_string(P::GetGirlPrivateItemSetSkillEffectValue("1_0_6", K::totalstatup)); }, "30"},
      {"set effects below the full set",
       [&] { return std::to_string(P::GetGirlPrivateItemSetSkillEffectValue("1_0_4", K::totalstatup)); }, "0"},
      {"opponent set option of the girl's group",
       [&] { return std::to_string(P::GetSetItemOptionAddRate(7, "3*500#4*200#")); }, "500"},
      {"full set flag",
       [&] {
         // The two flags are written side by side: "1" for group 1 with 6 pieces and "0" for group
         // 2 with 5.
         player_.Data_string[S::GirlPrivateItemInfo] = "2_0_5*1_0_6";
         return std::to_string(player_.GirlPrivateItemFullEquiped(1)) +
                std::to_string(player_.GirlPrivateItemFullEquiped(2));
       },
       "10"},
  };
  for (const Case& c : rows) EXPECT_EQ(c.run(), c.expected) << c.name;
}

}  // namespace
}  // namespace combat_test
