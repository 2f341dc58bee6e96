/*
 * Works out boss-battle power-ups: which stone a girl takes, what bonus her used materials give,
 * and whether another use may go ahead. The two apply functions parse text counts into a
 * GirlObject and derive its percentages from them. DecideUse turns stock and cost into an outcome,
 * and RefusalKey gives the message for a refused one. Nothing is kept between calls.
 */
#include "game/battle/boss/power_ups.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/battle/team/pvp_roster.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"

namespace bossbattle {

// Only the by-type stone is resolved; any other goods ID passes through. An unknown girl type
// returns the by-type stone unchanged.
int32_t GetPowerUpStoneType(int32_t useGoodsID, std::string_view girlType) {
  if (useGoodsID != kStoneOfType) return useGoodsID;
  if (girlType == "0") return kAncientStone;
  if (girlType == "1") return kDarkStone;
  if (girlType == "2") return kStonePeace3;
  if (girlType == "3") return kStonePeace2;
  return kStoneOfType;
}

void ApplyGirlPowerUp(GirlObject& girl, std::string_view list, char separator,
                      const std::function<int32_t(int32_t)>& effect) {
  const std::string id = std::to_string(girl.girlUniqueID);
  for (std::string_view entry : net::SplitView(list, separator)) {
    if (entry.empty()) continue;
    const std::vector<std::string_view> parts = net::SplitView(entry, '_');
    // IDs are compared as text and the first match wins. For girl 9, "7_3,9_5" split at ',' gives
    // count 5; without a match the girl keeps her old values.
    if (parts.empty() || parts[0] != id) continue;
    girl.girlPowerUpMaterialCount = net::Int32Or(parts.size() > 1 ? parts[1] : std::string_view{});
    girl.girlPowerUpPer = effect(girl.girlPowerUpMaterialCount);
    return;
  }
}

// An empty string keeps the count already stored. With steps 2, 3 and 5 and used "40", "1" and
// "2", the counts are 4, 1 and 2, and the total is 8 + 3 + 10 = 21 percent.
void ApplyTotalPowerUp(GirlObject& g, const std::array<std::string, 3>& used, const std::array<int32_t, 3>& perStep) {
  if (!used[0].empty()) g.girlPowerUpMaterialAwakenCount = net::Int32Or(used[0]) / 10;
  if (!used[1].empty()) g.girlPowerUpMaterialexAwakenCount = net::Int32Or(used[1]);
  if (!used[2].empty()) g.girlPowerUpMaterialPowerStoneCount = net::Int32Or(used[2]);
  // Each product fits 64 bits; their sum may not, so it saturates before the clamp.
  int64_t percent = 0;
  for (const auto& [step, count] : {std::pair{perStep[0], g.girlPowerUpMaterialAwakenCount},
                                   std::pair{perStep[1], g.girlPowerUpMaterialexAwakenCount},
                                   std::pair{perStep[2], g.girlPowerUpMaterialPowerStoneCount}}) {
    percent = combat::SatAdd64(percent, static_cast<int64_t>(step) * count);
  }
  g.TotalgirlPowerUpPer = static_cast<int32_t>(std::clamp<int64_t>(percent, INT32_MIN, INT32_MAX));
}

std::array<int32_t, 3> CrackTotalPowerUpPercents() {
  using GDM = GameDataManager;
  using Row = GDM::systemdataid;
  using Col = GDM::systemdataTemplate_;
  return {net::Int32Or(GDM::systemdataTemplate(Row::dimentioncrackTotalPowerUp, Col::value1)),
          net::Int32Or(GDM::systemdataTemplate(Row::dimentioncrackTotalPowerUp, Col::value2)),
          net::Int32Or(GDM::systemdataTemplate(Row::dimentioncrackTotalPowerUp, Col::value3))};
}

PowerUpUse DecideUse(int32_t goodsCount, int32_t materialCount, bool checkAttacks, bool attacksUsedUp) {
  // A cost of 0 must be caught first, since it would pass the later comparisons and end in
  // askQuantity.
  if (materialCount == 0) return PowerUpUse::exhausted;
  if (goodsCount < materialCount) return PowerUpUse::tooFew;
  if (checkAttacks && attacksUsedUp) return PowerUpUse::noAttacks;
  // The quantity question starts at stock for five uses: at a cost of 4, 19 goods send at once and
  // 20 ask. The product is taken in 64 bits so a large cost can't overflow.
  if (static_cast<int64_t>(goodsCount) < 5 * static_cast<int64_t>(materialCount)) return PowerUpUse::sendNow;
  return PowerUpUse::askQuantity;
}

std::string_view RefusalKey(PowerUpUse use) {
  switch (use) {
    case PowerUpUse::exhausted: return "SVR_TEXT_0267";
    case PowerUpUse::tooFew: return "SVR_TEXT_0072";
    case PowerUpUse::noAttacks: return "SVR_TEXT_0175";
    case PowerUpUse::sendNow:
    case PowerUpUse::askQuantity: break;
  }
  // The two accepted outcomes have no message, so callers must handle them before asking for a
  // key.
  return {};
}

bool PowerUpAllDot(int64_t powerStones, int64_t exPieces, int64_t awakenStones, bool attacksUsedUp) {
  // Awaken stones count from 10 because ApplyTotalPowerUp divides their number by 10; fewer add no
  // step.
  return (powerStones >= 1 || exPieces >= 1 || awakenStones >= 10) && !attacksUsedUp;
}

std::string GainLabel(int32_t before, int32_t after, const std::function<int32_t(int32_t)>& effect) {
  // Widening the first operand keeps the subtraction in 64 bits. Effects of 12 before and 30 after
  // give "18% UP".
  return fmt::format("{}% UP", static_cast<int64_t>(effect(after)) - effect(before));
}

}  // namespace bossbattle
