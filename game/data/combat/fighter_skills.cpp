/*
 * Turns a fighter's skill, item and illustration text into totals a hit can read quickly. Build
 * sorts the entries into fixed sums and ones that must be settled on each hit, and Index lays both
 * out per side and per kind. DrawTotals then copies the fixed sums and adds the entries whose draw
 * succeeds, so one built object serves many hits. FighterSkillsCache keeps built objects by their
 * three texts and drops them all when the catalog changes.
 */
#include "game/data/combat/fighter_skills.h"

#include <algorithm>

#include "game/data/combat/skill_entries.h"
#include "game/data/player/content_kinds.h"
#include "game/data/player/slot_array.h"
#include "game/data/random_source.h"

namespace combat {

namespace {

using K = PlayerContentKinds::skillconditiontype;

constexpr bool InRange(int32_t kind) { return kind >= 0 && kind < kKindCount; }

using Attacker = HitTotals<HitRole::Attacker>;
using Defender = HitTotals<HitRole::Defender>;

// A kind's slot in a side's totals, or that side's size where it does not read the kind.
template <class Totals>
constexpr std::array<uint8_t, kKindCount> SlotTable() {
  std::array<uint8_t, kKindCount> slots{};
  // The side's size doubles as the mark for a kind it does not read, so that size must fit in a
  // uint8_t.
  for (int32_t k = 0; k < kKindCount; ++k) slots[static_cast<size_t>(k)] = static_cast<uint8_t>(Totals::SlotOf(static_cast<K>(k)));
  return slots;
}
constexpr auto kAttackerSlots = SlotTable<Attacker>();
constexpr auto kDefenderSlots = SlotTable<Defender>();
constexpr uint32_t kBleedSlot = static_cast<uint32_t>(Attacker::SlotOf(K::bleedingforcount));

constexpr int32_t kShieldBreak = Idx(K::chainattack_addcount_private);
constexpr int32_t kBleedCount = Idx(K::bleedingforcount);

bool IsChainKind(int32_t kind) {
  return kind == Idx(K::chainattack_2) || kind == Idx(K::chainattack_2_once);
}

// Whether an entry counts on this hit: a chance entry draws once.
bool Counts(RandomSource& random, int32_t chance) { return chance == 0 || random.Draw10000() < chance; }

// Once the sum is positive the largest value wins instead of adding up: 3, 5 and 2 give 5, not 10.
int32_t BleedingRule(int32_t sum, int32_t value) {
  return sum > 0 ? std::max(sum, value) : WrapAdd(sum, value);
}

}  // namespace

FighterSkills FighterSkills::Build(std::string_view skilldatas, std::string_view itemPassive,
                                   std::string_view illustration, const SkillCatalog& catalog) {
  FighterSkills f;
  std::vector<Drawn> drawn;
  // Skill list: every entry; shield-break points never come from it.
  ForEachSkillEntry(skilldatas, catalog, -1, [&](const SkillEntry& e) {
    const int32_t kind = e.row->conditiontype;
    const int32_t value = SkillValueAt(*e.row, e.level);
    // The chain rate is the best single value, not a sum, and it is taken here without drawing the
    // entry's chance.
    if (IsChainKind(kind)) f.chainRate_ = std::max(f.chainRate_, value);
    if (!InRange(kind) || kind == kShieldBreak) return;
    // Bleeding counts wait for the draw step even without a chance, because they combine by
    // BleedingRule and not by plain addition.
    if (e.row->skillgoper != 0 || kind == kBleedCount) {
      drawn.push_back(Drawn{kind, value, e.row->skillgoper});
    } else {
      f.fixed_[static_cast<size_t>(kind)] = WrapAdd(f.fixed_[static_cast<size_t>(kind)], value);
    }
  });
  // Item passives at level 1; the chain rate reads this list as if it were a skill list.
  int32_t passiveBleedCount = 0;
  ForEachItemPassive(itemPassive, catalog, [&](int32_t, const SkillRow& row) {
    const int32_t kind = row.conditiontype;
    if (!InRange(kind) || kind == kShieldBreak) return;
    const int32_t value = ItemPassiveValue(row);
    if (kind == kBleedCount) {
      passiveBleedCount = BleedingRule(passiveBleedCount, value);
    } else {
      f.fixed_[static_cast<size_t>(kind)] = WrapAdd(f.fixed_[static_cast<size_t>(kind)], value);
    }
  });
  ForEachSkillEntry(itemPassive, catalog, -1, [&](const SkillEntry& e) {
    if (IsChainKind(e.row->conditiontype)) {
      f.chainRate_ = std::max(f.chainRate_, SkillValueAt(*e.row, e.level));
    }
  });
  // The two sources add up although each keeps only its best: a passive 3 stored here and a skill
  // 5 found while drawing make 8.
  f.fixed_[static_cast<size_t>(kBleedCount)] =
      WrapAdd(f.fixed_[static_cast<size_t>(kBleedCount)], passiveBleedCount);
  // Illustrations: a skill of kind -1 counts for every kind.
  ForEachIllustration(illustration, catalog, [&](const SkillRow& skill, int32_t count) {
    const int32_t value = IllustrationValue(skill, count);
    if (skill.conditiontype == -1) {
      // This reaches the shield-break total too, which the skill list and the item passives above
      // leave out.
      for (auto& total : f.fixed_) total = WrapAdd(total, value);
    } else if (InRange(skill.conditiontype)) {
      auto& total = f.fixed_[static_cast<size_t>(skill.conditiontype)];
      total = WrapAdd(total, value);
    }
  });
  f.Index(drawn);
  return f;
}

// Runs once, after fixed_ is complete, because it copies the sums; a later change to fixed_ would
// not reach the two sides' arrays.
void FighterSkills::Index(const std::vector<Drawn>& drawn) {
  for (size_t i = 0; i < Attacker::kSize; ++i) fixedAttacker_[i] = fixed_[static_cast<size_t>(Attacker::kinds()[i])];
  for (size_t i = 0; i < Defender::kSize; ++i) fixedDefender_[i] = fixed_[static_cast<size_t>(Defender::kinds()[i])];
  // Shield-break points never come from the drawn lists, so no slot of it is drawn.
  for (const Drawn& d : drawn) {
    const auto k = static_cast<size_t>(d.kind);
    // A kind that both sides read goes into both lists, and each side makes its own draw for it.
    if (kAttackerSlots[k] < Attacker::kSize) attackerDrawn_.push_back(SlotDrawn{kAttackerSlots[k], d.value, d.chance});
    if (kDefenderSlots[k] < Defender::kSize) defenderDrawn_.push_back(SlotDrawn{kDefenderSlots[k], d.value, d.chance});
  }
  // A stable sort by kind keeps each kind's entries in list order, so its draws come in
  // the order the text sums make them.
  byKind_ = drawn;
  std::stable_sort(byKind_.begin(), byKind_.end(), [](const Drawn& a, const Drawn& b) { return a.kind < b.kind; });
  size_t next = 0;
  // Goes one past the last kind so that kind k always ends at kindStart_[k + 1]. For sorted kinds
  // 2, 2, 5, entry 2 is 0, entries 3 to 5 are 2 and entry 6 is 3.
  for (int32_t k = 0; k <= kKindCount; ++k) {
    while (next < byKind_.size() && byKind_[next].kind < k) ++next;
    kindStart_[static_cast<size_t>(k)] = static_cast<uint32_t>(next);
  }
}

template <>
void FighterSkills::DrawTotals(Attacker& totals) const {
  // Starts again from the fixed sums, so nothing from an earlier hit carries over.
  totals.values = fixedAttacker_;
  int32_t skillBleedCount = 0;
  RandomSource& random = GameRandom();
  for (const SlotDrawn& d : attackerDrawn_) {
    if (d.slot != kBleedSlot) {
      totals.values[d.slot] = WrapAdd(totals.values[d.slot], Counted(random, d.chance, d.value));
    } else if (Counts(random, d.chance)) {
      skillBleedCount = BleedingRule(skillBleedCount, d.value);
    }
  }
  totals.values[kBleedSlot] = WrapAdd(totals.values[kBleedSlot], skillBleedCount);
}

template <>
void FighterSkills::DrawTotals(Defender& totals) const {
  totals.values = fixedDefender_;
  RandomSource& random = GameRandom();
  for (const SlotDrawn& d : defenderDrawn_) {
    totals.values[d.slot] = WrapAdd(totals.values[d.slot], Counted(random, d.chance, d.value));
  }
}

// Takes a range of byKind_ positions. An empty range makes no draw and returns the fixed total.
int32_t FighterSkills::DrawnBleedCount(uint32_t first, uint32_t last) const {
  int32_t skillBleedCount = 0;
  RandomSource& random = GameRandom();
  for (const Drawn* d = byKind_.data() + first; d != byKind_.data() + last; ++d) {
    if (Counts(random, d->chance)) skillBleedCount = BleedingRule(skillBleedCount, d->value);
  }
  return WrapAdd(fixed_[static_cast<size_t>(kBleedCount)], skillBleedCount);
}

// Returns a reference into the cache. Entries are held by pointer, so it survives swaps and
// growth, but it dies when its entry is evicted or the catalog changes; don't keep it across
// further calls.
const FighterSkills& FighterSkillsCache::Get(std::string_view skilldatas, std::string_view itemPassive,
                                             std::string_view illustration, size_t* hint) {
  const SkillCatalog& catalog = SkillCatalog::Current();
  if (&catalog != catalog_ || catalog.revision() != revision_) {
    entries_.clear();
    catalog_ = &catalog;
    revision_ = catalog.revision();
  }
  ++uses_;
  // A hint is only a guess at the position, since swaps and evictions move entries, so the texts
  // are compared before it is trusted.
  if (hint != nullptr && *hint < entries_.size() && entries_[*hint]->Holds(skilldatas, itemPassive, illustration)) {
    entries_[*hint]->lastUse = uses_;
    return entries_[*hint]->skills;
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.Holds(skilldatas, itemPassive, illustration)) {
      e.lastUse = uses_;
      if (hint != nullptr) {
        *hint = i;
      } else if (i != 0) {
        // The fighter asked last is asked first next time: a hit asks for one girl many times.
        std::swap(entries_[0], entries_[i]);
      }
      return e.skills;
    }
  }
  // At capacity the entry unused for longest makes room; uses_ rises with each call and so orders
  // the entries by last use.
  if (entries_.size() >= capacity_) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                         [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
    entries_.erase(oldest);
  }
  auto e = std::make_unique<Entry>();
  e->skilldatas = skilldatas;
  e->itemPassive = itemPassive;
  e->illustration = illustration;
  e->skills = FighterSkills::Build(skilldatas, itemPassive, illustration, catalog);
  e->lastUse = uses_;
  entries_.push_back(std::move(e));
  if (hint != nullptr) *hint = entries_.size() - 1;
  return entries_.back()->skills;
}

}  // namespace combat
