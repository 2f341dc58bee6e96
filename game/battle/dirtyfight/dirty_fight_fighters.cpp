/*
 * Turns the text records of a duel into Team values that can fight, and into a power figure for
 * ordering enemies. My girl is put together step by step from her inventory record, because her
 * skills must be extended before buffs, damage and HP are worked out from them. An enemy girl is
 * first written into a one-girl TeamList, which the shared PvP team builder then turns into a
 * Team. Both sides add up their maximum HP bonus with the same helper. Whether the private items
 * go into the list depends on the league and on whether a fighter or a power estimate is wanted.
 */
#include "game/battle/dirtyfight/dirty_fight_fighters.h"

#include <algorithm>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_rules.h"
#include "game/battle/team/pvp_power_inputs.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace dirtyfight {

// The texts are split into views, but the string fields of the result are copies, so an EnemySide
// stays valid after the records change.
EnemySide ReadEnemySide(std::string_view enemyInfo, std::string_view enemyItemInfo, std::string_view enemySetItemInfo) {
  const std::vector<std::string_view> info = net::SplitView(enemyInfo, '#');
  const std::vector<std::string_view> items = net::SplitView(enemyItemInfo, '#');
  // A field past the end reads as empty text, so a short record gives fallback values instead of
  // reading out of bounds.
  auto field = [](const std::vector<std::string_view>& f, size_t i) { return i < f.size() ? f[i] : std::string_view(); };
  EnemySide s;
  s.userId = std::string(field(info, 0));
  s.picnicSkillIndex = net::Int32Or(field(info, 5));
  s.richRate = net::Int32Or(field(items, 0));
  s.mannerRate = net::Int32Or(field(items, 1));
  s.sexyRate = net::Int32Or(field(items, 2));
  s.itemPassive = std::string(field(items, 3));
  s.setItemInfo = std::string(enemySetItemInfo);
  return s;
}

// Fills only slot 0, since a duel has one girl per side; the other slots keep their defaults.
// Values of the girl come from `e`, values shared by all of the enemy's girls from `side`.
teambattle::TeamList EnemyTeamList(const EnemyGirlEntry& e, const EnemySide& side, bool withPrivateItems) {
  teambattle::TeamList l;
  l.girlIds[0] = e.girlId;
  l.levels[0] = e.level;
  l.friendships[0] = e.friendship;
  l.costumeIds[0] = e.costumeId;
  l.skillDatas[0] = e.skilldatas;
  l.foodDatas[0] = e.fooddatas;
  l.addStatUp[0] = e.addStatUp;
  l.multiTotalStatUp[0] = e.multiTotalStatUp;
  l.mythStatUp[0] = e.mythStatup;
  l.hp = e.hp;
  l.userId = side.userId;
  l.richRate = side.richRate;
  l.mannerRate = side.mannerRate;
  l.sexyRate = side.sexyRate;
  l.picnicSkillIndex = side.picnicSkillIndex;
  l.itemPassive = side.itemPassive;
  l.setItemData = side.setItemInfo;
  // Her illustration entries stay empty: the player's own apply to her group.
  if (withPrivateItems) l.privateItemInfo = e.privateItemInfo;
  return l;
}

