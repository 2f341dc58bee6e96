/*
 * Checks the reference damage calculation against hand-worked numbers, from single arithmetic
 * rules through whole hits to totals built from skill lists. Most tests walk a table: a setup
 * function edits a neutral hit, the evaluation runs with scripted random values, and the returned
 * damage, out parameters and changed buffs are compared. The scripted source joins it together: a
 * draw that was not expected fails inside it, and the table loops fail on values left over, so the
 * number of draws is tested along with the results. Table rows are positional, so reordering the
 * fields of a case struct changes what the rows mean.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/combat_reference/reference_damage.h"

namespace {

using refdmg::BattleType;
using refdmg::DrawPurpose;
using refdmg::HitInput;
using refdmg::HitResult;
using refdmg::Kind;

// Hands out scripted values; running dry is a test failure.
struct ScriptedRandom {
    // Used from the front, so values must be listed in the order the evaluation asks for them.
    std::deque<int> values;
    int operator()(int lo, int hi) {
        EXPECT_FALSE(values.empty()) << "unexpected draw in [" << lo << ", " << hi << ")";
        // EXPECT_FALSE records the failure but does not stop the function, and calling front() on
        // an empty deque is undefined. Returning lo stays inside the asked range and lets the case
        // finish.
        if (values.empty()) return lo;
        const int v = values.front();
        values.pop_front();
        // The range is half-open, as RandomSource defines it: 10000 is not a valid chance draw and
        // 6 is not a valid bleeding count. This also catches a script whose values reach the wrong
        // draw, such as 9000 arriving at a [1, 6) request.
        EXPECT_GE(v, lo);
        EXPECT_LT(v, hi);
        return v;
    }
};

// PvP, base damage 1000, nothing else.
HitInput plain_hit() {
    // With no kind totals, no critical, no past damage in hurthp and both sides at full HP, this
    // hit gives 1000 and needs no random value. The whole-hit cases state their expected numbers
    // as changes from that. Raising a default here shifts many of them.
    HitInput in;
    in.basedamage = 1000;
    in.battleType = BattleType::PVP;
    in.mymaxhp = 10000;
    in.mycurhp = 10000;
    in.enemymaxhp = 10000;
    in.enemycurhp = 10000;
    return in;
}

// ---------------------------------------------------------------------------
// Arithmetic

struct RateCase {
    // In ten-thousandths: 10000 is the whole amount, 2500 a quarter.
    int32_t rate;
    int64_t amount;
    int64_t expected;
};

// A float holds 24 significant bits, so whole numbers are exact up to 16777216. 16777217 lies
// halfway between two floats and goes to the even one, 16777216, and half of that is 8388608. A
// version computed in double would give 16777217 in the third row and fail.
TEST(ReferenceArithmetic, RateOfAmountInSinglePrecision) {
    const RateCase cases[] = {
        {10000, 12345, 12345},
        {10000, 16777216, 16777216},
        {10000, 16777217, 16777216},  // low digit lost in single precision
        {5000, 16777217, 8388608},
        {2500, 1000, 250},
        {-5000, 1001, -500},  // truncation toward zero
        {0, 99999, 0},
    };
    for (const RateCase& c : cases) {
        // The streamed rate and amount identify the row, since a failed EXPECT lets the loop go
        // on.
        EXPECT_EQ(refdmg::rate_of(c.rate, c.amount), c.expected) << c.rate << " of " << c.amount;
    }
}

TEST(ReferenceArithmetic, ThirtyTwoBitTruncationSaturates) {
    EXPECT_EQ(refdmg::rate_of_32(10000, 1000), 1000);
    // Twice 2^31 is 2^32, which fits in 64 bits. The 32-bit version must stop at the largest int32
    // value; keeping just the low 32 bits of 2^32 would give 0.
    EXPECT_EQ(refdmg::rate_of(20000, 2147483648LL), 4294967296LL);
    EXPECT_EQ(refdmg::rate_of_32(20000, 2147483648LL), std::numeric_limits<int32_t>::max());
    // Truncation goes toward zero; rounding down would give -3.
    EXPECT_EQ(refdmg::trunc64(-2.9), -2);
    // Casting NaN straight to an integer is undefined in C++, so the helper has to give a fixed
    // result, 0.
    EXPECT_EQ(refdmg::trunc32(std::numeric_limits<double>::quiet_NaN()), 0);
}

// One input and its value rounded to two decimals.
struct Round2Case {
    double in;
    double expected;
};

// 0.125 and 0.375 are exact in binary, so times 100 they are true ties: 12.5 goes to the even 12
// and 37.5 to the even 38. Rounding halves away from zero would give 0.13 in the first row. The
// third row sits just under a tie and goes down to 1, hence 0.01.
TEST(ReferenceArithmetic, Round2HalvesToEven) {
    const Round2Case cases[] = {
        {0.125, 0.12},
        {0.375, 0.38},
        {1.4999999621 / 100.0, 0.01},
        {-0.125, -0.12},
    };
    for (const Round2Case& c : cases) EXPECT_DOUBLE_EQ(refdmg::round2(c.in), c.expected) << c.in;
}

// A rate in ten-thousandths, the amount it applies to, and the share after the factor is rounded
// to two decimals.
struct BleedFactorCase {
    int32_t hpPer;
    int64_t maxHp;
    int64_t expected;
};

// The float 0.0001f is slightly below 0.0001, and that decides rows which would otherwise be ties.
// For 150 the factor times 100 is 1.49999996, which rounds to 1, so 0.01 * 100000 = 1000. With an
// exact unit it would be 1.5, round to the even 2 and give 2000.
TEST(ReferenceArithmetic, RoundedRateUsesTheSinglePrecisionUnit) {
    const BleedFactorCase cases[] = {
        {150, 100000, 1000},    // 0.0149999996 rounds to 0.01, not 0.02
        {1500, 100000, 15000},  // 0.15
        {250, 100000, 2000},    // 0.02
        {50, 100000, 0},        // 0
        {15000, 1000, 1500},    // deadly poison factor 1.5
    };
    for (const BleedFactorCase& c : cases) {
        EXPECT_EQ(refdmg::round2_rate_of(c.hpPer, c.maxHp), c.expected) << c.hpPer;
    }
}

// ---------------------------------------------------------------------------
// Whole hits

struct Expect {
    // Has no default, so each row states its damage first. The fields after it describe one plain
    // hit with nothing broken, reflected, poisoned or bombed, and a row such as {1000, 1, 0, 1000}
    // fills them in declaration order.
    int64_t damage;
    int32_t chainAttack = 1;
    int32_t brokenShield = 0;
    int64_t reflectdamage = 0;
    int64_t poisondamage = 0;
    int64_t bombdamage = 0;
};

// One whole-hit row: setup edits the neutral hit, draws scripts the random source, expect holds
// the returned numbers, and more looks at buffs and intermediate values where a row needs it.
struct HitCase {
    const char* name;
    std::function<void(HitInput&)> setup;
    // Must match the draws exactly. An empty list therefore also asserts that the hit draws
    // nothing.
    std::vector<int> draws;
    Expect expect;
    std::function<void(const HitResult&)> more = nullptr;
};

// Built once on the first call and then shared by reference. The setup functions change the
// HitInput they are given, not the table.
const std::vector<HitCase>& hit_cases() {
    static const std::vector<HitCase> cases = {
        {"no effects: base + capped additional - team and girl defence",
         [](HitInput& in) {
             // The additional damage is capped at the base damage, so 1000 + 1000 - 100 - 50 =
             // 1850.
             in.adddamage = 5000;  // counts as 1000
             in.defenderteambuff.defence = 100;
             in.enermyGirlDefense = 50;
         },
         {},
         {1850}},
        {"defence above damage leaves 0",
         [](HitInput& in) { in.def[Kind::defence] = 5000; },
         {},
         {0}},
        {"defence percentage raises the flat defence only",
         [](HitInput& in) {
             // 200 raised by half is 300, and 1000 - 300 = 700. The percentage does not touch the
             // team or girl defence.
             in.def[Kind::defence] = 200;
             in.def[Kind::defenceper] = 5000;
         },
         {},
         {700}},
        {"attack power percentage raises only the bonus",
         [](HitInput& in) {
             // 200 raised by half is 300, giving 1300. Applying the percentage to the base as well
             // would give 1800.
             in.atk[Kind::attackpower] = 200;
             in.atk[Kind::attackpowerper] = 5000;
         },
         {},
         {1300},
         [](const HitResult& r) { EXPECT_EQ(r.dmg1, 1300); }},
        {"additional damage not applied in mystery",
         [](HitInput& in) {
             in.battleType = BattleType::Mystery;
             in.adddamage = 500;
         },
         {},
         {1000}},
        {"critical adds half", [](HitInput& in) { in.cricount = 1; }, {}, {1500}},
        {"consecutive critical adds all", [](HitInput& in) { in.cricount = 3; }, {}, {2000}},
        {"anti-critical 10000 removes the critical part but not plusCri",
         [](HitInput& in) {
             // The consecutive critical would add 1000, and anti-critical takes exactly that part
             // to 0. The 2 from pluscriticaldamage is outside its reach and stays.
             in.cricount = 3;
             in.def[Kind::antiCridamage] = 10000;
             in.atk[Kind::pluscriticaldamage] = 250;  // 2.5 -> 2
         },
         {},
         {1002}},
        {"finishing blow S 3000 FA 1000: rate 13200 in single precision",
         [](HitInput& in) {
             // The critical part is 1000 * 1.32f, which lies just under 1320 and truncates to
             // 1319. The total is 2319; decimal arithmetic would suggest 2320.
             in.cricount = 1000;
             in.atk[Kind::critical_damage] = 3000;
             in.atk[Kind::finishattackattackrate] = 1000;
         },
         {},
         {2319}},  // 1.32f is 1.3199999332
        {"finishing blow S 500 FA 1000: rate 11000",
         [](HitInput& in) {
             in.cricount = 1000;
             in.atk[Kind::critical_damage] = 500;
             in.atk[Kind::finishattackattackrate] = 1000;
         },
         {},
         {2100}},
        {"group critical damage needs a group text",
         [](HitInput& in) {
             // An empty group text must be told apart from group 0. If it were converted to the
             // number 0, this entry would be found and the result would be 2000.
             in.cricount = 1;
             in.teambuff.cridamage_group[0] = 5000;  // empty group text: not read
         },
         {},
         {1500}},
        {"group critical damage for the attacker's group",
         [](HitInput& in) {
             // Here the text names group 0, so its 5000 joins the usual half: 500 + 500 on top of
             // 1000.
             in.cricount = 1;
             in.attacker_girlGroup = "0";
             in.teambuff.cridamage_group[0] = 5000;
         },
         {},
         {2000}},
        {"bleeding on the defender adds a share of its maximum HP",
         [](HitInput& in) {
             // The factor for 150 rounds to 0.01, so the bleeding adds 0.01 * 100000 = 1000. A
             // factor of 0.015 would add 1500.
             in.enemymaxhp = 100000;
             in.defenderBuff.bleeding_count = 2;
             in.defenderBuff.bleeding_HPper = 150;
         },
         {},
         {2000},
         [](const HitResult& r) { EXPECT_EQ(r.defenderBuff.bleedingdamage, 1000); }},
        {"putting on bleeding draws its count",
         [](HitInput& in) { in.atk[Kind::bleeding] = 300; },
         {4},
         {1000},
         [](const HitResult& r) {
             // The count is the drawn 4. The damage stays at 1000 because new bleeding does not
             // add to the hit that puts it on; 300 of 10000 maximum HP would otherwise add 300.
             EXPECT_EQ(r.defenderBuff.bleeding_count, 4);
             EXPECT_EQ(r.defenderBuff.bleeding_HPper, 300);
             EXPECT_EQ(r.defenderBuff.bleedbefore_count, 1);
             // ASSERT leaves this function on failure, which keeps the reads of draws[0] below
             // from going out of range.
             ASSERT_EQ(r.draws.size(), 1u);
             EXPECT_EQ(r.draws[0].lo, 1);
             EXPECT_EQ(r.draws[0].hi, 6);
         }},
        {"count bleeding is 500 for its count",
         [](HitInput& in) { in.atk[Kind::bleedingforcount] = 3; },
         {},
         {1000},
         [](const HitResult& r) {
             // The count comes from the kind's own value, so this way of bleeding needs no draw
             // and the script is empty.
             EXPECT_EQ(r.defenderBuff.bleeding_count, 3);
             EXPECT_EQ(r.defenderBuff.bleeding_HPper, 500);
         }},
        {"no bleeding put on in a boss mode",
         [](HitInput& in) {
             // Both ways of putting on bleeding are set here, and neither may act or draw. The
             // bleed-proof record must stay 0 too, so the mode is decided before that kind has any
             // effect.
             in.battleType = BattleType::Guild;
             in.atk[Kind::bleeding] = 300;
             in.atk[Kind::bleedingforcount] = 3;
             in.def[Kind::bleedproof] = 1;
         },
         {},
         {1000},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderBuff.bleeding_count, 0);
             EXPECT_EQ(r.defenderBuff.bleedproof_getAttack, 0);
         }},
        {"bleed-proof defender records a count bleeding",
         [](HitInput& in) {
             in.atk[Kind::bleedingforcount] = 3;
             in.def[Kind::bleedproof] = 1;
         },
         {},
         {1000},
         [](const HitResult& r) {
             // The attempt is recorded in place of the bleeding: the count stays 0 although the
             // attacker's value was 3.
             EXPECT_EQ(r.defenderBuff.bleedproof_getAttack, 1);
             EXPECT_EQ(r.defenderBuff.bleeding_count, 0);
         }},
        {"low-HP strike at exactly half does nothing",
         [](HitInput& in) {
             // The condition is strictly below half of maximum HP, and 5000 of 10000 is not below
             // it.
             in.mycurhp = 5000;
             in.atk[Kind::adddamage_50permyhp] = 15000;
         },
         {},
         {1000}},
        {"low-HP strike below half replaces dmg by its share",
         [](HitInput& in) {
             // The share takes the place of the damage: 1000 * 1.5 = 1500. Adding it would give
             // 2500.
             in.mycurhp = 4999;
             in.atk[Kind::adddamage_50permyhp] = 15000;
         },
         {},
         {1500}},
        {"pvp bonus 10000 on 16,777,217 adds only 16,777,216",
         [](HitInput& in) {
             // Just the bonus goes through single precision. The base is kept as an integer, so
             // its low digit survives: 16777217 + 16777216 = 33554433.
             in.basedamage = 16777217;
             in.atk[Kind::adddamage_pvp] = 10000;
         },
         {},
         {33554433}},
        {"group 2 hits group 3: triangle bonus",
         [](HitInput& in) {
             in.attacker_girlGroup = "2";
             in.defender_girlGroup = "3";
             in.atk[Kind::adddamage_DimetionToDark] = 1000;
         },
         {},
         {1099}},  // 1000 * 0.0001f is 0.099999994f: 99.99999 truncates to 99
        {"group 2 hits group 1: no triangle bonus",
         [](HitInput& in) {
             // The bonus depends on direction. All three triangle kinds are set, so picking a
             // wrong pair of groups would show up as extra damage.
             in.attacker_girlGroup = "2";
             in.defender_girlGroup = "1";
             in.atk[Kind::adddamage_DimetionToDark] = 1000;
             in.atk[Kind::adddamage_DarkToCelestial] = 1000;
             in.atk[Kind::adddamage_CelestialToDimetion] = 1000;
         },
         {},
         {1000}},
        {"bomb goes off once",
         [](HitInput& in) { in.defenderteambuff.bombdamage = 300; },
         {},
         {1300, 1, 0, 0, 0, 300},
         [](const HitResult& r) { EXPECT_EQ(r.defenderteambuff.bombdamage, 0); }},
        {"double hit against a team shield of 1",
         [](HitInput& in) {
             // Two hits are reported and the shield takes one. The 15000 multiplier still applies
             // to the whole damage, 1000 * 1.5, and a blocked hit does not reduce it.
             in.chainRate = 15000;
             in.attackerBuff.chainAttack_2_count = -1;
             in.defenderteambuff.damagePassCount = 1;
         },
         {},
         {1500, 2},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderteambuff.damagePassCount, 0);
             EXPECT_EQ(r.hitsLeft, 1);
         }},
        {"double-hit charge is spent",
         [](HitInput& in) {
             // The charge goes from 1 to 0, yet the hit still reports a chainAttack of 2.
             in.chainRate = 10000;
             in.attackerBuff.chainAttack_2_count = 1;
         },
         {},
         {1000, 2},  // charge now 0: no multiplier
         [](const HitResult& r) { EXPECT_EQ(r.attackerBuff.chainAttack_2_count, 0); }},
        {"one break point against a private shield of 3",
         [](HitInput& in) {
             // Breaks come before blocks. The break point takes the shield from 3 to 2 and is used
             // up, then the hit itself is blocked and takes it to 1. brokenShield counts the break
             // alone, not the blocked hit.
             in.defenderBuff.damage_pass_count_private = 3;
             in.attackerBuff.chainAttack_addcount_private = 1;
         },
         {},
         {0, 1, 1},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderBuff.damage_pass_count_private, 1);
             EXPECT_EQ(r.attackerBuff.chainAttack_addcount_private, 0);
             EXPECT_TRUE(r.blocked);
         }},
        {"blocked hit still carries pending poison but no drain",
         [](HitInput& in) {
             // The 200 of poison passes the shield and is the whole damage, after which the
             // pending amount drops by its step, 200 - 50 = 150. The regeneration is set so that a
             // drain would show if the block did not suppress it.
             in.defenderteambuff.damagePassCount = 1;
             in.defenderteambuff.poisondamage = 200;
             in.defenderteambuff.poisonminusdamage = 50;
             in.atk[Kind::Regeneration] = 5000;
             in.hurthp = 1000;
         },
         {},
         {200, 1, 0, 0, 200},
         [](const HitResult& r) {
             EXPECT_EQ(r.drain, 0);
             EXPECT_EQ(r.defenderteambuff.poisondamage, 150);
         }},
        {"evasion zeroes dmg but poison and drain still add",
         [](HitInput& in) {
             // A draw of 4999 is below 5000, so the hit is evaded. What remains is 100 poison plus
             // 1000 drain. The drain appears as a negative reflectdamage, since that field is
             // reflect minus drain. Compare the blocked hit above, where there is no drain.
             in.def[Kind::evasion_rate] = 5000;
             in.defenderteambuff.poisondamage = 100;
             in.atk[Kind::Regeneration] = 1000;
             in.hurthp = 10000;
         },
         {4999},
         {1100, 1, 0, -1000, 100},
         [](const HitResult& r) { EXPECT_TRUE(r.evaded); }},
        {"evasion draw at the rate misses",
         [](HitInput& in) { in.def[Kind::evasion_rate] = 5000; },
         {5000},
         {1000}},
        {"drain of 120 with no reflect",
         [](HitInput& in) {
             // Scaling hurthp first gives exactly 1.0f, so the drain is a whole 120. The drain is
             // added to the damage and also shown negated in reflectdamage.
             in.atk[Kind::Regeneration] = 120;
             in.hurthp = 10000;  // 10000 * 0.0001f is exactly 1.0f
         },
         {},
         {1120, 1, 0, -120}},
        {"drain of exactly 1 becomes 0",
         [](HitInput& in) {
             // The computed drain is 1, but it is dropped: the damage stays 1000 and not 1001.
             in.atk[Kind::Regeneration] = 1;
             in.hurthp = 10000;
         },
         {},
         {1000}},
        {"drain cut by the defender's regeneration decrease",
         [](HitInput& in) {
             // Half of the 120 is taken away, leaving 60 in both the damage and the net reflect.
             in.atk[Kind::Regeneration] = 120;
             in.hurthp = 10000;
             in.defenderteambuff.regeneration_decrease = 5000;
         },
         {},
         {1060, 1, 0, -60}},
        {"drain capped by dmg1",
         [](HitInput& in) {
             // The uncapped drain would be 5000. It is held to the damage after attack power,
             // 1000, so the total is 2000.
             in.atk[Kind::Regeneration] = 10000;
             in.hurthp = 5000;
         },
         {},
         {2000, 1, 0, -1000}},
        {"attacker's own bleeding stops the drain",
         [](HitInput& in) {
             // Without the bleeding this would drain 120. The hit also uses up one of the
             // attacker's own bleeding counts, 2 to 1.
             in.atk[Kind::Regeneration] = 1200;
             in.hurthp = 1000;
             in.attackerBuff.bleeding_count = 2;
         },
         {},
         {1000},
         [](const HitResult& r) { EXPECT_EQ(r.attackerBuff.bleeding_count, 1); }},
        {"reflect 500 against a reflect decrease of 12000 falls to 0",
         [](HitInput& in) {
             // A decrease above 10000 would push the reflect below 0. It has to stop at 0, because
             // a negative reflectdamage means drain.
             in.def[Kind::reflectper] = 5000;
             in.atk[Kind::damage_decrease_reflect] = 12000;
         },
         {},
         {1000}},
        {"reflect nullified by the attacker's private shield",
         [](HitInput& in) {
             // The shield cancels the reflect without being spent: its count is still 1
             // afterwards.
             in.def[Kind::reflectper] = 5000;
             in.attackerBuff.damage_pass_count_private = 1;
         },
         {},
         {1000},
         [](const HitResult& r) { EXPECT_EQ(r.attackerBuff.damage_pass_count_private, 1); }},
        {"reflect and group reflect, capped by dmg1",
         [](HitInput& in) {
             // The two shares are 600 each and are summed before the cap, so 1200 becomes 1000.
             // The damage dealt does not change.
             in.def[Kind::reflectper] = 6000;
             in.defender_girlGroup = "4";
             in.defenderteambuff.reflect_group[4] = 6000;
         },
         {},
         {1000, 1, 0, 1000}},
        {"deadly poison 15000 on pending poison 1000",
         [](HitInput& in) {
             // The factor 1.5 turns the pending 1000 into 1500, and the damage is 1000 + 1500. The
             // new step is a tenth of that, 150, which leaves 1500 - 150 = 1350 pending. The
             // poison out parameter still reports the 1000 from before the increase.
             in.defenderteambuff.poisondamage = 1000;
             in.atk[Kind::deadlypoison] = 15000;
         },
         {},
         {2500, 1, 0, 0, 1000},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderteambuff.poisondamage, 1350);
             EXPECT_EQ(r.defenderteambuff.poisonminusdamage, 150);
         }},
        {"damage decrease above 10000 makes the result negative",
         [](HitInput& in) { in.def[Kind::damage_decrease_rate] = 15000; },
         {},
         {-500}},
        {"higher grade attacker adds its share",
         [](HitInput& in) {
             // The attacker's value counts because grade 5 is above grade 3, adding 100. The
             // defender's value is set as well to show that it takes nothing off when the defender
             // is the lower one.
             in.AttackerGrade = 5;
             in.DefenderGrade = 3;
             in.atk[Kind::addDamageLowGrade] = 1000;
             in.def[Kind::addDefenseLowGrade] = 1000;  // defender is lower: not used
         },
         {},
         {1100}},
        {"mystery: first-hit block has no effect, no reflect or poison",
         [](HitInput& in) {
             // Three effects that work in other modes are set together. Any of them leaking into
             // mystery would move the result away from 1000.
             in.battleType = BattleType::Mystery;
             in.firstattackpass = true;
             in.def[Kind::reflectper] = 5000;
             in.defenderteambuff.poisondamage = 100;
         },
         {},
         {1000}},
        {"outside mystery the first hit is blocked",
         [](HitInput& in) { in.firstattackpass = true; },
         {},
         {0},
         [](const HitResult& r) { EXPECT_TRUE(r.blocked); }},
        {"mystery: raid shields stop the only hit and the call returns 0",
         [](HitInput& in) {
             // One hit uses one of the two shields and raises the boss counter by one. As no hit
             // is left, the call returns before the later steps.
             in.battleType = BattleType::Mystery;
             in.defenderteambuff.raidShieldCount = 2;
             in.defenderteambuff.bombdamage = 300;  // not used in mystery
         },
         {},
         {0},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderteambuff.raidShieldCount, 1);
             EXPECT_EQ(r.bossAttackCountAdded, 1);
             EXPECT_TRUE(r.returnedEarly);
         }},
        {"mystery: early return keeps the double-hit count",
         [](HitInput& in) {
             // chainAttack is set before the early return, so it reads 2 although the damage is 0.
             // Both hits land on raid shields, 5 to 3.
             in.battleType = BattleType::Mystery;
             in.chainRate = 10000;
             in.attackerBuff.chainAttack_2_count = -1;
             in.defenderteambuff.raidShieldCount = 5;
         },
         {},
         {0, 2},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderteambuff.raidShieldCount, 3);
             EXPECT_EQ(r.bossAttackCountAdded, 2);
         }},
        {"breaker texts are not read outside adventure",
         [](HitInput& in) {
             // With a chance of 10000 these would succeed on any draw. The empty script makes even
             // reading them fail, since each break needs a draw.
             in.attackerBuff.monster_itembreaker = "10000*5";
             in.attackerBuff.monster_accbreaker = "10000*5";
         },
         {},
         {1000},
         [](const HitResult& r) { EXPECT_FALSE(r.teamRebuildRequested); }},
        {"no second bleeding while one was put on before",
         [](HitInput& in) {
             // The mark left by an earlier bleeding is enough to stop a new one, and its count is
             // not drawn either.
             in.atk[Kind::bleeding] = 300;
             in.defenderBuff.bleedbefore_count = 1;
         },
         {},
         {1000}},
        {"mystery: raid breaks go first and spend the attacker's breaks",
         [](HitInput& in) {
             in.battleType = BattleType::Mystery;
             in.defenderteambuff.raidShieldCount = 2;
             in.attackerBuff.MysteryDungeonRaidChainAttack = 1;
         },
         {},
         {0},
         [](const HitResult& r) {
             // Bounded by R0 = 2: one break, then one hit, raid count 0.
             EXPECT_EQ(r.defenderteambuff.raidShieldCount, 0);
             // The break and the hit each raise the boss counter.
             EXPECT_EQ(r.bossAttackCountAdded, 2);
             EXPECT_EQ(r.attackerBuff.MysteryDungeonRaidChainAttack, 0);
         }},
        {"mystery: monster shield cap may take the team shield below 0",
         [](HitInput& in) {
             // The monster shield absorbs the hit, but the count is also taken from the team
             // shield, which starts at 0 and ends at -1. The negative value is expected here;
             // clamping it would alter what the next case relies on.
             in.battleType = BattleType::Mystery;
             in.defenderBuff.MysteryDungeondamagePassCount = 1;
         },
         {},
         {0},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderteambuff.damagePassCount, -1);
             EXPECT_TRUE(r.returnedEarly);
         }},
        {"mystery: all hits blocked but negative raid and team shields keep dmg",
         [](HitInput& in) {
             // Differs from the case above by the raid count of -1. That is enough to skip the
             // early return, so blocked is true while the damage stays 1000.
             in.battleType = BattleType::Mystery;
             in.defenderBuff.MysteryDungeondamagePassCount = 1;
             in.defenderteambuff.raidShieldCount = -1;
         },
         {},
         {1000},
         [](const HitResult& r) {
             EXPECT_FALSE(r.returnedEarly);
             EXPECT_TRUE(r.blocked);
         }},
        {"mystery HP attack adds a share of the enemy's current HP",
         [](HitInput& in) {
             // A rate of 100 is one hundredth: 123456 gives 1234.56, truncated to 1234 and added
             // to 1000.
             in.battleType = BattleType::Mystery;
             in.enemycurhp = 123456;
             in.attackerBuff.MysteryDungeonHpRateAttack = 100;
         },
         {},
         {2234}},
        {"adventure item break writes the debuff list",
         [](HitInput& in) {
             // The text means chance 3000 and duration 60, and a draw of 2999 is below the chance.
             // In the debuff list, kind 1 is the item break: its entry with 0 remaining is
             // removed, the kind 2 entry stays, and the new 1#60 goes to the end.
             in.battleType = BattleType::Adventure;
             in.attackerBuff.monster_itembreaker = "3000*60";
             in.defenderteambuff.validtime_debuff_team = "1#0&2#5";
         },
         {2999},
         {1000},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderteambuff.itembroken, 1);
             EXPECT_EQ(r.defenderteambuff.validtime_debuff_team, "2#5&1#60");
             EXPECT_TRUE(r.teamRebuildRequested);
         }},
        {"adventure item break with a break still running keeps the list",
         [](HitInput& in) {
             // The break succeeds and the flag is set, but the running entry keeps its 10. It is
             // neither extended to 60 nor added a second time.
             in.battleType = BattleType::Adventure;
             in.attackerBuff.monster_itembreaker = "3000*60";
             in.defenderteambuff.validtime_debuff_team = "1#10";
         },
         {0},
         {1000},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderteambuff.itembroken, 1);
             EXPECT_EQ(r.defenderteambuff.validtime_debuff_team, "1#10");
         }},
        {"adventure break missed: draw at the chance",
         [](HitInput& in) {
             // A draw equal to the chance is a miss, the same rule as for evasion. Flag, list and
             // rebuild request must all stay untouched.
             in.battleType = BattleType::Adventure;
             in.attackerBuff.monster_accbreaker = "3000*60";
         },
         {3000},
         {1000},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderBuff.accbroken, 0);
             EXPECT_EQ(r.defenderBuff.validtime_debuff, "");
             EXPECT_FALSE(r.teamRebuildRequested);
         }},
        {"adventure accessory break on an empty list",
         [](HitInput& in) {
             // The accessory break is kind 2 and goes to the defending fighter's list, not the
             // team's. A first entry is written without a leading '&'.
             in.battleType = BattleType::Adventure;
             in.attackerBuff.monster_accbreaker = "500*30";
         },
         {10},
         {1000},
         [](const HitResult& r) {
             EXPECT_EQ(r.defenderBuff.accbroken, 1);
             EXPECT_EQ(r.defenderBuff.validtime_debuff, "2#30");
             EXPECT_TRUE(r.teamRebuildRequested);
         }},
    };
    return cases;
}

TEST(ReferenceHit, TableOfCases) {
    for (const HitCase& c : hit_cases()) {
        // The loop goes on after a failed EXPECT, and this puts the case name into each failure
        // message.
        SCOPED_TRACE(c.name);
        HitInput in = plain_hit();
        c.setup(in);
        ScriptedRandom random{std::deque<int>(c.draws.begin(), c.draws.end())};
        // RandomSource is a std::function and would copy the object. std::ref makes the evaluation
        // use this very one, so the leftover check below sees what was really consumed.
        const HitResult r = refdmg::reference_getdamage(in, std::ref(random));
        EXPECT_EQ(r.damage, c.expect.damage);
        EXPECT_EQ(r.chainAttack, c.expect.chainAttack);
        EXPECT_EQ(r.brokenShield, c.expect.brokenShield);
        EXPECT_EQ(r.reflectdamage, c.expect.reflectdamage);
        EXPECT_EQ(r.poisondamage, c.expect.poisondamage);
        EXPECT_EQ(r.bombdamage, c.expect.bombdamage);
        EXPECT_TRUE(random.values.empty()) << "scripted draws left over";
        // Calling an empty std::function throws, and many rows leave this one out.
        if (c.more) c.more(r);
    }
}

// Every chance is 1, so each step does draw but misses on the 9000s. The 2 is the bleeding count
// and must come third: any of the other values would fall outside its range of 1 to 5.
TEST(ReferenceHit, DrawOrder) {
    HitInput in = plain_hit();
    in.battleType = BattleType::Adventure;
    in.attackerBuff.monster_itembreaker = "1*1";
    in.attackerBuff.monster_accbreaker = "1*1";
    in.atk[Kind::bleeding] = 100;
    in.def[Kind::evasion_rate] = 1;
    ScriptedRandom random{{9000, 9001, 2, 9002}};
    const HitResult r = refdmg::reference_getdamage(in, std::ref(random));
    const DrawPurpose order[] = {DrawPurpose::ItemBreak, DrawPurpose::AccessoryBreak, DrawPurpose::BleedingCount,
                                 DrawPurpose::Evasion};
    ASSERT_EQ(r.draws.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r.draws[i].purpose, order[i]) << i;
    EXPECT_EQ(r.defenderBuff.bleeding_count, 2);
}

// The rebuild has to run after the break is recorded and before defence is read. Run too late, the
// team defence of 300 would still count and the damage would be 700.
TEST(ReferenceHit, AdventureRebuildSeesTheBrokenStateAndFeedsTheRestOfTheHit) {
    HitInput in = plain_hit();
    in.battleType = BattleType::Adventure;
    in.attackerBuff.monster_itembreaker = "10000*5";
    in.defenderteambuff.defence = 300;  // from item passives: gone after the rebuild
    ScriptedRandom random{{0}};
    int calls = 0;
    // Captures by reference because std::function stores a copy of the lambda; a counter captured
    // by value would leave calls at 0 here.
    const refdmg::AdventureRebuild rebuild = [&](refdmg::TeamBuff& team, refdmg::FighterBuff&) {
        ++calls;
        EXPECT_EQ(team.itembroken, 1);
        team.defence = 0;
    };
    const HitResult r = refdmg::reference_getdamage(in, std::ref(random), rebuild);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.damage, 1000);
    EXPECT_EQ(r.defenderteambuff.validtime_debuff_team, "1#5");
}

// The evaluation has to work on copies of the buffs. The poison and the bomb guarantee that the
// defending team's buff really changes, and the last check proves it, so the equality check cannot
// pass merely because nothing happened.
TEST(ReferenceHit, InputsAreNotChanged) {
    HitInput in = plain_hit();
    in.defenderteambuff.poisondamage = 100;
    in.defenderteambuff.bombdamage = 50;
    const HitInput before = in;
    ScriptedRandom random;
    const HitResult r = refdmg::reference_getdamage(in, std::ref(random));
    EXPECT_EQ(in.defenderteambuff, before.defenderteambuff);
    EXPECT_NE(r.defenderteambuff, before.defenderteambuff);
}

// ---------------------------------------------------------------------------
// Kind totals from the lists

refdmg::SkillTables sample_tables() {
    // Row fields are kind, value, added value per level and trigger chance. A value is value +
    // level * added, so row 10 at level 3 gives 100 + 3 * 10 = 130. The tests depend on these
    // numbers, so new cases are better served by new row ids.
    refdmg::SkillTables t;
    t.girlskilltemplate[10] = {"3", "100", "10", ""};      // attackpower 100 + 10/level
    t.girlskilltemplate[11] = {"78", "30", "0", ""};       // bleedingforcount 30
    t.girlskilltemplate[12] = {"78", "50", "0", ""};       // bleedingforcount 50
    t.girlskilltemplate[13] = {"78", "40", "0", ""};       // bleedingforcount 40
    t.girlskilltemplate[14] = {"21", "1000", "0", "2500"}; // evasion, chance 2500
    t.girlskilltemplate[15] = {"54", "15000", "100", ""};  // chainattack_2
    t.girlskilltemplate[16] = {"61", "12000", "0", ""};    // chainattack_2_once
    t.girlskilltemplate[17] = {"-1", "7", "3", ""};        // every kind (illustrations)
    t.girlskilltemplate[18] = {"72", "2", "0", ""};        // chainattack_addcount_private
    t.girlskilltemplate[19] = {"5", "20", "5", ""};        // defence
    // Illustrations have ids of their own and reach a skill row through this link. An id without a
    // link, such as 555 in the cases below, adds nothing.
    t.illustrationLink[900] = "17";
    t.illustrationLink[901] = "18";
    return t;
}

struct ListCase {
    const char* name;
    // Takes the random source in every case, even where the function under test has no use for it,
    // so one loop can run them all.
    std::function<int32_t(const refdmg::SkillTables&, const refdmg::RandomSource&)> eval;
    std::vector<int> draws;
    int32_t expected;
};

TEST(ReferenceTotals, TableOfCases) {
    // Item passives are read at level 1: row 19 gives 20 + 5 = 25, and two of them make 50.
    // Illustrations use their count as the level: row 17 with count 4 gives 4 * 3 + 7 = 19.
    const ListCase cases[] = {
        {"skill value at level 3",
         [](const auto& t, const auto& r) { return refdmg::total_use_skill_value("10_3", Kind::attackpower, t, r); },
         {},
         130},
        {"bleeding entries 30, 50, 40 give 50",
         [](const auto& t, const auto& r) {
             // For this kind the largest entry counts, not the sum of 120. The largest stands in
             // the middle, so taking the first or the last entry would fail as well.
             return refdmg::total_use_skill_value("11_1*12_1*13_1", Kind::bleedingforcount, t, r);
         },
         {},
         50},
        {"trigger draw below the chance counts",
         [](const auto& t, const auto& r) { return refdmg::total_use_skill_value("14_1", Kind::evasion_rate, t, r); },
         {2499},
         1000},
        {"trigger draw at the chance does not count",
         [](const auto& t, const auto& r) { return refdmg::total_use_skill_value("14_1", Kind::evasion_rate, t, r); },
         {2500},
         0},
        {"entries of other kinds draw nothing",
         [](const auto& t, const auto& r) { return refdmg::total_use_skill_value("14_1*10_0", Kind::attackpower, t, r); },
         {},
         100},
        {"skipped entries: id 0, no level, empty piece",
         [](const auto& t, const auto& r) {
             // The surviving entry is 10_1, worth 100 + 10 = 110. The bare 10 has no level and is
             // skipped, not read as level 0, and the trailing '*' leaves one more empty piece.
             return refdmg::total_use_skill_value("0_5*10**10_1*", Kind::attackpower, t, r);
         },
         {},
         110},
        {"break points are never summed from the skill list",
         [](const auto& t, const auto& r) {
             return refdmg::total_use_skill_value("18_1", Kind::chainattack_addcount_private, t, r);
         },
         {},
         0},
        {"item passive part with two ids, each at level 1",
         [](const auto& t, const auto&) { return refdmg::item_passive_value("10_0_19_0*19_0", Kind::defence, t); },
         {},
         50},
        {"item passive part with one field is skipped",
         [](const auto& t, const auto&) { return refdmg::item_passive_value("10*10_0", Kind::attackpower, t); },
         {},
         110},
        {"illustration of kind -1 counts for any kind: count x add + value",
         [](const auto& t, const auto&) { return refdmg::illustration_value("900_4", Kind::reflectper, t); },
         {},
         19},
        {"illustration without a link or of another kind adds nothing",
         [](const auto& t, const auto&) { return refdmg::illustration_value("555_4*901_3", Kind::reflectper, t); },
         {},
         0},
        {"chain rate: largest over skill list then item passive list",
         [](const auto& t, const auto&) {
             // Here item passives are read at level 0, unlike in item_passive_value: row 15 gives
             // 15000, where level 1 would give 15100. The skill list offers 12000, so the second
             // list wins.
             refdmg::SideLists lists;
             lists.skilldatas = "16_0";
             lists.itemPassive = "15_0_16_0";  // first id of the part, at level 0
             return refdmg::chain_rate(lists, t);
         },
         {},
         15000},
    };
    const refdmg::SkillTables tables = sample_tables();
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random{std::deque<int>(c.draws.begin(), c.draws.end())};
        EXPECT_EQ(c.eval(tables, std::ref(random)), c.expected);
        EXPECT_TRUE(random.values.empty()) << "scripted draws left over";
    }
}

// Ties both halves together: totals are filled from the lists, then drive one hit. Two scripted
// sources are used because the triggers of the skill lists and the draws of the hit must not share
// one.
TEST(ReferenceTotals, FilledTotalsDriveTheHit) {
    const refdmg::SkillTables tables = sample_tables();
    refdmg::SideLists attacker;
    attacker.skilldatas = "10_0";           // attack power 100
    // Count 0 still adds the row's base value: 0 * 0 + 2 = 2.
    attacker.illustration = "901_0";        // 2 break points
    // If this list were read, the total below would be above 2.
    attacker.itemPassive = "18_0";          // not read for break points
    refdmg::SideLists defender;
    defender.skilldatas = "14_0";           // evasion 1000 with chance 2500
    HitInput in = plain_hit();
    in.attackerBuff.chainAttack_addcount_private = 1;
    in.defenderBuff.damage_pass_count_private = 3;
    // The single value is for the defender's evasion entry: 0 is below its chance of 2500, so the
    // 1000 counts. The attacker's row has no chance and draws nothing.
    ScriptedRandom trigger{{0}};
    refdmg::fill_totals_from_lists(in, attacker, defender, tables, std::ref(trigger));
    EXPECT_EQ(in.atk[Kind::attackpower], 100);
    EXPECT_EQ(in.atk[Kind::chainattack_addcount_private], 2);
    EXPECT_EQ(in.def[Kind::evasion_rate], 1000);
    EXPECT_TRUE(trigger.values.empty());

    ScriptedRandom random{{9999}};  // evasion misses
    const HitResult r = refdmg::reference_getdamage(in, std::ref(random));
    // Three break points take the whole private shield; the hit goes through.
    EXPECT_EQ(r.brokenShield, 3);
    // The 2 points from the illustration and the 1 in the attacker's buff make 3, equal to the
    // shield. Nothing is left to block the hit, so it deals 1000 + 100.
    EXPECT_EQ(r.defenderBuff.damage_pass_count_private, 0);
    EXPECT_EQ(r.damage, 1100);
}

}  // namespace
