// The legend dungeon's girl team: admission, sorting power, the team-buff limit, the team
// build with its damage and HP, the turns, and the attack availability in the battle and
// off-screen for the world map's red dots.
#include <algorithm>
#include <map>
#include <optional>

#include "game/battle/battle_links.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_live_roster.h"
#include "game/battle/boss/boss_screen_kit.h"
#include "game/battle/boss/legend_rules.h"
#include "game/battle/team/pvp_roster.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

namespace {

using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;
using Mem = playerinfo::ST_Inventory_memory;
using Str = playerinfo::ST_characterdata_string;
using User = playerinfo::LegendDungeonUserData;
using Kind = combat::SkillKind;
using Row = GDM::systemdataid;
using SCol = GDM::systemdataTemplate_;
using GirlObject = BattleFieldLegendDungeon::GirlObject;
using Team = BattleFieldLegendDungeon::Team;

// Which admission and myth rule a team is collected under.
enum class Rules { normal, total, offScreenNormal, offScreenTotal };

// The pointer refers to the player's own inventory entry, so it must not be kept past a change to
// the inventory. An index without a record gives null, which callers treat as a girl no longer
// owned.
const playerinfo::MemoryRecord* Record(const playerinfo& p, int32_t index) {
  const auto it = p.inventory_memory.find(index);
  return it == p.inventory_memory.end() ? nullptr : &it->second;
}

std::string UserField(std::string_view userData, User field) {
  return std::string(net::FieldAt(userData, Idx(field), '#'));
}

// Reads the player's current dungeon data. Without a player the result is empty, which the
// attend-list readers below take as no list at all.
std::string OpenUserField(User field) {
  const playerinfo* p = Player();
  return p != nullptr ? UserField(p->LegendDungeonUserDatas, field) : std::string();
}

// Looks up the data kept per dungeon type, for checks made while that dungeon is not open. A
// missing map and a missing type both end as an empty string, so callers need no separate check.
std::string StoredUserData(int32_t type) {
  const std::map<int32_t, std::string>* info = LinksAboveBattle().liveLegenddungeonUserInfo();
  if (info == nullptr) return {};
  const auto it = info->find(type);
  return it != info->end() ? it->second : std::string();
}

int32_t AttackListCap() {
  return net::Int32Or(GDM::systemdataTemplate(Row::LegendGirlDungeonAttackCount, SCol::value1));
}

struct Collected {
  // Each pair is the sorting power and the girl's inventory index, in the order that SetGirlData
  // and SetGirlDataTotal unpack them.
  std::vector<std::pair<int64_t, int32_t>> list;  // strongest first
  // Summed over every admitted girl before the team-buff limit runs, so the limit does not change
  // it. BuildTeam hands it to SetTeamHp.
  int32_t hpBonus = 0;
};

// Admission and sorting power over the inventory in its order, then the team-buff limit.
Collected CollectTeam(playerinfo& p, int32_t type, Rules rules, std::string_view privateInfo) {
  bossbattle::RefreshDerivedTables(p);
  playerinfo::ItemSetCounts sets;
  p.getItemSetDictionary(sets);
  // The enum is split into two independent flags: offScreen picks the admission function and the
  // myth rule, while total is only passed on to whichever admission function was picked.
  const bool offScreen = rules == Rules::offScreenNormal || rules == Rules::offScreenTotal;
  const bool total = rules == Rules::total || rules == Rules::offScreenTotal;
  bossbattle::Placer placer;
  Collected out;
  for (const auto& [key, rec] : p.inventory_memory) {
    const int32_t id = net::Int32Or(rec[Mem::id]);
    if (id < 1) continue;
    const int32_t uid = net::Int32Or(rec[Mem::index]);
    const std::string skills = bossbattle::PlacingSkills(p, uid, id, std::string(rec[Mem::skilldatas]), privateInfo);
    const std::string_view group = GDM::somegirlTemplate(id, Col::group);
    const std::string_view girlClass = GDM::somegirlTemplate(id, Col::girlClass);
    const int32_t grade = net::Int32Or(GDM::somegirlTemplate(id, Col::grade));
    const bool admitted = offScreen ? legend::AdmittedOffScreen(type, total, group, girlClass, grade)
                                    : legend::AdmittedInBattle(type, total, group, girlClass, grade);
    if (!admitted) continue;
    // 32-bit sums wrap, as the formula's own totals do.
    out.hpBonus = static_cast<int32_t>(static_cast<uint32_t>(out.hpBonus) +
                                       static_cast<uint32_t>(PlayerinfoCombat::GetTotalUseSkilldatasValue(skills, Kind::maxHP_add, 0)));
    // Off-screen the myth stat-up goes only to the stat a type 1, 2 or 3 names.
    const int32_t girlType = net::Int32Or(GDM::somegirlTemplate(id, Col::type));
    const std::string_view myth = offScreen && (girlType < 1 || girlType > 3) ? std::string_view() : rec[Mem::mythStatup];
    const int64_t power = bossbattle::EquipWeightedPower(p, id, uid, skills, rec[Mem::fooddatas], rec[Mem::level],
                                                         rec[Mem::skillfriendship], myth, sets);
    // The buff kinds are read from the record's own skill cell, whereas the power was weighed with
    // the text from PlacingSkills. The two must not be swapped, or the limit would count different
    // kinds.
    placer.Add(bossbattle::Candidate{power, uid, id, bossbattle::TeamBuffKinds(rec[Mem::skilldatas])});
  }
  const int32_t limit = net::Int32Or(GDM::systemdataTemplate(Row::girlSkillLimitCount, SCol::value1));
  // The placed list is moved out, so placer must not be read after this loop. From here statSum is
  // the power and index is the inventory index, not the girl's template id.
  for (const bossbattle::Candidate& c : bossbattle::OrderAndLimit(std::move(placer.placed), limit)) {
    out.list.emplace_back(c.statSum, c.index);
  }
  return out;
}

// The girl's skill data as the team holds it: her record's, the emblem and exclusive-item
// set effects added, then her accessories (only their skills for the training types).
struct Loaded {
  // Neither cell is written to the girl by LoadGirl: SetGirl compares the group for the dungeon
  // buff, and MarkFromList copies the legendary cell.
  int32_t group = 0;
  int32_t legendary = 0;
};
// Every failing check comes before the first write to g, so a result of nullopt leaves the girl
// exactly as she was passed in. Callers then stop without setting marks or the dungeon buff.
std::optional<Loaded> LoadGirl(playerinfo& p, GirlObject& g, int32_t memoryindex, bool onlySkill) {
  if (memoryindex < 1) return std::nullopt;
  const playerinfo::MemoryRecord* rec = Record(p, memoryindex);
  if (rec == nullptr) return std::nullopt;
  const int32_t id = net::Int32Or((*rec)[Mem::id]);
  // The cell is copied because the next two calls add their effects to the text in place, and the
  // record itself must stay as stored.
  std::string skills((*rec)[Mem::skilldatas]);
  p.GetEmblemEffectSkillDatas(skills);
  PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(p.Data_string[Str::GirlPrivateItemInfo], id, skills);
  g.girlLevel = net::Int32Or((*rec)[Mem::level]);
  g.girlskillfriendship = net::Int32Or((*rec)[Mem::skillfriendship]);
  g.girlID = id;
  g.girlUniqueID = memoryindex;
  g.skilldatas = p.AddonAccessorySkillDatas(memoryindex, skills, onlySkill);
  // Starting from a fresh CBuff keeps anything from an earlier load of the same girl out of the
  // result. SetBuff reads g.skilldatas, so the accessories have to be added before it.
  g.girlBuff = PlayerinfoCombat::CBuff{};
  g.girlBuff.SetBuff(g.skilldatas, p.GetEquipItemPassive(), "");
  return Loaded{net::Int32Or(GDM::somegirlTemplate(id, Col::group)), net::Int32Or(GDM::somegirlTemplate(id, Col::legendary))};
}

// Walks the attack list: every entry copies `legendary`; the first naming the girl decides
// her marks against `allowance`.
void MarkFromList(GirlObject& g, int32_t legendaryCell, int32_t allowance, bool setsAttacked) {
  // With an empty list the function leaves early, and the girl keeps her marks and her legendary
  // value as they are.
  const std::string attend = OpenUserField(User::AttendGirl);
  if (attend.empty()) return;
  const std::string uid = std::to_string(g.girlUniqueID);
  bool decided = false;
  for (const legend::AttendEntry& e : legend::AttendEntries(attend)) {
    g.legendary = legendaryCell;
    if (decided || e.uid != uid) continue;
    decided = true;
    // With an allowance of 2, a count of 2 ends her attacks, while a count of 1 only marks her as
    // having attacked, and does even that only when setsAttacked is true. Later entries for the
    // same girl are ignored.
    if (e.count >= allowance) {
      g.isAttackEnd = true;
    } else if (setsAttacked) {
      g.isAttacked = true;
    }
  }
}

void SetGirl(playerinfo& p, GirlObject& g, int32_t memoryindex, int32_t compareGroup, int32_t type) {
  const bool training = legend::IsTraining(type);
  const std::optional<Loaded> l = LoadGirl(p, g, memoryindex, training);
  if (!l) return;
  // The allowance depends on g.girlLevel, which LoadGirl has just filled, so this call cannot move
  // above the load.
  MarkFromList(g, l->legendary, legend::Allowance(g.girlLevel, l->legendary, type, false), true);
  const bool trainingGirl = g.girlID == 170 || g.girlID == 171 || g.girlID == 172;
  // Outside the training types a matching group is enough. In a training type the group must match
  // and the girl must also be one of the three ids above.
  g.IsDungeonBuff = (!training || trainingGirl) && l->group == compareGroup;
}

// Differs from SetGirl in three ways: accessories are added in full, the allowance is fixed at 1
// so there is no partly-attacked mark, and the dungeon buff compares the girl's class instead of
// her group.
void SetGirlTotal(playerinfo& p, GirlObject& g, int32_t memoryindex, std::string_view compareClassIndex) {
  const std::optional<Loaded> l = LoadGirl(p, g, memoryindex, false);
  if (!l) return;
  MarkFromList(g, l->legendary, 1, false);
  g.IsDungeonBuff = GDM::somegirlTemplate(g.girlID, Col::girlClass) == compareClassIndex;
}

// The team's buff, then each girl's damage; `passiveOnly` for the training types.
void ComputeDamage(playerinfo& p, Team& t, bool passiveOnly) {
  // The skill texts of the whole team are gathered first because the team buff is built from all
  // of them, and each girl's damage then needs that finished buff.
  std::vector<std::string> skills;
  for (const GirlObject& g : t.girlObjects) skills.push_back(g.skilldatas);
  t.itemPassive = p.GetEquipItemPassive();
  t.teambuff = PlayerinfoCombat::setteambuff(skills, t.itemPassive);
  for (GirlObject& g : t.girlObjects) {
    if (g.girlID < 1) continue;
    t.illustration = g.GetGirlTotalDamage(&t.teambuff, passiveOnly);
  }
}

// `UpdateData` and `UpdateDataTotal`: the marks again from the current list and records.
void UpdateGirl(playerinfo& p, GirlObject& g, int32_t type, bool total) {
  const std::string attend = OpenUserField(User::AttendGirl);
  if (g.girlUniqueID < 1 || attend.empty()) return;
  // Cleared before the list is read again, so a girl whose allowance has grown since the last
  // check becomes available once more.
  g.isAttackEnd = false;
  const std::string uid = std::to_string(g.girlUniqueID);
  bool decided = false;
  for (const legend::AttendEntry& e : legend::AttendEntries(attend)) {
    const playerinfo::MemoryRecord* rec = Record(p, g.girlUniqueID);
    // The record's level is preferred because g.girlLevel dates from when the girl was loaded.
    // That older value serves only when the record is gone.
    const int32_t level = rec != nullptr ? net::Int32Or((*rec)[Mem::level]) : g.girlLevel;
    const int32_t legendaryCell = net::Int32Or(GDM::somegirlTemplate(g.girlID, Col::legendary));
    g.legendary = legendaryCell;
    if (decided || e.uid != uid) continue;
    decided = true;
    const int32_t allowance = total ? 1 : legend::Allowance(level, legendaryCell, type, false);
    if (e.count >= allowance) {
      g.isAttackEnd = true;
    } else if (!total) {
      g.isAttacked = true;
    }
  }
}

// The allowance of a listed girl; none when she is no longer owned. In the battle the Total
// check gives one attack; off-screen `total` only switches the legendary exception off.
legend::AllowanceOf ListedAllowance(int32_t type, bool total, bool offScreen) {
  // The captures are copies and the player is looked up on each call, so the returned function may
  // outlive this one and still sees the current inventory.
  return [type, total, offScreen](std::string_view uidText) -> std::optional<int32_t> {
    const playerinfo* p = Player();
    const std::optional<int32_t> uid = net::ReadInt32(uidText);
    const playerinfo::MemoryRecord* rec = p != nullptr && uid ? Record(*p, *uid) : nullptr;
    if (rec == nullptr) return std::nullopt;
    const int32_t id = net::Int32Or((*rec)[Mem::id]);
    if (id < 1) return std::nullopt;
    // Comes after the ownership checks, so a listed girl who is no longer owned still yields no
    // allowance rather than 1.
    if (total && !offScreen) return 1;
    return legend::Allowance(net::Int32Or((*rec)[Mem::level]), net::Int32Or(GDM::somegirlTemplate(id, Col::legendary)), type,
                             total);
  };
}

// The caller supplies the user data, so one check serves both the open dungeon and the stored data
// of another type.
bool ItemUsable(int32_t type, std::string_view userData) {
  const legend::TypeRow& row = legend::RowOf(type);
  const std::array<int32_t, 4> used = legend::UseCounts(UserField(userData, User::AttackItemUseCount));
  std::array<int64_t, 4> held{};
  std::array<int32_t, 4> max{};
  const SCol limits[] = {SCol::value1, SCol::value2, SCol::value3, SCol::value4};
  for (size_t k = 0; k < 4; ++k) {
    // The four items have consecutive goods ids: a firstItem of 500 covers 500 to 503. A firstItem
    // of 0 means the type has no items, so nothing counts as held.
    held[k] = row.firstItem == 0 ? 0 : bossbattle::screen::OwnedGoods(row.firstItem + static_cast<int32_t>(k));
    max[k] = net::Int32Or(GDM::systemdataTemplate(Row::LegendGirlItemUseMax, limits[k]));
  }
  return legend::FirstUsableItem(held, used, max).has_value();
}

}  // namespace

