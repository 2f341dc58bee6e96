// The inputs of the girl stat formula, the owned girls' stats, the account totals,
// the equipped items' stats and passives, battle HP and girl defence.
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/combat/equipped_items.h"
#include "game/data/combat/friendship_bands.h"
#include "game/data/combat/list_text.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/combat/stat_formula.h"
#include "game/data/combat/stat_formula_detail.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"

using GDM = GameDataManager;
using K = combat::SkillKind;
using combat::SkillCatalog;
using combat::SkillRow;
using combat::WrapAdd;
using Stat = PlayerContentKinds::girlStatType;
using combat_text::IntOr;
using combat_text::ParseInt;

// Reads one number out of a '*'-separated food list, using the enum value of the stat as the
// position: for "5*12*3", position 1 gives 12. An empty list, a position outside 0 to 2 or a piece
// that is not a number gives 0.
int32_t PlayerinfoCombat::getAddedStatByFoodItem(std::string_view foodDatas, Stat girlStatType) {
  if (foodDatas.empty()) return 0;
  const int position = Idx(girlStatType);
  if (position < 0 || position > 2) return 0;
  const auto pieces = combat_text::Split(foodDatas, '*');
  // A short food list has no bonus for the missing stats.
  if (static_cast<size_t>(position) >= pieces.size()) return 0;
  return IntOr(pieces[static_cast<size_t>(position)], 0);
}

// Works in two passes: the first collects the distinct equipped templates that belong to a set,
// the second counts them per set. Wearing templates A, A and B of set "5" gives ("5", 2). Counts
// are added to whatever the caller's list already holds, so pass an empty one for a fresh result.
void PlayerinfoCombat::getItemSetDictionary(ItemSetCounts& counts) const {
  using C = GDM::itemTemplate_;
  std::vector<std::pair<std::string_view, std::string_view>> seen;  // ID text, set id text
  combat::ForEachEquippedItem(self(), [&](const playerinfo::ItemRecord& item) {
    const int32_t id = item[playerinfo::ST_Inventory_items::id];
    if (id <= 0) return;
    const std::string_view idText = GDM::itemTemplate(id, C::ID);
    const std::string_view set = GDM::itemTemplate(id, C::SetOptionID);
    if (IntOr(set, 0) <= 0) return;
    for (const auto& s : seen) {
      if (s.first == idText) return;  // two copies of one template count once
    }
    seen.emplace_back(idText, set);
  });
  for (const auto& [idText, set] : seen) {
    auto it = std::find_if(counts.begin(), counts.end(),
                           // clang 14 captures no structured binding implicitly.
                           [&set = set](const auto& entry) { return entry.first == set; });
    if (it == counts.end()) {
      counts.emplace_back(std::string(set), 1);
    } else {
      ++it->second;
    }
  }
}

// Uses the set id as a row of ItemSetTemplate and picks the option column by the number of
// distinct pieces worn. A set for another girl group, or with an id that is not a number, is
// passed over. The value is assigned, not summed, so the last matching set in counts decides. Two
// pieces with a SetOption2 of 15 give 1500.
int32_t PlayerinfoCombat::getItemSetStatRate(std::string_view girlGroup, const ItemSetCounts& counts) {
  using C = GDM::ItemSetTemplate_;
  int32_t a = 0;
  for (const auto& [set, count] : counts) {
    const auto row = ParseInt(set);
    if (!row || GDM::ItemSetTemplate(*row, C::ApplyGirlGroup) != girlGroup) continue;
    if (count == 3) a = IntOr(GDM::ItemSetTemplate(*row, C::SetOption3), 0);
    if (count == 2) a = IntOr(GDM::ItemSetTemplate(*row, C::SetOption2), 0);
    if (count == 1) a = IntOr(GDM::ItemSetTemplate(*row, C::SetOption1), 0);
  }
  return combat::WrapMul(a, 100);
}

namespace {

// fn(row, level) for every piece of a server skill list but the last.
template <class Fn>
void ForEachButLast(std::string_view skillData, Fn&& fn) {
  const auto pieces = combat_text::Split(skillData, '*');
  const SkillCatalog& catalog = SkillCatalog::Current();
  // The bound is written as i + 1 < size because size - 1 would wrap around for an empty result. A
  // list of three pieces visits the first two, and a list of one piece visits nothing.
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    combat::ForEachSkillEntry(pieces[i], catalog, 1,
                              [&](const combat::SkillEntry& e) { fn(*e.row, e.level); });
  }
}

}  // namespace

