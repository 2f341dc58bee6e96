// Skills that come from what a girl or the player owns: accessories, the worn emblem,
// exclusive items and their sets, costumes and backgrounds.
#include "game/data/combat/list_text.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"

using GDM = GameDataManager;
using K = combat::SkillKind;
using combat::SkillCatalog;
using combat::SkillRow;

namespace {

using combat_text::IsEmptyOrZero;
using combat_text::ParseInt;

// Appends "id_level": directly after a trailing '*' or into an empty list, else
// after a '*'. Only ids that parse above 0 are appended.
void AppendSkill(std::string& list, std::string_view id, std::string_view level) {
  const auto value = ParseInt(id);
  if (!value || *value <= 0) return;
  // Adding id "12" at level "0" to "5_1" or to "5_1*" gives "5_1*12_0" in both cases, so callers
  // need not care how the list they pass in ends.
  if (!list.empty() && list.back() != '*') list += '*';
  list += id;
  list += '_';
  list += level;
}

// The group stays text because callers compare it with fields of lists and table cells that are
// text as well.
std::string_view GirlGroup(int32_t girlID) {
  return GDM::somegirlTemplate(girlID, GDM::somegirlTemplate_::group);
}

// Null when the index is not a number or the player has no such record. The pointer leads into the
// player's inventory, so it should be used at once and not stored.
const playerinfo::MemoryRecord* FindMemoryGirl(const playerinfo& p, std::string_view index) {
  const auto key = ParseInt(index);
  if (!key) return nullptr;
  const auto it = p.inventory_memory.find(*key);
  return it == p.inventory_memory.end() ? nullptr : &it->second;
}

// fn(accessory id) for every accessory the girl wears.
template <class Fn>
void ForEachWornAccessory(const playerinfo& p, const playerinfo::MemoryRecord& girl, Fn&& fn) {
  using F = playerinfo::ST_Inventory_memory;
  using A = playerinfo::ST_Inventory_Accessory;
  // The pieces are keys of the player's accessory inventory, not template ids; the template id
  // comes from the record found. Empty slots, unknown keys and records with an unreadable id are
  // passed over.
  combat_text::ForEachPiece(girl[F::Accessory], '*', [&](std::string_view piece, int) {
    if (IsEmptyOrZero(piece)) return;
    const auto key = ParseInt(piece);
    const auto it = key ? p.inventory_Accessory.find(*key) : p.inventory_Accessory.end();
    if (it == p.inventory_Accessory.end()) return;
    const auto id = ParseInt(it->second[A::id]);
    if (id) fn(*id, it->second);
  });
}

// Status and effect skills are kept apart because AddonAccessorySkillDatas can leave the status
// ones out and gives the two groups different levels.
constexpr GDM::AccessoryTemplate_ kStatusSkills[] = {GDM::AccessoryTemplate_::statusskill1,
                                                     GDM::AccessoryTemplate_::statusskill2,
                                                     GDM::AccessoryTemplate_::statusskill3};
constexpr GDM::AccessoryTemplate_ kEffectSkills[] = {
    GDM::AccessoryTemplate_::effectskill1, GDM::AccessoryTemplate_::effectskill2,
    GDM::AccessoryTemplate_::effectskill3, GDM::AccessoryTemplate_::effectskill4,
    GDM::AccessoryTemplate_::effectskill5};

// A skill id cell that parses above 0.
const SkillRow* SkillOfCell(std::string_view cell) {
  // Null also covers an id whose catalog row is absent or unusable, so callers need only one test.
  const auto id = ParseInt(cell);
  if (!id || *id <= 0) return nullptr;
  return SkillCatalog::Current().Skill(*id);
}

bool IsKind(const SkillRow& row, K kind) { return row.conditiontype == Idx(kind); }

}  // namespace

