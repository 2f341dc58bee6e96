/*
 * Runs a league's duels from its stored records, either one tapped tile or the whole enemy list in
 * turn. Each fight first sets up my fighter and then the enemy from the records, and the Duel is
 * fought only when both succeed. Records that cannot be used end in one refusal path that logs,
 * tells the player and frees the tiles. The outcome goes to DuelResults, after a short wait for a
 * single duel and at once for an all-clear run. The set-up steps leave the enemy's entry and the
 * count of beaten girls in members, which the reporting steps read afterwards.
 */
#include "game/battle/dirtyfight/dirty_fight_league.h"

#include <vector>

#include "game/battle/dirtyfight/dirty_fight_rules.h"
#include "game/data/text_fields.h"

namespace dirtyfight {

// Returns a copy, as the split fields are only views into `records.enemyInfo`. A missing field
// comes back empty.
std::string DirtyFightLeague::EnemyInfoField(size_t i) const {
  const std::vector<std::string_view> f = net::SplitView(records.enemyInfo, '#');
  return i < f.size() ? std::string(f[i]) : std::string();
}

// Each refusal has to end with EnableTiles: the tap that led here switched the tiles off, and they
// would otherwise stay dead.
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
  // Filled in beforehand for an index past the end of the list, where no entry is read that could
  // supply a reason.
  std::string error = "enemy girl entry " + std::to_string(index) + " is missing";
  std::optional<EnemyGirlEntry> e;
  if (index < records.enemyList.size()) e = ReadEnemyGirlEntry(records.enemyList[index], error);
  if (!e) Refuse("BF_TEXT_ENEMYINFO_WRONG", error);
  return e;
}

bool DirtyFightLeague::InitBattleMyInfo(bool /*init*/) {
  const std::optional<MyGirlInfo> mine = CheckedMyGirl();
  if (!mine) return false;
  std::string error;
  std::optional<Team> me = host_.MyFighter(*mine, error);
  if (!me) {
    Refuse("BF_TEXT_GIRLINFO_WRONG", error);
    return false;
  }
  // Reached only when the fighter was built, so a refused set-up leaves the count and the duel's
  // own side as they were.
  beatenSoFar_ = mine->winCount;
  duel_.SetMine(std::move(*me));
  return true;
}

bool DirtyFightLeague::InitBattleEnemyInfo(int32_t enemyIndex) {
  // A negative index is replaced by the list size, which is never a valid position, so it is
  // refused like any missing entry. With three entries, -1 is reported as entry 3.
  const std::optional<EnemyGirlEntry> enemy = CheckedEnemy(enemyIndex < 0 ? records.enemyList.size() : static_cast<size_t>(enemyIndex));
  if (!enemy) return false;
  std::string error;
  std::optional<Team> her = host_.EnemyFighter(*enemy, error);
  if (!her) {
    Refuse("BF_TEXT_ENEMYINFO_WRONG", error);
    return false;
  }
  duel_.SetEnemy(std::move(*her));
  // Kept for the callers, which take the girl's id and friendship from it once this has returned
  // true.
  enemy_ = *enemy;
  return true;
}

std::string DirtyFightLeague::GirlName(std::string_view girlId) {
  // An unreadable id is looked up as girl 0.
  return host_.GirlName(net::ReadInt32(girlId).value_or(0));
}

WinPoints DirtyFightLeague::Points() {
  const std::string state = EnemyInfoField(3);
  return WinValues(PointInputs{state, records.bDoubleScoreState, host_.ServerDoublePeriod(), records.bSscorePenalty,
                               host_.HyperValue1(), host_.HyperValue2()});
}

// Checks everything before fighting, and the first failure shows its message and stops. `uiIndex`
// selects the enemy from the list; `enemyGirlIndex` must be a number but is only passed on to the
// report.
bool DirtyFightLeague::RunDirtyFight(std::string_view uiIndex, std::string_view enemyGirlIndex) {
  if (!InitBattleMyInfo(false)) return false;
  const std::optional<int32_t> tile = net::ReadInt32(uiIndex);
  if (!tile || *tile < 0 || *tile > 2) {
    Refuse("BF_TEXT_GIRLINFO_WRONG", "tile position " + std::string(uiIndex));
    return false;
  }
  const std::optional<int64_t> girlIndex = net::ReadInt64(enemyGirlIndex);
  if (!girlIndex) {
    Refuse("BF_TEXT_ENEMYINFO_WRONG", "enemy girl index " + std::string(enemyGirlIndex));
    return false;
  }
  if (!InitBattleEnemyInfo(*tile)) return false;
  Battle(EnemyInfoField(0), EnemyInfoField(1), *girlIndex, std::to_string(enemy_.girlId),
         std::to_string(enemy_.friendship));
  return true;
}