// Overwrites the three outputs with the summed stat-up values of the list, so a list without such
// entries leaves them at 0. Gather multiplies these rates by 100 again before it hands them to
// StatFormula.
void PlayerinfoCombat::GetSkillStatUpRate(std::string_view skillData, double& richRate,
                                          double& mannerRate, double& sexyRate) {
  richRate = mannerRate = sexyRate = 0;
  ForEachButLast(skillData, [&](const SkillRow& row, int32_t level) {
    // The division drops the remainder per entry, before the sum: two entries worth 150 add 1 + 1
    // = 2, not 3.
    const int32_t v = combat::SkillValueAt(row, level) / 100;
    switch (static_cast<K>(row.conditiontype)) {
      case K::statup_rich: richRate += v; break;
      case K::statup_manner: mannerRate += v; break;
      case K::statup_sexy: sexyRate += v; break;
      default: break;
    }
  });
}

// The same walk as GetSkillStatUpRate for one kind chosen by the caller. dRate is overwritten, not
// added to, and stays 0 where no entry has that kind.
void PlayerinfoCombat::GetSkillConditionTypeRate(std::string_view skillData, double& dRate,
                                                 combat::SkillKind skillConditiontype) {
  dRate = 0;
  ForEachButLast(skillData, [&](const SkillRow& row, int32_t level) {
    if (row.conditiontype == Idx(skillConditiontype)) dRate += combat::SkillValueAt(row, level) / 100;
  });
}

// Sums the additive bonuses of one girl from the group bonuses, the skill effect maps and her own
// costume, private item and accessory. It reads groupstatup and girlSkillEffectUp as they stand
// and, being const, does not refresh them: run calculatedata on both first when the account state
// has changed.
int32_t PlayerinfoCombat::GetAddStatUp(std::string_view group, std::string_view grade,
                                       int32_t girlID, int32_t girlIndex, bool isAccbroken) const {
  if (girlID == 0) return 0;
  const cgroupstatup& g = groupstatup;
  int32_t sum = 0;
  const auto add = [&](int32_t v) { sum = WrapAdd(sum, v); };
  // Groups and grades are compared as text, so "06" would not match "6". A negative bonus field is
  // skipped instead of being subtracted.
  if (group == "6" && g.group6girl_statup >= 0) add(g.group6girl_statup);
  if ((group == "1" || group == "2" || group == "3" || group == "18") && g.group123girl_statup >= 0) {
    add(g.group123girl_statup);
  }
  if (group == "7" && g.group7girl_statup >= 0) add(g.group7girl_statup);
  if (group == "0" && grade == "7" && g.group0grade7_statup >= 0) add(g.group0grade7_statup);
  if (girlID == 43 && g.toQuor_statup >= 0) add(g.toQuor_statup);
  // A group text that is not a number has no key and adds nothing. find is used because operator[]
  // would insert missing keys and cannot be called on these const maps.
  const auto entry = [&](const std::map<int32_t, int32_t>& map, std::optional<int32_t> key) {
    if (!key) return;
    const auto it = map.find(*key);
    if (it != map.end()) add(it->second);
  };
  const auto groupKey = ParseInt(group);
  entry(girlSkillEffectUp.statUpGirls_ID, girlID);
  entry(girlSkillEffectUp.statUpGirls_Group, groupKey);
  entry(girlSkillEffectUp.addSkillEffectBackground, groupKey);
  const std::string index = std::to_string(girlIndex);
  // These three go by the girl's inventory index, not her template id, so two owned copies of one
  // girl can get different sums.
  add(GetCostumeSkillValue(index, "0", K::totalstatup));
  add(GetGirlPrivateItemSkillEffectValue(index));
  if (!isAccbroken) add(GetGirlAccessorySkillValue(index));
  return sum;
}

