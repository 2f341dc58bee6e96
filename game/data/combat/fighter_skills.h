#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/combat/skill_catalog.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/player/content_kinds.h"
#include "game/data/random_source.h"

// One fighter's skill list, item passive list and illustration list, resolved once
// per fighter and battle into what the damage formula needs: the fixed part of every
// kind total, the entries whose trigger chance is drawn on each hit, and the chain
// rate. The damage formula then reads no text and no table on a hit.
namespace combat {

using SkillKind = PlayerContentKinds::skillconditiontype;

inline constexpr int32_t kKindCount = 93;  // skillconditiontype values 0 .. 92

// Which side of a hit reads a kind total.
enum class HitRole { Attacker, Defender };

// The kinds the damage formula reads of each side. A hit draws the trigger chances of every
// listed kind, whether or not the step that reads it runs, so these lists are part of a seeded
// battle's draw order. The attacker's also hold the shield-break kind, which never draws.
inline constexpr SkillKind kAttackerKinds[] = {
    SkillKind::attackpower, SkillKind::attackpowerper, SkillKind::pluscriticaldamage,
    SkillKind::critical_damage, SkillKind::critical_continue_damage, SkillKind::finishattackattackrate,
    SkillKind::bleeding, SkillKind::bleedingforcount, SkillKind::Regeneration,
    SkillKind::adddamagebatterpower, SkillKind::adddamageLesspower, SkillKind::adddamage_50permyhp,
    SkillKind::adddamage_dimentioncrack, SkillKind::adddamage_dirtyfight, SkillKind::adddamage_pvp,
    SkillKind::adddamage_legenddungeon, SkillKind::adddamage_mysterydungeon, SkillKind::adddamage_onepunch,
    SkillKind::adddamage_DimetionToDark, SkillKind::adddamage_DarkToCelestial,
    SkillKind::adddamage_CelestialToDimetion, SkillKind::damage_decrease_reflect, SkillKind::addDamageLowGrade,
    SkillKind::deadlypoison, SkillKind::chainattack_addcount_private,
};
inline constexpr SkillKind kDefenderKinds[] = {
    SkillKind::defence, SkillKind::defenceper, SkillKind::defence_basehpper, SkillKind::girloriginDefence,
    SkillKind::antiCridamage, SkillKind::bleedproof, SkillKind::damage_decrease_enemybest1,
    SkillKind::damage_decrease_betterpower, SkillKind::evasion_rate, SkillKind::damage_decrease_rate,
    SkillKind::reflectper, SkillKind::Regeneration_decrease_rate, SkillKind::addDefenseLowGrade,
};

// One side's kind totals for one hit, only the kinds that side reads: `get<kind>()` of a kind
// the side does not read fails to compile.
template <HitRole R>
class HitTotals {
 public:
  static constexpr std::span<const SkillKind> kinds() {
    if constexpr (R == HitRole::Attacker) {
      return kAttackerKinds;
    } else {
      return kDefenderKinds;
    }
  }
  static constexpr size_t kSize = kinds().size();
  // The slot of `kind`, or kSize where the side does not read it.
  static constexpr size_t SlotOf(SkillKind kind) {
    for (size_t i = 0; i < kSize; ++i) {
      if (kinds()[i] == kind) return i;
    }
    return kSize;
  }
  template <SkillKind K>
  int32_t get() const {
    constexpr size_t slot = SlotOf(K);
    static_assert(slot < kSize, "this side of a hit does not read that kind");
    return values[slot];
  }
  using Values = std::array<int32_t, kSize>;
  // Written whole by `FighterSkills::DrawTotals`.
  Values values;
};

class FighterSkills {
 public:
  FighterSkills() = default;
  static FighterSkills Build(std::string_view skilldatas, std::string_view itemPassive,
                             std::string_view illustration,
                             const SkillCatalog& catalog = SkillCatalog::Current());

  // The kind totals of one hit for one side: trigger chances of the kinds that side
  // reads are drawn from GameRandom() in list order.
  template <HitRole R>
  void DrawTotals(HitTotals<R>& totals) const;

