// Records 56 and 57 (the legend dungeon's solo and guild rankings) and 122 (the dimension
// crack's ranking): a clear, one row per ranked player or guild, and the own entry, into the
// open screen or rank-reward window.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/client/util_helpers.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/replies/record_screens.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using Entry = std::vector<std::string_view>;

// How a kind writes its rank: R1 "-" below 1, R2 always the number, R3 "-" alone for "-1".
enum class RankRule { dashBelowOne, plain, dashAloneForMinusOne };

// How Fill writes an entry: the word before field 1, the rank rule, and two switches. With
// scoreOnlyWhenGiven an empty score leaves the label as the prefab has it; emblemFirst changes
// only when the emblem is set.
struct Look {
  const char* prefix;
  RankRule rank;
  bool scoreOnlyWhenGiven = false;
  bool emblemFirst = false;
};

// Where a record lands: the open screen, the path of its grid and the path of the own entry. The
// own path must end in '/', because Fill joins child names straight onto it.
struct Place {
  eng::Object* screen = nullptr;
  const char* grid = "";
  const char* own = "";
};

// Fields 0 to 3 present, the rank an integer and the score (when it is read) a number.
RecordResult CheckEntry(const Entry& f, bool scoreRead) {
  // An entry is name, VIP or level, score, rank and an optional guild emblem. Fill indexes the
  // first four without checking, so this has to pass before it.
  if (f.size() < 4) return replies::TooFewParts("ranking entry", f.size(), 4);
  if (!net::ReadInt32(f[3])) return replies::NotANumber("rank", f[3]);
  if (scoreRead) {
    const std::optional<double> score = net::ReadDouble(f[2]);
    // The limit lies just below the int64 maximum of about 9.22e18, so the cast in Fill stays in
    // range; infinities and NaN are refused too.
    if (!score || !std::isfinite(*score) || std::fabs(*score) >= 9.2e18) return replies::NotANumber("score", f[2]);
  }
  return {};
}

// Ranks count from zero, so "0" shows 1. For "-1" the rules part: dashBelowOne gives "-" with the
// ranking suffix, plain gives 0 with the suffix, and dashAloneForMinusOne gives a bare "-". Adding
// in 64 bits keeps the largest int32 from overflowing.
std::string RankText(std::string_view rankText, RankRule rule) {
  if (rule == RankRule::dashAloneForMinusOne && rankText == "-1") return "-";
  const int64_t shown = static_cast<int64_t>(net::Int32Or(rankText)) + 1;
  if (rule == RankRule::dashBelowOne && shown <= 0) return "-" + ui::Text("GM_RANKING");
  return std::to_string(shown) + ui::Text("GM_RANKING");
}

// Without a fifth field the emblem is switched off, so an own entry filled again does not keep an
// earlier guild's emblem.
void Emblem(eng::Object* base, const std::string& path, const Entry& f) {
  eng::Object* emblem = ui::FindAt(base, path);
  if (f.size() >= 5) {
    GameManagerRewardPart::SetGuildEmlbem(std::string(f[4]), emblem);
  } else {
    ui::SetActive(emblem, false);
  }
}

// The labels of a row (`prefix` empty) or of the own entry under `prefix`.
void Fill(eng::Object* base, const std::string& prefix, const Entry& f, const Look& look) {
  if (look.emblemFirst) Emblem(base, prefix + "GuildEmblem", f);
  ui::SetLabelAt(base, prefix + "Number", RankText(f[3], look.rank));
  ui::SetLabelAt(base, prefix + "Number/VIP", look.prefix + std::string(f[1]));
  if (!look.scoreOnlyWhenGiven || !f[2].empty()) {
    // The fraction is dropped, not rounded: 1234.9 is priced as 1234.
    const double score = net::ReadDouble(f[2]).value_or(0);
    ui::SetLabelAt(base, prefix + "Score/Label", UtilHelpers::ToPrice(static_cast<int64_t>(std::trunc(score))));
  }
  ui::SetLabelAt(base, prefix + "nickname", ui::EscapeMarkup(f[0]));
  if (!look.emblemFirst) Emblem(base, prefix + "GuildEmblem", f);
}

// Takes the first child until none is left. This relies on destroy() removing the child from the
// grid at once; if removal were delayed, the loop would not end.
void Clear(eng::Object* grid) {
  if (grid == nullptr) return;
  while (grid->child_count() > 0) grid->child(0)->destroy();
}