// Adds up the effects of rows 1 to n, so index 3 counts rows 1, 2 and 3 together. A row with group
// "3#5", girl "12" and effect 20 adds 20 under the keys "3_12" and "5_12"; with girl "0" the keys
// are "3" and "5", which hold for the whole group. An index of 0 or less gives an empty table.
PlayerinfoCombat::PicnicTable PlayerinfoCombat::initPicnicSkillEffect(
    bool myInfo, int32_t enemyCurrentPicnicSkillIndex) {
  using C = GDM::PicnicSkillTemplate_;
  const int64_t n = myInfo ? self().Data_int[playerinfo::ST_characterdata_int::currentPicnicSkillIndex]
                           : enemyCurrentPicnicSkillIndex;
  const auto& rows = GDM::picnicSkillTemplate;
  // A count beyond the table reads only the rows it has.
  const int64_t last = std::min<int64_t>(n, rows.Rows() - 1);
  PicnicTable table;
  for (int32_t row = 1; row <= last; ++row) {
    const auto effect = ParseInt(rows(row, C::effect));
    if (!effect) continue;
    const std::string_view girl = rows(row, C::girlid);
    combat_text::ForEachPiece(rows(row, C::group), '#', [&](std::string_view g, int) {
      if (g.empty()) return;
      std::string key(g);
      if (girl != "0") {
        key += '_';
        key.append(girl.data(), girl.size());
      }
      table[key] = WrapAdd(table[key], *effect);
    });
  }
  // The player's own table replaces the stored one, even when it is empty, so effects of an
  // earlier index do not linger. getPicnicSkillEffect reads this stored copy when it is given no
  // table; an enemy's table is only returned.
  if (myInfo) self().picnicSkillDic = table;
  return table;
}

// Adds the group-wide effect and the girl's own: id "12" in group "3" reads the keys "3" and
// "3_12". A missing key counts as 0. With a null table the stored picnicSkillDic is used, so
// initPicnicSkillEffect must have run for the player.
int32_t PlayerinfoCombat::getPicnicSkillEffect(std::string_view id, std::string_view group,
                                               const PicnicTable* table) const {
  const PicnicTable& t = table ? *table : self().picnicSkillDic;
  const auto value = [&](const std::string& key) {
    const auto it = t.find(key);
    return it == t.end() ? 0 : it->second;
  };
  // The keys are put together exactly as initPicnicSkillEffect writes them; a change to the format
  // in one place must be made in the other, or look-ups silently give 0.
  std::string key(group);
  const int32_t groupValue = value(key);
  key += '_';
  key.append(id.data(), id.size());
  return WrapAdd(value(key), groupValue);
}

// Builds a list of the form id_count*id_count from the illustrations that apply to this girl. A
// non-empty Tempillustration is filtered in place of the player's own inventory, not in addition
// to it. If entry 9 belongs to another group, "3_2*9_1" becomes "3_2".
std::string PlayerinfoCombat::Getillustration(int32_t id, std::string_view Tempillustration) const {
  if (id == 0) return {};
  const int32_t group = IntOr(GDM::somegirlTemplate(id, GDM::somegirlTemplate_::group), 0);
  const SkillCatalog& catalog = SkillCatalog::Current();
  const auto counts = [&](std::string_view illustration) {
    const auto row = ParseInt(illustration);
    const combat::IllustrationRow* r = row ? catalog.Illustration(*row) : nullptr;
    // Type -1 applies to every group; other types must equal the girl's group. An id that is not a
    // number or has no catalog row is left out.
    return r != nullptr && (r->type == -1 || r->type == group);
  };
  std::string out;
  const auto append = [&](std::string_view illustration, std::string_view count) {
    if (!out.empty()) out += '*';
    out += illustration;
    out += '_';
    out += count;
  };
  if (!Tempillustration.empty()) {
    combat_text::ForEachPiece(Tempillustration, '*', [&](std::string_view entry, int) {
      const auto fields = combat_text::Split(entry, '_');
      // An entry without a count is skipped, and fields after the second are not copied.
      if (fields.size() >= 2 && counts(fields[0])) append(fields[0], fields[1]);
    });
    return out;
  }
  using F = playerinfo::ST_Inventory_illustration;
  for (const auto& [key, record] : self().inventory_illustration) {
    if (counts(record[F::id])) append(record[F::id], record[F::count]);
  }
  return out;
}

// ---- Owned girl stats ---------------------------------------------------------------

namespace {

struct GirlStats {
  double rich = 0, manner = 0, sexy = 0;
};

// Which additions a girl's skill list gets before the formula reads it.
enum class SkillListForm { WithAccessories, Full, AsIs };

// Inputs that are the same for every girl of one computation. The illustration list
// depends only on the girl's group and is kept per group once read.
struct SharedInputs {
  int32_t equippedTotalStatUp = 0;
  PlayerinfoCombat::ItemSetCounts itemSets;
  // Mutable because the const Illustrations fills it on demand, which also means that one
  // SharedInputs must not be read from several threads at once. Map nodes do not move on
  // insertion, so references returned earlier stay valid while this object lives.
  mutable std::map<int32_t, std::string> illustrationsByGroup;

