#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_rules.h"

// The texts and flags a league's duel reply records store, and the checked reading of the
// two records a duel is built from. The records come from the server; a bad one refuses
// the duel with a reason instead of being read past its end.
namespace dirtyfight {

struct LeagueRecords {
  std::string myGirlInfo, enemyInfo;
  std::vector<std::string> enemyList;
  std::string myItemInfo, enemyItemInfo, mySetItemInfo, enemySetItemInfo;
  bool initFirstEnter = false;
  bool bDoubleScoreState = false;
  bool bSscorePenalty = false;
  ChallengeLists challenges;
  // The player's girls offered for challenges: owned-girl records, strongest first.
  std::vector<std::vector<std::string>> allMyGirlList;
};

// What the caller does after a duel entry record was stored.
enum class EntryFollowUp {
  none,
  openDuelScreen,  // "1": the screen is rebuilt
  showEnemy,       // "2": the opposing user's labels
  showItems,       // "4": the defence label, then the tiles after a wait
};

// A duel entry record (kinds 62 and 194) by sub-kind. Unknown sub-kinds do nothing.
EntryFollowUp ApplyDuelEntry(LeagueRecords& records, std::string_view subKind, std::string_view data);
// A '&'-joined list whose last element is never an entry (the all-clear records too).
std::vector<std::string> EnemyListOf(std::string_view data);
// The main screen's records (kinds 140 and 191) that reach the duel data.
void ApplyMainScreenRecord(LeagueRecords& records, std::string_view subKind, std::string_view data);

// My girl info, its numeric fields read.
struct MyGirlInfo {
  int64_t girlIndex = 0;
  int32_t girlId = 0;
  int64_t startHp = 0, currentHp = 0, power = 0, baseHp = 0;
  int32_t winCount = 0;
  int32_t hpBonusBefore = 0, hpBonus = 0, powerBonusBefore = 0, powerBonus = 0;
};
// nullopt with `error` set when a field is missing or not a number, or the girl is not
// one of `ownsGirl`'s.
std::optional<MyGirlInfo> ReadMyGirlInfo(std::string_view text, const std::function<bool(int64_t)>& ownsGirl,
                                         std::string& error);

// One enemy girl entry.
struct EnemyGirlEntry {
  int32_t girlId = 0;
  int64_t uniqueIndex = 0;
  int32_t level = 0;
  int32_t friendship = 0;
  std::string skilldatas, fooddatas, addStatUp, multiTotalStatUp, mythStatup;
  int64_t hp = 0;
  int32_t costumeId = 0;
  std::string privateItemInfo;
};
std::optional<EnemyGirlEntry> ReadEnemyGirlEntry(std::string_view text, std::string& error);

}  // namespace dirtyfight

namespace dirtyfight {

// What enemy tile n (1 to 3) shows; `shown` false hides it.
struct TileView {
  bool shown = false;
  std::string touchArgs[2];  // n, and the entry's unique index written back in decimal
  std::string picture;       // "Girl_{id}/P{src}"
  int32_t grade = 0;         // 0 leaves the tile's colours
  std::string iconType;      // empty leaves the icon
};
// The costume's `full_src` when her costume id is 1 or more, else her `profile_src`; the
// girl's `type` column picks the icon. A bad entry hides the tile.
TileView TileOf(size_t n, const std::vector<std::string>& enemyList,
                const std::function<std::string(int32_t girlId, int32_t costumeId)>& pictureSource,
                const std::function<int32_t(int32_t girlId)>& girlType);

}  // namespace dirtyfight
