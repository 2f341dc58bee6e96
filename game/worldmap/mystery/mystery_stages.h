#pragma once

// The stage table and the act record as every mystery-dungeon screen reads them.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_data_manager.h"

namespace mysterydungeon {

using StageCol = GameDataManager::MysteryDungeonStageTemplate_;

// Maximum opened stage, current stage and kills on it; a field that is no number reads 0.
struct ActRecord {
  int32_t maxStage = 0;
  int32_t currentStage = 0;
  int32_t killCount = 0;
};
ActRecord ReadAct(std::string_view text);
// The act record on the dungeon's shared object (empty without one).
std::string StoredActInfo();
void StoreActInfo(std::string text);

// A cell of stage row `row`; empty outside the table.
std::string_view Cell(int32_t row, StageCol col);
int32_t Number(int32_t row, StageCol col);
// The rows from 1 up to the first with an empty index.
int32_t StageCount();
// The largest act number of the table's rows.
int32_t ActCount();
// The stage's next row names no stage or an act boundary.
bool EndsAct(int32_t stage);

// The warp buff's end time lies at or after `now`.
bool WarpActive(int64_t now);
// The dungeon's daily window ("hour#seconds#flag") holds `now`, both ends excluded.
bool DungeonOpen(std::string_view contentsData, int64_t now);

// "PB_TEXT_MYSTERY_KILLCONDITION_COUNT" filled with the colours, the kills and the condition.
std::string KillConditionText(int32_t kills, int32_t condition);

// "yyyy-MM-dd HH:mm:ss" of a moment.
std::string DateTimeText(int64_t seconds);

// "{hours}:{mm}:{ss}" of a remaining span; the hours are not cut at a day.
std::string Countdown(int64_t seconds);

// One boss marker of the floor window: the stage it stands on and its icon sprite.
// `found`: a boss a player found (else the act boss or the chief, drawn in their colours).
struct BossMark {
  std::string sprite;
  bool found = false;
};
// The markers by stage: the standing found bosses (finder set, executor empty; a later one
// of a stage replaces an earlier), then every standing act boss of the '*'-joined records and
// the chief, each on a stage no found boss holds.
std::map<int32_t, BossMark> FloorBossMarks(const std::vector<std::string>& bossList, std::string_view actBosses,
                                           std::string_view chief);
// Whether a '#' act-boss or chief record stands: a state that is neither "-1" nor empty.
bool BossStands(std::string_view record);

}  // namespace mysterydungeon
