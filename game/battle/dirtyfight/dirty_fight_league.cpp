#include "game/battle/dirtyfight/dirty_fight_league.h"

#include <vector>

#include "game/battle/dirtyfight/dirty_fight_rules.h"
#include "game/data/text_fields.h"

namespace dirtyfight {

std::string DirtyFightLeague::EnemyInfoField(size_t i) const {
  const std::vector<std::string_view> f = net::SplitView(records.enemyInfo, '#');
  return i < f.size() ? std::string(f[i]) : std::string();
}

void DirtyFightLeague::Refuse(std::string_view textKey, std::string_view why) {
  host_.LogWarning(why);
  host_.ShowFailure(textKey);
  host_.EnableTiles();
}

std::optional<MyGirlInfo> DirtyFightLeague::CheckedMyGirl() {
  std::string error;
  std::optional<MyGirlInfo> g =
      ReadMyGirlInfo(records.myGirlInfo, [this](int64_t index) { return host_.OwnsGirl(index); }, error);
  if (!g) Refuse("BF_TEXT_GIRLINFO_WRONG", error);
  return g;
}

std::optional<EnemyGirlEntry> DirtyFightLeague::CheckedEnemy(size_t index) {
  std::string error = "enemy girl entry " + std::to_string(index) + " is missing";
  std::optional<EnemyGirlEntry> e;
  if (index < records.enemyList.size()) e = ReadEnemyGirlEntry(records.enemyList[index], error);
  if (!e) Refuse("BF_TEXT_ENEMYINFO_WRONG", error);
  return e;
}

bool DirtyFightLeague::SetUp(const MyGirlInfo& mine, const EnemyGirlEntry& enemy) {
  std::string error;
  std::optional<Team> me = host_.MyFighter(mine, error);
  if (!me) {
    Refuse("BF_TEXT_GIRLINFO_WRONG", error);
    return false;
  }
  std::optional<Team> her = host_.EnemyFighter(enemy, error);
  if (!her) {
    Refuse("BF_TEXT_ENEMYINFO_WRONG", error);
    return false;
  }
  duel_.SetFighters(std::move(*me), std::move(*her));
  return true;
}

WinPoints DirtyFightLeague::Points() {
  const std::string state = EnemyInfoField(3);
  return WinValues(PointInputs{state, records.bDoubleScoreState, host_.ServerDoublePeriod(), records.bSscorePenalty,
                               host_.HyperValue1(), host_.HyperValue2()});
}

bool DirtyFightLeague::RunDirtyFight(std::string_view uiIndex, std::string_view enemyGirlIndex) {
  const std::optional<MyGirlInfo> mine = CheckedMyGirl();
  if (!mine) return false;
  const std::optional<int32_t> tile = net::ReadInt32(uiIndex);
  if (!tile || *tile < 0 || *tile > 2) {
    Refuse("BF_TEXT_GIRLINFO_WRONG", "tile position " + std::string(uiIndex));
    return false;
  }
  const std::optional<EnemyGirlEntry> enemy = CheckedEnemy(static_cast<size_t>(*tile));
  if (!enemy) return false;
  const std::optional<int64_t> girlIndex = net::ReadInt64(enemyGirlIndex);
  if (!girlIndex) {
    Refuse("BF_TEXT_ENEMYINFO_WRONG", "enemy girl index " + std::string(enemyGirlIndex));
    return false;
  }
  if (!SetUp(*mine, *enemy)) return false;

  DuelReport report;
  report.won = duel_.Fight(draws_) == Outcome::win;
  report.enemyId = EnemyInfoField(0);
  report.enemyNickname = EnemyInfoField(1);
  report.enemyGirlIndex = *girlIndex;
  report.enemyGirlName = host_.GirlName(enemy->girlId);
  report.friendship = report.won ? std::to_string(enemy->friendship) : std::string();
  report.remainingHp = duel_.MyTeam.CurHP;
  report.beatenSoFar = mine->winCount;
  results_.DuelEnded(report, Points());
  return true;
}

void DirtyFightLeague::RunAllClear(int32_t vipGrade) {
  if (records.enemyList.empty()) return;
  if (vipGrade >= 6) {
    records.enemyList = SortEnemies(
        records.enemyList,
        [this](size_t i) {
          std::string error;
          const std::optional<EnemyGirlEntry> e = ReadEnemyGirlEntry(records.enemyList[i], error);
          return e ? host_.EnemyPower(*e) : 0;
        },
        draws_);
  }
  int32_t lastGirlId = 0;
  const std::optional<AllClearResult> result = dirtyfight::RunAllClear(records.enemyList.size(), [&](size_t i) {
    const std::optional<MyGirlInfo> mine = CheckedMyGirl();
    if (!mine) return std::optional<Outcome>();
    const std::optional<EnemyGirlEntry> enemy = CheckedEnemy(i);
    if (!enemy || !SetUp(*mine, *enemy)) return std::optional<Outcome>();
    lastGirlId = enemy->girlId;
    return std::optional<Outcome>(duel_.Fight(draws_));
  });
  if (!result) return;
  results_.AllClearEnded(AllClearReport{*result, EnemyInfoField(1), host_.GirlName(lastGirlId)}, Points());
}

}  // namespace dirtyfight
