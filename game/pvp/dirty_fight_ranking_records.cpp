// The dirty fight's ranking screens (records 144 and 192): the opening, one record a ranked
// user, and the player's own line with the week switch.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/reply_text.h"
#include "game/pvp/dirty_fight_league_kit.h"
#include "game/pvp/dirty_fight_league_rules.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/replies/record_screens.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
namespace rules = dirtyfight_league;

// Chosen by the record's ST in Ranking: "0" gives main and "10" gives enter. In Open it matters
// for the total ranking alone, where it picks the screen to remove and the close handler.
enum class Opening { main, enter };

// Replaces the screen beneath with a fresh, empty ranking screen and keeps it in the screens part,
// where the later line and own records look for it. A prefab that does not load still counts as
// success, and the slot is then left empty.
RecordResult Open(ProcessButton& ui, bool total, Opening from) {
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(ui);
  // Both are references to the part's own handles, so the assignment of the new screen below
  // updates the shared slot and not a local copy.
  eng::Handle<eng::Object>& ranking = total ? s.DirtyFightTotalRankingObj : s.DirtyFightRankingObj;
  eng::Handle<eng::Object>& under = !total ? s.DirtyFightObj : from == Opening::enter ? s.DirtyFightTotalEnterObj
                                                                                       : s.DirtyFightTotalObj;
  // The old ranking goes as well as the screen beneath, so a second opening record does not stack
  // two rankings.
  for (eng::Handle<eng::Object>* h : {&under, &ranking}) {
    if (eng::Object* o = h->get()) o->destroy();
  }
  eng::Object* screen =
      PartOf<ProcessButtonCorePart>(ui).GetPrefabs(total ? "DirtyFight/DirtyFightTotalRanking" : "DirtyFight/DirtyFightRanking");
  // Stored before the null check, so a failed load does not leave the slot on the destroyed
  // screen.
  ranking = screen;
  if (screen == nullptr) return {};
  eng::Object* close = ui::FindAt(screen, "Close");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(
      close, !total ? "OnClickDirtyFightRankClose"
                    : from == Opening::enter ? "OnClickDirtyFightTotalRankCloseInEnter" : "OnClickDirtyFightTotalRankClose");
  // The back key takes the same button as the click above, so both ways out run the one close
  // handler chosen here.
  BackKeyManager::SetBackKeyAction(close);
  girl_screens::ClearGrid(ui::FindAt(screen, "Scroll/Grid"));
  return {};
}

// The class icon of rank `r` from rows 1 to 9; the template's picture when none holds it.
RecordResult ClassIcon(eng::Object* line, bool total, int32_t r) {
  // Both ends of a range count and the first matching row wins: a row from 4 to 10 takes ranks 4
  // and 10 but not 11. Rows after the match are not read, so a bad range there goes unreported.
  for (int32_t row = 1; row <= 9; ++row) {
    const std::string_view start = total ? GDM::DirtyPvPTotalRank(row, GDM::DirtyPvPTotalRankTemplate_::startRank)
                                         : GDM::DirtyPvPRank(row, GDM::DirtyPvPRankTemplate_::startpoint);
    const std::string_view end = total ? GDM::DirtyPvPTotalRank(row, GDM::DirtyPvPTotalRankTemplate_::endRank)
                                       : GDM::DirtyPvPRank(row, GDM::DirtyPvPRankTemplate_::endpoint);
    // Rows the table does not fill hold no class; a filled row must hold numbers.
    if (start.empty() && end.empty()) continue;
    const std::optional<int32_t> from = net::ReadInt32(start), to = net::ReadInt32(end);
    if (!from || !to) return RecordResult::Fail("class icon row " + std::to_string(row) + " holds no rank range");
    if (*from > r || *to < r) continue;
    const std::string icon(total ? GDM::DirtyPvPTotalRank(row, GDM::DirtyPvPTotalRankTemplate_::iconID)
                                 : GDM::DirtyPvPRank(row, GDM::DirtyPvPRankTemplate_::iconid));
    rules::SetClassIcon(ui::FindAt(line, "ClassIcon"), icon);
    return {};
  }
  return {};
}