  const std::string& Illustrations(const PlayerinfoCombat& p, int32_t id) const {
    static const std::string none;
    // Id 0 is answered before the cache is touched. Getillustration gives an empty list for it,
    // and storing that under a group would hand the empty list to the other girls of that group.
    if (id == 0) return none;
    const int32_t group = IntOr(GDM::somegirlTemplate(id, GDM::somegirlTemplate_::group), 0);
    auto it = illustrationsByGroup.find(group);
    if (it == illustrationsByGroup.end()) it = illustrationsByGroup.emplace(group, p.Getillustration(id, "")).first;
    return it->second;
  }
};

// Call this once before a loop over girls, since it walks the equipped items more than once. The
// result is a snapshot: after a change of equipment or illustrations a new one is needed.
SharedInputs Shared(const PlayerinfoCombat& p) {
  SharedInputs s;
  // The player's own girls: the equipped items are this player state's.
  s.equippedTotalStatUp = PlayerinfoCombat::GetItemPassive(p.GetEquipItemPassive(), K::totalstatup);
  p.getItemSetDictionary(s.itemSets);
  return s;
}

// Gathers the inputs of one memory girl and applies the formula to her three stats.
GirlStats Gather(const playerinfo& p, const playerinfo::MemoryRecord& girl, SkillListForm form, int32_t friendshipDrop,
                 const SharedInputs& shared, std::string* skillsOut = nullptr) {
  using F = playerinfo::ST_Inventory_memory;
  using G = GDM::somegirlTemplate_;
  const int32_t id = IntOr(girl[F::id], 0);
  const int32_t index = IntOr(girl[F::index], 0);
  const int32_t level = IntOr(girl[F::level], 0);
  // friendshipDrop lets a caller ask for the stats at a lower friendship without touching the
  // record. The difference is not clamped, so a drop larger than the friendship goes below zero.
  const int32_t friendship = combat::WrapSub(IntOr(girl[F::skillfriendship], 0), friendshipDrop);
  const int32_t myth = IntOr(girl[F::mythStatup], 0);
  std::string S;
  // AsIs reads the record's list unchanged, WithAccessories adds the accessory skills, and Full
  // adds the emblem and private item set effects on top of those.
  if (form == SkillListForm::AsIs) {
    S = girl[F::skilldatas];
  } else {
    S = p.AddonAccessorySkillDatas(index, girl[F::skilldatas], false);
    if (form == SkillListForm::Full) {
      p.GetEmblemEffectSkillDatas(S);
      PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(
          p.Data_string[playerinfo::ST_characterdata_string::GirlPrivateItemInfo], id, S);
    }
  }
  const std::string_view group = GDM::somegirlTemplate(id, G::group);
  const std::string_view grade = GDM::somegirlTemplate(id, G::grade);
  const int32_t type = IntOr(GDM::somegirlTemplate(id, G::type), 0);
  int64_t rich = combat_text::ParseLong(GDM::somegirlTemplate(id, G::rich)).value_or(0);
  int64_t manner = combat_text::ParseLong(GDM::somegirlTemplate(id, G::manner)).value_or(0);
  int64_t sexy = combat_text::ParseLong(GDM::somegirlTemplate(id, G::sexy)).value_or(0);
  // This sum, the skill effects in m and the picnic effect come from tables held in the player
  // state. Gather does not rebuild them, so its callers must have done so where the state may have
  // changed.
  const int32_t addstatup = p.GetAddStatUp(group, grade, id, index, false);
  const int32_t m = WrapAdd(p.girlSkillEffectUp.GetAddSkillEffectGirl(id),
                            p.girlSkillEffectUp.GetAddSkillEffectGroup(id));
  const std::string_view food = girl[F::fooddatas];
  const int32_t picnic = p.getPicnicSkillEffect(std::to_string(id), group, nullptr);
  const std::string& illustrations = shared.Illustrations(p, id);
  const int32_t setItemOption = PlayerinfoCombat::getItemSetStatRate(group, shared.itemSets);
  // Changes the three base values through its arguments, so it has to run before stat takes them
  // as its base.
  combat::AddMythStatup(type, myth, rich, manner, sexy);
  double richRate, mannerRate, sexyRate;
  PlayerinfoCombat::GetSkillStatUpRate(S, richRate, mannerRate, sexyRate);
  const int32_t gradeValue = IntOr(grade, 0);
  // One formula call per stat; only the base, the food position and the skill rate differ. The
  // rate goes in multiplied by 100, so 12 is passed as 1200.
  const auto stat = [&](int64_t base, Stat foodStat, double rate) {
    return combat::StatFormula(base, level, gradeValue, friendship, S, addstatup,
                               PlayerinfoCombat::getAddedStatByFoodItem(food, foodStat), picnic, m,
                               illustrations, setItemOption, combat::TruncInt(rate * 100),
                               shared.equippedTotalStatUp);
  };
  GirlStats out;
  out.rich = stat(rich, Stat::Rich, richRate);
  // Manner and Sense are the same stat under two names, so the manner base and rate go with the
  // Sense food bonus.
  out.manner = stat(manner, Stat::Sense, mannerRate);
  out.sexy = stat(sexy, Stat::Sexy, sexyRate);
  // Moved out last, because the three formula calls above still read S.
  if (skillsOut != nullptr) *skillsOut = std::move(S);
  return out;
}

// What `GetOwnedGirlStats` reads that is the same for every girl.
struct OwnedInputs {
  SharedInputs shared;
  std::string equipPassive;
  // Percentages from the equipped items: ganji raises sexy, abil raises rich and sense raises
  // manner.
  double ganji = 0, abil = 0, sense = 0;
};

OwnedInputs Owned(const PlayerinfoCombat& p) {
  OwnedInputs in;
  in.shared = Shared(p);
  in.equipPassive = p.GetEquipItemPassive();
  std::string passive;
  p.GetEquipItemStat("", in.ganji, in.abil, in.sense, passive, false);
  return in;
}

PlayerinfoCombat::OwnedGirlStats OwnedStats(const playerinfo& p, int32_t girlIndex, const playerinfo::MemoryRecord& girl,
                                            const OwnedInputs& in) {
  using F = playerinfo::ST_Inventory_memory;
  PlayerinfoCombat::OwnedGirlStats out;
  const int32_t id = IntOr(girl[F::id], 0);
  const std::string_view grade = GDM::somegirlTemplate(id, GDM::somegirlTemplate_::grade);
  std::string skills;
  const GirlStats s = Gather(p, girl, SkillListForm::WithAccessories, 0, in.shared, &skills);
  out.rich = s.rich;
  out.manner = s.manner;
  out.sexy = s.sexy;
  // The list is the same as the one the stats read unless the record's own index differs.
  if (IntOr(girl[F::index], 0) != girlIndex) skills = p.AddonAccessorySkillDatas(girlIndex, girl[F::skilldatas], false);
  out.defence = p.getDefence(PlayerinfoCombat::getGirlDefense(IntOr(girl[F::skillfriendship], 0), grade), skills,
                             in.equipPassive, in.shared.Illustrations(p, id), true);
  // Each product is truncated before the sum, so 10.6 + 10.6 + 10.6 counts as 30, not 31. A rich
  // stat of 1000 with abil 20 contributes 1200. CalculateGirlStat repeats this formula for
  // totalDamage, so both must change together.
  out.attack = combat::TruncLong(s.rich * (in.abil + 100) / 100) + combat::TruncLong(s.manner * (in.sense + 100) / 100) +
               combat::TruncLong(s.sexy * (in.ganji + 100) / 100);
  return out;
}

}  // namespace