// --- Girl --------------------------------------------------------------------------------

void GirlObject::SetData(int32_t memoryindex, int32_t compareGroup, int32_t type) {
  if (playerinfo* p = Player()) SetGirl(*p, *this, memoryindex, compareGroup, type);
}

void GirlObject::SetDataTotal(int32_t memoryindex, std::string_view compareClassIndex) {
  if (playerinfo* p = Player()) SetGirlTotal(*p, *this, memoryindex, compareClassIndex);
}

void GirlObject::UpdateData(int32_t type) {
  if (playerinfo* p = Player()) UpdateGirl(*p, *this, type, false);
}

// The type passed is 0 because the total branch of UpdateGirl fixes the allowance at 1 and never
// reads the type.
void GirlObject::UpdateDataTotal() {
  if (playerinfo* p = Player()) UpdateGirl(*p, *this, 0, true);
}

std::string GirlObject::GetGirlTotalDamage(const PlayerinfoCombat::Cteambuff* teambuff, bool passiveOnly) {
  std::string illustration;
  if (playerinfo* p = Player()) {
    bossbattle::GetGirlTotalDamage(*p, *this, teambuff, illustration, bossbattle::ScorePrecision::doublePrecision,
                                   passiveOnly);
  }
  return illustration;
}

// --- Team --------------------------------------------------------------------------------