std::string PlayerinfoCombat::AddonAccessorySkillDatas(int32_t girlIndex,
                                                       std::string_view skilldatas,
                                                       bool onlySkill) const {
  // Index 0 gives an empty list even when `skilldatas` has entries, while an index that is not in
  // the inventory gives `skilldatas` back unchanged.
  if (girlIndex == 0) return {};
  std::string list(skilldatas);
  const auto it = self().inventory_memory.find(girlIndex);
  if (it == self().inventory_memory.end()) return list;
  ForEachWornAccessory(self(), it->second, [&](int32_t id, const playerinfo::AccessoryRecord& acc) {
    if (!onlySkill) {
      for (auto column : kStatusSkills) {
        // Status skills take the accessory's enchant as their level, so their value rises with it;
        // the effect skills below are fixed at level 1.
        AppendSkill(list, GDM::AccessoryTemplate(id, column),
                    acc[playerinfo::ST_Inventory_Accessory::enchant]);
      }
    }
    for (auto column : kEffectSkills) {
      const std::string_view cell = GDM::AccessoryTemplate(id, column);
      const SkillRow* skill = SkillOfCell(cell);
      // The stat-up effects act through GetGirlAccessorySkillValue instead.
      if (skill && (IsKind(*skill, K::accessoryCharacterStatup) ||
                    IsKind(*skill, K::accessoryGroupStatup))) {
        continue;
      }
      // A cell whose skill row is not usable gives a null `skill` and is still appended if its id
      // is above 0; the list walkers skip such an entry later.
      AppendSkill(list, cell, "1");
    }
  });
  return list;
}

void PlayerinfoCombat::GetEmblemEffectSkillDatas(std::string& list) const {
  using S = playerinfo::ST_characterdata_int;
  int64_t emblem = self().Data_int[S::currentEmblem];
  // The expiring emblem counts only when no current emblem is set; the two are not combined.
  if (emblem == 0) emblem = self().Data_int[S::currentExpireEmblem];
  // The stored value has 64 bits and the table row 32, so a value out of range is refused before
  // the cast could change it into another row number.
  if (emblem == 0 || emblem < INT32_MIN || emblem > INT32_MAX) return;
  const auto row = static_cast<int32_t>(emblem);
  for (auto column : {GDM::ExpireEmblem_::effectSkillID, GDM::ExpireEmblem_::effectSkillID2,
                      GDM::ExpireEmblem_::effectSkillID3, GDM::ExpireEmblem_::effectSkillID4,
                      GDM::ExpireEmblem_::effectSkillID5}) {
    // At level 0, SkillValueAt gives upgradevalue alone, because the per-level part is multiplied
    // by 0.
    AppendSkill(list, GDM::emblemexpire(row, column), "0");
  }
}

void PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(std::string_view girlPrivateItemInfo,
                                                                int32_t girlID,
                                                                std::string& list) {
  using C = GDM::GirlPrivateItemSetInfo_;
  if (IsEmptyOrZero(girlPrivateItemInfo)) return;
  const std::string_view group = GirlGroup(girlID);
  combat_text::ForEachPiece(girlPrivateItemInfo, '*', [&](std::string_view entry, int) {
    const auto fields = combat_text::Split(entry, '_');
    // Field 0 is the item group and field 2 the number of pieces worn. Only the girl's own group
    // with exactly 6 pieces earns the set skills, so for group "3" an entry with "3" first and "5"
    // third adds nothing.
    if (fields.size() < 3 || fields[0] != group || ParseInt(fields[2]) != 6) return;
    std::string_view a, b;
    const auto& sets = GDM::GirlPrivateItemSetInfo;
    // The search begins at row 1 and ends at the first empty group cell, so set rows must follow
    // one another without gaps.
    for (int32_t row = 1; row < sets.Rows(); ++row) {
      const std::string_view rowGroup = sets(row, C::group);
      if (rowGroup.empty()) break;
      if (rowGroup != group) continue;
      const int32_t count = combat_text::IntOr(sets(row, C::setcount), 0);
      // Stopping at the first larger count relies on the rows of a group being ordered by rising
      // set count. If several rows hold 6, the last one read supplies both skills.
      if (count > 6) break;
      if (count == 6) {
        a = sets(row, C::seteffectskill);
        b = sets(row, C::seteffectskill2);
      }
    }
    AppendSkill(list, a, "0");
    // The second set skill goes only to these three pairs of girl and group; other girls with a
    // full set get the first one alone.
    const bool secondSkill = (girlID == 74 && group == "1") || (girlID == 71 && group == "2") ||
                             (girlID == 72 && group == "3");
    if (secondSkill) AppendSkill(list, b, "0");
  });
}

