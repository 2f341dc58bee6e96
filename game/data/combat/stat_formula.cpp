/*
 * Computes a girl's effective combat stat from base value, level, grade, friendship and bonus
 * rates, and turns the result into display text. Rates are in units of 1/10000, and integer steps
 * wrap or saturate through the truncation helpers instead of overflowing. GetmultiplebyLevel_base
 * supplies the equipped items' rate and hands over to combat::StatFormula, which does the
 * arithmetic. The text forms call that base function, once or for three stats summed, then pass
 * the number through rounding and digit grouping. The item formulas at the end stand apart and use
 * only level scaling. Nothing is stored here; the player state is read at call time.
 */
#include "game/data/combat/stat_formula.h"

#include <cmath>
#include <cstdio>

#include "game/data/combat/friendship_bands.h"
#include "game/data/combat/list_text.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/combat/stat_formula_detail.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"

using GDM = GameDataManager;
using K = combat::SkillKind;
using combat::WrapAdd;
using combat::WrapMul;

namespace combat {

// The value is looked up anew on each call, so a caller that keeps it for many girls must fetch it
// again after the equipment changes.
int32_t EquippedTotalStatUp() {
  const playerinfo* player = PlayerinfoCombat::Player();
  if (player == nullptr) return 0;
  return PlayerinfoCombat::GetItemPassive(player->GetEquipItemPassive(), K::totalstatup);
}

double StatFormula(int64_t data, int32_t level, int32_t girlgrade, int32_t girlfriendship,
                   std::string_view skilldatas, int32_t addstatup, int32_t fooddata,
                   int32_t picnicSkillUp, int32_t multiTotalStatUp, std::string_view illustration,
                   int32_t setItemOption, int32_t accessorySkillRate,
                   int32_t equippedTotalStatUp) {
  if (data < 1) return 0.0;
  // Below grade 7 this stays 0, so skilldatas, multiTotalStatUp, the illustration and the equipped
  // items' rate have no effect on the result.
  int32_t T = 0;
  if (girlgrade >= 7) {
    T = WrapAdd(WrapAdd(PlayerinfoCombat::GetTotalUseSkilldatasValue(skilldatas, K::totalstatup,
                                                                     multiTotalStatUp),
                        equippedTotalStatUp),
                PlayerinfoCombat::getillustrationvalue(illustration, K::totalstatup));
  }
  // Friendship tiers, from the top band down, each paying on the unraised base.
  const int64_t B0 = data;
  int32_t f = girlfriendship;
  // The bands must come with the highest start first, because f drops to each paid band's start
  // and the next band then pays only for the points beneath it. With base 1000, friendship 120 and
  // bands starting at 100 (rate 50) and 50 (rate 25), the raises are 0.005 × 1000 × 20 = 100 and
  // 0.0025 × 1000 × 50 = 125, giving 1225.
  for (const FriendshipBand& band : FriendshipBandsOf(std::to_string(girlgrade))) {
    // A band without a rate is skipped before f is lowered, so its points are paid by the next
    // lower band that has one.
    if (!band.increaseCombat || f < band.start) continue;
    const double raise = *band.increaseCombat / 10000.0 * static_cast<double>(B0) *
                         static_cast<double>(static_cast<int64_t>(f) - band.start);
    // Each raise is cut to a whole number on its own, so fractions from two bands never add up to
    // an extra point.
    data = WrapAdd64(data, TruncLong(raise));
    f = band.start;
  }
  // Level 1 gives 0 and each further level adds 2000, a fifth of the base: level 11 gives 20000,
  // which becomes a factor of 3 once the 10000 is added below.
  const int32_t L = WrapAdd(WrapMul(2000, level), -2000);
  // The bonus rates are added together, not multiplied with one another; the final 10000 stands
  // for the unraised stat, so bonuses of 1500 in total give 11500.
  const int32_t P = WrapAdd(WrapAdd(WrapAdd(WrapAdd(WrapAdd(addstatup, picnicSkillUp), setItemOption),
                                            accessorySkillRate),
                                    T),
                            10000);
  // Evaluated left to right in double; regrouping the factors could change the rounding and so the
  // truncated result. P is still unscaled here: level 11, data 1225 and P 11500 give 3675 × 11500
  // = 42262500.
  const double product =
      (static_cast<double>(L) + 10000.0) * static_cast<double>(data) / 10000.0 * static_cast<double>(P);
  int64_t R = TruncLong(product);
  // Integer division takes out the scale of P and drops the rest, so 42262500 becomes 4226. Food
  // is added after it as a flat amount that no rate raises, and the result is a whole number.
  R /= 10000;
  return static_cast<double>(R) + fooddata;
}

}  // namespace combat