// Refreshes the group, skill effect and picnic tables before reading the girl, because Gather
// takes them as they are. That happens even for an unknown index, which gives 0. The three stats
// are summed first and truncated once, unlike the attack total in OwnedStats.
int64_t PlayerinfoCombat::GirlmemoryTotalPoint(int32_t index) {
  groupstatup.calculatedata(false);
  girlSkillEffectUp.calculatedata(false);
  initPicnicSkillEffect(true, 0);
  const auto it = self().inventory_memory.find(index);
  if (it == self().inventory_memory.end()) return 0;
  const GirlStats s = Gather(self(), it->second, SkillListForm::WithAccessories, 0, Shared(*this));
  return combat::TruncLong(s.rich + s.manner + s.sexy);
}

// Adds the stats of the owned girls, the flat stats of the equipped items and the account's own
// stat slots, then raises each sum by the items' percentage. It is const and uses the bonus tables
// as last built, so refresh them first if the roster or skills have changed.
void PlayerinfoCombat::GetTotalStatScores(int64_t& totalRichScore, int64_t& totalSenseScore,
                                          int64_t& totalGanziScore) const {
  using F = playerinfo::ST_Inventory_memory;
  using S = playerinfo::ST_characterdata_int;
  using C = GDM::itemTemplate_;
  const SharedInputs shared = Shared(*this);
  double rich = 0, manner = 0, sexy = 0;
  for (const auto& [key, girl] : self().inventory_memory) {
    if (IntOr(girl[F::id], 0) < 1) continue;
    const GirlStats s = Gather(self(), girl, SkillListForm::Full, 0, shared);
    rich += s.rich;
    manner += s.manner;
    sexy += s.sexy;
  }
  double richRate = 0, mannerRate = 0, sexyRate = 0;
  combat::ForEachEquippedItem(self(), [&](const playerinfo::ItemRecord& item) {
    const int32_t id = item[playerinfo::ST_Inventory_items::id];
    if (id <= 0) return;
    const int32_t level = item[playerinfo::ST_Inventory_items::level];
    const int32_t bigtype = IntOr(GDM::itemTemplate(id, C::bigtype), 0);
    const auto flat = [&](C column, double& sum) {
      const int64_t v = combat_text::ParseLong(GDM::itemTemplate(id, column)).value_or(0);
      // Values below 1 are skipped. A flat item stat goes through the girl formula with its bonus
      // inputs zero or empty, leaving the base and the level to decide, while the rate columns use
      // the item formula, which also takes bigtype.
      if (v >= 1) sum += UtilStatFormula::GetmultiplebyLevel_base(v, level, 0, 0, "", 0, 0, 0, 0, "", 0, 0);
    };
    const auto rate = [&](C column, double& sum) {
      const int64_t v = combat_text::ParseLong(GDM::itemTemplate(id, column)).value_or(0);
      if (v >= 1) sum += UtilStatFormula::GetmultiplebyLevelItem_base(v, level, bigtype);
    };
    flat(C::rich, rich);
    flat(C::manner, manner);
    flat(C::sexy, sexy);
    rate(C::richrate, richRate);
    rate(C::mannerrate, mannerRate);
    rate(C::sexyrate, sexyRate);
  });
  const auto& slots = self().Data_int;
  // The percentage covers girls, items and the account slot together: (25 + 100) / 100 * (900 +
  // 100) gives 1250.
  totalRichScore = combat::TruncLong((richRate + 100) / 100 * (rich + static_cast<double>(slots[S::stat_rich])));
  totalSenseScore =
      combat::TruncLong((mannerRate + 100) / 100 * (manner + static_cast<double>(slots[S::stat_manner])));
  totalGanziScore = combat::TruncLong((sexyRate + 100) / 100 * (sexy + static_cast<double>(slots[S::stat_sexy])));
}