void PlayerinfoCombat::GetGirlPrivateItemEffectSkillDatas(int32_t girlIndex,
                                                          std::string& list) const {
  using F = playerinfo::ST_Inventory_memory;
  using I = playerinfo::ST_Inventory_girlPrivateItem;
  if (girlIndex == 0) return;
  const auto girl = self().inventory_memory.find(girlIndex);
  if (girl == self().inventory_memory.end()) return;
  // Each piece leads through several tables: inventory key, owned item, its template's linked
  // item, and that item's two skill cells. A break anywhere in this chain drops the piece without
  // affecting the others.
  combat_text::ForEachPiece(girl->second[F::privateItem], '*', [&](std::string_view piece, int) {
    if (IsEmptyOrZero(piece)) return;
    const auto key = ParseInt(piece);
    const auto item = key ? self().inventory_girlPrivateItem.find(*key)
                          : self().inventory_girlPrivateItem.end();
    if (item == self().inventory_girlPrivateItem.end()) return;
    const std::string_view link =
        GDM::GirlPrivateItem(item->second[I::id], GDM::GirlPrivateItem_::linkitemid);
    if (IsEmptyOrZero(link)) return;
    const auto linkRow = ParseInt(link);
    if (!linkRow) return;
    AppendSkill(list, GDM::itemTemplate(*linkRow, GDM::itemTemplate_::addSkillIndex), "0");
    AppendSkill(list, GDM::itemTemplate(*linkRow, GDM::itemTemplate_::addSkillIndex2), "0");
  });
}

namespace {

// fn(field 0) for every non-empty '#' entry of a costume or background list.
template <class Fn>
void ForEachOwned(std::string_view list, Fn&& fn) {
  combat_text::ForEachPiece(list, '#', [&](std::string_view entry, int) {
    if (entry.empty()) return;
    // Without a '*' the find gives npos and substr takes the whole entry, so "12*3#15" yields "12"
    // and "15".
    fn(entry.substr(0, entry.find('*')));
  });
}

}  // namespace

void PlayerinfoCombat::GetCostumeEffectSkillDatas(std::string& list) const {
  // Every costume in the owned list adds its effect, whether or not a girl wears it;
  // GetCostumeSkillValue looks at the worn one instead.
  ForEachOwned(self().Data_string[playerinfo::ST_characterdata_string::CostumeData],
               [&](std::string_view id) {
                 const auto row = ParseInt(id);
                 if (row) AppendSkill(list, GDM::GirlCostume(*row, GDM::GirlCostume_::effectSkillID), "0");
               });
}

void PlayerinfoCombat::GetBackgroundEffectSkillDatas(std::string& list) const {
  // As with costumes, each entry of the list counts, and at level 0 its effect is worth
  // upgradevalue alone.
  ForEachOwned(self().Data_string[playerinfo::ST_characterdata_string::BackgroundData],
               [&](std::string_view id) {
                 const auto row = ParseInt(id);
                 if (row) AppendSkill(list, GDM::Expirebackground(*row, GDM::Expirebackground_::Effect), "0");
               });
}

