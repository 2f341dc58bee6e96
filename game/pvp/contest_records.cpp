// The contest's reply records: the event record (245) that fills the main screen and starts
// its two timers, the team lists and the own standing (246), the result screen (250), the
// entry's confirmation (254) and the girls bound to contents (267).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_contest_settings_part.h"
#include "game/net/request_kinds.h"
#include "game/pvp/contest_kit.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/process_button_contest_part.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/game_manager_worldmap_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using F = contest::ContestMainInfo_;
using G = GameDataManager::somegirlTemplate_;

// A position past the end gives an empty string instead of reading outside the vector.
std::string Field(const std::vector<std::string_view>& f, F field) {
  const auto i = static_cast<size_t>(field);
  return i < f.size() ? std::string(f[i]) : std::string();
}

// "MM", "dd" and "HH" of a local moment.
std::string Month(int64_t t) { return devicetime::DateText(t).substr(5, 2); }
// The date text has the form yyyy-MM-dd, so the day starts at position 8: "2000-05-17" gives "17".
std::string Day(int64_t t) { return devicetime::DateText(t).substr(8, 2); }
std::string Hour(int64_t t) {
  // The second modulo keeps moments before the epoch in range, since % keeps the sign in C++. For
  // t = -3600 the steps are -3600, 82800 and hour 23; for t = 90000 they are 3600, 90000 and hour
  // 1, shown as "01".
  const int64_t h = ((t % 86400) + 86400) % 86400 / 3600;
  return (h < 10 ? "0" : "") + std::to_string(h);
}

// A team's girl on the main screen: picture, name and the team's name.
void ShowTeamGirl(eng::Object* screen, std::string_view side, std::string_view tab, const std::string& girl) {
  const int32_t id = net::Int32Or(girl);
  const std::string name = Util::GetGirlName(girl);
  // The picture id may differ from the girl's id, so it serves the picture alone; the name above
  // comes from the record's own id.
  const int32_t picture = contest::PictureGirl(id);
  const std::string base = "Versus/Team" + std::string(side);
  contest::SetCharacterPicture(ui::FindAt(screen, base + "/Girl"), picture,
                               GameDataManager::somegirlTemplate(picture, G::full_src));
  ui::SetLabelAt(screen, base + "/GirlName/GirlNameText", name);
  const std::string args[] = {name};
  ui::SetLabelAt(screen, std::string(tab) + "/TeamBlue/TeamName", Util::FormatText(ui::Text("GM_TEXT_CONTESTTEAM"), args));
}

// Switches just the Button components and leaves the bound clicks alone. Record_ContestMainInfo
// turns them off, and OwnStanding turns them on after it has checked the record.
void EnableGirls(eng::Object* screen, bool on) {
  for (const char* path : {"Versus/TeamBlue/Girl", "Versus/TeamRed/Girl"}) {
    if (auto* button = screen->find<eng::ui::Button>(path)) button->set_enabled(on);
  }
}

std::string ServerOf(std::string_view userKey) {
  // The server number is the part of the user key before the first underscore: "12_345" gives
  // "12". Without an underscore find returns npos and substr keeps the whole key.
  return ui::Text("BTF_TEXT_CITYNUMBER") + std::string(userKey.substr(0, userKey.find('_')));
}

// The inventory is keyed by card, not by girl, so it is scanned until the first card of that girl.
// Ids are compared as text, and an empty id is never owned.
bool OwnsGirl(std::string_view girl) {
  const playerinfo* p = Player();
  if (p == nullptr || girl.empty()) return false;
  for (const auto& [unique, card] : p->inventory_memory) {
    if (card[playerinfo::ST_Inventory_memory::id] == girl) return true;
  }
  return false;
}