// This and the two getters below run the full computation and keep one result. Code that needs
// more than one score should call GetTotalStatScores once.
int64_t PlayerinfoCombat::GetTotalRichScore() const {
  int64_t r, s, g;
  GetTotalStatScores(r, s, g);
  return r;
}
int64_t PlayerinfoCombat::GetTotalSenseScore() const {
  int64_t r, s, g;
  GetTotalStatScores(r, s, g);
  return s;
}
int64_t PlayerinfoCombat::GetTotalGanziScore() const {
  int64_t r, s, g;
  GetTotalStatScores(r, s, g);
  return g;
}

namespace {

// The general number format: up to 15 significant digits, no thousands separators.
std::string General(double v) {
  char buffer[64];
  // 64 bytes leave ample room, since %.15g writes at most a sign, 15 digits, a point, a few
  // leading zeros and an exponent. 1234567 prints as "1234567", while 1e15 switches to "1e+15".
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  return buffer;
}

}  // namespace

// Formats the three stats, as plain numbers or through GetMultipleText when cipher is set. An
// unknown girl gives the text of three zeros. The bonus tables are not refreshed here. Note the
// output order: sexy, rich, manner.
void PlayerinfoCombat::GetStatusInfo(int32_t girlIndex, bool cipher, std::string& outsexy,
                                     std::string& outrich, std::string& outmanner) const {
  const auto it = self().inventory_memory.find(girlIndex);
  GirlStats s;
  if (it != self().inventory_memory.end()) {
    s = Gather(self(), it->second, SkillListForm::WithAccessories, 0, Shared(*this));
  }
  const auto text = [&](double v) { return cipher ? UtilStatFormula::GetMultipleText(v) : General(v); };
  outrich = text(s.rich);
  outmanner = text(s.manner);
  outsexy = text(s.sexy);
}