int32_t PlayerinfoCombat::GetCostumeSkillValue(std::string_view girlIndex, std::string_view enchant,
                                               combat::SkillKind type) const {
  if (IsEmptyOrZero(girlIndex)) return 0;
  const auto index = ParseInt(girlIndex);
  if (!index) return 0;
  // Only the costume this girl has equipped is considered, and 0 stands for none. Its skill counts
  // only if it is of the kind asked for.
  const int32_t costume = self().GetEquipCostume(*index);
  if (costume == 0) return 0;
  const SkillRow* skill = SkillOfCell(GDM::GirlCostume(costume, GDM::GirlCostume_::effectSkillID));
  if (skill == nullptr || !IsKind(*skill, type)) return 0;
  // Here the level comes from the caller's enchant; text that is not a number counts as level 0
  // and leaves upgradevalue.
  return combat::SkillValueAt(*skill, combat_text::IntOr(enchant, 0));
}

int32_t PlayerinfoCombat::GetGirlPrivateItemSkillEffectValue(std::string_view girlIndex) const {
  using F = playerinfo::ST_Inventory_memory;
  if (IsEmptyOrZero(girlIndex)) return 0;
  const playerinfo::MemoryRecord* girl = FindMemoryGirl(self(), girlIndex);
  if (girl == nullptr) return 0;
  int32_t worn = 0;
  combat_text::ForEachPiece((*girl)[F::privateItem], '*', [&](std::string_view piece, int) {
    // Counts the pieces above 0 wherever they stand in the list, so an empty slot in the middle
    // does not end the count as it does in GetGirlPrivateItemEquipGrade.
    if (combat_text::IntOr(piece, 0) > 0) ++worn;
  });
  const int32_t girlID = combat_text::IntOr((*girl)[F::id], 0);
  return GDM::GetGirlPrivateItemEquipItemTotalEffect(GirlGroup(girlID), worn);
}

int32_t PlayerinfoCombat::GetGirlAccessorySkillValue(std::string_view girlIndex) const {
  using F = playerinfo::ST_Inventory_memory;
  if (IsEmptyOrZero(girlIndex)) return 0;
  const playerinfo::MemoryRecord* girl = FindMemoryGirl(self(), girlIndex);
  if (girl == nullptr) return 0;
  const int32_t girlID = combat_text::IntOr((*girl)[F::id], 0);
  // The girl is matched under the id of the girl she shares a texture with: if girl 205 names 74
  // here, effects for 74 and for the group of 74 apply to her.
  std::string_view texture = GDM::somegirlTemplate(girlID, GDM::somegirlTemplate_::sameTextureGirlID);
  // An empty cell names no other girl, as "0" does.
  const std::string ownID = std::to_string(girlID);
  // `texture` is only a view, so `ownID` has to be a named string that lives until the comparisons
  // below are done.
  if (IsEmptyOrZero(texture)) texture = ownID;
  const std::string_view group = GirlGroup(combat_text::IntOr(texture, 0));
  int32_t sum = 0;
  ForEachWornAccessory(self(), *girl, [&](int32_t id, const playerinfo::AccessoryRecord&) {
    for (auto column : kEffectSkills) {
      const SkillRow* skill = SkillOfCell(GDM::AccessoryTemplate(id, column));
      if (skill == nullptr) continue;
      // A group effect is compared with the group and a character effect with the girl id, both as
      // text. These are the two kinds that AddonAccessorySkillDatas leaves out, so they are not
      // counted twice.
      if ((IsKind(*skill, K::accessoryGroupStatup) && skill->conditiontype2Text == group) ||
          (IsKind(*skill, K::accessoryCharacterStatup) && skill->conditiontype2Text == texture)) {
        // Adds the base value only; neither the accessory's enchant nor upgradeaddvalue plays a
        // part.
        sum = combat::WrapAdd(sum, skill->upgradevalue);
      }
    }
  });
  return sum;
}

