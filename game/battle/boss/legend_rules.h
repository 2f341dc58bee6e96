#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class SoundType : int32_t;

// The legend dungeon's rules as plain functions over texts and numbers, so the battle, the
// world map's red dots and the tests share them without a stage. Types are the numbers of
// `GameDataManager::LegendlDungeonType` (1 to 9; anything else has no row).
namespace legend {

// A type's table row: the normal admission group, the Total class threshold, the first of
// its four attack items (goods type; 0 for none) and its entry music.
struct TypeRow {
  std::string_view compareGroup;
  std::string_view compareClassIndex;
  int32_t firstItem = 0;
  SoundType music;
};
const TypeRow& RowOf(int32_t type);
// `DimensionTrain`, `DarkTrain`, `CelestialTrain`.
bool IsTraining(int32_t type);

// Admission in the open battle: `Init` by group (training types their own group only),
// `InitTotal` (`total`) by class; a grade of at least 7 always.
bool AdmittedInBattle(int32_t type, bool total, std::string_view group, std::string_view girlClass, int32_t grade);
// Admission of the off-screen red-dot team: the group rule of the normal types for every
// type, with `total` also class 6 or more.
bool AdmittedOffScreen(int32_t type, bool total, std::string_view group, std::string_view girlClass, int32_t grade);

// Attacks a girl has: her level; 5 for a legendary girl outside the training types unless
// `total` switches that off. The open Total battle gives every girl 1 instead.
int32_t Allowance(int32_t level, int32_t legendary, int32_t type, bool total);

// `AttendGirl` entries: (unique index text, count).
struct AttendEntry {
  std::string_view uid;
  int32_t count = 0;
};
// The non-empty '*'-pieces, each split at its first '_' (a count that does not read is 0).
std::vector<AttendEntry> AttendEntries(std::string_view attendGirl);
// The '*'-pieces with the empty ones counted; 0 for an empty text (the attack count label).
int32_t ListedPieces(std::string_view attendGirl);
// At most 15 girls attack one dungeon: from 15 pieces on (empty ones counted, so a trailing
// '*' counts) only a girl already listed may attack.
bool MayAttackUnderListLimit(std::string_view attendGirl, int32_t girlUniqueID);

// The allowance of the listed girl with this unique index text; none when she is no longer
// owned (or her record's id is below 1).
using AllowanceOf = std::function<std::optional<int32_t>(std::string_view uid)>;
// The attack list's verdict: false when a listed owned girl is below her allowance, true when
// at least `cap` entries are listed (unowned ones count), none when the team decides.
std::optional<bool> ListVerdict(std::string_view attendGirl, int32_t cap, const AllowanceOf& allowance);

// The four use counts of `AttackItemUseCount` ('*'-separated; missing ones read 0).
std::array<int32_t, 4> UseCounts(std::string_view useCounts);
// Every use of item k raises the damage of every girl by k percent.
int32_t BuffRate(const std::array<int32_t, 4>& used);
// The first item (0 to 3) held at least once and used below its limit; none otherwise.
std::optional<int32_t> FirstUsableItem(const std::array<int64_t, 4>& held, const std::array<int32_t, 4>& used,
                                       const std::array<int32_t, 4>& max);

// The hit report "{uid}*{damage}*{cricount}".
std::string HitReport(int32_t girlUniqueID, int64_t damage, int32_t cricount);
// The damage a hit reports and shows: half from a chain count of 2 on (toward zero).
int64_t ReportedDamage(int64_t damage, int32_t cricount);

// The one-kill's plan over the open team, from the attack list `attendGirl`.
struct OneKillGirl {
  int32_t uid = 0;
  int32_t level = 0;
  // The girl object's `legendary` and her template's `legendary` cell being "1".
  int32_t legendary = 0;
  bool templateLegendary = false;
};
struct OneKillPlan {
  // Unique indexes of the listed girls that have no attack left, and how many.
  std::vector<std::string> attackList;
  int32_t finished = 0;
  // Too many finished girls: no one-kill.
  bool refused = false;
  // (team index, hits) in team order, from `turnIndex` on.
  std::vector<std::pair<int32_t, int32_t>> girls;
};
// A listed girl is finished at count "5" (legendary) or at her level as text (normal), at any
// count above 0 (Total); the normal cap is 6 for the training types, 14 otherwise, the Total
// one 15 or more. Normal girls hit what their allowance leaves (new girls only while new
// ones and entries stay within 15); Total girls hit once, while finished and planned stay
// within 15.
OneKillPlan PlanOneKill(std::string_view attendGirl, const std::vector<OneKillGirl>& team, int32_t turnIndex,
                        int32_t type, bool total);
// The attack item effects: the number after "PvpMain/FX_Dungeon" for a type, and the effect
// (1 to 4) an item of goods type `goods` plays.
int32_t EffectRootNumber(int32_t type);
int32_t ItemEffectNumber(int32_t goods);

// The count-down text: whole hours (26 for a day and two hours), minutes and seconds, two
// digits each; a span past its end reads 00:00:00.
std::string SpanText(int64_t seconds);
// "{0:f2}%" of 100 x cur / max, 100 at or above max and 0 at or below 0.
std::string HpLabel(double cur, double max);
// The same from the record's texts, computed in decimal so a tie such as 0.125 rounds up to
// "0.13%"; a text too long for that reads as a double.
std::string HpLabel(std::string_view cur, std::string_view max);

// The monster voices of a type for monster index 0 to 2; none for the training types, an
// index outside 0 to 2 and the empty cells of the table.
std::optional<SoundType> CommentVoice(int32_t type, int32_t index);
std::optional<SoundType> DamageVoice(int32_t type, int32_t index);
std::optional<SoundType> DeathVoice(int32_t type, int32_t index);

}  // namespace legend
