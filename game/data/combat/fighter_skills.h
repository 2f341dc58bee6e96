#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/combat/skill_catalog.h"
#include "game/data/player/content_kinds.h"

// One fighter's skill list, item passive list and illustration list, resolved once
// per fighter and battle into what the damage formula needs: the fixed part of every
// kind total, the entries whose trigger chance is drawn on each hit, and the chain
// rate. The damage formula then reads no text and no table on a hit.
namespace combat {

using SkillKind = PlayerContentKinds::skillconditiontype;

inline constexpr int32_t kKindCount = 93;  // skillconditiontype values 0 .. 92

// Which side of a hit reads a kind total.
enum class HitRole { Attacker, Defender };

class FighterSkills {
 public:
  FighterSkills() = default;
  static FighterSkills Build(std::string_view skilldatas, std::string_view itemPassive,
                             std::string_view illustration,
                             const SkillCatalog& catalog = SkillCatalog::Current());

  // The kind totals of one hit for one side: trigger chances of the kinds that side
  // reads are drawn from GameRandom() in list order.
  void DrawTotals(HitRole role, std::array<int32_t, kKindCount>& totals) const;

  // One kind's total over the three lists with that kind's trigger chances drawn from
  // GameRandom() in list order: what the text sums give (skill list, item passives and
  // illustrations, no stat scaling). False from `Prepares` means the text sums must be
  // read instead: the shield-break kind and kinds outside the table.
  static bool Prepares(SkillKind kind);
  int32_t DrawTotal(SkillKind kind) const;

  // Largest `chainattack_2` / `chainattack_2_once` value over the skill list and then
  // the item passive list read as a skill list.
  int32_t chainRate() const { return chainRate_; }

 private:
  struct Drawn {
    int32_t kind;
    int32_t value;
    int32_t chance;  // 0: always
  };
  // Everything that needs no draw; bleedingforcount holds its item passive (larger-of
  // rule) and illustration parts.
  std::array<int32_t, kKindCount> fixed_{};
  std::vector<Drawn> drawn_;           // chance entries, and every bleedingforcount entry
  int32_t chainRate_ = 0;
};

// The prepared skills of one battle's fighters, built on a fighter's first hit and kept
// while her three lists and the catalog stay as they were; a list that changes (a
// rebuilt roster, a borrowed illustration list) is prepared again. Hits then read no
// text, and their results are those of the text form. A returned reference stays valid
// until the second `Get` after it.
class FighterSkillsCache {
 public:
  const FighterSkills& Get(std::string_view skilldatas, std::string_view itemPassive,
                           std::string_view illustration);

 private:
  struct Entry {
    std::string skilldatas, itemPassive, illustration;
    FighterSkills skills;
    uint64_t lastUse = 0;
  };
  // Six fighters and a few borrowed lists; past that the least recently used goes.
  static constexpr size_t kCapacity = 16;
  std::vector<std::unique_ptr<Entry>> entries_;
  const SkillCatalog* catalog_ = nullptr;
  uint64_t revision_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace combat