int32_t PlayerinfoCombat::GetGirlPrivateItemSetSkillEffectValue(std::string_view girlPrivateItemInfo,
                                                                combat::SkillKind type) {
  using C = GDM::GirlPrivateItemSetInfo_;
  if (IsEmptyOrZero(girlPrivateItemInfo)) return 0;
  int32_t sum = 0;
  combat_text::ForEachPiece(girlPrivateItemInfo, '*', [&](std::string_view entry, int) {
    const auto fields = combat_text::Split(entry, '_');
    if (fields.size() < 3) return;
    const int32_t worn = combat_text::IntOr(fields[2], 0);
    if (worn <= 0) return;
    const auto& sets = GDM::GirlPrivateItemSetInfo;
    for (int32_t row = 1; row < sets.Rows(); ++row) {
      const std::string_view rowGroup = sets(row, C::group);
      if (rowGroup.empty()) break;
      if (rowGroup != fields[0]) continue;
      // Every step reached adds its skill: with rows for 2, 4 and 6 pieces and 4 worn, the first
      // two count and the third ends the search. This needs the rows of a group in rising order of
      // set count.
      if (worn < combat_text::IntOr(sets(row, C::setcount), 0)) break;
      const SkillRow* skill = SkillOfCell(sets(row, C::seteffectskill));
      // Type -1 counts for any requested kind, as in the single-kind getillustrationvalue.
      if (skill && (skill->conditiontype == -1 || IsKind(*skill, type))) {
        sum = combat::WrapAdd(sum, skill->upgradevalue);
      }
    }
  });
  return sum;
}

int32_t PlayerinfoCombat::GetGirlPrivateItemEquipGrade(int32_t girlIndex) const {
  if (girlIndex == 0) return 0;
  const auto girl = self().inventory_memory.find(girlIndex);
  if (girl == self().inventory_memory.end()) return 0;
  int32_t grade = 0;
  bool stopped = false;
  combat_text::ForEachPiece(girl->second[playerinfo::ST_Inventory_memory::privateItem], '*',
                            [&](std::string_view piece, int) {
                              if (stopped) return;
                              const int32_t v = combat_text::IntOr(piece, 0);
                              // The first slot that is 0 or not a number ends the count, so
                              // "11*12*0*13" gives 2. A negative slot is neither counted nor ends
                              // it.
                              if (v == 0) stopped = true;
                              if (v > 0) ++grade;
                            });
  return grade;
}

bool PlayerinfoCombat::GirlPrivateItemFullEquiped(int32_t group) const {
  const std::string& info =
      self().Data_string[playerinfo::ST_characterdata_string::GirlPrivateItemInfo];
  if (info.empty()) return false;
  const std::string groupText = std::to_string(group);
  bool full = false;
  combat_text::ForEachPiece(info, '*', [&](std::string_view entry, int) {
    const auto fields = combat_text::Split(entry, '_');
    // Exactly 6 is required, not 6 or more. The group is compared as text in plain decimal form,
    // so an entry that begins "03" does not match group 3.
    if (fields.size() >= 3 && fields[0] == groupText && ParseInt(fields[2]) == 6) full = true;
  });
  return full;
}

int32_t PlayerinfoCombat::GetSetItemOptionAddRate(int32_t id, std::string_view setItemOptionData) {
  if (setItemOptionData.empty()) return 0;
  const std::string_view group = GirlGroup(id);
  const auto entries = combat_text::Split(setItemOptionData, '#');
  int32_t sum = 0;
  // The last piece of the split is left out. For group "3", the pieces "3*50" and "3*20" followed
  // by a last piece give 70, whatever the last one holds.
  for (size_t i = 0; i + 1 < entries.size(); ++i) {
    const size_t sep = entries[i].find('*');
    if (sep == std::string_view::npos || entries[i].substr(0, sep) != group) continue;
    // Entries of the same group add up, and a rate that is not a number counts 0 instead of
    // spoiling the sum.
    sum = combat::WrapAdd(sum, combat_text::IntOr(entries[i].substr(sep + 1), 0));
  }
  return sum;
}
