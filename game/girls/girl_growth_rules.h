#pragma once

// The rules of an owned girl's growth screens that decide what they show and send: the
// power ranking, the skill rows, skill material returns, friendship enchantment and
// transcendence. No UI here, so the screens and their tests share one reading.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"

namespace girl_growth {

// Every owned girl with an id of 1 or more, highest attack first; equal attacks keep the
// order of the owned-girl map. The bonus tables are used as they stand; only the picnic
// table is rebuilt, once.
std::vector<playerinfo::GirlPowerSort> GirlPowerList(playerinfo& player);

// The systemdata column of a grade: "4" value1 .. "7" value4, any other grade value1.
std::string_view SystemValueByGrade(GameDataManager::systemdataid row, std::string_view grade);

// ---- Skills ---------------------------------------------------------------------------

// What one more skill level costs in money: base + multiple x (base x level) / 10000, cut
// toward zero.
int64_t SkillMoneyPrice(std::string_view ticketBase, std::string_view ticketMultiple, int32_t level);

// The text key naming a girl group in the group skill's requirement; empty for other groups.
std::string_view GroupLabelKey(std::string_view group);

// The goods a skill's material is returned as, by upgrade type (0 for none). The skill
// return popup and the girl return screen read the same map.
int32_t SkillMaterialGoods(int32_t upgradeType);

// The inputs of one skill row besides the skill's table row.
struct SkillRowInput {
  int32_t skillLevel = 0;
  int32_t girlLevel = 0;
  int32_t friendship = 0;
  int64_t cash = 0;
  int64_t skillexp = 0;
  int64_t materialHeld = 0;  // the player slot the upgrade type names
  int32_t groupGirls = 0;    // distinct owned girl ids of the girl's group
  int64_t skillexpNeed = 0;  // upgrade type 62: base + level x step
};

// How one skill row looks.
struct SkillRowLook {
  int64_t price = 0;
  bool maxButtons = false;  // "MAX" on both buttons, grey tint
  bool maxOneButton = false;  // "MAX" on the one-level button only
  bool levelMax = false;    // "LV : MAX"
  bool nextShown = true;
  bool priceShown = true;
  bool buttonsShown = true;
  bool returnShown = false;
  bool dot = false;
  bool coverShown = false;
  std::string coverKey;     // the cover label's text key
  std::string coverValue;   // the number written after it
  std::string nextKey;      // the requirement line's text key, empty when it keeps its text
  std::string nextValue;
};

// The row of skill `skillId` at the level and for the girl of `in`.
SkillRowLook LookOfSkillRow(int32_t skillId, const SkillRowInput& in);

// The count typed into the return popup: digits only, at most `level`; nullopt for no digit.
std::optional<int32_t> ReturnCountFromInput(std::string_view typed, int32_t level);

// The crystal a return of `count` units costs: unit price x the skill's material x count.
int64_t SkillReturnCost(int32_t skillId, int32_t count);

enum class ReturnCheck { NoSkill, NotEnoughCrystal, Ask };
// The check before the return dialog: the crystal must cover the whole return of `count`.
ReturnCheck CheckSkillReturn(int32_t skillId, int32_t level, int32_t count, int64_t crystal);

// ---- Friendship enchantment -----------------------------------------------------------

// The friendship table's row for a girl of `grade` at `friendship`: scanned from the last
// row for a non-empty FriendshipValue of that grade at most `friendship`; 0 for none.
int32_t FriendshipRateRow(std::string_view grade, int64_t friendship);

struct EnchantRate {
  double rate = 0;
  int64_t price = 0;
};
// The success rate of goods id `goodsId` (29 to 32) and the money price.
EnchantRate EnchantRateFor(std::string_view grade, int32_t friendship, int32_t goodsId);

enum class EnchantKind { Once, Five, Many };
enum class EnchantCheck { Send, NoChoice, NotEnough, OpenCount };
// What an enchant button does with `held` items of the chosen row (`chosen` false: none).
EnchantCheck CheckEnchant(EnchantKind kind, bool chosen, int64_t held);

// The food points of the food at list position `position` (0 to 3) for a girl `type`.
int32_t FoodPoints(int32_t type, int32_t position);
// The items one feeding multiple choice feeds (1, 5, 10, 50; 0 for no choice).
int32_t FeedingMultiple(int32_t choice);

// ---- Transcendence --------------------------------------------------------------------

// The most stones the table path takes: (1000 - T mod 1000) / h + 1000 - (T div 1000) x 1000,
// the first term 0 when h is 0.
int64_t TranscendTableLimit(int64_t transcendence, int64_t perStone);
// The limit for a girl of `grade` with `transcendence` points (0 without a table row).
int64_t TranscendTableLimitFor(std::string_view grade, int64_t transcendence);
// The friendship after spending `count` stones on the table path, from friendship `now`.
int64_t TranscendFriendshipAfter(int64_t now, int64_t count);
// The most stones the ten-stone path takes: ten per point up to the cap, whole tens held.
int64_t TenStoneLimit(int64_t cap, int64_t transcendence, int64_t stones);

enum class TranscendPath { NoStones, AtCap, Table, TenStones };
struct TranscendPlan {
  TranscendPath path = TranscendPath::NoStones;
  int64_t most = 0;  // the stones the popup offers at most
};
// Which way transcendence goes and how many stones it offers. Fewer stones than the path's
// least count (1 on the table path, 10 on the ten-stone path) is NoStones.
TranscendPlan PlanTranscend(int64_t stones, int64_t transcendence, int64_t cap, std::string_view grade);

}  // namespace girl_growth