void PlayerinfoCombat::CalculateGirlStat(int32_t girlIndex, int32_t minusSkillFriendship,
                                         double& baseRich, double& baseManner, double& baseSexy,
                                         int64_t& defence, int64_t& totalDamage) {
  using F = playerinfo::ST_Inventory_memory;
  groupstatup.calculatedata(false);
  girlSkillEffectUp.calculatedata(false);
  initPicnicSkillEffect(true, 0);
  // Cleared before the look-up, so an unknown girl leaves zeros instead of the caller's old
  // values.
  baseRich = baseManner = baseSexy = 0;
  defence = totalDamage = 0;
  const auto it = self().inventory_memory.find(girlIndex);
  if (it == self().inventory_memory.end()) return;
  const playerinfo::MemoryRecord& girl = it->second;
  // The skill list is read as stored, without the accessory skills that GetOwnedGirlStats adds, so
  // the two can differ for the same girl. The friendship drop is applied here and again below for
  // the defence.
  const GirlStats s = Gather(self(), girl, SkillListForm::AsIs, minusSkillFriendship, Shared(*this));
  baseRich = s.rich;
  baseManner = s.manner;
  baseSexy = s.sexy;
  const int32_t id = IntOr(girl[F::id], 0);
  const int32_t friendship = combat::WrapSub(IntOr(girl[F::skillfriendship], 0), minusSkillFriendship);
  const std::string_view grade = GDM::somegirlTemplate(id, GDM::somegirlTemplate_::grade);
  defence = getDefence(getGirlDefense(friendship, grade), girl[F::skilldatas], GetEquipItemPassive(),
                       Getillustration(id, ""), true);
  double ganji = 0, abil = 0, sense = 0;
  std::string passive;
  GetEquipItemStat("", ganji, abil, sense, passive, false);
  totalDamage = combat::TruncLong(baseRich * (abil + 100) / 100) + combat::TruncLong(baseManner * (sense + 100) / 100) +
                combat::TruncLong(baseSexy * (ganji + 100) / 100);
}

// Computes one girl's stats, defence and attack, optionally as if she had eaten extraFood more.
// Pass rebuildTables as false only when the three tables are already current. An unknown index
// gives a default result.
PlayerinfoCombat::OwnedGirlStats PlayerinfoCombat::GetOwnedGirlStats(int32_t girlIndex, bool rebuildTables,
                                                                   int32_t extraFood) {
  if (rebuildTables) {
    groupstatup.calculatedata(false);
    girlSkillEffectUp.calculatedata(false);
    initPicnicSkillEffect(true, 0);
  }
  const auto it = self().inventory_memory.find(girlIndex);
  if (it == self().inventory_memory.end()) return {};
  const OwnedInputs in = Owned(*this);
  if (extraFood == 0) return OwnedStats(self(), girlIndex, it->second, in);
  using F = playerinfo::ST_Inventory_memory;
  // Works on a copy, so the owned record keeps its real food list.
  playerinfo::MemoryRecord girl = it->second;
  const int32_t id = IntOr(girl[F::id], 0);
  // The food list holds sexy, rich and sense in that order; types 1 to 3 name one of them.
  const int32_t type = IntOr(GDM::somegirlTemplate(id, GDM::somegirlTemplate_::type), 0);
  // A girl of another type has no matching food stat; extraFood is then ignored and her stats come
  // out unchanged.
  const int position = type == 1 ? 0 : type == 2 ? 1 : type == 3 ? 2 : -1;
  if (position >= 0) {
    std::array<int32_t, 3> food{};
    // The list is rewritten with three numbers, and missing ones become 0. For type 2, food "5*10"
    // and extraFood 3, the result is "5*13*0".
    for (int i = 0; i < 3; ++i) food[static_cast<size_t>(i)] = getAddedStatByFoodItem(girl[F::fooddatas], static_cast<Stat>(i));
    food[static_cast<size_t>(position)] = WrapAdd(food[static_cast<size_t>(position)], extraFood);
    girl.set(F::fooddatas, std::to_string(food[0]) + '*' + std::to_string(food[1]) + '*' + std::to_string(food[2]));
  }
  return OwnedStats(self(), girlIndex, girl, in);
}

// Reads the equipment inputs once for the whole batch and does not rebuild the bonus tables, which
// must already be current. The output lines up with girlIndexes: an unknown index gets a default
// entry instead of being dropped, and a repeated index is computed again.
std::vector<PlayerinfoCombat::OwnedGirlStats> PlayerinfoCombat::GetOwnedGirlStats(
    const std::vector<int32_t>& girlIndexes) const {
  const OwnedInputs in = Owned(*this);
  std::vector<OwnedGirlStats> out;
  out.reserve(girlIndexes.size());
  for (const int32_t index : girlIndexes) {
    const auto it = self().inventory_memory.find(index);
    out.push_back(it == self().inventory_memory.end() ? OwnedGirlStats{} : OwnedStats(self(), index, it->second, in));
  }
  return out;
}

