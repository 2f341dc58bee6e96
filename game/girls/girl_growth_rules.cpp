/*
 * Works out what the girl growth screens show and permit: girls ordered by attack, the look of a
 * skill row, prices, enchant rates, feeding points and transcendence limits. Apart from
 * GirlPowerList, which works on the player object, the functions take the player's numbers as
 * arguments, read the game tables and return a result without keeping state. Table cells are text,
 * and one that does not parse falls back to 0. Enchant rates and transcendence limits both go
 * through FriendshipRateRow, whose row 0 means that no row was found.
 */
#include "game/girls/girl_growth_rules.h"

#include <algorithm>

#include "game/data/combat/list_text.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"

namespace girl_growth {
namespace {

using GDM = GameDataManager;
using Sys = GDM::systemdataid;
using SysCol = GDM::systemdataTemplate_;
using Skill = GDM::girlskilltemplate_;
using Band = GDM::GirlFriendshipTemplate_;
using combat_text::IntOr;

// Text that does not parse gives the fallback, so with 0 a missing price or multiple drops out of
// the sum instead of stopping it.
int64_t LongOr(std::string_view text, int64_t fallback) {
  return combat_text::ParseLong(text).value_or(fallback);
}

std::string_view SkillCell(int32_t skillId, Skill column) { return GDM::girlskilltemplate(skillId, column); }

// For these types the dot on a skill row depends on the material held, compared with the skill's
// conditionvalue.
bool IsMaterialType(int32_t type) {
  switch (type) {
    case 89: case 154: case 155: case 165: case 166: case 170: case 205: case 281: case 413: case 479:
      return true;
    default:
      return false;
  }
}

// The material types without 205, 281 and 479. A type added to one list is not picked up by the
// other.
bool HasReturnButton(int32_t type) {
  switch (type) {
    case 89: case 154: case 155: case 165: case 166: case 170: case 413:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::vector<playerinfo::GirlPowerSort> GirlPowerList(playerinfo& player) {
  using F = playerinfo::ST_Inventory_memory;
  player.initPicnicSkillEffect(true, 0);
  std::vector<playerinfo::GirlPowerSort> list;
  for (const auto& [index, girl] : player.inventory_memory) {
    // Entries whose id is missing, unreadable or below 1 are left out before any stats are
    // computed for them.
    if (IntOr(girl[F::id], 0) < 1) continue;
    const int64_t attack = player.GetOwnedGirlStats(index, false).attack;
    list.emplace_back(attack, girl, -1);
  }
  // Stable: girls of equal attack keep the map's order, so the team is the same each time.
  std::stable_sort(list.begin(), list.end(), playerinfo::GirlPowerSortComparer{});
  return list;
}

// Compares the grade as exact text; anything but "5", "6" or "7", an empty grade included, takes
// value1.
std::string_view SystemValueByGrade(Sys row, std::string_view grade) {
  SysCol column = SysCol::value1;
  if (grade == "5") column = SysCol::value2;
  if (grade == "6") column = SysCol::value3;
  if (grade == "7") column = SysCol::value4;
  return GDM::systemdataTemplate(row, column);
}

// The multiple is in ten-thousandths of the base per level: base 1000, multiple 500, level 3 gives
// 1000 + 500 * 3000 / 10000 = 1150. Level 0 costs the plain base, and the fraction is cut once, on
// the whole sum.
int64_t SkillMoneyPrice(std::string_view ticketBase, std::string_view ticketMultiple, int32_t level) {
  const double base = static_cast<double>(LongOr(ticketBase, 0));
  const double multiple = static_cast<double>(LongOr(ticketMultiple, 0));
  return combat::TruncLong(base + multiple * (base * level) / 10000.0);
}

// Group numbers without a label, and text that is not a number, give an empty key.
std::string_view GroupLabelKey(std::string_view group) {
  switch (IntOr(group, 0)) {
    case 1: return "PB_TEXT_CELESTIALGIRL";
    case 2: return "PB_TEXT_DIMENSIONGIRL";
    case 3: return "PB_TEXT_DARKGIRL";
    case 4: return "PB_TEXT_SLAYERS";
    case 5: return "PB_TEXT_ODRAVELIN1";
    case 7: return "PB_TEXT_SPECIALGIRL";
    case 8: return "PB_TEXT_BRASTEMOR";
    case 12: return "PB_TEXT_JOKER";
    case 13: return "PB_TEXT_WYNNALIT";
    case 15: return "PB_TEXT_QELSA";
    case 16: return "PB_TEXT_MARROWEN";
    case 17: return "PB_TEXT_VOIDGIRL";
    case 18: return "PB_TEXT_ANCIENT";
    case 19: return "PB_TEXT_CAREERWOMAN";
    case 25: return "PB_TEXT_JOBAPPLICANTS";
    case 27: return "PB_TEXT_NIGHTRAIN";
    default: return {};
  }
}

// Gives 0 for every type not listed, including 205, 281 and 479, which LookOfSkillRow still treats
// as material types.
int32_t SkillMaterialGoods(int32_t upgradeType) {
  switch (upgradeType) {
    case 89: return 4;
    case 154: return 62;
    case 155: return 63;
    case 165: return 34;
    case 166: return 35;
    case 170: return 67;
    case 413: return 242;
    case 624: return 418;
    case 625: return 419;
    default: return 0;
  }
}

// Fills the look in passes, and later passes overwrite earlier ones: level cap, next-level text,
// passive skills, dot and buttons, then the cover. Moving a pass changes which setting wins.
SkillRowLook LookOfSkillRow(int32_t skillId, const SkillRowInput& in) {
  SkillRowLook look;
  const int32_t type = IntOr(SkillCell(skillId, Skill::upgradetype), 0);
  const std::string_view addtype = SkillCell(skillId, Skill::addtype);
  const std::string_view conditionText = SkillCell(skillId, Skill::conditionvalue);
  const int32_t condition = IntOr(conditionText, 0);
  const int32_t needFriendship = IntOr(SkillCell(skillId, Skill::needfriendship), 0);
  const int32_t L = in.skillLevel;
  look.price = SkillMoneyPrice(SkillCell(skillId, Skill::upgradeTicketBase),
                               SkillCell(skillId, Skill::upgradeTicketMultiple), L);
  const bool enoughMoney = in.cash >= look.price;
  const auto setMax = [&] {
    look.maxButtons = true;
    look.levelMax = true;
  };
  // Level 120 is the cap, matching the L < 120 tests for the dot below. A type 0 skill whose
  // upgradeaddvalue is exactly "0" shows as max at any level, but keeps its price and next line
  // here.
  if (L > 119) {
    setMax();
    look.nextShown = false;
    look.priceShown = false;
  } else if (type == 0 && SkillCell(skillId, Skill::upgradeaddvalue) == "0") {
    setMax();
  }
  if (addtype == "1" || addtype == "2") {
    // Gated by the girl's level in two steps: below 3 the text names level 3, at 3 or 4 it names
    // level 5, and from 5 on it is hidden. Only then can a skill level above 1 show as max.
    if (type == 83) {
      if (in.girlLevel < 3) {
        look.nextKey = "PB_TEXT_SKILLLEVEL3";
      } else if (in.girlLevel < 5) {
        look.nextKey = "PB_TEXT_SKILLLEVEL5";
      } else {
        look.nextShown = false;
        if (L > 1) setMax();
      }
    } else if (type == 603) {
      // Here conditionvalue is a girl level, and a single skill level is already the maximum.
      if (in.girlLevel < condition) {
        look.nextKey = "PB_TEXT_SKILLLEVELX";
        look.nextValue = std::string(conditionText);
      } else {
        look.nextShown = false;
      }
      if (L > 0) setMax();
    } else if (type == 487) {
      if (addtype == "1") {
        look.nextShown = false;
        if (L > 0) setMax();
      } else {
        // Each level raises the friendship needed: with needfriendship 1000, conditionvalue 500
        // and L = 2 it is 1000 + 2 * 500 = 2000. The product is widened to 64 bits before
        // multiplying.
        const int64_t need = static_cast<int64_t>(needFriendship) + static_cast<int64_t>(L) * condition;
        if (in.friendship < need) {
          look.nextKey = "PB_TEXT_SKILLFRENDSHIP";
          look.nextValue = std::to_string(need);
        } else {
          look.nextShown = false;
        }
      }
    }
  }
  look.returnShown = HasReturnButton(type);
  // Passive skills lose buttons, price and next line, except that 83 and 603 keep the girl level
  // text chosen above.
  if (SkillCell(skillId, Skill::ispassive) == "1") {
    look.buttonsShown = false;
    look.priceShown = false;
    if (type != 83 && type != 603) look.nextShown = false;
  }
  if (type == 0) {
    // The next level needs one more distinct girl of the group: L + 2 of them.
    look.dot = enoughMoney && L + 1 < in.groupGirls;
    // With six girls the dot goes out at L = 5 (6 < 6 is false), and this flag is set at that same
    // level.
    if (in.groupGirls == 6 && L == 5) look.maxOneButton = true;
  } else if (type == 62) {
    look.dot = L < 120 && enoughMoney && in.skillexp >= in.skillexpNeed && in.friendship >= needFriendship;
  } else if (IsMaterialType(type)) {
    look.dot = L < 120 && enoughMoney && in.materialHeld >= condition;
  } else if (type == 83 || type == 603 || type == 487) {
    look.buttonsShown = false;
    look.priceShown = false;
  }
  if (type == 83) {
    look.coverShown = in.girlLevel <= 2;
    look.coverKey = "PB_TEXT_LEVELFORSKILLUP";
    look.coverValue = "3";
  } else if (type == 603) {
    look.coverShown = in.girlLevel < condition;
    look.coverKey = "PB_TEXT_LEVELFORSKILLUP";
    look.coverValue = std::string(conditionText);
  } else if (type == 487) {
    // Uses the bare needfriendship, the requirement at level 0, and not the rising one used for
    // the next-level text.
    look.coverShown = in.friendship < needFriendship;
    look.coverKey = "PB_TEXT_FRIENDSHIPLEVEL";
    look.coverValue = std::to_string(needFriendship);
  } else if (type == 551) {
    look.coverShown = L == 0;
    if (L == 0) {
      // Has to come after the passive pass, since it turns the next line back on for a skill not
      // yet gained.
      look.nextShown = true;
      look.coverKey = "PB_TEXT_ANCIENTHAVECOUNT";
      look.coverValue = std::string(SkillCell(skillId, Skill::upgradeTypeNeedCount));
    }
  } else {
    // A skill already at level 1 or more stays uncovered even if friendship is below the
    // requirement.
    look.coverShown = in.friendship < needFriendship && L < 1;
    look.coverKey = "PB_TEXT_FRIENDSHIPLEVEL";
    look.coverValue = std::to_string(needFriendship);
  }
  return look;
}

// Drops everything but digits, so "1a2" is read as 12 and "-5" as 5. Only input without a digit
// gives nullopt; otherwise the result is at most the level, so "12" at level 8 becomes 8.
std::optional<int32_t> ReturnCountFromInput(std::string_view typed, int32_t level) {
  std::string digits;
  for (char c : typed) {
    if (c >= '0' && c <= '9') digits += c;
  }
  if (digits.empty()) return std::nullopt;
  // A long run of digits is more than any level: it becomes the level.
  if (digits.size() > 9) return level;
  return std::min(IntOr(digits, 0), level);
}

// conditionvalue serves as the material per level: unit price 2, material 10 and count 3 cost 60.
// An unreadable cell makes the cost 0.
int64_t SkillReturnCost(int32_t skillId, int32_t count) {
  const int64_t unitPrice = LongOr(GDM::systemdataTemplate(Sys::returnGirlSkillMaterialPrice, SysCol::value1), 0);
  const int64_t material = LongOr(SkillCell(skillId, Skill::conditionvalue), 0);
  return unitPrice * material * count;
}

// The level is tested first, so a skill at level 0 answers NoSkill whatever the crystal. The count
// is not compared with the level here; ReturnCountFromInput does that.
ReturnCheck CheckSkillReturn(int32_t skillId, int32_t level, int32_t count, int64_t crystal) {
  if (level < 1) return ReturnCheck::NoSkill;
  return crystal < SkillReturnCost(skillId, count) ? ReturnCheck::NotEnoughCrystal : ReturnCheck::Ask;
}

// Scans from the last row up and takes the first start at or below the friendship, so rows of a
// grade must rise by FriendshipValue. With starts 1000 and 2000, a friendship of 1500 finds the
// 1000 row. Row 0 is never examined, which frees it to mean none.
int32_t FriendshipRateRow(std::string_view grade, int64_t friendship) {
  const auto& table = GDM::GirlFriendshipTemplate;
  const std::string gradeText = std::to_string(IntOr(grade, 0));
  for (int32_t row = table.Rows() - 1; row >= 1; --row) {
    const std::string_view start = table(row, Band::FriendshipValue);
    if (start.empty() || table(row, Band::girlGrade) != gradeText) continue;
    const auto value = combat_text::ParseLong(start);
    if (value && *value <= friendship) return row;
  }
  return 0;
}

EnchantRate EnchantRateFor(std::string_view grade, int32_t friendship, int32_t goodsId) {
  EnchantRate out;
  const int32_t row = FriendshipRateRow(grade, friendship);
  if (row == 0) return out;
  const auto& table = GDM::GirlFriendshipTemplate;
  // Goods other than 30, 31 and 32 use the item4 column.
  Band column = Band::rateFriendshipitem4;
  if (goodsId == 30) column = Band::rateFriendshipitem5;
  if (goodsId == 31) column = Band::rateFriendshipitem6;
  if (goodsId == 32) column = Band::rateFriendshipitem7;
  out.rate = combat_text::ParseDouble(table(row, column)).value_or(0);
  const double price = static_cast<double>(LongOr(table(row, Band::moneyPrice), 0));
  const double multiple = static_cast<double>(LongOr(table(row, Band::moneyMultiple), 0));
  // The surcharge grows with friendship: price 100, multiple 50, friendship 300 gives 100 + 50 *
  // 100 / 10000 * 300 = 250.
  out.price = static_cast<int64_t>(price) + combat::TruncLong(multiple * price / 10000.0 * friendship);
  return out;
}

EnchantCheck CheckEnchant(EnchantKind kind, bool chosen, int64_t held) {
  if (!chosen) return EnchantCheck::NoChoice;
  switch (kind) {
    case EnchantKind::Once: return held > 0 ? EnchantCheck::Send : EnchantCheck::NotEnough;
    case EnchantKind::Five: return held > 4 ? EnchantCheck::Send : EnchantCheck::NotEnough;
    case EnchantKind::Many: return held > 0 ? EnchantCheck::OpenCount : EnchantCheck::NotEnough;
  }
  return EnchantCheck::NotEnough;
}

int32_t FoodPoints(int32_t type, int32_t position) {
  Sys row;
  switch (type) {
    case 1: row = Sys::FoodItemUpgradePoint1; break;
    case 2: row = Sys::FoodItemUpgradePoint2; break;
    case 3: row = Sys::FoodItemUpgradePoint3; break;
    default: return 0;
  }
  static constexpr SysCol kColumns[] = {SysCol::value1, SysCol::value2, SysCol::value3, SysCol::value4,
                                        SysCol::value5};
  // Position counts from 0 and must be checked before it indexes the five columns; outside them
  // the points are 0.
  if (position < 0 || position >= 5) return 0;
  return IntOr(GDM::systemdataTemplate(row, kColumns[position]), 0);
}

int32_t FeedingMultiple(int32_t choice) {
  switch (choice) {
    case 1: return 1;
    case 2: return 5;
    case 3: return 10;
    case 4: return 50;
    default: return 0;
  }
}

// Stones to the next thousand, plus 1000 while still below the first: with 10 per stone, 300 gives
// 70 + 1000 = 1070 and 1300 gives 70 + 0. From 2000 on the second term is negative; PlanTranscend
// calls this only below that.
int64_t TranscendTableLimit(int64_t transcendence, int64_t perStone) {
  const int64_t first = perStone == 0 ? 0 : (1000 - transcendence % 1000) / perStone;
  return first + 1000 - (transcendence / 1000) * 1000;
}

int64_t TranscendTableLimitFor(std::string_view grade, int64_t transcendence) {
  // The rate table is keyed by friendship, so transcendence is looked up 3000 higher: 500 searches
  // for 3500.
  const int32_t row = FriendshipRateRow(grade, transcendence + 3000);
  if (row == 0) return 0;
  return TranscendTableLimit(transcendence,
                             LongOr(GDM::GirlFriendshipTemplate(row, Band::transcendenceIncreaseValue), 0));
}

int64_t TranscendFriendshipAfter(int64_t now, int64_t count) {
  if (now >= 4000) return now + count;
  const int64_t a = now + 5 * count;
  // Below 4000 a count adds 5, above it 1, so the overshoot is divided by 5: 3990 with 4 reaches
  // 4010 and becomes 4002. The division rounds down, so 3998 with 1 ends at 4000.
  return a <= 4000 ? a : (a - 4000) / 5 + 4000;
}

// Ten stones buy one point. With cap 3000 and transcendence 2995 at most 50 are used; 47 stones
// round down to 40, and 80 are held to 50.
int64_t TenStoneLimit(int64_t cap, int64_t transcendence, int64_t stones) {
  const int64_t most = 10 * (cap - transcendence);
  return stones < most ? (stones / 10) * 10 : most;
}

TranscendPlan PlanTranscend(int64_t stones, int64_t transcendence, int64_t cap, std::string_view grade) {
  TranscendPlan plan;
  // Comes before the cap test, so without stones the default plan is returned even at the cap.
  if (stones <= 0) return plan;
  if (transcendence >= cap) {
    plan.path = TranscendPath::AtCap;
    return plan;
  }
  // The AtCap return above means transcendence is below 2000 in this branch, also when the cap is
  // 2000.
  if (cap == 2000 || transcendence < 2000) {
    plan.path = TranscendPath::Table;
    plan.most = std::min(stones, TranscendTableLimitFor(grade, transcendence));
    if (plan.most < 1) plan.path = TranscendPath::NoStones;
  } else {
    plan.path = TranscendPath::TenStones;
    plan.most = TenStoneLimit(cap, transcendence, stones);
    // Fewer than ten stones buy no point here, so the path chosen above is replaced; most keeps
    // the value computed.
    if (plan.most < 10) plan.path = TranscendPath::NoStones;
  }
  return plan;
}

}  // namespace girl_growth