// The parts are user key, id, rank, power, side and, optionally, the entered card's key. Rank and
// power are checked before the first change to the screen, so a record that fails leaves the
// screen as it was.
RecordResult OwnStanding(ProcessButton& ui, eng::Object* screen, const std::vector<std::string_view>& f) {
  if (f.size() < 5) return replies::TooFewParts("Data", f.size(), 5);
  const std::optional<int32_t> rank = net::ReadInt32(f[2]);
  if (!rank) return replies::NotANumber("the rank", f[2]);
  // A rank of "-1" stands for a player who has not joined.
  const bool joined = f[2] != "-1";
  std::optional<int64_t> power;
  // The power is parsed only for a player who has joined, so a player outside the contest may send
  // any text there. The later *power relies on this, because the branch for players who have not
  // joined returns before it.
  if (joined && !(power = contest::Truncated(f[3]))) return replies::NotANumber("the power", f[3]);

  // Record_ContestRanking adds team rows without laying them out. The standing lays out both lists
  // in one go, so it has to come after the rows.
  girl_screens::Reposition(screen->find("BlueTeamScrollVew/Grid"));
  girl_screens::Reposition(screen->find("RedTeamScrollVew/Grid"));
  EnableGirls(screen, true);
  eng::Object* blue = screen->find("Versus/TeamBlue/Girl");
  eng::Object* red = screen->find("Versus/TeamRed/Girl");
  // A standing arrives again with each refresh, and the player may have joined since the last one.
  // The old clicks go first, or a girl could keep the join click beside the new one.
  girl_screens::ClearClicks(blue);
  girl_screens::ClearClicks(red);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  const char* labels[] = {"Myrank/MyRank", "Myrank/MyID", "Myrank/MyPower", "Myrank/MyServer"};
  if (!joined) {
    ui::SetLabelAt(screen, "SelectText", ui::Text("GM_TEXT_CONTESTSELECTGIRL"));
    for (const char* label : labels) ui::ShowAt(screen, label, false);
    ui::ShowAt(screen, "Myrank/EventLabel", true);
    click.AddOnClickEvent(blue, "SelectContestTeamPoPup", int32_t{1});
    click.AddOnClickEvent(red, "SelectContestTeamPoPup", int32_t{2});
    // A dot needs both the lobby's contest flag and a card of that team's girl, so it marks just
    // the side the player could join.
    const bool dots = LobbyMenuStateOf(ui).contestReddot;
    ui::ShowAt(screen, "Versus/TeamBlue/Dot", dots && OwnsGirl(contest::MainField(F::girl1)));
    ui::ShowAt(screen, "Versus/TeamRed/Dot", dots && OwnsGirl(contest::MainField(F::girl2)));
    return {};
  }
  ui::SetLabelAt(screen, "SelectText", ui::Text("GM_TEXT_CONTESTSELECTEDGIRL"));
  ui::ShowAt(screen, "Myrank/EventLabel", false);
  for (const char* label : labels) ui::ShowAt(screen, label, true);
  ui::ShowAt(screen, "Versus/TeamBlue/Dot", false);
  ui::ShowAt(screen, "Versus/TeamRed/Dot", false);
  ui::SetLabelAt(screen, "Myrank/MyRank", std::string(f[2]) + ui::Text("GM_RANKING"));
  const std::string_view side = f[4];
  if (side == "1" || side == "2") {
    eng::Object* own = side == "1" ? blue : red;
    eng::Object* other = side == "1" ? red : blue;
    // Team 0 leads to the already joined branch of SelectContestTeamPoPup, and the true on the own
    // girl adds the power-up question. With side "2" red is the own girl and blue the other.
    click.AddOnClickEvent(own, "SelectContestTeamPoPup", int32_t{0}, true);
    click.AddOnClickEvent(other, "SelectContestTeamPoPup", int32_t{0});
    const std::string ours = side == "1" ? "Blue" : "Red", theirs = side == "1" ? "Red" : "Blue";
    ui::SetLabelAt(screen, "Versus/Team" + ours + "/GirlName/GirlNameText", ui::Text("GM_TEXT_OURTEAM"));
    ui::SetLabelAt(screen, "Versus/Team" + theirs + "/GirlName/GirlNameText", ui::Text("GM_TEXT_ENEMYTEAM"));
    // The other team's girl is darkened to 43 of 255, about 17 percent in each colour channel,
    // while her alpha stays at full.
    if (auto* texture = other != nullptr ? other->get<eng::ui::Texture>() : nullptr) {
      texture->set_color({43.0f / 255, 43.0f / 255, 43.0f / 255, 1});
    }
  } else {
    // A side that is neither "1" nor "2" names no own team. Both girls then just report that the
    // contest is joined, and their names and colours are left alone.
    click.AddOnClickEvent(blue, "SelectContestTeamPoPup", int32_t{0});
    click.AddOnClickEvent(red, "SelectContestTeamPoPup", int32_t{0});
  }
  // The id is text from the record, so markup in it is escaped before it reaches a label.
  ui::SetLabelAt(screen, "Myrank/MyID", ui::EscapeMarkup(f[1]));
  ui::SetLabelAt(screen, "Myrank/MyPower", contest::Grouped(*power));
  ui::SetLabelAt(screen, "Myrank/MyServer", ServerOf(f[0]));
  // The sixth part may be missing, and then the index stored earlier stays. SelectContestTeamPoPup
  // and MoveContestSelectGirlPowerUp both work from this value.
  if (f.size() >= 6) PartOf<ProcessButtonContestPart>(ui).ContestSelectedGirlIndex.assign(f[5]);
  return {};
}

}  // namespace