// Raises the base defence by the summed girloriginDefence of the skill list, item passives and
// illustrations. With bDisplay the emblem effects are added to a local copy of the list first, so
// the caller's text is untouched. A sum of 1500 is 15 percent, so a base of 2000 becomes 2300.
int64_t PlayerinfoCombat::getDefence(int64_t baseDefence, std::string_view skilldatas_param,
                                     std::string_view itemPassive, std::string_view illustration,
                                     bool bDisplay) const {
  std::string list(skilldatas_param);
  if (bDisplay) GetEmblemEffectSkillDatas(list);
  const int32_t S = WrapAdd(WrapAdd(GetTotalUseSkilldatasValue(list, K::girloriginDefence, 0),
                                    GetItemPassive(itemPassive, K::girloriginDefence)),
                            getillustrationvalue(illustration, K::girloriginDefence));
  // Rounds to a whole percent. 0.0001f is slightly below 0.0001, so a sum of 1550 gives just under
  // 15.5 and rounds to 15; a double constant would change such results.
  const double p = std::nearbyint(static_cast<double>(S) * static_cast<double>(0.0001f) * 100.0);
  const double raise = p / 100.0 * static_cast<double>(baseDefence);
  // The increase is truncated to 32 bits.
  return baseDefence + combat::TruncInt(raise);
}

// Fills the percentage sums and the passive skill text from the equipped items, resetting the
// outputs first. The unnamed first argument is not read. With passiveOnly the rates stay 0 and
// their formula is skipped.
void PlayerinfoCombat::GetEquipItemStat(std::string_view, double& GanjiRate, double& AbilRate,
                                        double& SenseRate, std::string& passive,
                                        bool passiveOnly) const {
  using C = GDM::itemTemplate_;
  GanjiRate = AbilRate = SenseRate = 0;
  passive.clear();
  std::string part;
  combat::ForEachEquippedItem(self(), [&](const playerinfo::ItemRecord& item) {
    const int32_t id = item[playerinfo::ST_Inventory_items::id];
    if (id <= 0) return;
    if (!passiveOnly) {
      const int32_t level = item[playerinfo::ST_Inventory_items::level];
      const int32_t calcRate = GDM::itemTemplate(id, C::bigtype) == "4" ? 10000 : 2000;
      const auto add = [&](C column, double& sum) {
        const int32_t v = IntOr(GDM::itemTemplate(id, column), 0);
        if (v > 0) sum += UtilStatFormula::GetItemStatRate(v, level, calcRate);
      };
      add(C::sexyrate, GanjiRate);
      add(C::richrate, AbilRate);
      add(C::mannerrate, SenseRate);
    }
    part.clear();
    for (auto column : combat::kItemPassiveColumns) {
      const int32_t skill = IntOr(GDM::itemTemplate(id, column), 0);
      if (skill <= 0) continue;
      if (column != C::addSkillIndex) part += '_';
      // Skills of one item are joined by '_' and items by '*', with a level of 0 written after
      // each skill: skills 11 and 12 on one item and 15 on another give "11_0_12_0*15_0".
      part += std::to_string(skill) + "_0";
    }
    // An item without passives adds no piece, so the list has no empty entry between two '*'.
    if (part.empty()) return;
    if (!passive.empty()) passive += '*';
    passive += part;
  });
}

std::string PlayerinfoCombat::GetEquipItemPassive() const {
  double g, a, s;
  std::string passive;
  GetEquipItemStat("", g, a, s, passive, true);
  return passive;
}

// Battle HP is the sum of the three account totals, each already truncated, and depends on the
// same bonus tables as GetTotalStatScores.
int64_t PlayerinfoCombat::CalcMyHP() const {
  int64_t rich, sense, sexy;
  GetTotalStatScores(rich, sense, sexy);
  return rich + sense + sexy;
}

// Pays each stretch of friendship at the rate of its own band, from the top down. With bands
// starting at 100, 50 and 0 that pay 3, 2 and 1, a friendship of 120 gives 20 * 3 + 50 * 2 + 50 *
// 1 = 210.
int64_t PlayerinfoCombat::getGirlDefense(int32_t friendShip, std::string_view grade) {
  int64_t sum = 0;
  int32_t f = friendShip;
  for (const combat::FriendshipBand& band : combat::FriendshipBandsOf(grade)) {
    // A skipped band does not lower f, so points above the start of a band without a numeric
    // increase are paid at the rate of the next band that counts.
    if (!band.increaseDef || f < band.start) continue;
    const int64_t points = static_cast<int64_t>(f) - band.start;
    // The increase is truncated before the multiplication, so 2.9 pays 2 per point.
    sum = combat::WrapAdd64(sum, combat::WrapMul64(combat::TruncLong(*band.increaseDef), points));
    f = band.start;
  }
  return sum;
}
