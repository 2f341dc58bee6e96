// The account-wide skill bonus tables and the player state's life cycle that keeps them
// pointing at their owner.
#include <algorithm>
#include <set>
#include <vector>

#include "game/data/combat/equipped_items.h"
#include "game/data/combat/list_text.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"

using GDM = GameDataManager;
using K = combat::SkillKind;
using combat::SkillCatalog;
using combat::SkillRow;
using combat::WrapAdd;
using CGirlSkillEffectUp = PlayerinfoCombat::CGirlSkillEffectUp;
using cgroupstatup = PlayerinfoCombat::cgroupstatup;

namespace {

// Live player states in construction order; the newest is the one Player() names.
std::vector<const PlayerinfoCombat*>& LivePlayers() {
  // Built on first use, so a player state constructed during static initialization finds the list
  // ready. The list then also outlives that state, whose destructor still needs it.
  static std::vector<const PlayerinfoCombat*> players;
  return players;
}

}  // namespace

PlayerinfoCombat::PlayerinfoCombat() {
  Adopt();
  LivePlayers().push_back(this);
}

// A copy takes over the sums but does not enter the live list, so a temporary copy never becomes
// the state that Player() returns.
PlayerinfoCombat::PlayerinfoCombat(const PlayerinfoCombat& other)
    : girlSkillEffectUp(other.girlSkillEffectUp), groupstatup(other.groupstatup) {
  // The member copies above also brought the other state's owner_. Without this call a later
  // calculatedata would read that other player, even after its destruction.
  Adopt();
}

// Assignment changes the sums only; this state keeps its place in the live list, or its absence
// from it.
PlayerinfoCombat& PlayerinfoCombat::operator=(const PlayerinfoCombat& other) {
  girlSkillEffectUp = other.girlSkillEffectUp;
  groupstatup = other.groupstatup;
  Adopt();
  return *this;
}