void Team::SetGirlData(const std::vector<std::pair<int64_t, int32_t>>& girlList, int32_t compareGroup,
                       int32_t DungeonType) {
  playerinfo* p = Player();
  // Cleared before the player check, so a call without a player leaves an empty team instead of
  // the previous one.
  girlObjects.clear();
  if (p == nullptr) return;
  for (const auto& [power, uid] : girlList) {
    GirlObject g;
    SetGirl(*p, g, uid, compareGroup, DungeonType);
    // The girl is added even when SetGirl could not load her, which keeps positions in girlObjects
    // equal to those in girlList. ComputeDamage passes over entries whose id is below 1.
    girlObjects.push_back(std::move(g));
  }
  ComputeDamage(*p, *this, legend::IsTraining(DungeonType));
}

void Team::SetGirlDataTotal(const std::vector<std::pair<int64_t, int32_t>>& girlList, std::string_view compareClassIndex) {
  playerinfo* p = Player();
  girlObjects.clear();
  if (p == nullptr) return;
  for (const auto& [power, uid] : girlList) {
    GirlObject g;
    SetGirlTotal(*p, g, uid, compareClassIndex);
    girlObjects.push_back(std::move(g));
  }
  ComputeDamage(*p, *this, false);
}

void Team::SetNextTurn(bool PlayVoice) {
  // The base class chooses the turn first, so that the voice call works on the team after the
  // change.
  bossbattle::Team::SetNextTurn();
  bossbattle::screen::ChangeTurnVoice(*this, PlayVoice);
}