void DirtyFightLeague::Battle(std::string enemyId, std::string enemyNickName, int64_t enemyGirlIndex,
                              std::string enemyGirlId, std::string freindShip) {
  // Anything but a win is reported as "0", and only a win carries the friendship value.
  const bool won = duel_.Fight(draws_) == Outcome::win;
  BattleEnd(0.3f, won ? "1" : "0", std::move(enemyNickName), std::move(enemyId), enemyGirlIndex,
            std::move(enemyGirlId), won ? std::move(freindShip) : std::string());
}

void DirtyFightLeague::BattleEnd(float fTime, std::string battleResult, std::string enemynickname,
                                 std::string enemyId, int64_t enemyGirlIndex, std::string enemyGirlID,
                                 std::string friendShip) {
  DuelReport report;
  report.won = battleResult == "1";
  report.enemyId = std::move(enemyId);
  report.enemyNickname = std::move(enemynickname);
  report.enemyGirlIndex = enemyGirlIndex;
  report.enemyGirlName = GirlName(enemyGirlID);
  report.friendship = std::move(friendShip);
  report.beatenSoFar = beatenSoFar_;
  // The report is moved into the callback, which is `mutable` because the HP is filled in there.
  // It also holds `this`, so the league has to exist until the wait is over.
  host_.After(fTime, [this, report = std::move(report)]() mutable {
    // The HP left as the result shows, after the wait.
    report.remainingHp = duel_.MyTeam.CurHP;
    results_.DuelEnded(report, Points());
  });
}

void DirtyFightLeague::RunAllClear(int32_t vipGrade) {
  if (records.enemyList.empty()) return;
  // Below grade 6 the girls are fought in the order the list arrived.
  if (vipGrade >= 6) {
    records.enemyList = SortEnemies(
        records.enemyList,
        [this](size_t i) {
          // An unreadable entry counts as power 0 here instead of being refused; the refusal comes
          // when its turn in the loop is reached. The lookup by `i` is valid because the old list
          // is replaced only after SortEnemies returns.
          std::string error;
          const std::optional<EnemyGirlEntry> e = ReadEnemyGirlEntry(records.enemyList[i], error);
          return e ? host_.EnemyPower(*e) : 0;
        },
        draws_);
  }
  const size_t count = records.enemyList.size();
  for (size_t i = 0; i < count; ++i) {
    const int32_t index = static_cast<int32_t>(i);
    // Every fight starts from my girl info, not from the HP the last one left.
    if (!InitBattleMyInfo(false) || !InitBattleEnemyInfo(index)) return;
    // The last argument marks the final girl: with three entries it is true at `i` = 2.
    if (BattleAllClear(index, std::to_string(enemy_.girlId), i + 1 == count)) return;
  }
}

// The win count follows from the position. Losing at index 2 means two girls were beaten; winning
// there as the last fight gives 2 + 1 = 3. A win before the last girl reports nothing and lets the
// loop go on.
bool DirtyFightLeague::BattleAllClear(int32_t index, std::string girlID, bool bFinish) {
  if (duel_.Fight(draws_) == Outcome::lose) {
    BattleEndAllClear("0", index, std::move(girlID));
    return true;
  }
  if (!bFinish) return false;
  BattleEndAllClear("1", index + 1, std::move(girlID));
  return true;
}

// The girl named in the report is the last one fought: the one who won, or the final one beaten.
void DirtyFightLeague::BattleEndAllClear(std::string battleResult, int32_t winCount, std::string enemyGirlID) {
  AllClearResult result;
  result.won = battleResult == "1";
  result.winCount = winCount;
  results_.AllClearEnded(AllClearReport{result, EnemyInfoField(1), GirlName(enemyGirlID)}, Points());
}

}  // namespace dirtyfight
