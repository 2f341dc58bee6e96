#include "game/battle/dirtyfight/dirty_fight_fighters.h"

#include <algorithm>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_rules.h"
#include "game/battle/team/pvp_power_inputs.h"
#include "game/data/playerinfo.h"
#include "game/net/text_fields.h"

namespace dirtyfight {

EnemySide ReadEnemySide(std::string_view enemyInfo, std::string_view enemyItemInfo, std::string_view enemySetItemInfo) {
  const std::vector<std::string_view> info = net::SplitView(enemyInfo, '#');
  const std::vector<std::string_view> items = net::SplitView(enemyItemInfo, '#');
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

Team Build(playerinfo& player, const teambattle::TeamList& list) {
  // No bonus damage cap in a duel.
  return teambattle::BuildTeam(list, teambattle::OpponentPowerInputs(player, list), 0.0, 0.0);
}

}  // namespace

Team EnemyFighter(playerinfo& player, const EnemyGirlEntry& entry, const EnemySide& side, League league) {
  const bool crossServer = league == League::crossServer;
  Team t = Build(player, EnemyTeamList(entry, side, crossServer));
  if (!crossServer) {
    // Her skills stay as sent, but her private items still add their HP.
    t.girlPrivateItemInfo = entry.privateItemInfo;
    const int64_t total =
        static_cast<int64_t>(PlayerinfoCombat::GetTotalUseSkilldatasValue(t.girls[0].skilldatas, combat::SkillKind::maxHP_add, 0)) +
        PlayerinfoCombat::GetItemPassive(t.itemPassive, combat::SkillKind::maxHP_add) +
        PlayerinfoCombat::GetGirlPrivateItemSetSkillEffectValue(t.girlPrivateItemInfo, combat::SkillKind::maxHP_add);
    const FighterHp hp = EnemyFighterHp(entry.hp, static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
    t.BaseHP = hp.BaseHP;
    t.MaxHP = t.CurHP = t.CurHP2 = hp.MaxHP;
  }
  t.addDamage = 0;
  return t;
}

int64_t EnemyPower(playerinfo& player, const EnemyGirlEntry& entry, const EnemySide& side, League league) {
  if (entry.girlId < 1) return 0;
  return Build(player, EnemyTeamList(entry, side, league == League::server)).girls[0].damage;
}

}  // namespace dirtyfight