double UtilStatFormula::GetmultiplebyLevel_base(int64_t data, int32_t level, int32_t girlgrade,
                                                int32_t girlfriendship, std::string_view skilldatas,
                                                int32_t addstatup, int32_t fooddata,
                                                int32_t picnicSkillUp, int32_t multiTotalStatUp,
                                                std::string_view illustration,
                                                int32_t setItemOption, int32_t accessorySkillRate) {
  // This check comes before the call because the equipped items' rate is worked out as an
  // argument; without it, an empty stat of a grade 7 girl would still read the player state.
  if (data < 1) return 0.0;
  return combat::StatFormula(data, level, girlgrade, girlfriendship, skilldatas, addstatup, fooddata,
                             picnicSkillUp, multiTotalStatUp, illustration, setItemOption,
                             accessorySkillRate,
                             girlgrade >= 7 ? combat::EquippedTotalStatUp() : 0);
}

namespace {

std::string WithThousands(std::string digits) {
  // digits: optional '-', integer part, optional '.' and fraction
  const size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  size_t end = digits.find('.');
  if (end == std::string::npos) end = digits.size();
  // Working from the right keeps the positions still to be visited valid after each insertion.
  // Stopping at start + 3 avoids a leading comma: "-1234567.5" becomes "-1,234,567.5", while
  // "-123" stays as it is.
  for (size_t i = end; i > start + 3; i -= 3) digits.insert(i - 3, 1, ',');
  return digits;
}

std::string Fixed(double value, int decimals) {
  char buffer[64];
  // Halves go away from zero, as the number formats of the game do.
  const double scale = decimals == 0 ? 1.0 : 10.0;
  // Rounding happens before printing because snprintf would settle exact ties its own way,
  // typically to the even digit: 2.5 must give "3", not "2".
  const double rounded = std::round(value * scale) / scale;
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  std::string text(buffer);
  // A small negative value such as -0.4 rounds to negative zero, which prints with a sign that has
  // to go.
  if (text == "-0" || text == "-0.0") text.erase(0, 1);
  return text;
}

}  // namespace

// Grouping follows rounding because rounding can add a digit: 999.6 becomes "1000" and then
// "1,000".
std::string UtilStatFormula::FormatN0(double value) { return WithThousands(Fixed(value, 0)); }
std::string UtilStatFormula::FormatN1(double value) { return WithThousands(Fixed(value, 1)); }

std::string UtilStatFormula::GetMultipleText(double value) {
  // 1234.5 gives "1,234.5", while 1234.05 gives "1,234" because its fraction is too small to show.
  return std::fmod(value, 1.0) > 0.1 ? FormatN1(value) : FormatN0(value);
}

std::string UtilStatFormula::GetmultiplebyLevel(int64_t data, int32_t level, int32_t girlgrade,
                                                int32_t girlfriendship, std::string_view skilldatas,
                                                int32_t addstatup, int32_t fooddata,
                                                int32_t picnicSkillUp, int32_t multiTotalStatUp,
                                                std::string_view illustration,
                                                int32_t setItemOption, int32_t accessorySkillRate) {
  // The base result is whole, so this yields the same text as the N0 form.
  return GetMultipleText(GetmultiplebyLevel_base(data, level, girlgrade, girlfriendship, skilldatas,
                                                 addstatup, fooddata, picnicSkillUp,
                                                 multiTotalStatUp, illustration, setItemOption,
                                                 accessorySkillRate));
}