void Team::SetItemBuffRate(int32_t BuffRate) {
  for (GirlObject& g : girlObjects) g.ItemBuffRate = BuffRate;
}

// The attend list has the first word. Only when ListVerdict reaches no decision do the girls' own
// marks count, and a team without girls then reads as finished.
bool Team::IsEndTurn(int32_t dungeonType) const {
  if (const std::optional<bool> v =
          legend::ListVerdict(OpenUserField(User::AttendGirl), AttackListCap(), ListedAllowance(dungeonType, false, false))) {
    return *v;
  }
  return std::none_of(girlObjects.begin(), girlObjects.end(), [](const GirlObject& g) { return g.IsAttackAble(); });
}

// The type given here has no influence, since ListedAllowance returns 1 for an owned girl before
// it looks at the type.
bool Team::IsEndTurnTotal() const {
  if (const std::optional<bool> v = legend::ListVerdict(OpenUserField(User::AttendGirl), AttackListCap(),
                                                        ListedAllowance(Idx(BattleFieldLegendDungeon::Type::GirlClassEX), true, false))) {
    return *v;
  }
  return std::none_of(girlObjects.begin(), girlObjects.end(), [](const GirlObject& g) { return g.IsAttackAble(); });
}

bool Team::IsEndTurnForRedPoint(int32_t Type, bool total) const {
  const std::string attend = UserField(StoredUserData(Type), User::AttendGirl);
  if (const std::optional<bool> v = legend::ListVerdict(attend, AttackListCap(), ListedAllowance(Type, total, true))) return *v;
  // The girls' own marks cannot be used here: SetGirlData takes them from the open dungeon's list,
  // while this check concerns the stored list of the given type. Each girl is therefore compared
  // with that list directly.
  return std::none_of(girlObjects.begin(), girlObjects.end(), [&](const GirlObject& g) {
    return IsAttackAbleRedPoint(g.girlUniqueID, attend, Type, total);
  });
}

