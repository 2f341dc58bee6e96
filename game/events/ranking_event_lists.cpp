// Record 121: the ranking event's ranking page (solo, guild, server and all-server lists with
// their own entries and contribution buttons), the short list and point counter of the play
// screen, and the rank reward popup's list.
#include "game/events/ranking_event_lists.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/process_button_event_data_part.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/request_kinds.h"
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
using Col = GDM::rankingeventschdule_;
using T = Totalpacket_type;

// The whole-number read comes first because a double cannot hold every 64-bit value exactly. Only
// text it refuses takes the double path, where "12.7" becomes 12 and "-3.9" becomes -3.
std::optional<int64_t> ReadScore(std::string_view text) {
  if (const std::optional<int64_t> whole = net::ReadInt64(text)) return whole;
  const std::optional<double> value = net::ReadDouble(text);
  // Outside these bounds the cut value would not fit 64 bits.
  if (!value || !std::isfinite(*value) || *value <= -9.2e18 || *value >= 9.2e18) return std::nullopt;
  return static_cast<int64_t>(std::trunc(*value));
}

// The unique index of the current row of a sub-event schedule; empty for no row.
std::string UniqueIndex(const GDM::ScheduleGrid& grid, const std::string& row) {
  const std::optional<int32_t> at = net::ReadInt32(row);
  return at ? std::string(grid(*at, Col::uniquetableindex)) : std::string();
}

void SetColour(eng::Object* screen, std::string_view path, bool selected) {
  if (auto* sprite = screen->find<eng::ui::Sprite>(path)) sprite->set_color(Util::GetRankingeventtabbutton(selected));
}

// "ST 1": the ranking page's tab backs after a clear, each pair only where the page has it.
void MarkPageTabs(eng::Object& page, const std::string& tab) {
  // Any other tab leaves both pairs of backs as they were.
  if (tab != "1" && tab != "2") return;
  // The two pairs run opposite to each other: tab "2" shows DeactiveBack on PCRanking and
  // ActiveBack on ServerRanking, and tab "1" the reverse.
  const bool guild = tab == "2";
  if (eng::Object* pc = page.try_find("PCRanking")) {
    ui::ShowAt(pc, "DeactiveBack", guild);
    ui::ShowAt(pc, "ActiveBack", !guild);
  }
  if (eng::Object* server = page.try_find("ServerRanking")) {
    ui::ShowAt(server, "DeactiveBack", !guild);
    ui::ShowAt(server, "ActiveBack", guild);
  }
}

// "ST 32": the first word of an all-server name is the server; every later word (and an empty
// first word) goes to the name, each followed by one space.
std::pair<std::string, std::string> SplitServerName(std::string_view text) {
  // "S1 Ann Lee" gives the server "S1" and the name "Ann Lee " with its trailing space; " Ann"
  // gives no server and the name " Ann ".
  std::string server, name;
  bool first = true;
  net::ForEachField(text, ' ', [&](std::string_view word) {
    if (first && !word.empty()) {
      server = word;
    } else {
      name.append(word).push_back(' ');
    }
    first = false;
  });
  return {server, name};
}