// Draws the screen in a fixed order: store the record, check it, fill labels and girls, ask for
// the ranking, start the timers. The return on an empty record comes before the store, so the last
// stored record stays then.
RecordResult GameManagerPvpPart::Record_ContestMainInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (record.Data.empty()) {
    // No event record: the contest is over.
    if (ui != nullptr) PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(UI::lobby, "");
    return {};
  }
  // The raw record is kept before its parts are counted or the screen is looked up, so it is
  // stored even when nothing can be drawn.
  PartOf<GameManagerContestSettingsPart>(ControllerOf(*this)).ContestMainData.assign(record.Data);
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  // The direct reads of the two dates in f[1] and f[2] rely on this count.
  if (f.size() < static_cast<size_t>(F::max)) {
    replies::ShortEntry(record, "the contest", record.Data, f.size(), static_cast<size_t>(F::max), "it is not drawn");
    return {};
  }
  if (ui == nullptr) return {};
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*ui).ContestMainObj.get();
  if (screen == nullptr) return {};
  const std::optional<int64_t> start = devicetime::Parse(f[1]);
  if (!start) return replies::NotANumber("the start date", f[1]);
  const std::optional<int64_t> end = devicetime::Parse(f[2]);
  if (!end) return replies::NotANumber("the end date", f[2]);

  const std::string month = ui::Text("PB_TEXT_MONTH"), day = ui::Text("PB_TEXT_DAY");
  ui::SetLabelAt(screen, "EventContents/EventDateDayText", Month(*start) + month + " " + Day(*start) + day + " ~ " +
                                                              Month(*end) + month + " " + Day(*end) + day);
  const std::string today = devicetime::DateText(devicetime::Now());
  // Whole days are compared as date text, so the hour of the moment plays no part in whether this
  // is the first or last day.
  const bool first = today == devicetime::DateText(*start), last = today == devicetime::DateText(*end);
  // A contest from the 1st at 09 to the 3rd at 18 shows 09 to 24 on the 1st, 00 to 24 on the 2nd
  // and 00 to 18 on the 3rd. If it starts and ends on one day, both real hours are shown.
  const std::string hours[] = {first ? Hour(*start) : "00", last ? Hour(*end) : "24"};
  ui::SetLabelAt(screen, "EventContents/EventDateDayTime", Util::FormatText(ui::Text("GM_TEXT_CONTESTEVENTHOUR"), hours));

  ShowTeamGirl(screen, "Blue", "TabTeamSelectBlue", Field(f, F::girl1));
  ShowTeamGirl(screen, "Red", "TabTeamSelectRed", Field(f, F::girl2));
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(screen->find("EventContents/BtnReward"), "OpenContestRewardPopUp");
  // The girls take clicks once the standing is known.
  EnableGirls(screen, false);
  // The answer is drawn by Record_ContestRanking, whose record with ST 3 reaches OwnStanding and
  // turns the girls' buttons on again.
  PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::GetContestRanking, "", "", true);
  eng::Behaviour& game = AsBehaviour(ControllerOf(*this));
  // A second record keeps one timer of each.
  game.cancel_invoke("SetContestEventTime");
  game.cancel_invoke("SetContestGirlTalk");
  // The countdown fires at once and then each second. The ranking refresh waits ten seconds, since
  // the ranking was requested just above. Both timers cancel themselves when their screen is gone.
  game.invoke_repeating("SetContestEventTime", 0, 1, [this] { SetContestEventTime(); });
  game.invoke_repeating("SetContestGirlTalk", 10, 10, [this] { SetContestGirlTalk(); });
  return {};
}

