/*
 * Computes the outcome of one attack as a fixed chain of steps, and builds the kind totals those
 * steps read. fill_totals_from_lists sums skill, item passive and illustration lists into a
 * HitInput; reference_getdamage then copies the buffs into the result and passes one Hit through
 * the steps. The steps share its running damage, hit count and break points, and round or truncate
 * as they go, so their order is part of the result. Random numbers come from functions the caller
 * passes in, so the order of draws matters as well.
 */
#include "tests/combat_reference/reference_damage.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace refdmg {

// Every float step must round to single precision, as the rules require.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must not be evaluated in wider precision");

// ---------------------------------------------------------------------------
// Arithmetic rules

int64_t trunc64(double v) {
    // NaN has to be caught first, because it fails both comparisons and casting it is undefined.
    // Values beyond the range stop at the limits, and the rest lose their fraction toward zero:
    // 2.9 gives 2 and -2.9 gives -2.
    if (std::isnan(v)) return 0;
    // The bound is 2^63 itself, since the largest int64 has no exact double. The test must be >=,
    // or 2^63 would reach the cast.
    if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (v < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Stops at the 32-bit limits, unlike wrap32, which wraps: 3000000000 gives 2147483647 here. The
// two are not interchangeable.
int32_t trunc32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    if (v < -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

namespace {

// Rates count in ten-thousandths, so 10000 is the whole amount. As a float this is slightly below
// 0.0001, which can show once a result is truncated.
constexpr float kUnit = 0.0001f;

// Integer (32-bit) sums wrap like unchecked 32-bit arithmetic.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(v); }

// Forms the rate in single precision before it meets the amount. Doing this in double or in
// integers gives other results for some inputs.
float rate_times(int32_t r, int64_t x) {
    // Kept as separate float statements so nothing is widened in between.
    const float factor = static_cast<float>(r) * kUnit;
    // Converting x to float drops low digits above 2^24: 16777217 becomes 16777216.
    const float product = factor * static_cast<float>(x);
    return product;
}

}  // namespace

// A rate of 2500 on 1001 gives 250.25 and so 250. A rate of 1000 has a factor just under 0.1, so
// 1000 on 300 gives 29 and not 30.
int64_t rate_of(int32_t r, int64_t x) { return trunc64(rate_times(r, x)); }

// The product is the same as in rate_of, but it stops at the 32-bit limits before it enters a sum.
int32_t rate_of_32(int32_t r, int64_t x) { return trunc32(rate_times(r, x)); }

// Rounds to two decimals with exact halves going to the even digit: 0.125 becomes 12.5 and then
// 0.12, while 0.375 becomes 37.5 and then 0.38.
double round2(double v) {
    const double x = v * 100.0;
    const double lower = std::floor(x);
    const double diff = x - lower;  // exact: x and lower are less than 1 apart
    double rounded = lower;
    if (diff > 0.5) {
        rounded = lower + 1.0;
    } else if (diff == 0.5) {
        rounded = (std::fmod(lower, 2.0) == 0.0) ? lower : lower + 1.0;
    }
    return rounded / 100.0;
}

// Rounds the rate to whole percents before it is applied: 1234 counts as 0.12, so 1000 gives 120.
// A rate of 50 lies just under half a percent and gives 0.
int64_t round2_rate_of(int64_t r, int64_t x) {
    const double factor = round2(static_cast<double>(r) * static_cast<double>(kUnit));
    return trunc64(factor * static_cast<double>(x));
}

// ---------------------------------------------------------------------------
// Text helpers

namespace {

// Unparseable or empty text counts as 0.
int32_t parse_int(const std::string& s) {
    int32_t v = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    // The whole text has to be a number. "12x", a leading space and a value too large for 32 bits
    // all count as 0.
    if (ec != std::errc() || ptr != last) return 0;
    return v;
}

// Like a plain split: "" gives one empty piece.
std::vector<std::string> split(const std::string& s, char sep) {
    // The result has at least one piece, and callers read piece 0 without checking.
    std::vector<std::string> parts;
    std::string current;
    for (char c : s) {
        if (c == sep) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// Undoes split: joining the pieces with the same separator gives the original text, the empty text
// included.
std::string join(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += sep;
        out += parts[i];
    }
    return out;
}

bool is_mystery(BattleType t) { return t == BattleType::Mystery; }

// In these modes step 13 puts no new bleeding on the defender.
bool is_boss_mode(BattleType t) {
    return t == BattleType::Guild || t == BattleType::DimentionCrack || t == BattleType::Legend ||
           t == BattleType::Mystery || t == BattleType::OnePunch;
}

// Group map value, or 0 when the group text is empty or the key is absent.
int32_t group_value(const std::map<int32_t, int32_t>& m, const std::string& groupText, int32_t key) {
    // The text is tested as well as the key because an empty group parses to 0 and would otherwise
    // pick up an entry stored under key 0.
    if (groupText.empty()) return 0;
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------
// Working state of one call

struct Hit {
    // The references are not owned. They stay valid because a Hit lives no longer than the call
    // that creates it.
    const HitInput& in;
    const RandomSource& random;
    const AdventureRebuild& rebuild;
    HitResult& out;

    // The additional damage after the cap of step 0.
    int64_t adddamage = 0;
    // The running damage that almost all steps change. It can pass below zero during the defence
    // steps until step 9 lifts it to 0.
    int64_t dmg = 0;
    // The damage as it stood after step 3, not changed afterwards. It caps the drain in step 33
    // and the reflection in step 36.
    int64_t dmg1 = 0;
    // The group numbers of attacker and defender, parsed in step 2. An empty or unreadable group
    // is 0.
    int32_t a = 0;
    int32_t d = 0;
    // The regeneration rate for the drain of step 33; 0 while the attacker is bleeding.
    int32_t RG = 0;
    // Shield-break points not yet used. Steps 20, 23 and 24 take from what earlier ones left.
    int32_t SB = 0;
    // Hits still to land: step 21 sets it, the block and shield steps lower it, and step 29 reads
    // what is left.
    int32_t hits = 0;
    bool blocked = false;
    // The drained amount. Step 33 adds it to the damage and step 36 takes it off the reflection.
    int64_t L = 0;

    int32_t atk(Kind k) const { return in.atk[k]; }
    int32_t def(Kind k) const { return in.def[k]; }
    int32_t CA() const { return in.chainRate; }
    BattleType mode() const { return in.battleType; }

    // These three return the copies inside the result, so changes made by the steps reach the
    // caller there. The attacker's team is taken from the input and stays read-only.
    FighterBuff& attacker() { return out.attackerBuff; }
    FighterBuff& defender() { return out.defenderBuff; }
    TeamBuff& defenderTeam() { return out.defenderteambuff; }
    const TeamBuff& attackerTeam() const { return in.teambuff; }

    // Records purpose, range and value of the draw in the result, so two evaluations can be
    // compared draw by draw.
    int draw(DrawPurpose purpose, int lo, int hi) {
        const int v = random(lo, hi);
        out.draws.push_back(Draw{purpose, lo, hi, v});
        return v;
    }
};

// Rewrites a timed-debuff list for a new break of `kind`.
std::string renew_debuff_list(const std::string& list, int32_t kind, const std::string& duration) {
    // A running debuff of the same kind keeps its time; otherwise a new one goes to the end. For
    // kind 1 with duration 30, "1#0&2#50" becomes "2#50&1#30", while "1#20" stays as it is. An
    // empty list is one empty piece of kind 0, which joins back to nothing and leaves just "1#30".
    bool running = false;
    std::vector<std::string> kept;
    for (const std::string& entry : split(list, '&')) {
        const std::vector<std::string> fields = split(entry, '#');
        const int32_t entryKind = parse_int(fields[0]);
        // Choice: a missing remaining-time field counts as 0.
        const int32_t remaining = fields.size() > 1 ? parse_int(fields[1]) : 0;
        if (entryKind == kind) {
            if (remaining > 0) {
                running = true;
                kept.push_back(entry);
            }
            // remaining <= 0: removed
        } else {
            kept.push_back(entry);
        }
    }
    std::string text = join(kept, '&');
    if (!running) {
        if (!text.empty()) text += '&';
        text += std::to_string(kind) + "#" + duration;
    }
    return text;
}

// ---------------------------------------------------------------------------
// Steps, in order

void step0_cap_adddamage(Hit& h) {
    // The additional damage never exceeds the base damage: with a base of 100, 250 counts as 100.
    h.adddamage = h.in.adddamage;
    if (h.in.basedamage < h.adddamage) h.adddamage = h.in.basedamage;
}

// Returns true when the break landed. The draw is made before the text is
// split and before the already-broken state is looked at.
bool monster_breaker(Hit& h, const std::string& breaker, DrawPurpose purpose, bool alreadyBroken,
                     std::string& debuffList, int32_t kind) {
    // Without a breaker text there is no draw. Drawing anyway would shift the later draws.
    if (breaker.empty()) return false;
    const int r = h.draw(purpose, 0, 10000);
    const std::vector<std::string> parts = split(breaker, '*');
    const int32_t chance = parse_int(parts[0]);
    // Choice: a missing duration is kept as empty text ("1#").
    const std::string duration = parts.size() > 1 ? parts[1] : std::string();
    // When the target is already broken the draw has been used up, but the list stays unchanged
    // and no new break is reported.
    if (r < chance && !alreadyBroken) {
        debuffList = renew_debuff_list(debuffList, kind, duration);
        return true;
    }
    return false;
}

void step1_adventure_breakers(Hit& h) {
    if (h.mode() != BattleType::Adventure) return;

    // 1.1 item break
    TeamBuff& team = h.defenderTeam();
    // An item break belongs to the whole team: kind 1 goes into the team's debuff list. The
    // accessory break below is kind 2 in the girl's own list.
    if (monster_breaker(h, h.attacker().monster_itembreaker, DrawPurpose::ItemBreak, team.itembroken != 0,
                        team.validtime_debuff_team, 1)) {
        team.itembroken = 1;
    }

    // 1.2 accessory break
    FighterBuff& girl = h.defender();
    if (monster_breaker(h, h.attacker().monster_accbreaker, DrawPurpose::AccessoryBreak, girl.accbroken != 0,
                        girl.validtime_debuff, 2)) {
        girl.accbroken = 1;
    }

    // 1.3 the rebuild belongs to the battle; it may change both buffs in place.
    if (team.itembroken > 0 || girl.accbroken >= 1) {
        // The request is raised for a break from an earlier attack too, not just for a new one.
        // The rebuild has to come before the later steps read bombs, defence and shields from
        // these buffs, and the callback may be empty.
        h.out.teamRebuildRequested = true;
        if (h.rebuild) h.rebuild(team, girl);
    }
}

void step2_reset_outs(Hit& h) {
    h.out.reflectdamage = 0;
    h.out.poisondamage = 0;
    h.out.bombdamage = 0;
    h.a = parse_int(h.in.attacker_girlGroup);
    h.d = parse_int(h.in.defender_girlGroup);
}

void step3_attack_power(Hit& h) {
    const int32_t power = h.atk(Kind::attackpower);
    const int32_t P = h.atk(Kind::attackpowerper);
    // The percentage applies to the attack power and not to the base damage: base 1000, power 200
    // and rate 5000 give 1000 + 200 + 100 = 1300.
    h.dmg = h.in.basedamage + power + rate_of_32(P, power);
    h.dmg1 = h.dmg;
}

void step4_additional_damage(Hit& h) {
    // Added after dmg1 was taken, so additional damage does not raise the later caps on drain and
    // reflection.
    if (!is_mystery(h.mode())) h.dmg += h.adddamage;
}

void step5_bomb(Hit& h) {
    TeamBuff& team = h.defenderTeam();
    if (!is_mystery(h.mode()) && team.bombdamage >= 1) {
        h.dmg += team.bombdamage;
        h.out.bombdamage = team.bombdamage;
        // The bomb is spent by this attack; left in the buff, it would count again on the next
        // one.
        team.bombdamage = 0;
    }
}

void step6_defence(Hit& h) {
    const int32_t F = h.def(Kind::defence);
    const int32_t FP = h.def(Kind::defenceper);
    // The percentage is a share of the flat defence, so with no flat defence it does nothing. The
    // sum wraps at 32 bits before it is subtracted.
    h.dmg -= wrap32(static_cast<int64_t>(F) + rate_of_32(FP, F));
}

void step7_team_defence(Hit& h) {
    if (!is_mystery(h.mode())) h.dmg -= h.defenderTeam().defence;
}

void step8_defence_against_base(Hit& h) {
    h.dmg -= rate_of_32(h.def(Kind::defence_basehpper), h.in.basedamage);
}

void step9_girl_defence(Hit& h) {
    h.dmg -= rate_of(h.def(Kind::girloriginDefence), h.in.enermyGirlDefense) + h.in.enermyGirlDefense;
    // Without this floor a strong defence would leave a negative damage for the critical and bonus
    // rates to enlarge.
    if (h.dmg < 1) h.dmg = 0;
}

int32_t step10_plus_critical(const Hit& h) {
    if (h.in.cricount < 1) return 0;
    // This value counts in hundredths and loses its fraction: 250 adds 2. It is a fixed amount on
    // top of the critical share.
    const float v = static_cast<float>(h.atk(Kind::pluscriticaldamage)) * 0.01f;
    return trunc32(v);
}

int32_t critical_rate(const Hit& h) {
    const int32_t groupCri = group_value(h.attackerTeam().cridamage_group, h.in.attacker_girlGroup, h.a);
    // Three sources add up: the attacker's own total, the entry for her group in the team map and
    // the team-wide value.
    const int32_t CD =
        wrap32(static_cast<int64_t>(h.atk(Kind::critical_damage)) + groupCri + h.attackerTeam().cridamage);
    const int32_t cricount = h.in.cricount;
    if (cricount < 1) return 0;
    // The first critical adds half the damage plus the bonuses, and other counts add the full
    // damage. The bonus for continued criticals stays out of the first one.
    if (cricount == 1) return wrap32(5000LL + CD);
    if (cricount != 1000) return wrap32(10000LL + CD + h.atk(Kind::critical_continue_damage));
    const int32_t S = wrap32(static_cast<int64_t>(CD) + h.atk(Kind::critical_continue_damage));
    const int32_t FA = h.atk(Kind::finishattackattackrate);
    // At count 1000 the finishing rate works as a minimum: with FA 2000, an S of 1500 gives 12000.
    if (S <= FA) return wrap32(10000LL + FA);
    // Above that minimum a tenth of the excess is added, at most FA. S 4000 and FA 2000 give 10000
    // + 4000 + 200 = 14200.
    return wrap32(10000LL + S + std::min((S - FA) / 10, FA));
}

void step11_critical(Hit& h, int32_t plusCri) {
    // The rate gives the extra part and not the whole, so 5000 on a damage of 1000 adds 500.
    const int32_t R = critical_rate(h);
    const float factor = static_cast<float>(R) * kUnit;
    int64_t C = trunc64(static_cast<double>(h.dmg) * static_cast<double>(factor));
    const int32_t A = h.def(Kind::antiCridamage);
    if (A >= 1) {
        // The scaling by kUnit comes first and the remaining share second, both in float; another
        // order can truncate to another number. plusCri is not reduced here.
        const float scaled = static_cast<float>(C) * kUnit;
        C = trunc64(scaled * static_cast<float>(wrap32(10000LL - A)));
    }
    h.dmg = h.dmg + C + plusCri;
}

void step12_bleeding_damage(Hit& h) {
    FighterBuff& target = h.defender();
    // Reads the bleeding left by earlier attacks. Because step 13 runs afterwards, bleeding put on
    // by this attack does not hurt in the same call.
    if (target.bleeding_count >= 1) {
        // The amount is a share of the target's maximum life: 500 of 20000 gives 1000. The defence
        // steps are already done and do not lower it.
        const int64_t B = round2_rate_of(target.bleeding_HPper, h.in.enemymaxhp);
        target.bleedingdamage = wrap32(B);
        h.dmg += B;
    }
}

void step13_put_bleeding(Hit& h) {
    if (is_boss_mode(h.mode())) return;
    const int32_t BL = h.atk(Kind::bleeding);
    const int32_t BC = h.atk(Kind::bleedingforcount);
    const int32_t BP = h.def(Kind::bleedproof);
    FighterBuff& target = h.defender();
    if (BP == 0) {
        // bleedbefore_count lets bleeding start once. When the attacker has both kinds this one
        // wins, because setting the mark closes the second branch.
        if (BL >= 1 && target.bleedbefore_count == 0) {
            target.bleedbefore_count = 1;
            target.bleeding_HPper = BL;
            target.bleeding_count = h.draw(DrawPurpose::BleedingCount, 1, 6);
        }
        if (BC >= 1 && target.bleedbefore_count == 0) {
            target.bleedbefore_count = 1;
            target.bleeding_HPper = 500;
            target.bleeding_count = BC;
        }
    } else if (BP >= 1) {
        target.bleedproof_getAttack = BC >= 1 ? 1 : 0;
    }
}

void step14_attacker_bleeding(Hit& h) {
    FighterBuff& att = h.attacker();
    // A bleeding attacker uses up one count and loses regeneration for this call, so step 33
    // drains nothing, even if this was the last count.
    if (att.bleeding_count >= 1) {
        att.bleeding_count -= 1;
        h.RG = 0;
    } else {
        h.RG = h.atk(Kind::Regeneration);
    }
}

void step15_power_gap(Hit& h) {
    if (is_mystery(h.mode())) return;
    const int32_t better = h.atk(Kind::adddamagebatterpower);
    // The two bonuses exclude each other through the comparison of maximum life, and equal values
    // give neither.
    if (h.in.mymaxhp < h.in.enemymaxhp && better > 0) h.dmg += rate_of(better, h.dmg);
    const int32_t less = h.atk(Kind::adddamageLesspower);
    if (h.in.mymaxhp > h.in.enemymaxhp && less > 0) h.dmg += rate_of(less, h.dmg);
}

void step16_low_hp_strike(Hit& h) {
    if (is_mystery(h.mode())) return;
    const int32_t rate = h.atk(Kind::adddamage_50permyhp);
    const float half = static_cast<float>(h.in.mymaxhp) * 0.5f;
    // Strictly less than half is needed: with a maximum of 1000, a current life of 500 does not
    // qualify.
    if (rate >= 1 && half > static_cast<float>(h.in.mycurhp)) {
        const int32_t g =
            group_value(h.attackerTeam().adddamage_50permyhp_increaseper_group, h.in.attacker_girlGroup, h.a);
        // The damage is replaced and not raised: a rate of 15000 turns 1000 into 1500, and one
        // below 10000 would lower it.
        h.dmg = rate_of(wrap32(static_cast<int64_t>(rate) + g), h.dmg);
    }
}

void add_mode_bonus(Hit& h, Kind k, bool modeMatches) {
    const int32_t rate = h.atk(k);
    if (modeMatches && rate > 0) h.dmg += rate_of(rate, h.dmg);
}

void step17_mode_bonuses(Hit& h) {
    const BattleType m = h.mode();
    // The bonuses compound where a mode matches two lines. In Legend, 5000 here and 5000 for the
    // legend dungeon turn 1000 into 1500 and then 2250.
    add_mode_bonus(h, Kind::adddamage_dimentioncrack,
                   m == BattleType::Guild || m == BattleType::DimentionCrack || m == BattleType::Legend ||
                       m == BattleType::OnePunch);
    add_mode_bonus(h, Kind::adddamage_dirtyfight, m == BattleType::DirtyFight);
    add_mode_bonus(h, Kind::adddamage_pvp, m == BattleType::PVP);
    add_mode_bonus(h, Kind::adddamage_legenddungeon, m == BattleType::Legend);
    add_mode_bonus(h, Kind::adddamage_mysterydungeon, m == BattleType::Mystery);
    add_mode_bonus(h, Kind::adddamage_onepunch, m == BattleType::OnePunch);
}

// Applies in one direction of the triangle. The three calls name different attacker groups, so at
// most one of them takes effect.
void add_triangle_bonus(Hit& h, Kind k, int32_t from, int32_t to) {
    const int32_t rate = h.atk(k);
    if (rate >= 1 && h.a == from && h.d == to) h.dmg += rate_of(rate, h.dmg);
}

void step18_group_triangle(Hit& h) {
    add_triangle_bonus(h, Kind::adddamage_DimetionToDark, 2, 3);
    add_triangle_bonus(h, Kind::adddamage_DarkToCelestial, 3, 1);
    add_triangle_bonus(h, Kind::adddamage_CelestialToDimetion, 1, 2);
}

void step19_defender_reductions(Hit& h) {
    const int32_t best = h.def(Kind::damage_decrease_enemybest1);
    if (h.in.myteambest1 && best >= 1) h.dmg -= rate_of(best, h.dmg);
    const int32_t better = h.def(Kind::damage_decrease_betterpower);
    // Works on the damage already lowered by the line above, so two rates of 5000 leave a quarter
    // and not nothing.
    if (h.in.mymaxhp > h.in.enemymaxhp && better > 0) h.dmg -= rate_of(better, h.dmg);
}

void break_one_shield(Hit& h, int32_t& shield) {
    if (h.SB >= 1 && shield >= 1) {
        // With 3 points a shield of 5 drops to 2 and no point is left. With 5 points a shield of 3
        // is gone and 2 points go on to the next shield.
        if (shield >= h.SB) {
            shield -= h.SB;
            h.out.brokenShield += h.SB;
            h.SB = 0;
        } else {
            h.out.brokenShield += shield;
            h.SB -= shield;
            shield = 0;
        }
        h.attacker().chainAttack_addcount_private = 0;
    }
}

void step20_shield_break(Hit& h) {
    h.out.brokenShield = 0;
    // The girl's own shield comes first and the team shield gets what is left of the points.
    // Swapping the calls would change which shield survives.
    break_one_shield(h, h.defender().damage_pass_count_private);
    break_one_shield(h, h.defenderTeam().damagePassCount);
}

void step21_hits(Hit& h) {
    // Without a chain rate the attack has one hit, and the stored double-hit count is not used up.
    if (h.CA() < 1) {
        h.hits = 1;
    } else {
        // A positive count pays for one double hit per call, while -1 gives double hits without
        // running down. Step 29 reads this count as it is left here.
        int32_t& c = h.attacker().chainAttack_2_count;
        if (c >= 1) {
            c -= 1;
            h.hits = 2;
        } else if (c == -1) {
            h.hits = 2;
        } else {
            h.hits = 1;
        }
    }
    // Reports the hits before blocks and shields take any; finish stores those left over in
    // hitsLeft.
    h.out.chainAttack = h.hits;
}

void step22_evasion(Hit& h) {
    const int32_t rate = h.def(Kind::evasion_rate);
    // No rate means no draw, so the number of draws depends on the defender's totals.
    if (rate >= 1) {
        const int r = h.draw(DrawPurpose::Evasion, 0, 10000);
        if (r < rate) {
            // Drops the damage collected so far. The hits stay, and later steps such as poison can
            // still add to it.
            h.dmg = 0;
            h.out.evaded = true;
        }
    }
}

void step23_first_hit_block(Hit& h) {
    if (h.in.hitcount == 0 && h.in.firstattackpass && !is_mystery(h.mode())) {
        // The free block of the first attack costs a break point if one is left, otherwise a hit.
        // A single hit then falls to 0 and step 29 treats the attack as blocked.
        if (h.SB >= 1) {
            h.SB -= 1;
        } else {
            h.hits -= 1;
        }
    }
}

void step24_shields(Hit& h) {
    if (is_mystery(h.mode())) return;
    int32_t& p = h.defender().damage_pass_count_private;
    int32_t& team = h.defenderTeam().damagePassCount;
    int32_t n = std::min(h.SB, p);
    p -= n;
    h.SB -= n;
    // One shield point stops one hit: with 1 point and 2 hits, the shield ends at 0 and one hit
    // goes on to the team shield.
    n = std::min(h.hits, p);
    p -= n;
    h.hits -= n;
    n = std::min(h.SB, team);
    team -= n;  // SB is not lowered here
    n = std::min(h.hits, team);
    team -= n;
    h.hits -= n;
}

void step25_mystery_shield(Hit& h) {
    if (!is_mystery(h.mode())) return;
    const int32_t M = h.defender().MysteryDungeondamagePassCount;
    if (h.hits >= 1 && M >= 1) {
        const int32_t n = std::min(h.hits, M);
        h.defenderTeam().damagePassCount -= n;
        h.hits -= n;
    }
}

// Clears the stored points even when there was no shield to break; step 20 clears them only after
// breaking one.
void step26_spend_break_points(Hit& h) { h.attacker().chainAttack_addcount_private = 0; }

void step27_raid_shields(Hit& h) {
    if (!is_mystery(h.mode()) || h.hits < 1) return;
    int32_t& raid = h.defenderTeam().raidShieldCount;
    // Both loops are limited by the count before the breaks. With 2 shields, 2 breaks and 1 hit,
    // raid therefore ends at -1, and the test for 0 or more in step 28 does not end the call.
    const int32_t R0 = raid;
    // Choice: K names the attacker's field itself, so the breaks are spent.
    int32_t& K = h.attacker().MysteryDungeonRaidChainAttack;
    if (K >= 1 && R0 >= 1) {
        const int32_t times = std::min(K, R0);
        for (int32_t i = 0; i < times; ++i) {
            raid -= 1;
            K -= 1;
            // Breaks and hits that take a shield both count as attacks on the boss.
            h.out.bossAttackCountAdded += 1;
        }
    }
    if (R0 >= 1) {
        const int32_t times = std::min(h.hits, R0);
        for (int32_t i = 0; i < times; ++i) {
            raid -= 1;
            h.out.bossAttackCountAdded += 1;
        }
        h.hits -= times;
    }
}

// Returns true when the call ends here.
bool step28_mystery_all_blocked(Hit& h) {
    // When the raid shields took all hits the call ends, so drain, reflection and the life-based
    // damage of step 38 are not computed.
    if (is_mystery(h.mode()) && h.hits == 0 && h.defenderTeam().raidShieldCount >= 0) {
        h.dmg = 0;
        h.out.poisondamage = 0;
        h.out.bombdamage = 0;
        h.out.reflectdamage = 0;
        return true;
    }
    return false;
}

int64_t scale_by(float m, int64_t v) { return trunc64(m * static_cast<float>(v)); }

void step29_blocked_or_double(Hit& h) {
    // A negative hit count (possible only with negative shields) matches
    // neither branch and changes nothing.
    if (h.hits == 0) {
        h.blocked = true;
        // The shield count has to be 0 or more for the damage to be dropped; blocked is set either
        // way, and step 33 makes the same test for the drain.
        if (h.defenderTeam().damagePassCount >= 0) {
            h.dmg = 0;
            h.out.poisondamage = 0;
            h.out.bombdamage = 0;
            h.out.reflectdamage = 0;
        }
    } else if (h.hits >= 1) {
        h.blocked = false;
        const int32_t c = h.attacker().chainAttack_2_count;
        if (h.defenderTeam().damagePassCount == 0 && h.CA() >= 1 && (c > 0 || c == -1)) {
            // The chain rate is per hit: 10000 with 2 hits doubles the damage, and 15000 with one
            // hit left gives one and a half times. The amounts reported beside the damage are
            // scaled by the same factor.
            const float m = static_cast<float>(h.CA()) * kUnit * static_cast<float>(h.hits);
            h.dmg = scale_by(m, h.dmg);
            h.out.poisondamage = scale_by(m, h.out.poisondamage);
            h.out.bombdamage = scale_by(m, h.out.bombdamage);
            h.out.reflectdamage = scale_by(m, h.out.reflectdamage);
        }
    }
}

void step30_damage_reduction(Hit& h) {
    const int32_t rate = h.def(Kind::damage_decrease_rate);
    if (rate > 0) h.dmg -= rate_of(rate, h.dmg);
}

void step31_reflect(Hit& h) {
    const int32_t rate = h.def(Kind::reflectper);
    // Taken from the reduced damage before poison and drain are added, so neither of them is
    // reflected by this rate.
    if (rate >= 1 && !is_mystery(h.mode())) h.out.reflectdamage += rate_of(rate, h.dmg);
}

void step32_poison(Hit& h) {
    if (is_mystery(h.mode())) return;
    TeamBuff& team = h.defenderTeam();
    // Keeps the poison as it was, since the team's value is overwritten below while the reported
    // amount stays at the old one.
    const int64_t P0 = team.poisondamage;
    if (P0 < 1) return;
    h.dmg += P0;
    h.out.poisondamage = P0;
    const int32_t DP = h.atk(Kind::deadlypoison);
    if (DP >= 1) {
        // With poison 100 and a rate of 15000, N is 150. The damage gets 100 and then 50 more, and
        // the stored poison becomes 150 with a new decrease of 15 per attack.
        const int64_t N = round2_rate_of(DP, P0);
        h.dmg += N - P0;
        team.poisondamage = N;
        team.poisonminusdamage = trunc64(round2(static_cast<double>(N) * static_cast<double>(0.1f)));
    }
    // Poison fades after it has done its damage, so in that example 135 remains for the next
    // attack.
    team.poisondamage -= team.poisonminusdamage;
}

void step33_drain(Hit& h) {
    h.L = 0;
    if (h.RG < 1) return;
    // Note the order: hurthp is scaled first, then multiplied by the rate.
    const float scaledHurt = static_cast<float>(h.in.hurthp) * kUnit;
    // Scaling before multiplying can truncate differently from rate_of, so this is not replaceable
    // by that helper.
    h.L = trunc64(scaledHurt * static_cast<float>(h.RG));

    const TeamBuff& team = h.defenderTeam();
    // A negative rate counts as 0, so it cannot offset the team's decrease.
    int64_t cut = std::max<int32_t>(0, h.def(Kind::Regeneration_decrease_rate));
    if (team.regeneration_decrease >= 1) cut += team.regeneration_decrease;
    // Choice: the group entry is added as it is, even when not positive.
    cut += group_value(team.regeneration_decrease_group, h.in.defender_girlGroup, h.d);
    const int32_t C = wrap32(cut);
    // The cut stops at 10000, the whole amount. A cut of 2500 takes 250 from a drain of 1000.
    h.L -= round2_rate_of(std::min<int32_t>(C, 10000), h.L);

    // A drain of exactly 1 is dropped as well.
    if (h.L == 1 || h.L <= 0) h.L = 0;
    if (h.L > h.dmg1) h.L = h.dmg1;
    // The damage of a blocked attack was zeroed in step 29, and without this line the drain would
    // bring some back.
    if (h.blocked && h.defenderTeam().damagePassCount >= 0) h.L = 0;
    h.dmg += h.L;
}

void step34_group_reflect(Hit& h) {
    if (is_mystery(h.mode()) || h.in.defender_girlGroup.empty()) return;
    const auto& m = h.defenderTeam().reflect_group;
    auto it = m.find(h.d);
    // Uses the damage after poison and drain, unlike the reflection of step 31, and adds to that
    // amount.
    if (it != m.end()) h.out.reflectdamage += rate_of(it->second, h.dmg);
}

void step35_reflect_protection(Hit& h) {
    if (h.out.reflectdamage < 1) return;
    // A shield of the attacker or her team stops the whole reflection and is not used up by it.
    if (h.attacker().damage_pass_count_private >= 1) {
        h.out.reflectdamage = 0;
    } else if (h.attackerTeam().damagePassCount >= 1) {
        h.out.reflectdamage = 0;
    } else {
        const TeamBuff& team = h.attackerTeam();
        // Built like the cut of the drain in step 33, but applied with rate_of, so the rate is not
        // rounded to whole percents.
        int64_t cut = std::max<int32_t>(0, h.atk(Kind::damage_decrease_reflect));
        if (team.damage_decrease_reflect >= 1) cut += team.damage_decrease_reflect;
        // Choice: the group entry is added as it is, even when not positive.
        cut += group_value(team.damage_decrease_reflect_group, h.in.attacker_girlGroup, h.a);
        const int32_t C = wrap32(cut);
        h.out.reflectdamage -= rate_of(std::min<int32_t>(C, 10000), h.out.reflectdamage);
    }
}

void step36_reflect_cap_and_drain(Hit& h) {
    // The cap comes before the drain is taken off. No floor follows: a reflection of 100 with a
    // drain of 300 ends at -200.
    if (h.out.reflectdamage > h.dmg1) h.out.reflectdamage = h.dmg1;
    if (h.L >= 1) h.out.reflectdamage -= h.L;
}

void step37_grades(Hit& h) {
    const int32_t up = h.atk(Kind::addDamageLowGrade);
    // Grades have to differ, so at most one of the two lines applies and equal grades change
    // nothing.
    if (up >= 1 && h.in.AttackerGrade > h.in.DefenderGrade) h.dmg += round2_rate_of(up, h.dmg);
    const int32_t down = h.def(Kind::addDefenseLowGrade);
    if (down >= 1 && h.in.DefenderGrade > h.in.AttackerGrade) h.dmg -= round2_rate_of(down, h.dmg);
}

void step38_mystery_hp_attack(Hit& h) {
    if (!is_mystery(h.mode())) return;
    const int32_t rate = h.attacker().MysteryDungeonHpRateAttack;
    // A share of the enemy's current life, added last, so the reductions and defences above do not
    // touch it.
    if (rate >= 1) h.dmg += round2_rate_of(rate, h.in.enemycurhp);
}

// Copies the working values into the result. It runs on both ways out of the call, so the inner
// numbers can be compared after an early end too.
void finish(Hit& h) {
    h.out.damage = h.dmg;
    h.out.dmg1 = h.dmg1;
    h.out.regeneration = h.RG;
    h.out.hitsLeft = h.hits;
    h.out.blocked = h.blocked;
    h.out.drain = h.L;
}

}  // namespace

// Leaves the input untouched: the buffs are copied into the result and changed there. A caller
// that plays several attacks has to carry the returned buffs into the next input.
HitResult reference_getdamage(const HitInput& in, const RandomSource& random, const AdventureRebuild& rebuild) {
    HitResult out;
    out.attackerBuff = in.attackerBuff;
    out.defenderBuff = in.defenderBuff;
    out.defenderteambuff = in.defenderteambuff;
    Hit h{in, random, rebuild, out};

    // Shield-break points are taken once, with the buff's points at the start.
    h.SB = wrap32(static_cast<int64_t>(in.atk[Kind::chainattack_addcount_private]) +
                  in.attackerBuff.chainAttack_addcount_private);

    // The steps depend on each other's state and their draws follow this order, so moving one
    // changes results or draws.
    step0_cap_adddamage(h);
    step1_adventure_breakers(h);
    step2_reset_outs(h);
    step3_attack_power(h);
    step4_additional_damage(h);
    step5_bomb(h);
    step6_defence(h);
    step7_team_defence(h);
    step8_defence_against_base(h);
    step9_girl_defence(h);
    const int32_t plusCri = step10_plus_critical(h);
    step11_critical(h, plusCri);
    step12_bleeding_damage(h);
    step13_put_bleeding(h);
    step14_attacker_bleeding(h);
    step15_power_gap(h);
    step16_low_hp_strike(h);
    step17_mode_bonuses(h);
    step18_group_triangle(h);
    step19_defender_reductions(h);
    step20_shield_break(h);
    step21_hits(h);
    step22_evasion(h);
    step23_first_hit_block(h);
    step24_shields(h);
    step25_mystery_shield(h);
    step26_spend_break_points(h);
    step27_raid_shields(h);
    // The early end still reports dmg1, regeneration and the hits left.
    if (step28_mystery_all_blocked(h)) {
        out.returnedEarly = true;
        finish(h);
        out.damage = 0;
        return out;
    }
    step29_blocked_or_double(h);
    step30_damage_reduction(h);
    step31_reflect(h);
    step32_poison(h);
    step33_drain(h);
    step34_group_reflect(h);
    step35_reflect_protection(h);
    step36_reflect_cap_and_drain(h);
    step37_grades(h);
    step38_mystery_hp_attack(h);
    finish(h);
    return out;
}

// ---------------------------------------------------------------------------
// Kind totals from the lists

namespace {

// Returns a reference in all cases. A missing id gives one shared row with empty cells, which
// parse to a value of 0.
const SkillRow& skill_row(const SkillTables& tables, const std::string& idText) {
    static const SkillRow empty;
    if (idText.empty()) return empty;  // an illustration without a link cell
    auto it = tables.girlskilltemplate.find(parse_int(idText));
    return it == tables.girlskilltemplate.end() ? empty : it->second;
}

// A value of 100 with 7 per level gives 121 at level 3. The sum is formed in 64 bits and then
// wrapped.
int32_t skill_value(const SkillRow& row, int32_t level) {
    return wrap32(static_cast<int64_t>(parse_int(row.upgradevalue)) +
                  static_cast<int64_t>(level) * parse_int(row.upgradeaddvalue));
}

// A sum of kind 78 that is already above 0 keeps the larger value.
int32_t add_with_bleeding_rule(int32_t sum, int32_t v) {
    // The values 30, 50 and 40 in turn give 50. A sum of 0 or less still adds, so the first value
    // gets in.
    if (sum > 0) return std::max(sum, v);
    return wrap32(static_cast<int64_t>(sum) + v);
}

bool is_skipped_id(const std::string& id) { return id.empty() || id == "0"; }

}  // namespace

int32_t total_use_skill_value(const std::string& skilldatas, Kind k, const SkillTables& tables,
                              const RandomSource& trigger) {
    if (k == Kind::chainattack_addcount_private) return 0;  // never summed from the list
    int32_t value = 0;
    for (const std::string& entry : split(skilldatas, '*')) {
        const std::vector<std::string> fields = split(entry, '_');
        if (fields.size() < 2 || is_skipped_id(fields[0])) continue;
        const SkillRow& row = skill_row(tables, fields[0]);
        // An empty or unparseable conditiontype cell counts as 0 (none).
        if (parse_int(row.conditiontype) != static_cast<int32_t>(k)) continue;
        // The kind is checked before the draw, so skills of other kinds use no random number. A
        // chance of 2500 passes for draws up to 2499; an empty or "0" chance passes without a
        // draw.
        if (!row.skillgoper.empty() && row.skillgoper != "0") {
            const int r = trigger(0, 10000);
            if (r >= parse_int(row.skillgoper)) continue;
        }
        const int32_t v = skill_value(row, parse_int(fields[1]));
        value = k == Kind::bleedingforcount ? add_with_bleeding_rule(value, v) : wrap32(static_cast<int64_t>(value) + v);
    }
    return value;
}

int32_t item_passive_value(const std::string& itemPassive, Kind k, const SkillTables& tables) {
    int32_t result = 0;
    for (const std::string& part : split(itemPassive, '*')) {
        const std::vector<std::string> fields = split(part, '_');
        if (fields.size() < 2) continue;
        // Ids stand at the even positions, so "12_0_13_0" names skills 12 and 13. The fields
        // between them are not read, and a passive counts at level 1.
        for (size_t i = 0; i < fields.size(); i += 2) {
            if (is_skipped_id(fields[i])) continue;
            const SkillRow& row = skill_row(tables, fields[i]);
            const int32_t v = skill_value(row, 1);
            if (k == Kind::bleedingforcount) {
                // Choice, literal: for kind 78 the bleeding rule is applied to
                // every passive without comparing the row's kind.
                result = add_with_bleeding_rule(result, v);
            } else if (parse_int(row.conditiontype) == static_cast<int32_t>(k)) {
                result = wrap32(static_cast<int64_t>(result) + v);
            }
        }
    }
    return result;
}

int32_t illustration_value(const std::string& illustration, Kind k, const SkillTables& tables) {
    int32_t sum = 0;
    for (const std::string& entry : split(illustration, '*')) {
        const std::vector<std::string> fields = split(entry, '_');
        if (fields.size() < 2 || is_skipped_id(fields[0])) continue;
        // An illustration reaches its skill through the link table. A missing link ends in the
        // empty row, which the check of the conditiontype cell drops.
        auto link = tables.illustrationLink.find(parse_int(fields[0]));
        const std::string skillId = link == tables.illustrationLink.end() ? std::string() : link->second;
        const SkillRow& row = skill_row(tables, skillId);
        if (row.conditiontype.empty()) continue;
        const int32_t kind = parse_int(row.conditiontype);
        // Kind -1 counts for any kind asked for, so one illustration can add to many totals.
        if (kind != -1 && kind != static_cast<int32_t>(k)) continue;
        const int64_t count = parse_int(fields[1]);
        // The count multiplies the addition and not the base: value 20, addition 5 and count 2
        // give 30.
        sum = wrap32(sum + count * parse_int(row.upgradeaddvalue) + parse_int(row.upgradevalue));
    }
    return sum;
}

namespace {

// Reads the list as a skill list (id at 0, level at 1), also when handed
// the item passive list: only the first id of each part counts there.
void raise_to_chain_value(const std::string& list, const SkillTables& tables, int32_t& current) {
    for (const std::string& entry : split(list, '*')) {
        const std::vector<std::string> fields = split(entry, '_');
        if (fields.size() < 2 || is_skipped_id(fields[0])) continue;
        const SkillRow& row = skill_row(tables, fields[0]);
        const int32_t kind = parse_int(row.conditiontype);
        if (kind == static_cast<int32_t>(Kind::chainattack_2) ||
            kind == static_cast<int32_t>(Kind::chainattack_2_once)) {
            // Keeps the largest value of the two double-hit kinds and adds nothing up. Trigger
            // chances are not looked at, so no number is drawn.
            current = std::max(current, skill_value(row, parse_int(fields[1])));
        }
    }
}

}  // namespace

// Starts at 0, so without a double-hit skill the rate is 0 and step 21 allows one hit.
int32_t chain_rate(const SideLists& attacker, const SkillTables& tables) {
    int32_t current = 0;
    raise_to_chain_value(attacker.skilldatas, tables, current);
    raise_to_chain_value(attacker.itemPassive, tables, current);
    return current;
}

// The order is part of the behaviour: totals are filled in this sequence, so moving an entry hands
// the trigger draws to other kinds. A kind that a step newly reads has to be added here, or its
// total is not filled. The list is built once and the returned reference stays valid.
const std::vector<TotalUse>& totals_read_by_hit() {
    static const std::vector<TotalUse> order = {
        {true, Kind::attackpowerper},                   // step 3
        {true, Kind::attackpower},                      // step 3
        {false, Kind::defence},                         // step 6
        {false, Kind::defenceper},                      // step 6
        {false, Kind::defence_basehpper},               // step 8
        {false, Kind::girloriginDefence},               // step 9
        {true, Kind::pluscriticaldamage},               // step 10
        {true, Kind::critical_damage},                  // step 11
        {true, Kind::critical_continue_damage},         // step 11
        {true, Kind::finishattackattackrate},           // step 11
        {false, Kind::antiCridamage},                   // step 11
        {true, Kind::bleeding},                         // step 13
        {true, Kind::bleedingforcount},                 // step 13
        {false, Kind::bleedproof},                      // step 13
        {true, Kind::Regeneration},                     // step 14
        {true, Kind::adddamagebatterpower},             // step 15
        {true, Kind::adddamageLesspower},               // step 15
        {true, Kind::adddamage_50permyhp},              // step 16
        {true, Kind::adddamage_dimentioncrack},         // step 17
        {true, Kind::adddamage_dirtyfight},             // step 17
        {true, Kind::adddamage_pvp},                    // step 17
        {true, Kind::adddamage_legenddungeon},          // step 17
        {true, Kind::adddamage_mysterydungeon},         // step 17
        {true, Kind::adddamage_onepunch},               // step 17
        {true, Kind::adddamage_DimetionToDark},         // step 18
        {true, Kind::adddamage_DarkToCelestial},        // step 18
        {true, Kind::adddamage_CelestialToDimetion},    // step 18
        {false, Kind::damage_decrease_enemybest1},      // step 19
        {false, Kind::damage_decrease_betterpower},     // step 19
        {true, Kind::chainattack_addcount_private},     // step 20
        {false, Kind::evasion_rate},                    // step 22
        {false, Kind::damage_decrease_rate},            // step 30
        {false, Kind::reflectper},                      // step 31
        {true, Kind::deadlypoison},                     // step 32
        {false, Kind::Regeneration_decrease_rate},      // step 33
        {true, Kind::damage_decrease_reflect},          // step 35
        {true, Kind::addDamageLowGrade},                // step 37
        {false, Kind::addDefenseLowGrade},              // step 37
    };
    return order;
}

void fill_totals_from_lists(HitInput& in, const SideLists& attacker, const SideLists& defender,
                            const SkillTables& tables, const RandomSource& trigger) {
    // Both sides start fresh, so totals from an earlier fill do not stay behind.
    in.atk = KindTotals{};
    in.def = KindTotals{};
    for (const TotalUse& use : totals_read_by_hit()) {
        const SideLists& lists = use.attacker ? attacker : defender;
        // Of the three sums only this one draws. A skill with a chance is therefore rolled when
        // its own kind comes up in the order.
        const int64_t fromSkills = total_use_skill_value(lists.skilldatas, use.kind, tables, trigger);
        const int64_t fromIllustrations = illustration_value(lists.illustration, use.kind, tables);
        // The item passive list is not read for the attacker's break points.
        const bool readPassives = !(use.attacker && use.kind == Kind::chainattack_addcount_private);
        const int64_t fromPassives = readPassives ? item_passive_value(lists.itemPassive, use.kind, tables) : 0;
        KindTotals& totals = use.attacker ? in.atk : in.def;
        // The three parts are added in 64 bits and wrapped once to 32.
        totals[use.kind] = wrap32(fromSkills + fromPassives + fromIllustrations);
    }
    // The chain rate is a maximum over two lists and not a sum, so it is kept apart from the kind
    // totals.
    in.chainRate = chain_rate(attacker, tables);
}

}  // namespace refdmg