// The girlID parameter receives the inventory index, as the caller passes girlUniqueID and the
// list entries are matched by it. With an allowance of 2, a count of 1 still lets her attack and a
// count of 2 does not.
bool Team::IsAttackAbleRedPoint(int32_t girlID, std::string_view attackGirls, int32_t DungeonType, bool total) const {
  if (attackGirls.empty()) return true;
  const std::optional<int32_t> allowance = ListedAllowance(DungeonType, total, true)(std::to_string(girlID));
  const std::string uid = std::to_string(girlID);
  for (const legend::AttendEntry& e : legend::AttendEntries(attackGirls)) {
    // A record gone from the inventory has no allowance to reach: she is not held back.
    if (e.uid == uid && allowance && e.count >= *allowance) return false;
  }
  return true;
}

// --- The battle's team and availability -------------------------------------------------

int32_t BattleFieldLegendDungeon::GetAddStatUp(int32_t girlID, int32_t girlIndex) {
  playerinfo* p = Player();
  if (p == nullptr) return 0;
  return p->GetAddStatUp(GDM::somegirlTemplate(girlID, Col::group), GDM::somegirlTemplate(girlID, Col::grade), girlID,
                         girlIndex, false);
}

bool BattleFieldLegendDungeon::IsMonsterAllDie() {
  const playerinfo* p = Player();
  if (p == nullptr) return true;
  const std::vector<std::string_view> f = net::SplitView(p->LegendDungeonData, '#');
  if (f.size() < 3) return true;
  // An HP field that does not read counts as 0. A first field of 3 with HP 0 gives true, but a
  // first field of 1 gives false whatever the HP.
  return net::Int32Or(f[0]) > 1 && net::ReadDouble(f[1]).value_or(0) <= 0;
}