namespace {

using Kind = combat::SkillKind;

// The `maxHP_add` total of a fighter: her skills, the item passive and the private items.
int32_t MaxHpAddTotal(std::string_view skills, std::string_view itemPassive, std::string_view privateItems) {
  // Summed in 64 bits and then clamped, so large bonuses cannot wrap to a negative total:
  // 2,000,000,000 + 500,000,000 comes out as 2,147,483,647.
  const int64_t total = static_cast<int64_t>(PlayerinfoCombat::GetTotalUseSkilldatasValue(skills, Kind::maxHP_add, 0)) +
                        PlayerinfoCombat::GetItemPassive(itemPassive, Kind::maxHP_add) +
                        PlayerinfoCombat::GetGirlPrivateItemSetSkillEffectValue(privateItems, Kind::maxHP_add);
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

Team Build(playerinfo& player, const teambattle::TeamList& list) {
  // No bonus damage cap in a duel.
  return teambattle::BuildTeam(list, teambattle::OpponentPowerInputs(player, list), 0.0, 0.0);
}

}  // namespace

std::optional<Team> MyFighter(playerinfo& p, const MyGirlInfo& girl, std::string_view myItemInfo,
                              std::string_view mySetItemInfo, std::string_view userId, std::string& error) {
  using F = playerinfo::ST_Inventory_memory;
  // The index is 64-bit while the inventory key is 32-bit. Without the range check 4,294,967,297
  // would be cut to 1 and find a different girl.
  const auto it = girl.girlIndex < INT32_MIN || girl.girlIndex > INT32_MAX
                      ? p.inventory_memory.end()
                      : p.inventory_memory.find(static_cast<int32_t>(girl.girlIndex));
  if (it == p.inventory_memory.end()) {
    error = "my girl info: no owned girl " + std::to_string(girl.girlIndex);
    return std::nullopt;
  }
  const playerinfo::MemoryRecord& rec = it->second;
  const std::vector<std::string_view> items = net::SplitView(myItemInfo, '#');
  auto item = [&](size_t i) { return i < items.size() ? items[i] : std::string_view(); };

  Team t;
  // Set first because the skill extension and the HP total further down both read it.
  t.girlPrivateItemInfo = p.Data_string[playerinfo::ST_characterdata_string::GirlPrivateItemInfo];
  teambattle::GirlObject& g = t.girls[0];
  g.girlID = net::Int32Or(rec[F::id]);
  g.girlLevel = net::Int32Or(rec[F::level]);
  g.friendship = net::Int32Or(rec[F::skillfriendship]);
  g.fooddatas = rec[F::fooddatas];
  // The skills grow in a fixed order: emblem effects, accessory effects, then private item set
  // effects. The finished text must be in `g.skilldatas` before SetBuff, setteambuff and
  // MaxHpAddTotal read it, or those bonuses would be missing from them.
  std::string skills(rec[F::skilldatas]);
  p.GetEmblemEffectSkillDatas(skills);
  skills = p.AddonAccessorySkillDatas(it->first, skills, false);
  PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(t.girlPrivateItemInfo, g.girlID, skills);
  g.skilldatas = std::move(skills);
  g.NudeStep = 1;
  t.itemPassive = std::string(item(3));
  g.girlBuff.SetBuff(g.skilldatas, t.itemPassive, "");
  PlayerinfoCombat::Cteambuff none;
  t.teambuff = PlayerinfoCombat::setteambuff(g.skilldatas, "", "", p.GetEquipItemPassive(), none, "");
  t.illustration = p.GetillustrationAll();

  teambattle::TeamList list;
  list.girlIds[0] = g.girlID;
  list.setItemData = std::string(mySetItemInfo);
  // MyPowerInputs gives one entry per list slot; the girl was put in slot 0, so entry 0 is hers.
  const teambattle::PowerInputs inputs = teambattle::MyPowerInputs(p, list)[0];
  const teambattle::SideRates rates{net::Int32Or(item(0)), net::Int32Or(item(1)), net::Int32Or(item(2))};
  // Needs the girl's buffs and `t.teambuff` from above, so it cannot move ahead of them.
  teambattle::GetGirlTotalDamage(g, rates, &t.teambuff, inputs, rec[F::mythStatup]);
  t.setbestturn();
  t.userid = std::string(userId);

  const FighterHp hp = MyFighterHp(girl.startHp, girl.currentHp, girl.baseHp, girl.hpBonus,
                                   MaxHpAddTotal(g.skilldatas, t.itemPassive, t.girlPrivateItemInfo));
  t.BaseHP = hp.BaseHP;
  t.MaxHP = hp.MaxHP;
  // Both current HP values start equal, at the HP she has left, which may be below MaxHP.
  t.CurHP = t.CurHP2 = hp.CurHP;
  t.isFirstAttack = true;
  return t;
}

Team EnemyFighter(playerinfo& player, const EnemyGirlEntry& entry, const EnemySide& side, League league) {
  const bool crossServer = league == League::crossServer;
  Team t = Build(player, EnemyTeamList(entry, side, crossServer));
  // The cross-server list already carried the private items into the build. For the server league
  // they are attached only afterwards, which keeps their set effects out of the skills, and so the
  // HP has to be worked out again here.
  if (!crossServer) {
    // Her skills stay as sent, but her private items still add their HP.
    t.girlPrivateItemInfo = entry.privateItemInfo;
    const FighterHp hp = EnemyFighterHp(entry.hp, MaxHpAddTotal(t.girls[0].skilldatas, t.itemPassive, t.girlPrivateItemInfo));
    t.BaseHP = hp.BaseHP;
    // An enemy enters at full HP: both current values are set to the maximum.
    t.MaxHP = t.CurHP = t.CurHP2 = hp.MaxHP;
  }
  t.addDamage = 0;
  return t;
}

// Builds a complete one-girl team just to read her damage figure. An entry without a valid girl id
// counts as 0 and is not built.
int64_t EnemyPower(playerinfo& player, const EnemyGirlEntry& entry, const EnemySide& side, League league) {
  if (entry.girlId < 1) return 0;
  return Build(player, EnemyTeamList(entry, side, league == League::server)).girls[0].damage;
}

}  // namespace dirtyfight
