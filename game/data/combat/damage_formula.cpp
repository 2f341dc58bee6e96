/*
 * Works out one hit between two fighters: its damage, what is reflected, and what the hit uses up.
 * The inner getdamage draws both sides' skill totals, then carries one running dmg through attack
 * power, defences, criticals, bleeding, bonuses, shields, poison, drain and grades. Many rates
 * apply to the dmg reached so far, so moving a step changes the result. The buffs passed by
 * non-const reference are state that outlives the hit: bombs, shields, bleeding and poison are set
 * or spent on the way. The outer getdamage builds the skill totals from text, calls the inner one
 * and copies its result out.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/combat/battle_hooks.h"
#include "game/data/combat/list_text.h"
#include "game/data/combat/skill_entries.h"
#include "game/data/combat/truncation.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"

using K = combat::SkillKind;
using BattleType = PlayerinfoCombat::BattleType;
using CBuff = PlayerinfoCombat::CBuff;
using Cteambuff = PlayerinfoCombat::Cteambuff;
using combat::TruncInt;
using combat::TruncLong;
using combat::WrapAdd;
using combat::WrapSub;

namespace {

// Rates count in ten-thousandths, so 2500 is a quarter and 10000 is the whole.
constexpr float kRate = 0.0001f;

// "r of x": (single) r × 0.0001f × (single) x, truncated.
int64_t RateOf(int32_t r, int64_t x) {
  // Single precision shapes the result: 2500 of 1000 is 250, but 1000 of 1000 comes to just under
  // 100 and truncates to 99, where integer arithmetic would give 100.
  const float product = static_cast<float>(r) * kRate * static_cast<float>(x);
  return TruncLong(product);
}
int64_t RateOf32(int32_t r, int64_t x) {
  const float product = static_cast<float>(r) * kRate * static_cast<float>(x);
  return TruncInt(product);
}
// Round2((double) r × 0.0001f): halves to the even neighbour.
double Round2Rate(int32_t r) {
  // The rate ends up as whole percents: 1234 becomes 0.12, and 50 becomes 0 because the float
  // 0.0001 lies slightly below its decimal value.
  return combat::RoundHalfEven(static_cast<double>(r) * static_cast<double>(kRate) * 100.0) / 100.0;
}
double Round2(double v) { return combat::RoundHalfEven(v * 100.0) / 100.0; }

// 64-bit sums that wrap instead of overflowing.
int64_t Add(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t Sub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

// Gates only the putting on of new bleeding; bleeding that already runs still adds its damage in
// these modes.
bool IsBossMode(BattleType mode) {
  return mode == BattleType::Guild || mode == BattleType::DimentionCrack ||
         mode == BattleType::Legend || mode == BattleType::Mystery ||
         mode == BattleType::OnePunch;
}

// Puts a timed break of `kind` on a debuff list ("kind#remaining&..."): expired
// entries of that kind go, and a new entry is added unless one is still running.
// Malformed entries are kept as they are; empty ones are dropped.
void PutTimedBreak(std::string& list, int32_t kind, std::string_view duration) {
  // With kind 1 and duration "3", "1#0&2#5" becomes "2#5&1#3", while "1#4&2#5" stays as it is
  // because its kind 1 entry still runs.
  std::string kept;
  bool running = false;
  combat_text::ForEachPiece(list, '&', [&](std::string_view entry, int) {
    if (entry.empty()) return;
    const size_t sep = entry.find('#');
    if (sep != std::string_view::npos) {
      const auto entryKind = combat_text::ParseInt(entry.substr(0, sep));
      const auto remaining = combat_text::ParseInt(entry.substr(sep + 1));
      if (entryKind && remaining && *entryKind == kind) {
        if (*remaining <= 0) return;
        running = true;
      }
    }
    if (!kept.empty()) kept += '&';
    kept += entry;
  });
  if (!running) {
    if (!kept.empty()) kept += '&';
    kept += std::to_string(kind);
    kept += '#';
    kept += duration;
  }
  list = std::move(kept);
}

// A monster breaker "chance*duration": draws, and on success and while nothing is
// broken yet, puts the break on the list and marks it broken.
void TryBreak(const std::string& breaker, int32_t& broken, std::string& debuffs, int32_t kind) {
  if (breaker.empty()) return;
  // Drawn before the text is checked, so a malformed breaker or an already broken target still
  // moves the random sequence on by one.
  const int32_t r = GameRandom().Draw10000();
  const size_t sep = breaker.find('*');
  if (sep == std::string::npos) return;  // malformed: nothing to break with
  const auto chance = combat_text::ParseInt(std::string_view(breaker).substr(0, sep));
  if (!chance) return;
  std::string_view duration = std::string_view(breaker).substr(sep + 1);
  // Anything after a second '*' is cut off, so "3000*5*7" gives the duration "5".
  duration = duration.substr(0, duration.find('*'));
  if (r < *chance && broken == 0) {
    PutTimedBreak(debuffs, kind, duration);
    broken = 1;
  }
}

// A girl's group cell as a number, 0 where it is none. Groups are one digit: those and the
// empty cell are read without the general parser, to the same value.
int32_t GroupOf(std::string_view text) {
  if (text.empty()) return 0;
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return text[0] - '0';
  return combat_text::IntOr(text, 0);
}

// An empty group cell reads as group 0, so hasGroup keeps it from matching an entry stored under
// key 0.
const int32_t* Find(const std::map<int32_t, int32_t>& map, bool hasGroup, int32_t group) {
  if (!hasGroup) return nullptr;
  const auto it = map.find(group);
  return it == map.end() ? nullptr : &it->second;
}

// Spends shield-break points on one shield, before the hits meet the shields.
void BreakShield(int32_t& points, int32_t& shield, int32_t& broken, CBuff& attacker) {
  // Points and shield wear each other down one for one. 6 points against a shield of 4 leave 2
  // points, no shield and 4 more in broken; the caller takes the 2 on to the next shield.
  if (points < 1 || shield < 1) return;
  if (shield >= points) {
    shield -= points;
    broken = WrapAdd(broken, points);
    points = 0;
  } else {
    broken = WrapAdd(broken, shield);
    points -= shield;
    shield = 0;
  }
  attacker.chainAttack_addcount_private = 0;
}

// How many of `units` a shield stops, one each; nothing stops a negative count.
int32_t Stop(int32_t units, int32_t shield) { return std::max(0, std::min(units, shield)); }

}  // namespace

// Resolves the hit and updates both fighters' buffs and the defender's team as it goes, so a
// second call with the same arguments can give another result. The attacker's team buff is only
// read. Several steps draw from the shared random source, which makes the order of the draws part
// of the behaviour.
PlayerinfoCombat::HitResult PlayerinfoCombat::getdamage(
    const HitInput& in, const combat::FighterSkills& attacker,
    const combat::FighterSkills& defender, CBuff& attackerBuff, CBuff& defenderBuff,
    const Cteambuff& teambuff, Cteambuff& defenderteambuff) {
  combat::HitTotals<combat::HitRole::Attacker> atk;
  combat::HitTotals<combat::HitRole::Defender> def;
  const int32_t ownShieldBreak = attackerBuff.chainAttack_addcount_private;
  // Both sides' chance skills are settled here once, attacker first, and every later get reads
  // these totals. Swapping the two calls would hand each side different draws.
  attacker.DrawTotals(atk);
  defender.DrawTotals(def);
  const int32_t CA = attacker.chainRate();
  const BattleType mode = in.battleType;
  const bool mystery = mode == BattleType::Mystery;
  CBuff& ab = attackerBuff;
  CBuff& db = defenderBuff;
  Cteambuff& dt = defenderteambuff;
  HitResult out;

  // The additional damage never exceeds the base damage.
  const int64_t adddamage = std::min(in.adddamage, in.basedamage);
  // Monster breakers in the adventure.
  if (mode == BattleType::Adventure) {
    // The item break lands on the whole defending team, the accessory break on this defender
    // alone; 1 and 2 are the kinds that mark them in the lists.
    TryBreak(ab.monster_itembreaker, dt.itembroken, dt.validtime_debuff_team, 1);
    TryBreak(ab.monster_accbreaker, db.accbroken, db.validtime_debuff, 2);
    // Tests the flags and not this hit's draw, so the hook runs on every adventure hit for as long
    // as either flag is set.
    if (dt.itembroken > 0 || db.accbroken >= 1) {
      if (BattleHooks().adventureTeamBroken != nullptr) BattleHooks().adventureTeamBroken();
    }
  }
  const bool hasA = !in.attacker_girlGroup.empty();
  const bool hasD = !in.defender_girlGroup.empty();
  const int32_t a = GroupOf(in.attacker_girlGroup);
  const int32_t d = GroupOf(in.defender_girlGroup);
  // The attack percentage raises only the attack-power bonus, not the base damage.
  const int32_t power = atk.get<K::attackpower>();
  // Base 1000 with power 200 and a percentage of 5000 gives 1000 + 200 + 100 = 1300.
  int64_t dmg = Add(Add(in.basedamage, power), RateOf32(atk.get<K::attackpowerper>(), power));
  // Kept as the ceiling for both the drain and the reflected damage further down, hence taken
  // before additional damage, bombs, defences and criticals.
  const int64_t dmg1 = dmg;
  // The mystery dungeon takes neither additional damage nor bombs.
  if (!mystery) dmg = Add(dmg, adddamage);
  if (!mystery && dt.bombdamage >= 1) {
    dmg = Add(dmg, dt.bombdamage);
    out.bombdamage = dt.bombdamage;
    // A bomb goes off once. It is spent here even if the hit is evaded or blocked later.
    dt.bombdamage = 0;
  }
  // Defences.
  const int32_t F = def.get<K::defence>();
  dmg = Sub(dmg, WrapAdd(F, static_cast<int32_t>(RateOf32(def.get<K::defenceper>(), F))));
  if (!mystery) dmg = Sub(dmg, dt.defence);
  dmg = Sub(dmg, RateOf32(def.get<K::defence_basehpper>(), in.basedamage));
  // The girl's defence counts in full plus its rate: 300 at a rate of 5000 takes off 450.
  dmg = Sub(dmg, Add(RateOf(def.get<K::girloriginDefence>(), in.enermyGirlDefense), in.enermyGirlDefense));
  // Defence can cancel the hit but not turn it negative, so the criticals below scale from 0 or
  // more. Flat additions such as bleeding can still raise it again.
  if (dmg < 1) dmg = 0;
  // Criticals.
  const int64_t plusCri =
      in.cricount < 1 ? 0 : TruncInt(static_cast<float>(atk.get<K::pluscriticaldamage>()) * 0.01f);
  const int32_t* groupCri = Find(teambuff.cridamage_group, hasA, a);
  const int32_t CD = WrapAdd(WrapAdd(atk.get<K::critical_damage>(), groupCri ? *groupCri : 0),
                             teambuff.cridamage);
  // R is the extra share on top of the hit, so 5000 adds half. It stays 0 for a cricount below 1.
  int32_t R = 0;
  if (in.cricount == 1) {
    R = WrapAdd(5000, CD);
  } else if (in.cricount == 1000) {
    const int32_t S = WrapAdd(CD, atk.get<K::critical_continue_damage>());
    const int32_t FA = atk.get<K::finishattackattackrate>();
    // With FA 4000, an S of 3000 gives 14000. An S of 6000 beats FA, and a tenth of the excess, at
    // most FA, comes on top: 10000 + 6000 + 200 = 16200.
    R = S <= FA ? WrapAdd(10000, FA)
                : WrapAdd(WrapAdd(10000, S), std::min(WrapSub(S, FA) / 10, FA));
  } else if (in.cricount > 1) {
    R = WrapAdd(WrapAdd(10000, CD), atk.get<K::critical_continue_damage>());
  }
  const float criRate = static_cast<float>(R) * kRate;
  int64_t C = TruncLong(static_cast<double>(dmg) * static_cast<double>(criRate));
  const int32_t antiCri = def.get<K::antiCridamage>();
  if (antiCri >= 1) {
    // Only the critical part shrinks: an antiCri of 2500 leaves about three quarters of C and does
    // not touch dmg.
    C = TruncLong(static_cast<float>(C) * kRate * static_cast<float>(WrapSub(10000, antiCri)));
  }
  // plusCri is a flat amount held in hundredths, 250 adding 2, and joins after antiCri so that it
  // is not reduced.
  dmg = Add(Add(dmg, C), plusCri);
  // The defender's running bleeding.
  if (db.bleeding_count >= 1) {
    // A rate of 500 on 10000 maximum HP adds 500, past defences and criticals. It runs before new
    // bleeding is put on, so bleeding that starts with this hit first hurts on a later one.
    const int64_t B = TruncLong(Round2Rate(db.bleeding_HPper) * static_cast<double>(in.enemymaxhp));
    db.bleedingdamage = static_cast<int32_t>(B);
    dmg = Add(dmg, B);
  }
  // Putting on bleeding, outside the boss modes.
  if (!IsBossMode(mode)) {
    const int32_t BL = atk.get<K::bleeding>();
    const int32_t BC = atk.get<K::bleedingforcount>();
    const int32_t BP = def.get<K::bleedproof>();
    if (BP == 0) {
      // bleedbefore_count lets a defender start bleeding once; nothing in this function resets it.
      // When a hit carries both kinds, this one sets the mark first and the BC branch below is
      // skipped.
      if (BL >= 1 && db.bleedbefore_count == 0) {
        db.bleedbefore_count = 1;
        db.bleeding_HPper = BL;
        db.bleeding_count = GameRandom().Range(1, 6);
      }
      if (BC >= 1 && db.bleedbefore_count == 0) {
        db.bleedbefore_count = 1;
        // This kind bleeds at a fixed 5 percent of maximum HP, and BC is the number of counts it
        // runs.
        db.bleeding_HPper = 500;
        db.bleeding_count = BC;
      }
    } else if (BP >= 1) {
      // A proof defender takes no bleeding but notes whether this hit tried to put on the counted
      // kind; each later hit outside the boss modes against a proof defender overwrites the note.
      db.bleedproof_getAttack = BC >= 1 ? 1 : 0;
    }
  }
  // A bleeding attacker regenerates nothing.
  int32_t RG = 0;
  if (ab.bleeding_count >= 1) {
    // Bleeding runs down here, one count per attack the bleeding fighter makes, and not when it is
    // hit. RG stays 0 for this attack, so there is no drain even on the last count.
    --ab.bleeding_count;
  } else {
    RG = atk.get<K::Regeneration>();
  }
  // Stronger or weaker enemy, and the low-HP strike, which replaces the damage.
  if (!mystery) {
    if (in.mymaxhp < in.enemymaxhp && atk.get<K::adddamagebatterpower>() > 0) {
      dmg = Add(dmg, RateOf(atk.get<K::adddamagebatterpower>(), dmg));
    }
    if (in.mymaxhp > in.enemymaxhp && atk.get<K::adddamageLesspower>() > 0) {
      dmg = Add(dmg, RateOf(atk.get<K::adddamageLesspower>(), dmg));
    }
    if (atk.get<K::adddamage_50permyhp>() >= 1 &&
        static_cast<float>(in.mymaxhp) * 0.5f > static_cast<float>(in.mycurhp)) {
      const int32_t* g = Find(teambuff.adddamage_50permyhp_increaseper_group, hasA, a);
      // The rate is the whole multiplier and not an extra: 15000 turns 1000 into 1500. It applies
      // strictly below half of maximum HP.
      dmg = RateOf(WrapAdd(atk.get<K::adddamage_50permyhp>(), g ? *g : 0), dmg);
    }
  }
  // Mode bonuses.
  const auto bonus = [&](int32_t total, bool applies) {
    if (applies && total > 0) dmg = Add(dmg, RateOf(total, dmg));
  };
  bonus(atk.get<K::adddamage_dimentioncrack>(), mode == BattleType::Guild || mode == BattleType::DimentionCrack ||
                                                    mode == BattleType::Legend || mode == BattleType::OnePunch);
  bonus(atk.get<K::adddamage_dirtyfight>(), mode == BattleType::DirtyFight);
  bonus(atk.get<K::adddamage_pvp>(), mode == BattleType::PVP);
  // Legend hits already took the adddamage_dimentioncrack bonus, and the two compound: 5000 and
  // then 2500 turn 1000 into 1500 and then 1875. OnePunch stacks in the same way.
  bonus(atk.get<K::adddamage_legenddungeon>(), mode == BattleType::Legend);
  bonus(atk.get<K::adddamage_mysterydungeon>(), mystery);
  bonus(atk.get<K::adddamage_onepunch>(), mode == BattleType::OnePunch);
  // The group triangle.
  const auto triangle = [&](int32_t total, bool applies) {
    if (applies && total >= 1) dmg = Add(dmg, RateOf(total, dmg));
  };
  // Group 2 beats 3, 3 beats 1 and 1 beats 2. Each line needs another attacker group, so at most
  // one applies.
  triangle(atk.get<K::adddamage_DimetionToDark>(), a == 2 && d == 3);
  triangle(atk.get<K::adddamage_DarkToCelestial>(), a == 3 && d == 1);
  triangle(atk.get<K::adddamage_CelestialToDimetion>(), a == 1 && d == 2);
  // The defender's reductions.
  if (in.myteambest1 && def.get<K::damage_decrease_enemybest1>() >= 1) {
    dmg = Sub(dmg, RateOf(def.get<K::damage_decrease_enemybest1>(), dmg));
  }
  if (in.mymaxhp > in.enemymaxhp && def.get<K::damage_decrease_betterpower>() > 0) {
    dmg = Sub(dmg, RateOf(def.get<K::damage_decrease_betterpower>(), dmg));
  }

  // Shield break. The item passives never add shield-break points.
  int32_t SB = WrapAdd(atk.get<K::chainattack_addcount_private>(), ownShieldBreak);
  // The fighter's own shield wears down before the team's: 5 points against 3 and 4 leave 0 and 2,
  // and brokenShield reads 5.
  BreakShield(SB, db.damage_pass_count_private, out.brokenShield, ab);
  BreakShield(SB, dt.damagePassCount, out.brokenShield, ab);
  // Hits.
  int32_t hits = 1;
  if (CA >= 1) {
    if (ab.chainAttack_2_count >= 1) {
      --ab.chainAttack_2_count;
      hits = 2;
    } else if (ab.chainAttack_2_count == -1) {
      // A count of -1 doubles each attack without running down; a positive count is used up one
      // per attack.
      hits = 2;
    }
  }
  out.chainAttack = hits;
  // Evasion zeroes the damage; poison and drain below still add.
  if (const int32_t evasion = def.get<K::evasion_rate>(); evasion >= 1) {
    // The draw masks the damage: an evasion goes either way, so a branch on it mispredicts.
    const bool evaded = GameRandom().Draw10000() < evasion;
    // The negated flag is either all ones, which keeps dmg, or 0, which clears it. Running
    // bleeding added above is lost with the rest.
    dmg &= -static_cast<int64_t>(!evaded);
  }
  // First-hit block.
  if (in.hitcount == 0 && in.firstattackpass && !mystery) {
    // A leftover shield-break point takes the block in place of a hit; otherwise a double hit
    // drops to one and a single hit to none.
    if (SB >= 1) {
      --SB;
    } else {
      --hits;
    }
  }
  // Shields, each stopping one unit.
  if (!mystery) {
    int32_t& p = db.damage_pass_count_private;
    int32_t n = Stop(SB, p);
    p -= n;
    SB -= n;
    // The fighter's shield stops hits before the team's. Two hits against 1 and 3 leave 0 and 2,
    // and no hit gets through.
    n = Stop(hits, p);
    p -= n;
    hits -= n;
    dt.damagePassCount -= Stop(SB, dt.damagePassCount);
    n = Stop(hits, dt.damagePassCount);
    dt.damagePassCount -= n;
    hits -= n;
  } else if (hits >= 1 && db.MysteryDungeondamagePassCount >= 1) {
    const int32_t n = std::min(hits, db.MysteryDungeondamagePassCount);
    dt.damagePassCount -= n;  // may go below 0
    hits -= n;
  }
  // The attacker's own shield-break points are spent by every attack.
  ab.chainAttack_addcount_private = 0;
  // Raid shields; an attack they stop entirely does nothing more.
  if (mystery) {
    if (hits >= 1) {
      // R0 is the count before either deduction, so the hits below are measured against the same
      // shields as the raid chain attack. With 5 shields, 2 raid points and 1 hit, the hook gets 2
      // and then 1, and 2 shields remain.
      const int32_t R0 = dt.raidShieldCount;
      const auto countHits = BattleHooks().raidShieldHits;
      if (ab.MysteryDungeonRaidChainAttack >= 1 && R0 >= 1) {
        const int32_t n = std::min(ab.MysteryDungeonRaidChainAttack, R0);
        dt.raidShieldCount -= n;
        ab.MysteryDungeonRaidChainAttack -= n;
        if (countHits != nullptr) countHits(n);
      }
      if (R0 >= 1) {
        const int32_t n = std::min(hits, R0);
        dt.raidShieldCount -= n;
        if (countHits != nullptr) countHits(n);
        hits -= n;
      }
    }
    // Leaving here skips drain and the HP attack, but what was spent above, such as bleeding and
    // double-hit counts, stays spent, and chainAttack and brokenShield are still reported.
    if (hits == 0 && dt.raidShieldCount >= 0) {
      out.poisondamage = out.bombdamage = out.reflectdamage = 0;
      out.damage = 0;
      return out;
    }
  }
  // Blocked, or the double hit's share.
  const bool blocked = hits <= 0;
  if (blocked) {
    if (dt.damagePassCount >= 0) {
      // Poison is added further down, so a blocked hit can still deal it.
      dmg = 0;
      out.poisondamage = out.bombdamage = out.reflectdamage = 0;
    }
  } else if (dt.damagePassCount == 0 && CA >= 1 &&
             (ab.chainAttack_2_count > 0 || ab.chainAttack_2_count == -1)) {
    // CA is the share of each hit that gets through: 7500 makes a full double hit 1.5 times the
    // damage, and 0.75 times when a shield stopped one of the two.
    const float m = static_cast<float>(CA) * kRate * static_cast<float>(hits);
    for (int64_t* v : {&dmg, &out.poisondamage, &out.bombdamage, &out.reflectdamage}) {
      *v = TruncLong(m * static_cast<float>(*v));
    }
  }
  // Damage reduction and reflect.
  if (def.get<K::damage_decrease_rate>() > 0) dmg = Sub(dmg, RateOf(def.get<K::damage_decrease_rate>(), dmg));
  if (def.get<K::reflectper>() >= 1 && !mystery) {
    // Rated after the reduction and before poison and drain, so neither of those comes back
    // through this rate.
    out.reflectdamage = Add(out.reflectdamage, RateOf(def.get<K::reflectper>(), dmg));
  }
  // Pending poison.
  if (!mystery && dt.poisondamage >= 1) {
    const int64_t P0 = dt.poisondamage;
    dmg = Add(dmg, P0);
    out.poisondamage = P0;
    const int32_t DP = atk.get<K::deadlypoison>();
    if (DP >= 1) {
      // Deadly poison rescales the pending poison: 1000 at 15000 becomes 1500. The hit deals all
      // 1500, while out.poisondamage keeps the 1000 set above.
      const int64_t N = TruncLong(Round2Rate(DP) * static_cast<double>(P0));
      dmg = Add(dmg, Sub(N, P0));
      dt.poisondamage = N;
      dt.poisonminusdamage =
          TruncLong(Round2(static_cast<double>(N) * static_cast<double>(0.1f)));
    }
    // Poison fades by a fixed step per hit. Deadly poison resets the step to a tenth of the new
    // amount, so 1500 leaves 1350; otherwise the earlier step goes on, until less than 1 is left.
    dt.poisondamage = Sub(dt.poisondamage, dt.poisonminusdamage);
  }
  // Drain.
  int64_t L = 0;
  if (RG >= 1) {
    // The drain is a share of hurthp and not of dmg: 5000 at 2000 gives 1000.
    L = TruncLong(static_cast<float>(in.hurthp) * kRate * static_cast<float>(RG));
    int32_t cut = std::max(0, def.get<K::Regeneration_decrease_rate>());
    if (dt.regeneration_decrease >= 1) cut = WrapAdd(cut, dt.regeneration_decrease);
    if (const int32_t* g = Find(dt.regeneration_decrease_group, hasD, d)) cut = WrapAdd(cut, *g);
    // Capping the cut at 10000 means it can at most remove the drain. A cut of 2500 turns 1000
    // into 750.
    L = Sub(L, TruncLong(Round2Rate(std::min(cut, 10000)) * static_cast<double>(L)));
    // A drain of exactly 1 is dropped as well, so the smallest that counts is 2.
    if (L == 1 || L <= 0) L = 0;
    if (L > dmg1) L = dmg1;
    if (blocked && dt.damagePassCount >= 0) L = 0;
    // The drain is dealt as extra damage here and also credited to the attacker through
    // reflectdamage below.
    dmg = Add(dmg, L);
  }
  // Group reflect.
  if (!mystery) {
    if (const int32_t* g = Find(dt.reflect_group, hasD, d)) {
      // Unlike the defender's own reflect rate, this one sees a dmg that already includes poison
      // and drain.
      out.reflectdamage = Add(out.reflectdamage, RateOf(*g, dmg));
    }
  }
  // The attacker's shields nullify reflected damage without being spent.
  if (out.reflectdamage >= 1) {
    if (ab.damage_pass_count_private >= 1 || teambuff.damagePassCount >= 1) {
      out.reflectdamage = 0;
    } else {
      int32_t cut = std::max(0, atk.get<K::damage_decrease_reflect>());
      if (teambuff.damage_decrease_reflect >= 1) cut = WrapAdd(cut, teambuff.damage_decrease_reflect);
      if (const int32_t* g = Find(teambuff.damage_decrease_reflect_group, hasA, a)) {
        cut = WrapAdd(cut, *g);
      }
      out.reflectdamage = Sub(out.reflectdamage, RateOf(std::min(cut, 10000), out.reflectdamage));
    }
  }
  // The drain heals the attacker through a negative reflect.
  if (out.reflectdamage > dmg1) out.reflectdamage = dmg1;
  // Subtracted after the cap and after the shield check, so neither can take the healing away. A
  // reflect of 300 with a drain of 750 ends at -450.
  if (L >= 1) out.reflectdamage = Sub(out.reflectdamage, L);
  // Grades.
  if (atk.get<K::addDamageLowGrade>() >= 1 && in.AttackerGrade > in.DefenderGrade) {
    // The bonus needs a strictly higher grade, so equal grades change nothing. It covers poison
    // and drain too, since both are in dmg by now.
    dmg = Add(dmg, TruncLong(Round2Rate(atk.get<K::addDamageLowGrade>()) * static_cast<double>(dmg)));
  }
  if (def.get<K::addDefenseLowGrade>() >= 1 && in.DefenderGrade > in.AttackerGrade) {
    dmg = Sub(dmg, TruncLong(Round2Rate(def.get<K::addDefenseLowGrade>()) * static_cast<double>(dmg)));
  }
  // The mystery HP attack.
  if (mystery && ab.MysteryDungeonHpRateAttack >= 1) {
    // Added last, so evasion, reductions and grades do not touch it. It is rated on the HP the
    // enemy has left, not on its maximum.
    dmg = Add(dmg, TruncLong(Round2Rate(ab.MysteryDungeonHpRateAttack) *
                             static_cast<double>(in.enemycurhp)));
  }
  // No lower bound: a reduction above 10000 makes it negative.
  out.damage = dmg;
  return out;
}

// Flat-argument form of the hit. Parameters with commented-out names are accepted but have no
// effect.
int64_t PlayerinfoCombat::getdamage(
    int64_t basedamage, int64_t adddamage, int32_t cricount, std::string_view attacker_skilldatas,
    std::string_view defender_skilldatas, CBuff& attackerBuff, CBuff& defenderBuff,
    const Cteambuff& teambuff, Cteambuff& defenderteambuff, int32_t /*quorupcount*/,
    int32_t hitcount, bool firstattackpass, int64_t hurthp, int64_t mycurhp, int64_t enemycurhp,
    int64_t /*mybasehp*/, int64_t /*enemybasehp*/, int64_t mymaxhp, int64_t enemymaxhp,
    BattleType battleType, bool myteambest1, int32_t& chainAttack, int32_t& brokenShield,
    int64_t& reflectdamage, int64_t& poisondamage, int64_t& bombdamage,
    int64_t /*myGirlRichScore*/, std::string_view attacker_itemPassive,
    std::string_view defender_itemPassive, std::string_view attacker_illusetration,
    std::string_view defenderillusetration, std::string_view attacker_girlGroup,
    std::string_view defender_girlGroup, int64_t enermyGirlDefense, int32_t AttackerGrade,
    int32_t DefenderGrade, int32_t /*iGirlID*/) {
  HitInput in;
  in.basedamage = basedamage;
  in.adddamage = adddamage;
  in.cricount = cricount;
  in.hitcount = hitcount;
  in.firstattackpass = firstattackpass;
  in.hurthp = hurthp;
  in.mycurhp = mycurhp;
  in.enemycurhp = enemycurhp;
  in.mymaxhp = mymaxhp;
  in.enemymaxhp = enemymaxhp;
  in.battleType = battleType;
  in.myteambest1 = myteambest1;
  in.attacker_girlGroup = attacker_girlGroup;
  in.defender_girlGroup = defender_girlGroup;
  in.enermyGirlDefense = enermyGirlDefense;
  in.AttackerGrade = AttackerGrade;
  in.DefenderGrade = DefenderGrade;
  // Both skill sets are built from their text on each call; a caller that already holds
  // FighterSkills can use the other overload and avoid that.
  const auto attacker = combat::FighterSkills::Build(attacker_skilldatas, attacker_itemPassive,
                                                     attacker_illusetration);
  const auto defender = combat::FighterSkills::Build(defender_skilldatas, defender_itemPassive,
                                                     defenderillusetration);
  const HitResult r = getdamage(in, attacker, defender, attackerBuff, defenderBuff, teambuff,
                                defenderteambuff);
  chainAttack = r.chainAttack;
  brokenShield = r.brokenShield;
  reflectdamage = r.reflectdamage;
  poisondamage = r.poisondamage;
  bombdamage = r.bombdamage;
  return r.damage;
}