// One ranking record on its place: ST "1"/"4" clears, "2"/"5" adds, "3"/"6" fills the own
// entry. `rowLook` and `ownLook` are the kind's.
RecordResult Apply(ProcessButton& ui, const DataRecord& record, const Place& place, char step, const Look& rowLook,
                   const Look& ownLook, bool showMyInfo) {
  eng::Object* grid = ui::FindAt(place.screen, place.grid);
  // Clearing returns before Data is split, so such a record needs no entry.
  if (step == 'c') {
    Clear(grid);
    return {};
  }
  const Entry f = net::SplitView(record.Data, '#');
  if (step == 'a') {
    // The score is checked exactly when Fill will read it: always for most looks, but only when
    // not empty for a look with scoreOnlyWhenGiven. The size test guards f[2], as the field count
    // has not been checked yet.
    if (RecordResult bad = CheckEntry(f, !rowLook.scoreOnlyWhenGiven || (f.size() > 2 && !f[2].empty())); bad.failed())
      return bad;
    eng::Object* row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("EventMenu/EventContents_item", grid, false);
    if (row != nullptr) Fill(row, "", f, rowLook);
    return {};
  }
  // Layout and the MyInfo panel come before the entry check, so rows already added are arranged
  // even if the own entry turns out bad.
  if (auto* g = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) g->reposition_later();
  if (showMyInfo) ui::ShowAt(place.screen, "MyInfo", true);
  // The score is always checked here because both own looks in use leave scoreOnlyWhenGiven off.
  if (RecordResult bad = CheckEntry(f, true); bad.failed()) return bad;
  Fill(place.screen, place.own, f, ownLook);
  return {};
}

// The step of an ST ('c' clear, 'a' add, 'o' own entry) and whether it is the window's.
struct Step {
  char step = 0;
  bool window = false;
};
// Maps "1" to "6" onto two rounds of clear, add and own, the second round for the reward window.
// "5" gives n = 4, so 4 % 3 = 1 picks 'a' and window is true. Anything else gives no step.
std::optional<Step> StepOf(std::string_view st) {
  if (st.size() != 1 || st[0] < '1' || st[0] > '6') return std::nullopt;
  const int n = st[0] - '1';
  return Step{"cao"[n % 3], n >= 3};
}

// Shared by the solo and guild rankings, which differ only in the prefix. An ST outside "1" to "6"
// is ignored and counts as success.
RecordResult LegendRanking(const DataRecord& record, const char* prefix) {
  const std::optional<Step> s = StepOf(record.ST);
  if (!s) return {};
  BattleFieldLegendDungeon* legend = BattleFieldLegendDungeon::Instance.get();
  if (!replies::Require(record, legend != nullptr, "the legend dungeon controller")) return {};
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // Only the chosen branch looks up its screen, so a clear or a row for the window does not need
  // the dungeon screen open, and the other way round.
  const Place place = s->window ? Place{replies::OpenScreen(record, legend->RankRewardObj, "the legend dungeon rank rewards"),
                                        "inback/BelowScroll/Grid", "inback/MyInfo/"}
                                : Place{replies::OpenScreen(record, legend->DungeonObj, "the legend dungeon"), "Mask/Grid",
                                        "MyInfo/"};
  if (place.screen == nullptr) return {};
  const Look look{prefix, RankRule::dashBelowOne};
  // Rows and the own entry share one look, and MyInfo is not switched on here.
  return Apply(*ui, record, place, s->step, look, look, false);
}

}  // namespace

RecordResult GameManagerPvpPart::Record_UpdateLegendDungeonUserRank(const DataRecord& record) {
  return LegendRanking(record, "VIP ");
}

RecordResult GameManagerPvpPart::Record_UpdateLegendDungeonGuildRank(const DataRecord& record) {
  return LegendRanking(record, "LEVEL ");
}

RecordResult GameManagerPvpPart::Record_DimentionCrackRankingData(const DataRecord& record) {
  const std::optional<Step> s = StepOf(record.ST);
  if (!s) return {};
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  auto& screens = PartOf<ProcessButtonScreensPart>(*ui);
  const Place place = s->window ? Place{replies::OpenScreen(record, screens.rankingeventrewardobj, "the rank rewards"),
                                        "inback/BelowScroll/Grid", "inback/MyInfo/"}
                                : Place{replies::OpenScreen(record, screens.dimentionCrackObj, "the dimension crack"),
                                        "ItemScrollview/Grid", "MyInfo/"};
  if (place.screen == nullptr) return {};
  // The tab is read when the record arrives, so rows take their prefix from the tab selected at
  // that moment.
  const bool guildTab = RunningEventsOf(*ui).rankingeventplaytab == "2";
  // Rows in the window always write a score; rows on the open screen skip an empty one and set the
  // emblem before the labels.
  const Look row = s->window ? Look{guildTab ? "LEVEL " : "VIP ", RankRule::plain}
                             : Look{guildTab ? "LEVEL " : "VIP ", RankRule::plain, true, true};
  // The own entry uses "VIP " on either tab, and a rank of "-1" shows as a bare dash.
  const Look own{"VIP ", RankRule::dashAloneForMinusOne};
  // MyInfo is switched on for the open screen only; the reward window's panel is left as it is.
  return Apply(*ui, record, place, s->step, row, own, !s->window);
}
