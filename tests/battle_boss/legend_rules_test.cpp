/*
 * Checks the rules of the legend boss battle as plain function calls: a test holds a table of
 * inputs with expected results, or a few single calls, and needs no screen, server reply or
 * fixture. Tables are walked in a loop that uses EXPECT, so a failing row is reported with its
 * name or values and the remaining rows still run. Lists are text throughout: '*' separates
 * entries and '_' separates a girl's number from her attack count. Where a function returns an
 * optional, nullopt means that it has no answer to give, which the tests keep apart from false and
 * from index 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/boss/boss_roster.h"
#include "game/battle/boss/legend_rules.h"
#include "game/battle/team/pvp_roster.h"
#include "game/client/sound/sound_type.h"

namespace {

// One input for both admission checks, with the answer expected from each. Keeping the two answers
// in one row shows where the battle and off-screen rules part.
struct AdmissionCase {
  const char* name;
  int32_t type;
  bool total;
  const char* group;
  const char* girlClass;
  int32_t grade;
  bool inBattle;
  bool offScreen;
};

// Both predicates get the same five arguments. They differ in three rows: in training, groups 0
// and 9 are refused in battle but pass off-screen, while for the class type a class 6 girl of
// group 1 passes in battle but not off-screen. Grade 6 is refused even where group or class would
// otherwise fit.
TEST(LegendRules, AdmissionByTypeGroupGradeAndClass) {
  const std::vector<AdmissionCase> cases = {
      {"dimension keeps out group 1", 1, false, "1", "0", 7, false, false},
      {"dimension admits its own group", 1, false, "2", "0", 7, true, true},
      {"dimension admits group 4", 1, false, "4", "0", 7, true, true},
      {"dimension admits group 9", 1, false, "9", "0", 7, true, true},
      {"dimension keeps out group 6", 1, false, "6", "0", 7, false, false},
      {"grade 6 never", 1, false, "2", "9", 6, false, false},
      {"dimension training: own group only in battle", 7, false, "2", "0", 7, true, true},
      {"dimension training keeps group 0 out in battle, not off-screen", 7, false, "0", "0", 7, false, true},
      {"dimension training keeps group 9 out in battle, not off-screen", 7, false, "9", "0", 7, false, true},
      {"class type: class 5 out", 4, true, "1", "5", 7, false, false},
      {"class type: class 6 in battle, group 1 fails off-screen", 4, true, "1", "6", 7, true, false},
      {"class type: class 7 and group 0", 4, true, "0", "7", 7, true, true},
      {"class type: grade 6 out", 4, true, "0", "7", 6, false, false},
  };
  for (const AdmissionCase& c : cases) {
    EXPECT_EQ(legend::AdmittedInBattle(c.type, c.total, c.group, c.girlClass, c.grade), c.inBattle) << c.name;
    EXPECT_EQ(legend::AdmittedOffScreen(c.type, c.total, c.group, c.girlClass, c.grade), c.offScreen) << c.name;
  }
}

// Levels 2 and 3 both give 5 for a legendary girl, so the rows pin a fixed allowance of 5, not a
// bonus added to the level. In the other rows the allowance equals the level: in training, for a
// plain girl, and for the class type with the total switch on.
TEST(LegendRules, AllowanceByLegendaryTrainingAndTotal) {
  struct Case {
    const char* name;
    int32_t level, legendary, type;
    bool total;
    int32_t allowance;
  };
  const std::vector<Case> cases = {
      {"legendary in dark", 3, 1, 2, false, 5},
      {"legendary in dark training", 3, 1, 8, false, 3},
      {"plain girl in dark", 3, 0, 2, false, 3},
      {"legendary off-screen for the class type", 2, 1, 4, true, 2},
      {"legendary in the class type without the total switch", 2, 1, 4, false, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(legend::Allowance(c.level, c.legendary, c.type, c.total), c.allowance) << c.name;
}

// The dungeon buff adds half the damage and the item rate adds a percentage, and each share loses
// its fraction before the sum. For 999 with the buff and rate 1 that is 999 + 499 + 9 = 1507;
// adding the shares first would give 1508.49 and so 1508. For 7 at rate 50 the share 3.5 becomes
// 3, giving 10.
TEST(LegendRules, GetDamageTruncatesEachShareOnItsOwn) {
  struct Case {
    int64_t damage;
    bool dungeonBuff;
    int32_t rate;
    int64_t expected;
  };
  for (const Case& c : std::vector<Case>{{1000, true, 10, 1600}, {999, true, 1, 1507}, {999, false, 0, 999}, {7, false, 50, 10}}) {
    bossbattle::GirlObject g;
    g.damage = c.damage;
    g.IsDungeonBuff = c.dungeonBuff;
    g.ItemBuffRate = c.rate;
    EXPECT_EQ(g.GetDamage(), c.expected) << c.damage << " rate " << c.rate;
  }
  // Half the 64-bit maximum plus half of itself is about three quarters of the maximum, so the
  // result fits. What could overflow is an intermediate product, such as multiplying by a
  // percentage before dividing by 100.
  bossbattle::GirlObject huge;
  huge.damage = INT64_MAX / 2;
  huge.IsDungeonBuff = true;
  EXPECT_GT(huge.GetDamage(), huge.damage) << "no wrap-around near the 64-bit limit";
}

TEST(LegendRules, TeamHpTakesItsBonusInSinglePrecision) {
  EXPECT_EQ(teambattle::HpWithBonus(10000, 2500), 12500);
  EXPECT_EQ(teambattle::AddDamageCap(10000, 0, 12500), 0) << "a zero second value gives no flat damage";
}

TEST(LegendRules, TheListLimitCountsEveryPieceAndOnlyListedGirlsGoOn) {
  std::string fifteen, fourteen;
  // The '*' goes in front of every entry but the first, giving "101_1*102_1*...*115_1" with no
  // trailing piece. The counts are therefore exactly 15 and 14, one on either side of the limit.
  for (int uid = 101; uid <= 115; ++uid) fifteen += (uid > 101 ? "*" : "") + std::to_string(uid) + "_1";
  for (int uid = 101; uid <= 114; ++uid) fourteen += (uid > 101 ? "*" : "") + std::to_string(uid) + "_1";
  struct Case {
    const char* name;
    std::string list;
    int32_t uid;
    bool may;
  };
  // A girl already in the list may go on whatever its length; a new one needs fewer than 15
  // pieces. Appending "*" to the 14 entries adds an empty fifteenth piece, which shuts out girl
  // 116 but not the listed girl 114.
  const std::vector<Case> cases = {
      {"listed girl of 15", fifteen, 102, true},
      {"new girl after 15", fifteen, 116, false},
      {"new girl after 14", fourteen, 116, true},
      {"a trailing piece makes 14 count 15", fourteen + "*", 116, false},
      {"listed girl with a trailing piece", fourteen + "*", 114, true},
      {"empty list", "", 116, true},
  };
  for (const Case& c : cases) EXPECT_EQ(legend::MayAttackUnderListLimit(c.list, c.uid), c.may) << c.name;
  EXPECT_EQ(legend::ListedPieces("12_1**15_2"), 3) << "the empty piece between two girls counts";
  // An empty text has no pieces, although splitting it naively would give one empty piece. That
  // differs from the empty pieces inside or after a list, which do count.
  EXPECT_EQ(legend::ListedPieces(""), 0);
}

// The rates fit weights of 1 to 4 by position: "1*0*2*0" gives 1*1 + 2*3 = 7, and one use of each
// item gives 1 + 2 + 3 + 4 = 10.
TEST(LegendRules, ItemBuffAndTheFirstUsableItem) {
  EXPECT_EQ(legend::BuffRate(legend::UseCounts("1*0*2*0")), 7);
  EXPECT_EQ(legend::BuffRate(legend::UseCounts("1*1*1*1")), 10);
  EXPECT_EQ(legend::BuffRate(legend::UseCounts("")), 0);
  const std::array<int32_t, 4> max{3, 2, 2, 2};
  struct Case {
    const char* name;
    std::array<int64_t, 4> held;
    const char* used;
    std::optional<int32_t> chosen;
  };
  // The result is a zero-based index, while the row names count items from 1. An item qualifies
  // when some are held and its use count is below its entry in max: with item 1 used 3 times out
  // of 3, holding item 2 gives index 1. An empty count text reads as zero uses, so index 0 is
  // still open.
  const std::vector<Case> cases = {
      {"item 1 used up, only it held", {1, 0, 0, 0}, "3*0*0*0", std::nullopt},
      {"item 1 used up, item 2 held", {1, 1, 0, 0}, "3*0*0*0", 1},
      {"nothing held", {0, 0, 0, 0}, "0*0*0*0", std::nullopt},
      {"first held below its limit", {0, 0, 5, 5}, "0*0*1*0", 2},
      {"missing counts read 0", {1, 0, 0, 0}, "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(legend::FirstUsableItem(c.held, legend::UseCounts(c.used), max), c.chosen) << c.name;
}

// The verdict has three outcomes: false when a listed girl still has an attack, true when the cap
// is reached and none has, and nullopt when the list alone can't settle it.
TEST(LegendRules, TheListVerdictSkipsUnownedGirlsButCountsThem) {
  // Girls 1 and 2 are owned with allowance 1; 9 is no longer owned.
  const legend::AllowanceOf allowance = [](std::string_view uid) -> std::optional<int32_t> {
    if (uid == "1" || uid == "2") return 1;
    return std::nullopt;
  };
  struct Case {
    const char* name;
    const char* list;
    int32_t cap;
    std::optional<bool> verdict;
  };
  // In "1_1*9_5" girl 9 has no allowance to compare with, yet her entry brings the count to the
  // cap of 2, so the verdict is true. In "1_1*2_0*9_9" girl 2 has used 0 of 1, which gives false
  // although three entries exceed the cap. "1_1**" counts as one entry here, whereas ListedPieces
  // counts empty pieces too.
  const std::vector<Case> cases = {
      {"empty list: the team decides", "", 2, std::nullopt},
      {"a listed girl with her attack left", "1_0*2_1", 2, false},
      {"cap reached, every listed girl done", "1_1*2_1", 2, true},
      {"an unowned girl counts toward the cap", "1_1*9_5", 2, true},
      {"below the cap: the team decides", "1_1", 2, std::nullopt},
      {"a girl with an attack left wins over the cap", "1_1*2_0*9_9", 2, false},
      {"empty pieces are not counted", "1_1**", 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(legend::ListVerdict(c.list, c.cap, allowance), c.verdict) << c.name;
}

// Second arguments 2 and 1001 halve the damage and 1 leaves it whole. The negative row tells
// division from a right shift: -7 / 2 gives -3, while an arithmetic shift would give -4.
TEST(LegendRules, HitReportAndTheHalvedChain) {
  EXPECT_EQ(legend::ReportedDamage(7, 2), 3);
  EXPECT_EQ(legend::ReportedDamage(7, 1), 7);
  EXPECT_EQ(legend::ReportedDamage(-7, 1001), -3) << "toward zero";
  EXPECT_EQ(legend::HitReport(3008, 3, 2), "3008*3*2");
}

TEST(LegendRules, CountDownAndHpLabels) {
  // Hours are not folded into days: 26 hours, 3 minutes and 4 seconds show as 26:03:04.
  EXPECT_EQ(legend::SpanText(((24 + 2) * 60 + 3) * 60 + 4), "26:03:04");
  EXPECT_EQ(legend::SpanText(59), "00:00:59");
  EXPECT_EQ(legend::SpanText(-3600), "00:00:00") << "after the close it stops at zero";
  EXPECT_EQ(legend::HpLabel(500, 1000), "50.00%");
  EXPECT_EQ(legend::HpLabel(0, 1000), "0.00%");
  // With a maximum of zero the sign of the current value picks the end of the range: 5 gives the
  // full label and -5 the empty one.
  EXPECT_EQ(legend::HpLabel(5, 0), "100.00%") << "a zero maximum clamps";
  EXPECT_EQ(legend::HpLabel(-5, 0), "0.00%");
}

// The figures come as text, so they may carry a fraction, an exponent or more digits than a double
// holds exactly. The 0.125 ties tell the rounding modes apart, since half-to-even would show
// 0.12%; 0.375 becomes 0.38% either way.
TEST(LegendRules, TheHpLabelFromTheRecordRoundsItsHalvesInDecimal) {
  struct Case {
    const char* cur;
    const char* max;
    const char* shown;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"1.25", "1000", "0.13%"},         // 0.125 is exact in binary and would round to even
           {"1", "800", "0.13%"},             // the same tie from whole numbers
           {"3", "800", "0.38%"},             // 0.375
           {"1", "3", "33.33%"},
           {"2", "3", "66.67%"},
           {"999999", "1000000", "100.00%"},  // 99.9999 rounds up, not clamped
           {"1", "1000000", "0.00%"},
           {"500", "1000", "50.00%"},
           {"1000", "1000", "100.00%"},
           {"1200", "1000", "100.00%"},
           {"0", "1000", "0.00%"},
           {"-5", "1000", "0.00%"},
           {"5", "0", "100.00%"},
           {"-5", "0", "0.00%"},
           {"", "", "100.00%"},               // no figures read as zero over zero
           {"123456789012345678", "987654321098765432", "12.50%"},
           {"1e3", "1e4", "10.00%"},          // beyond plain digits the double reading stands
       }) {
    EXPECT_EQ(legend::HpLabel(std::string_view(c.cur), std::string_view(c.max)), c.shown) << c.cur << " / " << c.max;
  }
}

// The arguments are dungeon type and monster index, and nullopt means no sound. For type 4,
// indexes 0 and 1 share their comment and death voices, while index 2 has a damage voice but no
// death voice.
TEST(LegendRules, MonsterVoicesByTypeAndIndex) {
  using S = SoundType;
  EXPECT_EQ(legend::DeathVoice(1, 2), std::nullopt);
  EXPECT_EQ(legend::DeathVoice(4, 2), std::nullopt);
  EXPECT_EQ(legend::DamageVoice(3, 2), std::nullopt);
  EXPECT_EQ(legend::DamageVoice(4, 2), S::Voice_Tear2DamageBoss);
  EXPECT_EQ(legend::CommentVoice(4, 0), legend::CommentVoice(4, 1));
  EXPECT_EQ(legend::DeathVoice(4, 0), legend::DeathVoice(4, 1));
  EXPECT_EQ(legend::CommentVoice(5, 0), S::Voice_BWolfComment);
  EXPECT_EQ(legend::CommentVoice(2, 1), S::Voice_SRHoundComment);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(legend::CommentVoice(8, i), std::nullopt) << "a training type has no voices";
    EXPECT_EQ(legend::DamageVoice(8, i), std::nullopt);
    EXPECT_EQ(legend::DeathVoice(8, i), std::nullopt);
  }
  // Index 3 lies just past the indexes 0 to 2 used above and gives no voice, even for a type that
  // is not a training one.
  EXPECT_EQ(legend::CommentVoice(1, 3), std::nullopt);
}

}  // namespace
