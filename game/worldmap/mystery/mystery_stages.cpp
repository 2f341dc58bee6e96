// The stage table and act record readings the mystery-dungeon screens share.
#include "game/worldmap/mystery/mystery_stages.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/ui/time_text.h"

namespace mysterydungeon {

namespace {
using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;

// An id that is no number or is negative gives an empty sprite name, so the marker is still made,
// just without an icon.
std::string Sprite(std::string_view monster) {
  const std::optional<int32_t> id = net::ReadInt32(monster);
  if (!id || *id < 0) return {};
  return std::string(GDM::MysteryDungeonMonsterTemplate(*id, MCol::MonsterSprite));
}
}  // namespace

// "120#118#35" reads as maximum stage 120, current stage 118 and 35 kills; a missing part reads 0
// like a bad one.
ActRecord ReadAct(std::string_view text) {
  return {net::Int32Or(net::FieldAt(text, 0, '#')), net::Int32Or(net::FieldAt(text, 1, '#')),
          net::Int32Or(net::FieldAt(text, 2, '#'))};
}

// Reading leaves the shared object as it is, while StoreActInfo goes through Ensure and drops the
// text if that yields nothing.
std::string StoredActInfo() {
  const battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance;
  return battle != nullptr ? battle->mysteryDungeonActInfo : std::string();
}

void StoreActInfo(std::string text) {
  if (battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Ensure()) battle->SetMysteryDungeonActInfo(std::move(text));
}

// The empty result doubles as an end marker: StageCount stops on it, and callers test the index
// cell to learn whether a row exists.
std::string_view Cell(int32_t row, StageCol col) {
  if (row < 0 || row >= GDM::MysteryDungeonStageTemplate.Rows()) return {};
  return GDM::MysteryDungeonStageTemplate(row, col);
}

int32_t Number(int32_t row, StageCol col) { return net::Int32Or(Cell(row, col)); }

int32_t StageCount() {
  // Cell is empty past the last row too, so the loop ends even when no blank row closes the table.
  // Rows behind a gap are not counted.
  int32_t n = 0;
  while (!Cell(n + 1, StageCol::index).empty()) ++n;
  return n;
}

int32_t ActCount() {
  int32_t acts = 0;
  for (int32_t row = 1, n = StageCount(); row <= n; ++row) acts = std::max(acts, Number(row, StageCol::Act));
  return acts;
}

// A next-stage cell that is empty or no number reads 0 and so ends the act as well. The boundary
// row is recognised by the exact text "0" in its Stage cell.
bool EndsAct(int32_t stage) {
  const int32_t next = Number(stage, StageCol::NextStage);
  return next == 0 || Cell(next, StageCol::Stage) == "0";
}

bool WarpActive(int64_t now) {
  const playerinfo* p = Player();
  if (p == nullptr) return false;
  const std::string& text = p->Data_string[playerinfo::ST_characterdata_string::mysterydungeonBuff_Warp];
  if (text.empty()) return false;
  // An end time that cannot be parsed counts as no buff; at the very second of the end the buff
  // still holds.
  const std::optional<int64_t> end = devicetime::Parse(text);
  return end && *end >= now;
}

bool DungeonOpen(std::string_view contentsData, int64_t now) {
  const std::vector<std::string_view> f = net::SplitView(contentsData, '#');
  // These values stand when the record has fewer than two fields or an empty hour. Their flag "0"
  // keeps the dungeon closed whatever the time.
  int64_t hour = 5, length = 68'400;
  std::string_view flag = "0";
  if (f.size() >= 2 && !f[0].empty()) {
    hour = net::Int64Or(f[0]);
    length = net::Int64Or(f[1]);
    flag = f.size() > 2 ? f[2] : std::string_view();
  }
  // The window is rebuilt from the day of `now`. With "5#68400#1" it runs from 05:00 for 19 hours
  // to midnight; 05:00:00 itself is still closed and 05:00:01 is open.
  const int64_t start = timetext::StartOfDay(now) + hour * 3600;
  return start < now && now < start + length && flag == "1";
}

std::string KillConditionText(int32_t kills, int32_t condition) {
  const bool met = kills >= condition;
  // The text takes its arguments by position: colour, kills, colour, condition. Reaching the
  // condition exactly counts as met and gives both numbers the same colour.
  const std::string args[] = {met ? "81C060" : "A80000", std::to_string(kills), met ? "81C060" : "D7D7D7",
                              std::to_string(condition)};
  return Util::FormatText(TextManager::Instance().GetString("PB_TEXT_MYSTERY_KILLCONDITION_COUNT"), args);
}

std::string DateTimeText(int64_t seconds) {
  // 3,725 seconds into the day prints as 01:02:05 after the date.
  const int64_t inDay = seconds - timetext::StartOfDay(seconds);
  return devicetime::DateText(seconds) + fmt::format(" {:02}:{:02}:{:02}", inDay / 3600, inDay / 60 % 60, inDay % 60);
}

std::string Countdown(int64_t seconds) {
  // A span already over shows 0:00:00; 93,784 seconds show 26:03:04.
  if (seconds < 0) seconds = 0;
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool BossStands(std::string_view record) {
  const std::string_view state = net::FieldAt(record, 1, '#');
  return !state.empty() && state != "-1";
}

std::map<int32_t, BossMark> FloorBossMarks(const std::vector<std::string>& bossList, std::string_view actBosses,
                                           std::string_view chief) {
  std::map<int32_t, BossMark> marks;
  for (const std::string& boss : bossList) {
    // Found bosses go in first because the other records give way to them.
    if (boss.empty() || net::FieldAt(boss, 5, '#').empty() || !net::FieldAt(boss, 7, '#').empty()) continue;
    const std::optional<int32_t> stage = net::ReadInt32(net::FieldAt(boss, 8, '#'));
    if (stage) marks[*stage] = {Sprite(net::FieldAt(boss, 1, '#')), true};
  }
  auto other = [&](std::string_view record) {
    if (!BossStands(record)) return;
    const std::optional<int32_t> stage = net::ReadInt32(net::FieldAt(record, 0, '#'));
    if (!stage) return;
    auto it = marks.find(*stage);
    // Only found bosses block a stage. An act boss may be replaced by a later one, and the chief,
    // entered last, replaces an act boss on its stage.
    if (it != marks.end() && it->second.found) return;
    marks[*stage] = {Sprite(net::FieldAt(record, 2, '#')), false};
  };
  for (std::string_view record : net::SplitView(actBosses, '*')) other(record);
  other(chief);
  return marks;
}

}  // namespace mysterydungeon