// Draws one record on the open page. "1" and "31" empty the list, "2", "22" and "32" add one row
// each, and "3" and "33" lay the list out and fill the player's own place, so the rows have to
// arrive between the clear and the own place.
RecordResult RankingPage(const DataRecord& record, ProcessButton& ui, eng::Object& page) {
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  const auto& events = PartOf<ProcessButtonEventDataPart>(ui);
  const std::string_view st = record.ST;
  eng::Object* grid = ui::FindAt(&page, "ItemScrollview/Grid");
  if (st == "1" || st == "31") {
    // The clearing kinds return before Read, so their Data is never checked for an entry.
    side_screens::ClearGrid(grid);
    if (st == "1") MarkPageTabs(page, events.rankingeventplaytab);
    return {};
  }
  rankinglists::ScoreEntry entry;
  // "22" asks for six fields because its branch reads f[5] without testing the size. "2" asks for
  // four and tests for the sixth itself.
  if (RecordResult read = rankinglists::Read(record.Data, st == "22" ? 6 : 4, entry); read.failed()) return read;
  const std::string prefix = rankinglists::LevelPrefix(ui);
  const auto& f = entry.fields;
  if (st == "2") {
    // A sixth field that is present and not empty selects the other row prefab and gives the row
    // its click; with four or five fields the row is display only.
    const bool contribution = f.size() >= 6 && !f[5].empty();
    eng::Object* row = core.GetPrefabsBase(contribution ? "EventMenu/EventContents_item1" : "EventMenu/EventContents_item",
                                           grid, false);
    if (row == nullptr) return {};
    if (contribution) {
      // The last argument joins "0" and field 5 with '#', so a field of "88" is sent as "0#88".
      PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(
          row, "sendtotalpacketString", T::guildmemberscontribution, std::string("0"),
          UniqueIndex(GDM::rankingeventschedule6, events.rankingeventschduleindex6), "0#" + std::string(f[5]));
    }
    rankinglists::DrawEmblem(entry, ui::FindAt(row, "GuildEmblem"));
    rankinglists::FillLabels(row, "", entry, prefix);
  } else if (st == "22") {
    eng::Object* row = core.GetPrefabsBase("EventMenu/EventContents_item1", grid, false);
    if (row == nullptr) return {};
    std::string unique;
    // Field 5 chooses the schedule whose current row supplies the unique index. For a value other
    // than "5" or "7", or a schedule without a current row, the index stays empty and the row is
    // drawn without a click.
    if (f[5] == "5") unique = UniqueIndex(GDM::rankingeventschedule5, events.rankingeventschduleindex5);
    if (f[5] == "7") unique = UniqueIndex(GDM::rankingeventschedule7, events.rankingeventschduleindex7);
    if (!unique.empty()) {
      PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(row, "sendtotalpacketString", T::serverContribution, unique,
                                                         std::string(f[5]), std::string());
    }
    // Unlike the other row kinds, "22" does not touch an emblem.
    rankinglists::FillLabels(row, "", entry, prefix);
  } else if (st == "32") {
    // These rows set their labels here instead of through FillLabels, because field 0 is split
    // over two labels. An empty score also blanks the score label here, where FillLabels would
    // leave it alone.
    eng::Object* row = core.GetPrefabsBase("EventMenu/EventContentsTotal_item", grid, false);
    if (row == nullptr) return {};
    rankinglists::DrawEmblem(entry, ui::FindAt(row, "GuildEmblem"));
    ui::SetLabelAt(row, "Number", rankinglists::RankText(entry.rank));
    ui::SetLabelAt(row, "Number/VIP", prefix + std::string(f[1]));
    ui::SetLabelAt(row, "Score/Label", rankinglists::ScoreText(entry));
    const auto [server, name] = SplitServerName(f[0]);
    ui::SetLabelAt(row, "ServerName", ui::EscapeMarkup(server));
    ui::SetLabelAt(row, "nickname", ui::EscapeMarkup(name));
  } else {
    // "3" and "33": the player's own place, under "MyInfo" or, for the all-server list,
    // under "TotalMyInfo".
    const bool total = st == "33";
    side_screens::Reposition(grid);
    if (total) {
      ui::ShowAt(page, "MyInfo", false);
      ui::ShowAt(page, "TotalMyInfo", true);
    } else {
      ui::ShowAt(page, "MyInfo", true);
      ui::TryShowAt(&page, "TotalMyInfo", false);
    }
    // The slash belongs to the base, as FillLabels puts it straight in front of each child name.
    const std::string base = total ? "TotalMyInfo/" : "MyInfo/";
    rankinglists::FillLabels(&page, base, entry, prefix);
    rankinglists::DrawEmblem(entry, ui::FindAt(&page, base + "GuildEmblem"));
  }
  return {};
}

// "11" to "13": the play screen's list while it is open, else the rank reward popup's.
RecordResult PlayOrRewardList(const DataRecord& record, ProcessButton& ui) {
  // The play screen wins when both are open. The popup is looked up only without it, so at most
  // one of the two pointers is set and a null `play` further down means the popup is the target.
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  eng::Object* play = screens.rankingeventplayobj.get();
  eng::Object* popup = play == nullptr ? screens.rankingeventrewardobj.get() : nullptr;
  // With neither screen open the record is dropped and an empty result returned, not a failure
  // made here.
  if (!replies::Require(record, play != nullptr || popup != nullptr, "the play screen or the rank reward popup")) {
    return {};
  }
  eng::Object* grid = play != nullptr ? ui::FindAt(play, "Mask/Grid") : ui::FindAt(popup, "inback/BelowScroll/Grid");
  if (record.ST == "11") {
    side_screens::ClearGrid(grid);
    return {};
  }
  rankinglists::ScoreEntry entry;
  if (RecordResult read = rankinglists::Read(record.Data, 4, entry); read.failed()) return read;
  if (record.ST == "12") {
    if (play == nullptr) {
      rankinglists::AddRewardPopupRow(ui, *popup, entry);
      return {};
    }
    eng::Object* row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("EventMenu/EventContents_item", grid, false);
    if (row == nullptr) return {};
    rankinglists::FillLabels(row, "", entry, rankinglists::LevelPrefix(ui));
    rankinglists::DrawEmblem(entry, ui::FindAt(row, "GuildEmblem"));
    return {};
  }
  if (play == nullptr) {
    rankinglists::FillRewardPopupOwnEntry(ui, *popup, entry);
    return {};
  }
  side_screens::Reposition(grid);
  // The counter runs before the own labels, so a failure in it returns with the list laid out but
  // "MyInfo" still showing its former entry.
  if (RecordResult counter = rankinglists::UpdatePointCounter(ui, *play, entry); counter.failed()) return counter;
  rankinglists::FillLabels(play, "MyInfo/", entry, rankinglists::LevelPrefix(ui));
  rankinglists::DrawEmblem(entry, ui::FindAt(play, "MyInfo/GuildEmblem"));
  return {};
}

}  // namespace