// The grade sprite's name from a VIP field: "7" gives "LabelVip7", while a missing or empty field
// gives "LabelVip0". The caller passes the index because the VIP is field 3 of a ranked line and
// field 4 of the own line.
std::string VipSprite(const std::vector<std::string_view>& f, size_t field) {
  if (f.size() <= field) return "LabelVip0";
  return "LabelVip" + (f[field].empty() ? std::string("0") : std::string(f[field]));
}

// Adds one row. Fields 0 to 2 are rank, name and score; field 3 is the guild emblem in the plain
// ranking and the VIP in the total one, where field 4 is the user's key and field 5 the number
// behind the penalty.
RecordResult Line(ProcessButton& ui, eng::Object* screen, bool total, std::string_view st, std::string_view data) {
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  // A line without its name and score shows nothing.
  if (f.size() < 3) return {};
  // Read before the row is made, so a bad rank adds nothing to the grid.
  const std::optional<int32_t> r = net::ReadInt32(f[0]);
  if (!r) return replies::NotANumber("the rank", f[0]);
  const char* templ = !total ? "DirtyFight/DirtyRanking_item"
                             : st == "1" ? "DirtyFight/DirtyFightTotalRanking1_item" : "DirtyFight/DirtyFightTotalRanking_item";
  eng::Object* line = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(templ, ui::FindAt(screen, "Scroll/Grid"), false);
  if (line == nullptr) return {};
  const RecordResult icon = ClassIcon(line, total, *r);
  if (icon.failed()) return icon;
  // The rank is shown as sent, unlike the own line, whose rank counts from zero and gets one
  // added.
  ui::SetLabelAt(line, "Rank", std::to_string(*r) + ui::Text("GM_RANKING1"));
  // Names are escaped because labels read markup such as the colour tag OwnLine puts around the
  // rank.
  ui::SetLabelAt(line, "Name", ui::EscapeMarkup(f[1]));
  ui::SetLabelAt(line, "Score", std::string(f[2]));
  if (!total) {
    if (f.size() >= 4) {
      GameManagerRewardPart::SetGuildEmlbem(std::string(f[3]), ui::FindAt(line, "GuildEmblem"));
    } else {
      ui::ShowAt(line, "GuildEmblem", false);
    }
    return {};
  }
  ui::ShowAt(line, "GuildEmblem", false);
  ui::SetSpriteAt(line, "Grade", VipSprite(f, 3));
  // Rows of the entry screen's ranking (ST "11") and rows without a key stop here, with no
  // challenge handler attached.
  if (st != "1" || f.size() < 5) return {};
  // The player's own row, found by the key built from server and id, loses its challenge button.
  if (f[4] == rules::TotalRankingKey(FileManager::ServerID, FileManager::id)) {
    ui::ShowAt(line, "BtnChallenge", false);
    return {};
  }
  // Field 5 has three cases: absent leaves the mark as the template has it, empty hides it, and a
  // value shows it once it reaches the threshold. Text that is not a number counts as 0.
  bool penalty = false;
  if (f.size() >= 6) {
    if (f[5].empty()) {
      ui::ShowAt(line, "HarfScore", false);
    } else {
      penalty = net::ReadInt32(f[5]).value_or(0) >= rules::PenaltyThreshold(true);
      ui::ShowAt(line, "HarfScore", penalty);
    }
  }
  // The penalty is fixed when the row is built and handed to the handler with the key; a click
  // does not work it out again.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(ui::FindAt(line, "BtnChallenge"), "OnClickDirtyFightTotalRevenge",
                                                     std::string(f[4]), std::string("3"), penalty, std::string("0"), true);
  return {};
}

