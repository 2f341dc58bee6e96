#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The girl stat formula and its text forms, read as `Util::...` once this class is one of
// Util's bases. No state; the total-stat-up rate of grade 7 girls reads the equipped
// items of the player state (PlayerinfoCombat::Player()).
class UtilStatFormula {
 public:
  // The effective stat: friendship tiers raise `data`, the level and the bonus sum
  // multiply it (double precision, truncated), the food is added last. 0.0 for
  // `data` below 1.
  static double GetmultiplebyLevel_base(int64_t data, int32_t level, int32_t girlgrade,
                                        int32_t girlfriendship, std::string_view skilldatas,
                                        int32_t addstatup, int32_t fooddata,
                                        int32_t picnicSkillUp, int32_t multiTotalStatUp,
                                        std::string_view illustration, int32_t setItemOption,
                                        int32_t accessorySkillRate);
  // "N1" when the fractional part exceeds 0.1, else "N0" (',' thousands, '.' decimal).
  static std::string GetMultipleText(double value);
  static std::string GetmultiplebyLevel(int64_t data, int32_t level, int32_t girlgrade,
                                        int32_t girlfriendship, std::string_view skilldatas,
                                        int32_t addstatup, int32_t fooddata,
                                        int32_t picnicSkillUp, int32_t multiTotalStatUp,
                                        std::string_view illustration, int32_t setItemOption,
                                        int32_t accessorySkillRate);
  static std::string GetmultiplebyLevelN0(int64_t data, int32_t level, int32_t girlgrade,
                                          int32_t girlfriendship, std::string_view skilldatas,
                                          int32_t addstatup, int32_t fooddata,
                                          int32_t picnicSkillUp, int32_t multiTotalStatUp,
                                          std::string_view illustration, int32_t setItemOption,
                                          int32_t accessorySkillRate);
  static std::string GetmultiplebyLevelAll(int64_t data1, int64_t data2, int64_t data3,
                                           int32_t level, int32_t girlgrade,
                                           int32_t girlfriendship, std::string_view skilldatas,
                                           int32_t addstatup, int32_t fooddata,
                                           int32_t picnicSkillUp, int32_t multiTotalStatUp,
                                           std::string_view illustration,
                                           int32_t setItemOption, int32_t accessorySkillRate);
  static std::string GetmultiplebyLevelAllN0(int64_t data1, int64_t data2, int64_t data3,
                                             int32_t level, int32_t girlgrade,
                                             int32_t girlfriendship, std::string_view skilldatas,
                                             int32_t addstatup, int32_t fooddata,
                                             int32_t picnicSkillUp, int32_t multiTotalStatUp,
                                             std::string_view illustration,
                                             int32_t setItemOption, int32_t accessorySkillRate);
  // An item's stat or stat rate at its level: step 10,000 per level for big type 4,
  // else 2,000.
  static double GetmultiplebyLevelItem_base(int64_t data, int32_t level, int32_t bigType);
  // ((Level - 1) × CalcRate + 10,000) × StatRate / 10,000 in single precision.
  static float GetItemStatRate(int32_t StatRate, int32_t Level, int32_t CalcRate);

  // Thousands-separated whole number ("N0") and one-decimal ("N1") texts.
  static std::string FormatN0(double value);
  static std::string FormatN1(double value);
};