// ST tells the records of a ranking apart: 0 empties both lists, 1 adds a blue row, 2 a red row,
// and 3 carries the player's own standing. Rows are appended as they come, so the order of the
// records is the order on screen.
RecordResult GameManagerPvpPart::Record_ContestRanking(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* screen = replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).ContestMainObj, "the contest");
  if (screen == nullptr) return {};
  screen->set_active(true);
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  if (record.ST == "0") {
    // The ranking is requested again every ten seconds while the contest is open. Without this
    // step the new rows would be added below the old ones.
    girl_screens::ClearGrid(screen->find("BlueTeamScrollVew/Grid"));
    girl_screens::ClearGrid(screen->find("RedTeamScrollVew/Grid"));
    return {};
  }
  if (record.ST == "3") return OwnStanding(*ui, screen, f);
  if (record.ST != "1" && record.ST != "2") return replies::UnknownCase(record);
  if (f.size() < 4) return replies::TooFewParts("Data", f.size(), 4);
  // The rank is parsed only as a check; the label shows the text as it was sent.
  if (!net::ReadInt32(f[2])) return replies::NotANumber("the rank", f[2]);
  const std::optional<int64_t> power = net::ReadInt64(f[3]);
  if (!power) return replies::NotANumber("the power", f[3]);
  const bool blue = record.ST == "1";
  eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase(
      blue ? "Contest/ContestMainTeamBlue_Item" : "Contest/ContestMainTeamRed_Item",
      screen->find(blue ? "BlueTeamScrollVew/Grid" : "RedTeamScrollVew/Grid"), false);
  if (row == nullptr) return {};
  ui::SetLabelAt(row, "Label", std::string(f[2]) + ui::Text("GM_RANKING"));
  ui::SetLabelAt(row, "PowerScore", contest::Grouped(*power));
  ui::SetLabelAt(row, "Id", ui::EscapeMarkup(f[1]));
  ui::SetLabelAt(row, "Server", ServerOf(f[0]));
  return {};
}

// ST 0 builds the result screen, 1 marks the winner and empties the list, 2 adds one row, and 3
// lays the list out. ST 1 to 3 need the screen that ST 0 made, and all of them need the main
// screen object, which may be hidden but must exist.
RecordResult GameManagerPvpPart::Record_ContestResultInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*ui);
  if (replies::OpenScreen(record, screens.ContestMainObj, "the contest") == nullptr) return {};
  if (record.ST == "0") {
    PartOf<ProcessButtonContestPart>(*ui).initContestResultObj(std::string(record.Data));
    return {};
  }
  if (record.ST != "1" && record.ST != "2" && record.ST != "3") return replies::UnknownCase(record);
  eng::Object* result =
      replies::OpenScreen(record, PartOf<ProcessButtonContestPart>(*ui).ContestResultObj, "the contest result");
  if (result == nullptr) return {};
  eng::Object* grid = result->find("ContestResultScrollView/Grid");
  if (record.ST == "1") {
    // Only "1" means a blue win; any other text counts as a win for red.
    const bool blueWon = record.Data == "1";
    const std::string win = blueWon ? "Blue" : "Red", lose = blueWon ? "Red" : "Blue";
    const std::string base = "ContestResultScreen/Team";
    ui::ShowAt(result, base + win + "/ResultWin", true);
    ui::ShowAt(result, base + lose + "/ResultDefeat", true);
    // The opposite marks are hidden as well as the right ones shown, so nothing depends on how the
    // two teams' marks stood before.
    ui::ShowAt(result, base + win + "/ResultDefeat", false);
    ui::ShowAt(result, base + lose + "/ResultWin", false);
    // The losing team's portrait shrinks to 70 percent in width and height; the winner's scale is
    // not touched.
    if (eng::Object* portrait = ui::FindAt(result, base + lose + "/CharacterPortrait")) portrait->set_scale({0.7f, 0.7f, 1});
    girl_screens::ClearGrid(grid);
    return {};
  }
  if (record.ST == "3") {
    girl_screens::Reposition(grid);
    return {};
  }
  // A row record without data adds no row and is not reported as an error.
  if (record.Data.empty()) return {};
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  if (f.size() < 5) return replies::TooFewParts("Data", f.size(), 5);
  if (!net::ReadInt32(f[2])) return replies::NotANumber("the rank", f[2]);
  const std::optional<int64_t> power = contest::Truncated(f[3]);
  if (!power) return replies::NotANumber("the power", f[3]);
  const std::optional<int32_t> girl = net::ReadInt32(f[4]);
  if (!girl) return replies::NotANumber("the girl id", f[4]);
  const std::string_view costumeText = f.size() > 5 ? f[5] : std::string_view();
  // A missing or empty costume counts as 0, meaning no costume. Text that is present but not a
  // number is reported instead of being taken as 0.
  std::optional<int32_t> costume = costumeText.empty() ? std::optional<int32_t>(0) : net::ReadInt32(costumeText);
  if (!costume) return replies::NotANumber("the costume id", costumeText);
  // The row is made only after rank, power, girl and costume have passed their checks, so a bad
  // record leaves no half-filled row in the list.
  eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("Contest/ContestResult_Item", grid, false);
  if (row == nullptr) return {};
  ui::SetLabelAt(row, "Rank", std::string(f[2]) + ui::Text("PB_TEXT_RANKING"));
  ui::SetLabelAt(row, "Server", ServerOf(f[0]));
  ui::SetLabelAt(row, "PowerScore", contest::Grouped(*power));
  ui::SetLabelAt(row, "Id", ui::EscapeMarkup(f[1]));
  const int32_t picture = contest::PictureGirl(*girl);
  // A costume id from 1 up uses the costume's full_src with a "P" in front; otherwise the profile
  // picture of the girl is used. A full_src of "abc" becomes "Pabc".
  const std::string asset = *costume >= 1 ? "P" + std::string(GameDataManager::GirlCostume(
                                                      *costume, GameDataManager::GirlCostume_::full_src))
                                          : std::string(GameDataManager::somegirlTemplate(picture, G::profile_src));
  contest::SetCharacterPicture(ui::FindAt(row, "Texture"), picture, asset);
  return {};
}

