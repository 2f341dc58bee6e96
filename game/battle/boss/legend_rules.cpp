/*
 * Works out the legend dungeon's rules without touching the screen or the network: who may enter,
 * how often a girl may attack, what a one-kill covers, and how hits, times and HP are written. The
 * functions answer from their arguments and from constant tables chosen by dungeon type. Much of
 * the code reads the attack list, a text of "uid_count" pieces joined by '*', through
 * AttendEntries or a similar loop. The battle screens act on the answers, so changing a limit here
 * changes both what is allowed and what is offered.
 */
#include "game/battle/boss/legend_rules.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/battle/team/pvp_roster.h"
#include "game/client/sound/sound_type.h"
#include "game/client/util_helpers.h"
#include "game/data/text_fields.h"

namespace legend {

namespace {

using S = SoundType;

// Rows 0 to 9 of the type table; row 0 stands for every type outside 1 to 9.
const std::array<TypeRow, 10> kRows{{
    {"", "", 0, S::BGM_LegendGirlDungeon},
    {"2", "7", 96, S::BGM_LegendGirlDungeon},
    {"3", "7", 100, S::BGM_LegendGirlDungeon_2},
    {"1", "7", 104, S::BGM_LegendGirlDungeon_3},
    {"0", "6", 116, S::BGM_LegendGirlDungeon_4},
    {"6", "7", 108, S::BGM_LegendGirlDungeon},
    {"7", "7", 112, S::BGM_LegendGirlDungeon},
    {"2", "", 96, S::BGM_LegendGirlDungeon},
    {"3", "", 100, S::BGM_LegendGirlDungeon_2},
    {"1", "", 104, S::BGM_LegendGirlDungeon_3},
}};

// Groups above 6 and the groups "0", "4" and "5" pass for every dungeon; the rest must match
// exactly. With a compareGroup of "2", groups "2" and "7" pass while "1", "3" and "6" do not.
bool NormalGroupRule(std::string_view group, std::string_view compareGroup) {
  return net::Int32Or(group) > 6 || group == compareGroup || group == "0" || group == "4" || group == "5";
}

// The voice table by type (1 to 6) and monster index; a missing cell has no sound.
struct VoiceRow {
  // The three arrays are indexed by monster, 0 to 2. An empty optional marks a monster that has no
  // such voice.
  std::array<std::optional<S>, 3> comment, damage, death;
};
// The tables are function-local statics, so the returned pointer stays valid for the rest of the
// run. Types 1, 5 and 6 share one table, and types outside 1 to 6, the training ones included, get
// null.
const VoiceRow* VoicesOf(int32_t type) {
  static const VoiceRow kWolf{{S::Voice_BWolfComment, S::Voice_SBWolfComment, S::Voice_BDragonComment},
                              {S::Voice_BWolfOnDamage, S::Voice_SBWolfOnDamage, std::nullopt},
                              {S::Voice_BWolfOnDeath, S::Voice_SBWolfOnDeath, std::nullopt}};
  static const VoiceRow kDark{{S::Voice_RHoundComment, S::Voice_SRHoundComment, S::Voice_RDragonComment},
                              {S::Voice_RHoundOnDamage, S::Voice_SRHoundOnDamage, std::nullopt},
                              {S::Voice_RHoundOnDeath, S::Voice_SRHoundOnDeath, std::nullopt}};
  static const VoiceRow kCelestial{{S::Voice_SHoundComment, S::Voice_SEHoundComment, S::Voice_GDragonComment},
                                   {S::Voice_SHoundOnDamage, S::Voice_SEHoundOnDamage, std::nullopt},
                                   {S::Voice_SHoundOnDeath, S::Voice_SEHoundOnDeath, std::nullopt}};
  static const VoiceRow kClass{{S::Voice_Tear2Basic, S::Voice_Tear2Basic, S::Voice_Tear2BasicBoss},
                               {S::Voice_Tear2Damage, S::Voice_Tear2Damage, S::Voice_Tear2DamageBoss},
                               {S::Voice_Tear2Dead, S::Voice_Tear2Dead, std::nullopt}};
  switch (type) {
    case 1:
    case 5:
    case 6: return &kWolf;
    case 2: return &kDark;
    case 3: return &kCelestial;
    case 4: return &kClass;
    default: return nullptr;
  }
}

// The member pointer picks the column, so the three public lookups share one range check. An index
// such as -1 must be caught before the cast, where it would become a huge position.
std::optional<S> Voice(int32_t type, int32_t index, std::array<std::optional<S>, 3> VoiceRow::*column) {
  const VoiceRow* row = VoicesOf(type);
  if (row == nullptr || index < 0 || index > 2) return std::nullopt;
  return (row->*column)[static_cast<size_t>(index)];
}

}  // namespace

// Any type outside 1 to 9 maps to row 0, so the returned reference is always valid.
const TypeRow& RowOf(int32_t type) { return kRows[type >= 1 && type <= 9 ? static_cast<size_t>(type) : 0]; }

bool IsTraining(int32_t type) { return type >= 7 && type <= 9; }

// Grade 7 is the minimum in every case. After that the Total variant looks only at the class,
// training demands the exact group, and the normal dungeons use the wider group rule.
bool AdmittedInBattle(int32_t type, bool total, std::string_view group, std::string_view girlClass, int32_t grade) {
  if (grade < 7) return false;
  const TypeRow& row = RowOf(type);
  if (total) return net::Int32Or(girlClass) >= net::Int32Or(row.compareClassIndex);
  if (IsTraining(type)) return group == row.compareGroup;
  return NormalGroupRule(group, row.compareGroup);
}

// Unlike AdmittedInBattle, this applies the wider group rule to every type and adds a fixed class
// minimum of 6 for the Total variant. The two can answer differently for the same girl, so one
// cannot replace the other.
bool AdmittedOffScreen(int32_t type, bool total, std::string_view group, std::string_view girlClass, int32_t grade) {
  if (grade < 7 || !NormalGroupRule(group, RowOf(type).compareGroup)) return false;
  return !total || net::Int32Or(girlClass) >= 6;
}

// A legendary girl gets 5 attacks in the normal dungeons only; in training and in the Total
// variant the level counts for her as well.
int32_t Allowance(int32_t level, int32_t legendary, int32_t type, bool total) {
  return !IsTraining(type) && !total && legendary == 1 ? 5 : level;
}

// Turns "12_3*15*" into (12, 3) and (15, 0): a piece without '_' has a count of 0, and the empty
// piece after the last '*' is dropped.
std::vector<AttendEntry> AttendEntries(std::string_view attendGirl) {
  std::vector<AttendEntry> out;
  for (std::string_view piece : net::SplitView(attendGirl, '*')) {
    if (piece.empty()) continue;
    const size_t cut = piece.find('_');
    AttendEntry e;
    e.uid = piece.substr(0, cut);
    e.count = cut == std::string_view::npos ? 0 : net::Int32Or(piece.substr(cut + 1));
    out.push_back(e);
  }
  return out;
}

// Counts separators, not usable entries, so empty pieces count too: "12_3*" gives 2 here but one
// entry in AttendEntries.
int32_t ListedPieces(std::string_view attendGirl) {
  if (attendGirl.empty()) return 0;
  return static_cast<int32_t>(std::count(attendGirl.begin(), attendGirl.end(), '*')) + 1;
}

// Below 15 listed pieces any girl may attack. From 15 on nobody new can join, and only a girl
// already on the list may go on.
bool MayAttackUnderListLimit(std::string_view attendGirl, int32_t girlUniqueID) {
  if (ListedPieces(attendGirl) < 15) return true;
  const std::string uid = std::to_string(girlUniqueID);
  const std::vector<AttendEntry> entries = AttendEntries(attendGirl);
  return std::any_of(entries.begin(), entries.end(), [&](const AttendEntry& e) { return e.uid == uid; });
}

// Has three answers: false while a listed girl still has attacks left, true when none has and the
// list has reached cap, and none while there is room for others. With "7_5*9_1" and allowances of
// 5 and 3 the answer is false, since 1 < 3. With "7_5*9_3" it is true for a cap of 2 and none for
// a cap of 3.
std::optional<bool> ListVerdict(std::string_view attendGirl, int32_t cap, const AllowanceOf& allowance) {
  if (attendGirl.empty()) return std::nullopt;
  const std::vector<AttendEntry> entries = AttendEntries(attendGirl);
  for (const AttendEntry& e : entries) {
    const std::optional<int32_t> allowed = allowance(e.uid);
    // A girl whose allowance is unknown cannot make the answer false, but her entry still counts
    // towards cap.
    if (allowed && e.count < *allowed) return false;
  }
  if (static_cast<int64_t>(entries.size()) >= cap) return true;
  return std::nullopt;
}

std::array<int32_t, 4> UseCounts(std::string_view useCounts) {
  std::array<int32_t, 4> out{};
  const std::vector<std::string_view> pieces = net::SplitView(useCounts, '*');
  // Missing pieces stay 0 and pieces beyond the fourth are ignored, so "2*1" gives 2, 1, 0, 0.
  for (size_t k = 0; k < out.size() && k < pieces.size(); ++k) out[k] = net::Int32Or(pieces[k]);
  return out;
}

// Weighs each use by its item's position, 1 to 4: counts of 1, 0, 2, 1 give 1 + 0 + 6 + 4 = 11.
// The sum is kept in 64 bits and clamped, so large counts cannot wrap.
int32_t BuffRate(const std::array<int32_t, 4>& used) {
  int64_t rate = 0;
  for (size_t k = 0; k < used.size(); ++k) rate += static_cast<int64_t>(used[k]) * static_cast<int64_t>(k + 1);
  return static_cast<int32_t>(std::clamp<int64_t>(rate, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The lowest position wins when several items qualify. An item must be both in stock and below its
// own use limit.
std::optional<int32_t> FirstUsableItem(const std::array<int64_t, 4>& held, const std::array<int32_t, 4>& used,
                                       const std::array<int32_t, 4>& max) {
  for (size_t k = 0; k < held.size(); ++k) {
    if (held[k] > 0 && used[k] < max[k]) return static_cast<int32_t>(k);
  }
  return std::nullopt;
}

// Works in two passes: the first sorts the listed girls into finished and still open, the second
// walks the team from turnIndex and plans the hits that are left. Each planned pair is a team
// index, not a uid, with a number of hits.
OneKillPlan PlanOneKill(std::string_view attendGirl, const std::vector<OneKillGirl>& team, int32_t turnIndex,
                        int32_t type, bool total) {
  OneKillPlan plan;
  int32_t entries = 0;
  std::vector<std::pair<int32_t, int32_t>> done;  // (uid, attacks) of the listed girls not finished
  for (std::string_view piece : net::SplitView(attendGirl, '*')) {
    if (piece.empty()) continue;
    ++entries;
    const size_t cut = piece.find('_');
    const std::string_view u = piece.substr(0, cut);
    const std::string_view c = cut == std::string_view::npos ? std::string_view() : piece.substr(cut + 1);
    for (const OneKillGirl& g : team) {
      if (std::to_string(g.uid) != u) continue;
      // In the Total variant a single attack finishes a girl. Otherwise her count must equal "5"
      // or her level exactly, and it is compared as text.
      const bool finished = total ? net::Int32Or(c) > 0
                                  : (g.legendary == 1 ? c == "5" : c == std::to_string(g.level));
      if (finished) {
        plan.attackList.emplace_back(u);
        ++plan.finished;
      } else if (!total) {
        done.emplace_back(g.uid, net::Int32Or(c));
      }
    }
  }
  // The limit is 15 finished girls, or 7 in training. A refused plan returns with no girls in it,
  // so the flag must be checked first.
  plan.refused = total ? plan.finished >= 15 : plan.finished > (IsTraining(type) ? 6 : 14);
  if (plan.refused) return plan;
  int32_t newGirls = 0;
  const int32_t size = static_cast<int32_t>(team.size());
  // Girls before turnIndex are left out, and a negative index starts from the first girl.
  for (int32_t i = std::max(turnIndex, 0); i < size; ++i) {
    const OneKillGirl& g = team[static_cast<size_t>(i)];
    const std::string uid = std::to_string(g.uid);
    if (std::find(plan.attackList.begin(), plan.attackList.end(), uid) != plan.attackList.end()) continue;
    if (total) {
      // Finished and planned girls together stop at 15: with 13 finished, only two more are taken.
      if (plan.finished + static_cast<int32_t>(plan.girls.size()) + 1 > 15) continue;
      plan.girls.emplace_back(i, 1);
      continue;
    }
    const int32_t allowed = !IsTraining(type) && g.templateLegendary ? 5 : g.level;
    const auto known = std::find_if(done.begin(), done.end(), [&](const auto& d) { return d.first == g.uid; });
    int32_t already = 0;
    if (known != done.end()) {
      already = known->second;
    } else {
      // A girl not yet listed needs a free place among 15: with 13 entries two new girls fit and a
      // third is skipped. The loop goes on instead of stopping, because a later girl may already
      // be listed and needs no place.
      if (newGirls + entries > 14) continue;
      ++newGirls;
    }
    // Only the attacks still open are planned: an allowance of 9 with 4 used gives 5 hits. A girl
    // with nothing left is not added.
    const int64_t hits = static_cast<int64_t>(allowed) - already;
    if (hits > 0) plan.girls.emplace_back(i, static_cast<int32_t>(hits));
  }
  return plan;
}

// Training types 7, 8 and 9 reuse the effect roots 1, 2 and 3.
int32_t EffectRootNumber(int32_t type) { return IsTraining(type) ? type - 6 : type; }

// Within a run of four goods the first falls to the default: 96 gives 1, 97 gives 2, 98 gives 3
// and 99 gives 4. A number not listed also gives 1.
int32_t ItemEffectNumber(int32_t goods) {
  switch (goods) {
    case 97: case 101: case 105: case 117: return 2;
    case 98: case 102: case 106: case 118: return 3;
    case 99: case 103: case 107: case 119: return 4;
    default: return 1;
  }
}

// The order is fixed as uid, damage, count: girl 12 with 500 damage and a count of 2 gives
// "12*500*2".
std::string HitReport(int32_t girlUniqueID, int64_t damage, int32_t cricount) {
  return fmt::format("{}*{}*{}", girlUniqueID, damage, cricount);
}

// From a count of 2 the damage is halved, as pcHitEnemy shows it twice. Integer division drops the
// remainder, so 1001 becomes 500.
int64_t ReportedDamage(int64_t damage, int32_t cricount) { return cricount < 2 ? damage : damage / 2; }

std::string SpanText(int64_t seconds) {
  // After the close the span runs negative; the label stops at zero instead.
  const int64_t s = std::max<int64_t>(seconds, 0);
  // Hours are not wrapped into days: 3725 s gives "01:02:05" and 90061 s gives "25:01:01".
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

// The text overload below uses this floating-point form only when one of its values is not a plain
// decimal.
std::string HpLabel(double cur, double max) {
  return fmt::format("{:.2f}%", UtilHelpers::GetUniformVelocity(0.0, 100.0, cur, max));
}

namespace {

// Stands for units divided by 10 to the power of scale: "-12.5" is held as -125 with scale 1, so
// no digit is lost to binary rounding.
struct Decimal {
  __int128 units = 0;
  int scale = 0;
};

// A plain decimal text ("-12.5"); none for anything else or one with too many digits.
std::optional<Decimal> ReadDecimal(std::string_view text) {
  // The limits leave room for the later arithmetic. 20 digits scaled up by 8 places stay below
  // 10^28, and times 20000 that is still far inside 128 bits.
  constexpr int kMaxDigits = 20;
  constexpr int kMaxScale = 8;
  Decimal d;
  bool negative = false;
  bool point = false;
  int digits = 0;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '.' && !point) {
      point = true;
      continue;
    }
    // A second point ends up here as well and rejects the text. Leading zeros count towards the
    // digit limit.
    if (ch < '0' || ch > '9' || ++digits > kMaxDigits) return std::nullopt;
    d.units = d.units * 10 + (ch - '0');
    if (point && ++d.scale > kMaxScale) return std::nullopt;
  }
  // Catches an empty text, a lone sign and a lone point, while "5." is accepted as 5.
  if (digits == 0) return std::nullopt;
  if (negative) d.units = -d.units;
  return d;
}

// Brings a value to a larger scale so two of them can be compared as whole numbers: 12.5 at scale
// 3 becomes 12500. A target below the value's own scale changes nothing.
__int128 Scaled(const Decimal& d, int scale) {
  __int128 v = d.units;
  for (int k = d.scale; k < scale; ++k) v *= 10;
  return v;
}

}  // namespace

std::string HpLabel(std::string_view cur, std::string_view max) {
  const std::optional<Decimal> c = ReadDecimal(cur);
  const std::optional<Decimal> m = ReadDecimal(max);
  if (!c || !m) return HpLabel(net::ReadDouble(cur).value_or(0), net::ReadDouble(max).value_or(0));
  const int scale = std::max(c->scale, m->scale);
  const __int128 a = Scaled(*c, scale);
  const __int128 b = Scaled(*m, scale);
  // These two exits must come before the division. Past them 0 < a < b holds, so b cannot be zero
  // and the quotient is positive. Two zeros show as "100.00%".
  if (a >= b) return "100.00%";
  if (a <= 0) return "0.00%";
  // Hundredths of a percent, the half rounded away from zero.
  const __int128 hundredths = (a * 20000 + b) / (b * 2);
  // For 1 of 3 the step above gives (20000 + 3) / 6 = 3333, printed as "33.33%". The remainder is
  // padded to two digits, so 1205 reads "12.05%".
  return fmt::format("{}.{:02}%", static_cast<int64_t>(hundredths / 100), static_cast<int64_t>(hundredths % 100));
}

std::optional<SoundType> CommentVoice(int32_t type, int32_t index) { return Voice(type, index, &VoiceRow::comment); }
std::optional<SoundType> DamageVoice(int32_t type, int32_t index) { return Voice(type, index, &VoiceRow::damage); }
std::optional<SoundType> DeathVoice(int32_t type, int32_t index) { return Voice(type, index, &VoiceRow::death); }

}  // namespace legend