void BattleFieldLegendDungeon::BuildTeam(eng::Object* obj, Type type, bool total) {
  DungeonObj = obj;
  DungeonStoreObj = eng::Handle<eng::Object>();
  DungeonType = type;
  const legend::TypeRow& row = legend::RowOf(Idx(type));
  playerinfo* p = Player();
  // The team is reset before the player is used, so without a player it stays at its defaults and
  // nothing of the last battle remains.
  MyTeam = Team{};
  if (p != nullptr) {
    MyTeam.girlPrivateItemInfo = p->Data_string[Str::GirlPrivateItemInfo];
    // The private item info is put on the fresh team first because the collection reads it from
    // there. The girls must be loaded before the HP is set, and the first turn is chosen last,
    // when all marks are in place.
    const Collected c = CollectTeam(*p, Idx(type), total ? Rules::total : Rules::normal, MyTeam.girlPrivateItemInfo);
    IsPlayAttack = isAutoAttacking = false;
    (total ? bAutoPlayTotal : bAutoPlay) = false;
    if (total) {
      MyTeam.SetGirlDataTotal(c.list, row.compareClassIndex);
    } else {
      MyTeam.SetGirlData(c.list, net::Int32Or(row.compareGroup), Idx(type));
    }
    MyTeam.SetBaseTurn();
    bossbattle::SetTeamHp(*p, MyTeam, c.hpBonus);
    // The legend team is at full HP even without girls.
    MyTeam.CurHP = MyTeam.CurHP2 = MyTeam.MaxHP;
    MyTeam.teamCriCount = 0;
    MyTeam.SetNextTurn(true);
  }
}

bool BattleFieldLegendDungeon::IsEndTurn(int32_t Type, bool total) {
  playerinfo* p = Player();
  Team team;
  if (p != nullptr) {
    team.girlPrivateItemInfo = p->Data_string[Str::GirlPrivateItemInfo];
    const Collected c = CollectTeam(*p, Type, total ? Rules::offScreenTotal : Rules::offScreenNormal, team.girlPrivateItemInfo);
    // The total variant also goes through SetGirlData here. Its total rule takes effect in the
    // admission above and in the red-dot verdict below.
    team.SetGirlData(c.list, net::Int32Or(legend::RowOf(Type).compareGroup), Type);
  }
  // The result replaces the team kept for this type and leaves MyTeam alone, so the check can run
  // without disturbing a battle. Without a player an empty team is stored.
  Team& stored = MyTeamForReddot[static_cast<BattleFieldLegendDungeon::Type>(Type)];
  stored = std::move(team);
  return stored.IsEndTurnForRedPoint(Type, total);
}

bool BattleFieldLegendDungeon::IsUseableItem() const {
  const playerinfo* p = Player();
  return p != nullptr && ItemUsable(Idx(DungeonType), p->LegendDungeonUserDatas);
}

bool BattleFieldLegendDungeon::IsUseableItemForRedPoint(int32_t Type) const { return ItemUsable(Type, StoredUserData(Type)); }

// Only the attack marks and the legendary value are renewed. Skills, buffs, damage and HP stay as
// BuildTeam left them.
void BattleFieldLegendDungeon::RefreshGirlMarks(bool total) {
  playerinfo* p = Player();
  if (p == nullptr) return;
  for (size_t i = 0; i < MyTeam.girlObjects.size(); ++i) {
    GirlObject& g = MyTeam.GetGirlObject(static_cast<int32_t>(i));
    if (total) {
      g.UpdateDataTotal();
    } else {
      g.UpdateData(Idx(DungeonType));
    }
  }
}