std::string UtilStatFormula::GetmultiplebyLevelN0(int64_t data, int32_t level, int32_t girlgrade,
                                                  int32_t girlfriendship,
                                                  std::string_view skilldatas, int32_t addstatup,
                                                  int32_t fooddata, int32_t picnicSkillUp,
                                                  int32_t multiTotalStatUp,
                                                  std::string_view illustration,
                                                  int32_t setItemOption,
                                                  int32_t accessorySkillRate) {
  return FormatN0(GetmultiplebyLevel_base(data, level, girlgrade, girlfriendship, skilldatas,
                                          addstatup, fooddata, picnicSkillUp, multiTotalStatUp,
                                          illustration, setItemOption, accessorySkillRate));
}

namespace {

// Runs the full formula for each stat and adds the finished results, so the total matches the
// three stats computed one by one. Food goes into each stat of at least 1: with food 50 and three
// such stats the total holds 150, while a stat below 1 adds nothing at all.
double SumOfThree(int64_t data1, int64_t data2, int64_t data3, int32_t level, int32_t girlgrade,
                  int32_t girlfriendship, std::string_view skilldatas, int32_t addstatup,
                  int32_t fooddata, int32_t picnicSkillUp, int32_t multiTotalStatUp,
                  std::string_view illustration, int32_t setItemOption,
                  int32_t accessorySkillRate) {
  double sum = 0.0;
  for (int64_t data : {data1, data2, data3}) {
    sum += UtilStatFormula::GetmultiplebyLevel_base(data, level, girlgrade, girlfriendship,
                                                    skilldatas, addstatup, fooddata, picnicSkillUp,
                                                    multiTotalStatUp, illustration, setItemOption,
                                                    accessorySkillRate);
  }
  return sum;
}

}  // namespace

std::string UtilStatFormula::GetmultiplebyLevelAll(
    int64_t data1, int64_t data2, int64_t data3, int32_t level, int32_t girlgrade,
    int32_t girlfriendship, std::string_view skilldatas, int32_t addstatup, int32_t fooddata,
    int32_t picnicSkillUp, int32_t multiTotalStatUp, std::string_view illustration,
    int32_t setItemOption, int32_t accessorySkillRate) {
  return GetMultipleText(SumOfThree(data1, data2, data3, level, girlgrade, girlfriendship,
                                    skilldatas, addstatup, fooddata, picnicSkillUp,
                                    multiTotalStatUp, illustration, setItemOption,
                                    accessorySkillRate));
}

std::string UtilStatFormula::GetmultiplebyLevelAllN0(
    int64_t data1, int64_t data2, int64_t data3, int32_t level, int32_t girlgrade,
    int32_t girlfriendship, std::string_view skilldatas, int32_t addstatup, int32_t fooddata,
    int32_t picnicSkillUp, int32_t multiTotalStatUp, std::string_view illustration,
    int32_t setItemOption, int32_t accessorySkillRate) {
  return FormatN0(SumOfThree(data1, data2, data3, level, girlgrade, girlfriendship, skilldatas,
                             addstatup, fooddata, picnicSkillUp, multiTotalStatUp, illustration,
                             setItemOption, accessorySkillRate));
}

// Unlike the girl formula this neither truncates nor turns away data below 1, so fractions reach
// the caller. At level 3, data 155 gives 14000 × 155 / 10000 = 217, or 465 for big type 4; level 1
// returns data unchanged.
double UtilStatFormula::GetmultiplebyLevelItem_base(int64_t data, int32_t level, int32_t bigType) {
  const int32_t step = bigType == 4 ? 10000 : 2000;
  const int32_t raise = WrapMul(step, WrapAdd(level, -1));
  return (static_cast<double>(raise) + 10000.0) * static_cast<double>(data) / 10000.0;
}

float UtilStatFormula::GetItemStatRate(int32_t StatRate, int32_t Level, int32_t CalcRate) {
  // The raise is computed in wrapping 32-bit integers and only then converted to float. Level 5
  // with CalcRate 500 gives 2000, so a StatRate of 300 becomes 12000 × 300 / 10000 = 360.
  // Switching to double could change the last digits of large results.
  const int32_t raise = WrapMul(WrapAdd(Level, -1), CalcRate);
  return (static_cast<float>(raise) + 10000.0f) * static_cast<float>(StatRate) / 10000.0f;
}