// Fills the player's own entry and the week switch. The order differs from a ranked line: field 3
// is the week flag, and the emblem or VIP follows in field 4.
void OwnLine(ProcessButton& ui, eng::Object* screen, bool total, const char* weekHandler, std::string_view data) {
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  const std::string_view rankText = f[0];
  // The rank counts from zero and -1 stands for none, so "0" shows 1, while an empty or unreadable
  // rank shows 0. The sum below is done in 64 bits so that the largest int32 cannot overflow.
  const int32_t rank = rankText.empty() ? -1 : net::ReadInt32(rankText).value_or(-1);
  ui::SetLabelAt(screen, "MyInfo/RankNumber", "[0CFD06]" + std::to_string(int64_t{rank} + 1) + "[-]");
  ui::SetLabelAt(screen, "MyInfo/Name", f.size() > 1 ? ui::EscapeMarkup(f[1]) : std::string());
  ui::SetLabelAt(screen, "MyInfo/ScoreNumber/Amount", f.size() > 2 ? std::string(f[2]) : std::string());
  ui::SetLabelAt(screen, "MyInfo/ScoreNumber", "");
  if (!total) {
    if (f.size() >= 5) {
      GameManagerRewardPart::SetGuildEmlbem(std::string(f[4]), ui::FindAt(screen, "MyInfo/GuildEmblem"));
    } else {
      ui::ShowAt(screen, "MyInfo/GuildEmblem", false);
    }
  } else {
    ui::SetSpriteAt(screen, "MyInfo/Grade", VipSprite(f, 4));
  }
  // Line adds rows without laying them out; the grid is arranged here, when the own entry arrives
  // after them.
  girl_screens::Reposition(ui::FindAt(screen, "Scroll/Grid"));

  // A missing flag counts as the current week. The visible arrow asks for the other week: Left
  // sends "1" while this week is shown, Right sends "0" while last week is shown.
  const bool lastWeek = f.size() > 3 && f[3] == "1";
  ui::SetLabelAt(screen, "BtnLastWeekRank/Label", ui::Text(lastWeek ? "GM_LASTWEEKRANKING" : "GM_NOWWEEKRANKING"));
  ui::ShowAt(screen, "BtnLastWeekRank/Left (1)", !lastWeek);
  ui::ShowAt(screen, "BtnLastWeekRank/Right (1)", lastWeek);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(ui::FindAt(screen, "BtnLastWeekRank/Left (1)"), weekHandler, std::string("1"));
  click.AddOnClickEvent(ui::FindAt(screen, "BtnLastWeekRank/Right (1)"), weekHandler, std::string("0"));
}

// Routes a record by its ST: "0" opens, "1" adds a line and "2" fills the own entry. The total
// ranking also takes "10", "11" and "12", the same steps when reached from the entry screen; for
// the plain ranking those are unknown cases.
RecordResult Ranking(const DataRecord& record, bool total) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  const std::string_view st = record.ST;
  if (st == "0") return Open(*ui, total, Opening::main);
  if (total && st == "10") return Open(*ui, total, Opening::enter);
  const bool line = st == "1" || (total && st == "11");
  const bool own = st == "2" || (total && st == "12");
  if (!line && !own) return replies::UnknownCase(record);
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(*ui);
  // Lines and the own entry need a screen that an opening record has already stored; without one
  // the record is dropped.
  eng::Object* screen =
      replies::OpenScreen(record, total ? s.DirtyFightTotalRankingObj : s.DirtyFightRankingObj, "the dirty-fight ranking");
  if (screen == nullptr) return {};
  if (line) {
    const std::size_t parts = net::SplitView(record.Data, '#').size();
    // Reported here because Line returns success for a short entry without adding a row.
    if (parts < 3) replies::ShortEntry(record, "the ranking line", record.Data, parts, 3, "not shown");
    return Line(*ui, screen, total, st, record.Data);
  }
  const char* week = !total ? "OnClickDirtyFightRankingInfo"
                            : st == "12" ? "OnClickDirtyFightTotalRankingInfoInEnter" : "OnClickDirtyFightTotalRankingInfo";
  OwnLine(*ui, screen, total, week, record.Data);
  return {};
}

}  // namespace

RecordResult GameManagerPvpPart::Record_DirtyFightRankingInfo(const DataRecord& record) { return Ranking(record, false); }

RecordResult GameManagerPvpPart::Record_DirtyFightTotalRankingInfo(const DataRecord& record) {
  return Ranking(record, true);
}