PlayerinfoCombat::~PlayerinfoCombat() {
  auto& players = LivePlayers();
  // The remaining states keep their order, so when the newest one dies Player() falls back to the
  // one before it. For a copy, which was never listed, nothing is erased.
  players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

void PlayerinfoCombat::Adopt() {
  girlSkillEffectUp.owner_ = this;
  groupstatup.owner_ = this;
}

const playerinfo* PlayerinfoCombat::Player() {
  const auto& players = LivePlayers();
  // Null when no listed state is alive, so callers must be ready for that.
  return players.empty() ? nullptr : &players.back()->self();
}

void CGirlSkillEffectUp::CheckSkill(std::map<int32_t, int32_t>& map, int32_t skillID,
                                    int32_t skillEnchant) {
  const SkillRow* row = SkillCatalog::Current().Skill(skillID);
  if (row == nullptr) return;
  const int32_t value = combat::SkillValueAt(*row, skillEnchant);
  // Values below 1 create no key. Skills that share a conditiontype2 add up: values 5 and 3 under
  // key 7 leave 8 there.
  if (value >= 1) map[row->conditiontype2] = WrapAdd(map[row->conditiontype2], value);
}

namespace {

// The four kinds that CGirlSkillEffectUp sorts into its maps; null for other kinds.
std::map<int32_t, int32_t>* MapOfKind(CGirlSkillEffectUp& t, const SkillRow& row) {
  switch (static_cast<K>(row.conditiontype)) {
    case K::totalstatUp_id: return &t.statUpGirls_ID;
    case K::skillEffectUp_Girl: return &t.addSkillEffectGirls;
    case K::skillEffectUp_Group: return &t.addSkillEffectGroup;
    case K::totalstatUp_group: return &t.statUpGirls_Group;
    // addSkillEffectBackground is not reachable from here; calculatedata fills it directly.
    default: return nullptr;
  }
}

// The skill's own kind picks the map, so callers can pass any id they meet; unknown ids and kinds
// without a map are dropped.
void Dispatch(CGirlSkillEffectUp& t, int32_t skillID, int32_t level) {
  const SkillRow* row = SkillCatalog::Current().Skill(skillID);
  if (row == nullptr) return;
  if (auto* map = MapOfKind(t, *row)) CGirlSkillEffectUp::CheckSkill(*map, skillID, level);
}

int32_t Find(const std::map<int32_t, int32_t>& map, int32_t key) {
  // Looks up without operator[], which would insert a zero entry and cannot be used on a const
  // map.
  const auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

}  // namespace

void CGirlSkillEffectUp::calculatedata(bool isItembroken) {
  for (auto* map : {&statUpGirls_ID, &statUpGirls_Group, &addSkillEffectGirls,
                    &addSkillEffectGroup, &addSkillEffectBackground}) {
    // Clearing comes before the owner check, so repeated calls do not pile up and a table without
    // an owner ends up empty.
    map->clear();
  }
  if (owner_ == nullptr) return;
  const playerinfo& p = owner_->self();
  using F = playerinfo::ST_Inventory_memory;
  using S = playerinfo::ST_characterdata_string;
  for (const auto& [key, girl] : p.inventory_memory) {
    combat::ForEachSkillEntry(girl[F::skilldatas], SkillCatalog::Current(), 30,
                              [&](const combat::SkillEntry& e) { Dispatch(*this, e.id, e.level); });
  }
  // Broken items drop only this source; girls, backgrounds and exclusive-item sets still count.
  if (!isItembroken) {
    combat::ForEachEquippedItem(p, [&](const playerinfo::ItemRecord& item) {
      for (auto column : combat::kItemPassiveColumns) {
        // An empty or unreadable cell becomes 0 and is skipped by the test below.
        const int32_t skill = combat_text::IntOr(
            GDM::itemTemplate(item[playerinfo::ST_Inventory_items::id], column), 0);
        if (skill > 0) Dispatch(*this, skill, 0);
      }
    });
  }
  combat_text::ForEachPiece(p.Data_string[S::BackgroundData], '#', [&](std::string_view entry, int) {
    if (entry.empty()) return;
    // The id is the text before the first '*'. Without one, find returns npos and substr keeps the
    // whole entry, so "12*3" and "12" both give 12.
    const auto id = combat_text::ParseInt(entry.substr(0, entry.find('*')));
    if (!id) return;
    const std::string_view effect = GDM::Expirebackground(*id, GDM::Expirebackground_::Effect);
    if (combat_text::IsEmptyOrZero(effect)) return;
    if (const auto skill = combat_text::ParseInt(effect)) {
      // Goes past Dispatch on purpose of the key: whatever the effect skill's kind, its value
      // lands in the background map under its conditiontype2.
      CheckSkill(addSkillEffectBackground, *skill, 0);
    }
  });
  const std::string& sets = p.Data_string[S::GirlPrivateItemInfo];
  combat_text::ForEachPiece(sets, '*', [&](std::string_view entry, int) {
    if (entry.empty()) return;
    // Field 0 is the group and field 2 the worn count, so "5_1_3" means group 5 with 3 worn; the
    // middle field is not read here.
    const auto fields = combat_text::Split(entry, '_');
    if (fields.size() < 3) return;
    const int32_t worn = combat_text::IntOr(fields[2], 0);
    using C = GDM::GirlPrivateItemSetInfo_;
    const auto& table = GDM::GirlPrivateItemSetInfo;
    for (int32_t row = 1; row < table.Rows(); ++row) {
      const std::string_view group = table(row, C::group);
      // The first empty group cell ends the scan, so rows placed after a gap are not reached.
      if (group.empty()) break;
      const std::string_view skill = table(row, C::seteffectskill);
      // Groups are compared as text, so "05" does not match "5".
      if (skill.empty() || group != fields[0]) continue;
      // Each step that is reached pays, not just the highest: with 4 worn, rows asking for 2 and
      // for 4 both add their skill.
      if (worn < combat_text::IntOr(table(row, C::setcount), 0)) continue;
      const int32_t id = combat_text::IntOr(skill, 0);
      if (id != 0) Dispatch(*this, id, 0);
    }
  });
}

int32_t CGirlSkillEffectUp::GetAddSkillEffectGirl(int32_t girlID) const {
  return Find(addSkillEffectGirls, girlID);
}

// Takes a girl's id, not a group: her template supplies the group that keys the map. Id 0 and an
// empty or unreadable group give 0.
int32_t CGirlSkillEffectUp::GetAddSkillEffectGroup(int32_t girlID) const {
  if (girlID == 0) return 0;
  const std::string_view group = GDM::somegirlTemplate(girlID, GDM::somegirlTemplate_::group);
  if (group.empty()) return 0;
  const auto key = combat_text::ParseInt(group);
  return key ? Find(addSkillEffectGroup, *key) : 0;
}

void cgroupstatup::calculatedata(bool isItembroken) {
  // The illustration call below adds to whatever the sums hold, so they must start at zero or each
  // rebuild would count the illustrations again.
  group6girl_statup = group123girl_statup = group7girl_statup = group0grade7_statup = 0;
  toQuor_statup = 0;
  if (owner_ == nullptr) return;
  const playerinfo& p = owner_->self();
  owner_->getillustrationvalue(K::group6girl_statup, K::group123girl_statup, K::group7girl_statup,
                               K::group0grade7_statup, K::quorattackrateup, group6girl_statup,
                               group123girl_statup, group7girl_statup, group0grade7_statup,
                               toQuor_statup);
  using F = playerinfo::ST_Inventory_memory;
  std::set<std::string> seen;  // girl ids whose first copy added to toQuor_statup
  for (const auto& [key, girl] : p.inventory_memory) {
    int32_t v1, v2, v3, v4, v5;
    PlayerinfoCombat::getskilldatasvalue(girl[F::skilldatas], K::group6girl_statup,
                                         K::group123girl_statup, K::group7girl_statup,
                                         K::group0grade7_statup, K::quorattackrateup, v1, v2, v3,
                                         v4, v5);
    group6girl_statup = WrapAdd(group6girl_statup, v1);
    group123girl_statup = WrapAdd(group123girl_statup, v2);
    group7girl_statup = WrapAdd(group7girl_statup, v3);
    group0grade7_statup = WrapAdd(group0grade7_statup, v4);
    // Copies of one girl add to the four group sums every time but to toQuor_statup once: two
    // copies with 5 each add 5, not 10. The first copy in map order decides, even if its value is
    // 0.
    if (seen.emplace(girl[F::id]).second) toQuor_statup = WrapAdd(toQuor_statup, v5);
  }
  // Illustrations and girls are already in the sums here; only the equipped items are left out.
  if (isItembroken) return;
  combat::ForEachEquippedItem(p, [&](const playerinfo::ItemRecord& item) {
    for (auto column : combat::kItemPassiveColumns) {
      const int32_t id = combat_text::IntOr(
          GDM::itemTemplate(item[playerinfo::ST_Inventory_items::id], column), 0);
      // Ids of 0 or below skip the catalog and end up as a null row, like unknown ids.
      const SkillRow* row = id > 0 ? SkillCatalog::Current().Skill(id) : nullptr;
      if (row == nullptr) continue;
      int32_t* sum = nullptr;
      switch (static_cast<K>(row->conditiontype)) {
        case K::quorattackrateup: sum = &toQuor_statup; break;
        case K::group6girl_statup: sum = &group6girl_statup; break;
        case K::group123girl_statup: sum = &group123girl_statup; break;
        case K::group7girl_statup: sum = &group7girl_statup; break;
        case K::group0grade7_statup: sum = &group0grade7_statup; break;
        default: break;
      }
      // Adds the row's upgradevalue as it stands, without SkillValueAt or the minimum of 1 that
      // CheckSkill applies. Equal passives on several items each count, unlike copies of a girl.
      if (sum) *sum = WrapAdd(*sum, row->upgradevalue);
    }
  });
}