  // One kind's total over the three lists with that kind's trigger chances drawn from
  // GameRandom() in list order: what the text sums give (skill list, item passives and
  // illustrations, no stat scaling). False from `Prepares` means the text sums must be
  // read instead: the shield-break kind and kinds outside the table.
  static bool Prepares(SkillKind kind) {
    const auto k = static_cast<int32_t>(kind);
    return k >= 0 && k < kKindCount && kind != SkillKind::chainattack_addcount_private;
  }
  int32_t DrawTotal(SkillKind kind) const {
    const auto k = static_cast<size_t>(kind);
    const uint32_t first = kindStart_[k];
    const uint32_t last = kindStart_[k + 1];
    // Most kinds have nothing to draw, and the rest a row or two: a battle hit asks for a
    // dozen totals, so the draws are made here rather than in a call.
    if (first == last) return fixed_[k];
    if (kind == SkillKind::bleedingforcount) return DrawnBleedCount(first, last);
    // Outside bleedingforcount only chance entries are drawn ones: each draws.
    int32_t total = fixed_[k];
    RandomSource& random = GameRandom();
    for (const Drawn* d = byKind_.data() + first; d != byKind_.data() + last; ++d) {
      const bool hit = random.Draw10000() < d->chance;
      total = WrapAdd(total, d->value & -static_cast<int32_t>(hit));
    }
    return total;
  }

  // Largest `chainattack_2` / `chainattack_2_once` value over the skill list and then
  // the item passive list read as a skill list.
  int32_t chainRate() const { return chainRate_; }

 private:
  struct Drawn {
    int32_t kind;
    int32_t value;
    int32_t chance;  // 0: always, which only a bleedingforcount entry holds
  };
  // A drawn entry of one side's totals, by its slot there.
  struct SlotDrawn {
    uint32_t slot;
    int32_t value;
    int32_t chance;  // 0: always
  };
  // What an entry adds on this hit: its value, or 0 where its chance fails. The draw masks
  // the value instead of steering a branch, since a chance goes either way.
  static int32_t Counted(RandomSource& random, int32_t chance, int32_t value) {
    if (chance == 0) return value;
    const bool hit = random.Draw10000() < chance;
    return value & -static_cast<int32_t>(hit);
  }
  void Index(const std::vector<Drawn>& drawn);
  // The bleedingforcount total over its entries byKind_[first .. last).
  int32_t DrawnBleedCount(uint32_t first, uint32_t last) const;
  // Everything that needs no draw; bleedingforcount holds its item passive (larger-of
  // rule) and illustration parts.
  std::array<int32_t, kKindCount> fixed_{};
  // What each side of a hit starts from: `fixed_` at that side's slots.
  HitTotals<HitRole::Attacker>::Values fixedAttacker_{};
  HitTotals<HitRole::Defender>::Values fixedDefender_{};
  // The chance entries, and every bleedingforcount entry, in list order: those each side
  // reads, by slot (`DrawTotals`), and all of them grouped by kind, list order kept within a kind
  // (`DrawTotal`): kind k holds byKind_[kindStart_[k] .. kindStart_[k + 1]).
  std::vector<SlotDrawn> attackerDrawn_, defenderDrawn_;
  std::vector<Drawn> byKind_;
  std::array<uint32_t, kKindCount + 1> kindStart_{};
  int32_t chainRate_ = 0;
};

// The prepared skills of one battle's fighters, built on a fighter's first hit and kept
// while her three lists and the catalog stay as they were; a list that changes (a
// rebuilt roster, a borrowed illustration list) is prepared again. Hits then read no
// text, and their results are those of the text form. A returned reference stays valid
// until the catalog changes or as many look-ups of other lists as the cache holds have
// followed it (the least recently used entry goes first).
class FighterSkillsCache {
 public:
  // Holds every fighter of a roster this large and a few borrowed lists besides.
  void FitRoster(size_t fighters) {
    if (fighters + kSpare > capacity_) capacity_ = fighters + kSpare;
  }
  // `hint`, where given, is where to look first, and is set to where the lists are kept:
  // a caller that asks for the same fighter again keeps one per fighter. A stale hint only
  // costs a search.
  const FighterSkills& Get(std::string_view skilldatas, std::string_view itemPassive,
                           std::string_view illustration, size_t* hint = nullptr);

 private:
  struct Entry {
    std::string skilldatas, itemPassive, illustration;
    FighterSkills skills;
    uint64_t lastUse = 0;
    bool Holds(std::string_view s, std::string_view p, std::string_view i) const {
      return skilldatas == s && itemPassive == p && illustration == i;
    }
  };
  // Six fighters and a few borrowed lists, unless a larger roster asks for more; past
  // that the least recently used goes.
  static constexpr size_t kSpare = 10;
  size_t capacity_ = 6 + kSpare;
  std::vector<std::unique_ptr<Entry>> entries_;
  const SkillCatalog* catalog_ = nullptr;
  uint64_t revision_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace combat