RecordResult GameManagerPvpPart::Record_JoinContestSuccess(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonContestPart::InitContestEnterPopUp, std::string(record.ST),
                       std::string(record.Data));
}

RecordResult GameManagerPvpPart::Record_joinContentsGirlData(const DataRecord& record) {
  // The list is replaced by each record, not extended. Empty parts are dropped, so "3##7" gives 3
  // and 7, and an empty ST leaves the list empty.
  std::vector<std::string>& girls = PartOf<GameManagerWorldmapPart>(ControllerOf(*this)).ContentJoinGirlList;
  girls.clear();
  for (std::string_view id : net::SplitView(record.ST, '#')) {
    if (!id.empty()) girls.emplace_back(id);
  }
  return {};
}

// Runs once a second and looks the screen up anew each time, because it may have been destroyed
// since the last tick. It stops itself when the screen is gone or the contest has ended.
void GameManagerPvpPart::SetContestEventTime() {
  eng::Behaviour& game = AsBehaviour(ControllerOf(*this));
  ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  eng::Object* screen = screens != nullptr ? screens->ContestMainObj.get() : nullptr;
  if (screen == nullptr) {
    game.cancel_invoke("SetContestEventTime");
    return;
  }
  // An end that cannot be read counts as passed.
  const std::optional<int64_t> end = contest::MainEnd();
  const int64_t now = devicetime::Now();
  // The end second still shows a clock: with an end of 1000, a tick at 940 passes 60 to
  // contest::Clock and a tick at 1000 passes 0. The tick after that writes the end text.
  if (end && now <= *end) {
    ui::SetLabelAt(screen, "EventContents/EventTimer", ui::Text("PB_TEXT_EVENTTIMER") + contest::Clock(*end - now));
    return;
  }
  ui::SetLabelAt(screen, "EventContents/EventTimer", ui::Text("PB_TEXT_EVENTTIMEREND"));
  // The end text does not change any more, so the timer stops after writing it. A new event record
  // starts it again.
  game.cancel_invoke("SetContestEventTime");
}

// Asks for the ranking again while the contest screen exists and is the current UI state. Once
// either fails the timer is cancelled, and only another event record brings it back.
void GameManagerPvpPart::SetContestGirlTalk() {
  ProcessButton* ui = LiveProcessButton();
  if (ui != nullptr && PartOf<ProcessButtonScreensPart>(*ui).ContestMainObj.get() != nullptr &&
      PartOf<ProcessButtonCorePart>(*ui).curUIState == UI::Contest) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::GetContestRanking, "", "", false);
    return;
  }
  AsBehaviour(ControllerOf(*this)).cancel_invoke("SetContestGirlTalk");
}