namespace rankinglists {

// `need` must be at least 4, since fields 2 and 3 are read right after the size check. The fields
// point into `data`, so the entry may not outlive it. On failure `out` can be partly filled and
// must not be drawn.
RecordResult Read(std::string_view data, size_t need, ScoreEntry& out) {
  out.fields = net::SplitView(data, '#');
  if (out.fields.size() < need) return replies::TooFewParts("ranking entry", out.fields.size(), need);
  const std::optional<int32_t> rank = net::ReadInt32(out.fields[3]);
  if (!rank) return replies::NotANumber("rank", out.fields[3]);
  out.rank = *rank;
  // Clearing first keeps a reused entry from carrying its former score into one whose score field
  // is empty. An empty field stays "none", which differs from a score of 0.
  out.score.reset();
  if (!out.fields[2].empty()) {
    out.score = ReadScore(out.fields[2]);
    if (!out.score) return replies::NotANumber("score", out.fields[2]);
  }
  return {};
}

// Rank 0 is shown as 1. The sum is made in 64 bits so that the largest 32-bit rank, 2147483647,
// becomes 2147483648 instead of overflowing.
std::string RankText(int32_t rank) { return std::to_string(int64_t{rank} + 1) + ui::Text("GM_RANKING"); }

std::string ScoreText(const ScoreEntry& entry) { return entry.score ? Util::ToPrice(*entry.score) : std::string(); }

std::string LevelPrefix(const ProcessButton& ui) {
  return PartOf<ProcessButtonEventDataPart>(ui).rankingeventplaytab == "2" ? "LEVEL " : "VIP ";
}

void DrawEmblem(const ScoreEntry& entry, eng::Object* emblem) {
  // Only the number of fields counts here: a fifth field that is present but empty still goes to
  // SetGuildEmlbem and does not hide the emblem.
  if (entry.fields.size() >= 5) {
    GameManagerRewardPart::SetGuildEmlbem(std::string(entry.fields[4]), emblem);
  } else {
    ui::SetActive(emblem, false);
  }
}

// `base` is empty for a list row, or a path ending in a slash such as "MyInfo/". The entry must
// have passed Read, because fields 0 and 1 are used without a size check.
void FillLabels(eng::Object* root, std::string_view base, const ScoreEntry& entry, const std::string& prefix) {
  const std::string at(base);
  ui::SetLabelAt(root, at + "Number", RankText(entry.rank));
  ui::SetLabelAt(root, at + "Number/VIP", prefix + std::string(entry.fields[1]));
  // Without a score the label keeps what it showed.
  if (entry.score) ui::SetLabelAt(root, at + "Score/Label", ScoreText(entry));
  ui::SetLabelAt(root, at + "nickname", ui::EscapeMarkup(entry.fields[0]));
}

void AddRewardPopupRow(ProcessButton& ui, eng::Object& popup, const ScoreEntry& entry) {
  eng::Object* grid = ui::FindAt(&popup, "inback/BelowScroll/Grid");
  eng::Object* row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("EventMenu/EventContents_item", grid, false);
  if (row == nullptr) return;
  FillLabels(row, "", entry, LevelPrefix(ui));
  DrawEmblem(entry, ui::FindAt(row, "GuildEmblem"));
}

// Lays out the list as well as filling the own entry, so it belongs after the rows added by
// AddRewardPopupRow.
void FillRewardPopupOwnEntry(ProcessButton& ui, eng::Object& popup, const ScoreEntry& entry) {
  side_screens::Reposition(ui::FindAt(&popup, "inback/BelowScroll/Grid"));
  const auto& events = PartOf<ProcessButtonEventDataPart>(ui);
  const std::string& tab = events.rankingeventplaytab;
  const std::string& open = events.rankingEventServerOpenFlag;
  std::string prefix = "VIP ";
  // The flag decides which group of tabs is coloured: two under "EventServer" when it is empty or
  // "0", three under "EventAll" otherwise.
  if (open.empty() || open == "0") {
    // With two tabs, everything but "2" counts as solo, so a tab of "3" lights Solo here but All
    // in the other group.
    SetColour(&popup, "EventServer/Solo", tab != "2");
    SetColour(&popup, "EventServer/Guild", tab == "2");
    if (tab == "2") prefix = "LEVEL ";
  } else {
    SetColour(&popup, "EventAll/Solo", tab != "2" && tab != "3");
    SetColour(&popup, "EventAll/Guild", tab == "2");
    SetColour(&popup, "EventAll/All", tab == "3");
    if (tab == "2") prefix = "LEVEL ";
  }
  FillLabels(&popup, "inback/MyInfo/", entry, prefix);
  DrawEmblem(entry, ui::FindAt(&popup, "inback/MyInfo/GuildEmblem"));
}

// On tab "1" the entry's score is stored and drives both "Point" and the button. On other tabs the
// entry's score is ignored and the stored one decides the button, so the solo entry's text must
// have been stored before.
RecordResult UpdatePointCounter(ProcessButton& ui, eng::Object& play, const ScoreEntry& entry) {
  auto& events = PartOf<ProcessButtonEventDataPart>(ui);
  const std::string_view cell =
      GDM::systemdataTemplate(GDM::systemdataid::MainEventAddCoinMinScore, GDM::systemdataTemplate_::value1);
  // An unreadable cell becomes 0, which turns counting off in the same way as a zero or negative
  // threshold.
  const int32_t threshold = net::ReadInt32(cell).value_or(0);
  const bool counted = threshold > 0;
  const auto reached = [&](int64_t score) { return counted && score >= threshold; };
  // An entry without a score hides the button but leaves "Point" and the stored score as they
  // were.
  if (!entry.score) {
    ui::ShowAt(play, "BtnUseAll", false);
    return {};
  }
  if (!counted) eng::log_warning("ranking event: the coin threshold '{}' is not above zero; no coin counts", cell);
  if (events.rankingeventplaytab != "1") {
    ui::ShowAt(play, "Point", false);
    // "Point" is already hidden when this fails, while "BtnUseAll" keeps its former state.
    const std::optional<int64_t> stored = ReadScore(events.myMainEventScore);
    if (!stored) return replies::NotANumber("stored event score", events.myMainEventScore);
    ui::ShowAt(play, "BtnUseAll", reached(*stored));
    return {};
  }
  // The text is kept as received, fraction included, and ReadScore cuts it again when another tab
  // needs it.
  events.myMainEventScore = std::string(entry.fields[2]);
  const int64_t score = *entry.score;
  ui::ShowAt(play, "Point", true);
  ui::ShowAt(play, "BtnUseAll", reached(score));
  // Past this test the threshold is above zero and the score at least as large, so the remainder
  // below cannot divide by zero or come out negative.
  if (reached(score)) {
    // Shows the progress since the last full threshold, padded to four places: with a threshold of
    // 100, a score of 250 gives "  50 /" beside "100", and exactly 200 gives "   0 /".
    ui::SetLabelAt(play, "Point/PointTextBg/EventScore", fmt::format("{:>4} /", score % threshold));
    ui::SetLabelAt(play, "Point/PointTextBg/EventScore1", std::string(cell));
  } else {
    // Below the threshold the score itself is the progress, so 40 of 100 gives "  40 /" beside
    // "100". With counting off the full score also lands here, beside the threshold as read.
    ui::SetLabelAt(play, "Point/PointTextBg/EventScore", fmt::format("{:>4} /", score));
    ui::SetLabelAt(play, "Point/PointTextBg/EventScore1", std::to_string(threshold));
  }
  return {};
}

}  // namespace rankinglists

// Sorts the record by its ST before any screen is looked up, so an unknown kind is reported even
// when no screen is open. A new kind has to be added to one of the two lists here as well as to
// the function that draws it.
RecordResult GameManagerEventsPart::Record_rankingeventdata(const DataRecord& record) {
  const std::string_view st = record.ST;
  const bool playList = st == "11" || st == "12" || st == "13";
  const bool page = st == "1" || st == "2" || st == "3" || st == "22" || st == "31" || st == "32" || st == "33";
  if (!playList && !page) return replies::UnknownCase(record);
  ProcessButton* ui = replies::Controller(record);
  // A missing controller or page ends in an empty result, so such a record draws nothing and this
  // function adds no failure.
  if (ui == nullptr) return {};
  if (playList) return PlayOrRewardList(record, *ui);
  eng::Object* screen =
      replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).rankingeventobj, "the ranking-event page");
  return screen != nullptr ? RankingPage(record, *ui, *screen) : RecordResult{};
}
