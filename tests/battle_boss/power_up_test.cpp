/*
 * Tests the arithmetic and decisions behind boss power-ups: which stone a material stands for,
 * what percentage the used stones give, and whether a use is refused, sent or asked about. Most
 * cases pass plain values. The effect tests fill a static game table first, because the percentage
 * per stone is looked up there.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "game/battle/boss/power_ups.h"
#include "game/data/game_data_manager.h"
#include "support/clean_statics_fixture.h"

namespace {

using bossbattle::PowerUpUse;

// Only goods 35 depends on the type. An unknown or empty type leaves it at 35, and the other goods
// in the table come back unchanged whatever the type.
TEST(PowerUpStone, TheRandomBoxStandsForTheStoneOfTheGirlsType) {
  struct Case {
    int32_t goods;
    const char* type;
    int32_t stone;
  } cases[] = {{35, "0", 305}, {35, "1", 4}, {35, "2", 63}, {35, "3", 62}, {35, "7", 35}, {35, "", 35},
               {63, "1", 63},  {197, "2", 197}};
  for (const auto& c : cases) {
    EXPECT_EQ(bossbattle::GetPowerUpStoneType(c.goods, c.type), c.stone) << c.goods << " type '" << c.type << "'";
  }
}

// The totals stand in the same order as `per`, awaken stones first. With {"10", "2", "1"} that is
// 1 step x 3, 2 x 5 and 1 x 7, so 20 percent.
TEST(PowerUpAll, AwakenStonesCountInStepsOfTenAndEmptyTotalsLeaveTheirPart) {
  const std::array<int32_t, 3> per{3, 5, 7};
  struct Case {
    const char* name;
    std::array<std::string, 3> used;
    int32_t steps, percent;
  } cases[] = {
      {"9 awaken stones: no step", {"9", "", ""}, 0, 0},
      {"25 awaken stones: two steps", {"25", "", ""}, 2, 6},
      {"all three", {"10", "2", "1"}, 1, 3 + 10 + 7},
  };
  for (const auto& c : cases) {
    bossbattle::GirlObject g;
    bossbattle::ApplyTotalPowerUp(g, c.used, per);
    EXPECT_EQ(g.girlPowerUpMaterialAwakenCount, c.steps) << c.name;
    EXPECT_EQ(g.TotalgirlPowerUpPer, c.percent) << c.name;
  }
  bossbattle::GirlObject kept;
  bossbattle::ApplyTotalPowerUp(kept, {"20", "1", ""}, per);
  // The second call brings the third total alone. The 6 from two awaken steps and the 5 from the
  // first call must survive it, which makes 25.
  bossbattle::ApplyTotalPowerUp(kept, {"", "", "2"}, per);
  EXPECT_EQ(kept.TotalgirlPowerUpPer, 6 + 5 + 14) << "an empty total keeps what it had";
  // Products that fit 64 bits but whose sum does not: the largest percent, not a wrapped one.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  bossbattle::GirlObject extreme;
  // The second and third products together stay just below the 64-bit limit, and the awaken
  // product pushes the sum over it. The result is held at the 32-bit maximum.
  bossbattle::ApplyTotalPowerUp(extreme, {"2147483647", "2147483647", "2147483647"}, {kMax, kMax, kMax});
  EXPECT_EQ(extreme.TotalgirlPowerUpPer, kMax);
}

// The order of the checks matters: a per-use amount of 0 is refused first, even with 100 stones
// owned. Used-up attacks count only when checkAttacks is set.
TEST(PowerUpUseDecision, FourTimesTheUseSendsAtOnceFiveTimesAsksTheQuantity) {
  struct Case {
    const char* name;
    int32_t owned, perUse;
    bool checkAttacks, usedUp;
    PowerUpUse use;
  } cases[] = {
      {"effect table used up", 100, 0, true, false, PowerUpUse::exhausted},
      {"fewer than one use", 1, 2, true, false, PowerUpUse::tooFew},
      {"crack attacks used up", 8, 2, true, true, PowerUpUse::noAttacks},
      {"one punch has no attack check", 8, 2, false, true, PowerUpUse::sendNow},
      {"exactly 4 x", 8, 2, true, false, PowerUpUse::sendNow},
      {"exactly 5 x", 10, 2, true, false, PowerUpUse::askQuantity},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bossbattle::DecideUse(c.owned, c.perUse, c.checkAttacks, c.usedUp), c.use) << c.name;
  }
  EXPECT_EQ(bossbattle::RefusalKey(PowerUpUse::noAttacks), "SVR_TEXT_0175");
  // A use that goes through has no refusal text, so its key is empty.
  EXPECT_EQ(bossbattle::RefusalKey(PowerUpUse::sendNow), "");
}

// The third number is the awaken stones: 9 make no step, 10 make one. One of either other material
// is enough. Once the attacks are used up, no material brings the dot back.
TEST(PowerUpAll, DotNeedsTenAwakenStonesOrAnyOtherMaterialWhileAttacksAreLeft) {
  EXPECT_FALSE(bossbattle::PowerUpAllDot(0, 0, 9, false));
  EXPECT_TRUE(bossbattle::PowerUpAllDot(0, 0, 10, false));
  EXPECT_TRUE(bossbattle::PowerUpAllDot(1, 0, 0, false));
  EXPECT_TRUE(bossbattle::PowerUpAllDot(0, 1, 0, false));
  EXPECT_FALSE(bossbattle::PowerUpAllDot(1, 1, 10, true));
}

class PowerUpEffects : public CleanStaticsFixture {
 protected:
  // Static, so that it can be handed to GainLabel and ApplyGirlPowerUp as a plain function.
  static int32_t Effect(int32_t n) { return GameDataManager::GetDungeonPowerUpGirlEffectData(n); }
};

TEST_F(PowerUpEffects, GainIsTheEffectAfterTheReplyLessTheEffectBefore) {
  // One row: two stones and 3 % a step, 1,000 steps.
  GameDataManager::DungeonPowerUpEffectData = {{"1", "2", "3", ""}};
  // 10 stones are 5 steps or 15 percent, 14 are 7 steps or 21 percent, so the gain is 6. The odd
  // stone in 15 adds nothing until a sixteenth completes the step.
  EXPECT_EQ(bossbattle::GainLabel(10, 14, Effect), "6% UP");
  EXPECT_EQ(Effect(15), 21) << "the eighth step is not paid yet";

  bossbattle::GirlObject g;
  g.girlUniqueID = 57;
  // Each entry is an index and a count joined by "_". Index 5 must not match girl 57, and of her
  // two entries the first one, 14, wins over 99.
  bossbattle::ApplyGirlPowerUp(g, "5_2*57_14*57_99", '*', Effect);
  EXPECT_EQ(g.girlPowerUpMaterialCount, 14) << "the first entry of her index";
  EXPECT_EQ(g.girlPowerUpPer, 21);
  bossbattle::ApplyGirlPowerUp(g, "5_2#", '#', Effect);
  EXPECT_EQ(g.girlPowerUpMaterialCount, 14) << "no entry: she keeps hers";
}

}  // namespace
