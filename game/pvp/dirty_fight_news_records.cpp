// The dirty fight's news screens (records 143 and 196) with the defence record and the
// revenge pane, the ticket-recovery records (151, 203) that reopen the girl choice, and the
// revenge pane's lists: the search result (141), guilds and their members (148, 149) and
// servers and their users (199, 202).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/battle/dirtyfight/dirty_fight_records.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/pvp/dirty_fight_league_kit.h"
#include "game/pvp/dirty_fight_league_rules.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/process_button_dirty_fight_challenge_part.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
namespace rules = dirtyfight_league;

// The entries of a '*'-closed list: every piece but the last. A list cut before its closing
// '*' loses its last, unclosed entry, which is named as dropped.
std::vector<std::string_view> Entries(const DataRecord& record, std::string_view list) {
  // The pieces are views into the record's text, so callers may use them only while the record
  // lives. The check runs on the whole list before it is cut up.
  replies::UnclosedEntry(record, list, '*', "the list's last entry");
  std::vector<std::string_view> pieces = net::SplitView(list, '*');
  // The text after the closing '*' is no entry: "a*b*" splits into "a", "b" and "", and dropping
  // the last piece leaves two. This needs SplitView to give at least one piece, as pop_back must
  // not run on an empty vector.
  pieces.pop_back();
  return pieces;
}

// Both tabs are written on each call, so exactly one of them carries the active sprite whatever
// the frame showed before. The total league has its own pair of sprite names.
void Tabs(eng::Object* screen, bool total, bool revengeActive) {
  const char* active = total ? "GoldenRewardTab" : "tabBlue1";
  const char* inactive = total ? "goldengrayRTab" : "tabgray1";
  ui::SetSpriteAt(screen, "List/tab_defence_info", revengeActive ? inactive : active);
  ui::SetSpriteAt(screen, "List/tab_revenge", revengeActive ? active : inactive);
}

// Replaces the league's news screen and hides its main screen.
eng::Object* NewsFrame(ProcessButton& ui, bool total) {
  // The handle is held by reference, so the assignment further down updates the screens part
  // itself. That is how a later reply finds this frame and replaces it, or in the case of the user
  // search fills it.
  ProcessButtonScreensPart& s = PartOf<ProcessButtonScreensPart>(ui);
  eng::Handle<eng::Object>& news = total ? s.DirtyFightTotalNewsObj : s.DirtyFightNewsObj;
  if (eng::Object* old = news.get()) old->destroy();
  ui::SetActive((total ? s.DirtyFightTotalObj : s.DirtyFightObj).get(), false);
  eng::Object* screen =
      PartOf<ProcessButtonCorePart>(ui).GetPrefabs(total ? "DirtyFight/DirtyScrollTotal_news" : "DirtyFight/DirtyScroll_news");
  // The handle is stored before the null check, so a prefab that fails to load leaves null there
  // and not the destroyed screen. Callers get null too and stop before touching any child.
  news = screen;
  if (screen == nullptr) return nullptr;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(screen, "Close");
  click.AddOnClickEvent(close, total ? "OnClickToDirtyFightTotal" : "OnClickToDirtyFight");
  // The back key is given the same Close object, so it leads to the same league's main screen as
  // the button does.
  BackKeyManager::SetBackKeyAction(close);
  const char* tab = total ? "OnClickNewsTabTotal" : "OnClickNewsTab";
  // The tabs send "0" for the defence record and "1" for revenge, while the reply's ST counts them
  // as "1" and "2". Keep the two numberings apart when changing either.
  click.AddOnClickEvent(ui::FindAt(screen, "List/tab_defence_info"), tab, std::string("0"));
  click.AddOnClickEvent(ui::FindAt(screen, "List/tab_revenge"), tab, std::string("1"));
  return screen;
}

// `guildButton` is false only from the guild list itself, where the guild button would just load
// the list already on show. The search button is bound in both cases.
void BindSearchBar(ProcessButton& ui, eng::Object* screen, bool guildButton) {
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(ui::FindAt(screen, "SearchBar/btnSearch"), "OnClickDirtyFightSearch");
  if (guildButton) click.AddOnClickEvent(ui::FindAt(screen, "SearchBar/btnGuild"), "OnClickLoadGuildList");
}

// Adds one row for an attack on the player. An empty result means the list may go on, even when no
// row was made; a failed one makes NewsInfo stop.
RecordResult DefenceEntry(ProcessButton& ui, eng::Object* grid, bool total, size_t position, std::string_view entry) {
  const std::vector<std::string_view> f = net::SplitView(entry, '#');
  // Shorter entries carry no defence record to show.
  if (f.size() < 12) return {};
  // The layout is told by length. With 12 fields the emblem is f[11]; from 13 fields on, f[11] is
  // a flag and the emblem moves to f[12]; a 14th field adds the attack count.
  const bool second = f.size() >= 13;
  // Both numbers are read before the row is created, so an entry with a bad number leaves no
  // half-filled row in the grid.
  const std::optional<int32_t> w = net::ReadInt32(f[7]);
  if (!w) return replies::NotANumber("the win count", f[7]);
  const std::optional<int32_t> level = net::ReadInt32(f[4]);
  if (!level) return replies::NotANumber("the girl level", f[4]);
  eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("DirtyFight/DirtyNews_item", grid, false);
  if (item == nullptr) return {};
  // The revenge button carries f[5] as the opponent, "2" as the mark of a revenge started from the
  // defence record, and f[0] for the entry. Rows of the revenge pane send "3" and "0" in those
  // last two places.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(ui::FindAt(item, "button_revenge"),
                                                     total ? "OnClickDirtyFightTotalRevenge" : "OnClickDirtyFightRevenge",
                                                     std::string(f[5]), std::string("2"), false, std::string(f[0]), false);
  ui::SetLabelAt(item, "Sprite/Label", std::to_string(position + 1));
  ui::SetLabelAt(item, "Label", ui::EscapeMarkup(f[6]));
  ui::SetLabelAt(item, "LabelFightTime", std::string(f[8]));
  const std::string attack = ui::Text(rules::AttackNameKey(f[10]));
  const std::string girl = ui::EscapeMarkup(f[3]);
  // From level 2 the text also names the level, so it takes four arguments; at level 1 or below it
  // takes three. The argument order must match the placeholders of each text key.
  ui::SetLabelAt(item, "LabelFightcontent",
                 *level >= 2 ? rules::Format("GM_DIRTY_TEMP6", {girl, std::string(f[4]), attack, std::to_string(*w)})
                             : rules::Format("GM_DIRTY_ENEMYGIRLHIT", {girl, attack, std::to_string(*w)}));
  rules::ShowEmblem(ui, ui::FindAt(item, "GuildMark"), second ? f[12] : f[11]);
  // With no wins there is nothing to score, so the row shows a fixed "0" through its own text and
  // skips the score rules.
  if (*w == 0) {
    ui::SetLabelAt(item, "LabeFightInfo", rules::Format("GM_DIRTY_TEMP7", {"0"}));
    return {};
  }
  rules::ScoreInputs in;
  in.secondLayout = second;
  in.stabbingState = f[10];
  in.winCount = *w;
  // `second` has to be tested here: in the 12-field layout f[11] is the emblem, and an emblem of
  // "1" would otherwise count as the triple flag. The event must also be running.
  in.tripled = second && rules::DoubleEventOn() && f[11] == "1";
  // Unlike the win count, a missing or unreadable attack count does not fail the record; it counts
  // as 0.
  in.attackCount = f.size() >= 14 ? net::ReadInt32(f[13]).value_or(0) : 0;
  in.threshold = rules::PenaltyThreshold(false);
  in.hyperValue2 = rules::SystemValue(GDM::systemdataid::hyperSuperStabbing, GDM::systemdataTemplate_::value2);
  ui::SetLabelAt(item, "LabeFightInfo", rules::Format("GM_DIRTY_TEMP8", {std::to_string(rules::EntryScore(in))}));
  return {};
}

// ST picks the pane: "1" fills the defence record from Data, "2" opens the revenge pane, and
// anything else is reported as an unknown case. The frame is rebuilt in each case, before ST is
// read.
RecordResult NewsInfo(const DataRecord& record, bool total) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* screen = NewsFrame(*ui, total);
  if (screen == nullptr) return {};
  if (record.ST == "1") {
    if (total) ui::ShowAt(screen, "ScrollNews", true);
    ui::ShowAt(screen, "ScrollRevenge", false);
    Tabs(screen, total, false);
    ui::ShowAt(screen, "SearchBar", false);
    eng::Object* grid = ui::FindAt(screen, "ScrollNews/GridNews");
    girl_screens::ClearGrid(grid);
    const std::vector<std::string_view> entries = Entries(record, record.Data);
    for (size_t p = 0; p < entries.size(); ++p) {
      const RecordResult done = DefenceEntry(*ui, grid, total, p, entries[p]);
      // The first bad entry ends the whole record with its error. Rows built before it stay in the
      // grid, and the final repositioning is not reached.
      if (done.failed()) return done;
    }
    girl_screens::Reposition(grid);
    return {};
  }
  if (record.ST != "2") return replies::UnknownCase(record);
  ui::ShowAt(screen, "ScrollNews", false);
  Tabs(screen, total, true);
  // In the total league revenge starts from a server and not from a search, so this pane only asks
  // for the server list. Record_DirtyFightServerInfo then builds a new frame to show one.
  if (total) {
    ui::ShowAt(screen, "SearchBar", false);
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::DirtyFightTotalLoadServerList, "", "", true);
    return {};
  }
  ui::ShowAt(screen, "SearchBar", true);
  BindSearchBar(*ui, screen, true);
  return {};
}

// ST needs five '#' parts, of which 0, 3 and 4 are used. Data holds the girl lists, which are
// parsed in full before anything is stored, so a bad reply leaves the stored lists as they were.
RecordResult RecoveryTicket(const DataRecord& record, bool total) {
  const std::vector<std::string_view> st = net::SplitView(record.ST, '#');
  if (st.size() < 5) return replies::TooFewParts("ST", st.size(), 5);
  std::string error;
  const std::optional<dirtyfight::ChallengeLists> lists = rules::RecoveryGirls(record.Data, error);
  if (!lists) return RecordResult::Fail(error);
  // The lists are stored before the revenge call below reopens the choice, and also when no
  // controller is there to show it.
  if (dirtyfight::LeagueRecords* records = rules::RecordsOf(total)) records->challenges = *lists;
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ProcessButtonDirtyFightChallengePart& league = PartOf<ProcessButtonDirtyFightChallengePart>(*ui);
  if (total) {
    // This makes the same call as a revenge button: st[0] is the opponent, st[4] the mark of where
    // the revenge came from, and st[3] the entry. The penalty argument is false here whatever the
    // earlier click passed.
    league.OnClickDirtyFightTotalRevenge(std::string(st[0]), std::string(st[4]), false, std::string(st[3]), false);
  } else {
    league.OnClickDirtyFightRevenge(std::string(st[0]), std::string(st[4]), false, std::string(st[3]), false);
  }
  return {};
}

// One user the revenge pane offers, under `grid`.
RecordResult RevengeItem(ProcessButton& ui, eng::Object* grid, bool total, std::string_view entry) {
  // The fields are the user's id, name, girl, rank points, costume and attacked count, in that
  // order.
  const std::vector<std::string_view> f = net::SplitView(entry, '#');
  // A user entry shorter than its layout is no user to offer.
  if (f.size() < 6) return {};
  const std::optional<int64_t> points = net::ReadInt64(f[3]);
  if (!points) return replies::NotANumber("the rank points", f[3]);
  // An empty count and a count of "0" differ: empty hides the whole HarfScore block, while "0"
  // shows it as "x0". Text that is neither empty nor a number fails the record.
  std::optional<int32_t> attacked;
  if (!f[5].empty() && !(attacked = net::ReadInt32(f[5]))) return replies::NotANumber("the attacked count", f[5]);
  eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("DirtyFight/DirtyRevenge_item", grid, false);
  if (item == nullptr) return {};
  ui::SetLabelAt(item, "LabelBattle", ProcessButtonHelpersPart::GetOverNumString(*points, 0, "N0"));
  const std::string name = ui::EscapeMarkup(f[1]);
  ui::SetLabelAt(item, "LabelID", name);
  const std::string same = CommonFunction::GetSameTextureGirlID(f[2]);
  // A result of "0" means that no other girl's texture is to be used. For girl "12" that gives
  // "Girl12", while a result of "7" would give "Girl7".
  std::string icon = "Girl" + (same == "0" ? std::string(f[2]) : same);
  // The costume is optional: an unreadable value or one below 1 keeps the girl's own icon and
  // raises no error.
  const std::optional<int32_t> costume = net::ReadInt32(f[4]);
  if (costume && *costume >= 1) icon = std::string(GDM::GirlCostume(*costume, GDM::GirlCostume_::icon));
  ui::SetSpriteAt(item, "Icon", icon);
  bool penalty = false;
  if (!attacked) {
    ui::ShowAt(item, "HarfScore", false);
  } else {
    ui::ShowAt(item, "HarfScore", true);
    ui::SetLabelAt(item, "HarfScore/HitScore", "x" + std::string(f[5]));
    // The threshold itself already counts: with a threshold of 3, a user attacked three times is
    // marked and one attacked twice is not. The result goes on to the button as well, so what is
    // shown and what is sent agree.
    penalty = *attacked >= rules::PenaltyThreshold(total);
    ui::ShowAt(item, "HarfScore/HarfScoreText", penalty);
    ui::ShowAt(item, "HarfScore/Iconbg", penalty);
    // The name was escaped before the colour tags go round it, so markup inside a user's name
    // stays plain text while these tags take effect.
    if (penalty) ui::SetLabelAt(item, "LabelID", "[C80707]" + name + "[-]");
  }
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(ui::FindAt(item, "button_revenge"),
                                                     total ? "OnClickDirtyFightTotalRevenge" : "OnClickDirtyFightRevenge",
                                                     std::string(f[0]), std::string("3"), penalty, std::string("0"), true);
  return {};
}

// Fills the revenge pane with the users of one guild, or of one server in the total league. ST
// holds the list; Data is not read.
RecordResult MemberList(const DataRecord& record, bool total) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* screen = NewsFrame(*ui, total);
  if (screen == nullptr) return {};
  ui::ShowAt(screen, "ScrollNews", false);
  if (total) {
    ui::ShowAt(screen, "ScrollRevenge", true);
    ui::ShowAt(screen, "ScrollServerList", false);
    ui::ShowAt(screen, "SearchBar", false);
  } else {
    BindSearchBar(*ui, screen, true);
    ui::ShowAt(screen, "SearchBar", true);
  }
  Tabs(screen, total, true);
  eng::Object* grid = ui::FindAt(screen, "ScrollRevenge/GridRevenge");
  girl_screens::ClearGrid(grid);
  for (std::string_view entry : Entries(record, record.ST)) {
    const std::string_view id = net::SplitView(entry, '#')[0];
    // The player can be a member of the guild or server listed, and is left out so as not to be
    // offered as an opponent.
    if (rules::IsOwnId(id, FileManager::id, total)) continue;
    const RecordResult done = RevengeItem(*ui, grid, total, entry);
    if (done.failed()) return done;
  }
  girl_screens::Reposition(grid);
  return {};
}

}  // namespace

// Each pair of league records shares one handler; the flag picks the screen, the sprites, the
// stored lists and the click handlers.
RecordResult GameManagerPvpPart::Record_DirtyFightNewsInfo(const DataRecord& record) { return NewsInfo(record, false); }

RecordResult GameManagerPvpPart::Record_DirtyFightTotalNewsInfo(const DataRecord& record) {
  return NewsInfo(record, true);
}

RecordResult GameManagerPvpPart::Record_UseRecoveryTicket(const DataRecord& record) {
  return RecoveryTicket(record, false);
}

RecordResult GameManagerPvpPart::Record_UseRecoveryTicketTotal(const DataRecord& record) {
  return RecoveryTicket(record, true);
}

RecordResult GameManagerPvpPart::Record_DirtyFightSearchUser(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // The search result goes into the news screen that is already open, so the search bar stays as
  // it is. With no such screen the player gets an error box, but the record itself does not count
  // as failed.
  eng::Object* news = PartOf<ProcessButtonScreensPart>(*ui).DirtyFightNewsObj.get();
  if (news == nullptr) {
    PartOf<ProcessButtonMessagePart>(*ui).MessageBox(false, "", ui::Text("GM_FAIL"), ui::Text("GM_WRONGCALL"), "main");
    return {};
  }
  ui::ShowAt(news, "ScrollNews", false);
  eng::Object* grid = ui::FindAt(news, "ScrollRevenge/GridRevenge");
  girl_screens::ClearGrid(grid);
  // ST is a single user entry here, not a '*'-closed list, so it is not split into entries first.
  // The grid was cleared before, so an entry that is too short leaves the pane empty.
  return RevengeItem(*ui, grid, false, record.ST);
}

RecordResult GameManagerPvpPart::Record_DirtyFightGuildMemberInfo(const DataRecord& record) {
  return MemberList(record, false);
}

RecordResult GameManagerPvpPart::Record_DirtyFightServerMemberInfo(const DataRecord& record) {
  return MemberList(record, true);
}

// Lists guilds for the revenge pane. Only the league with DirtyFightNewsObj has them, hence the
// fixed `false` for the frame and the tabs.
RecordResult GameManagerPvpPart::Record_DirtyFightGuildInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* screen = NewsFrame(*ui, false);
  if (screen == nullptr) return {};
  ui::ShowAt(screen, "ScrollNews", false);
  Tabs(screen, false, true);
  ui::ShowAt(screen, "SearchBar", true);
  BindSearchBar(*ui, screen, false);
  eng::Object* grid = ui::FindAt(screen, "ScrollRevenge/GridRevenge");
  girl_screens::ClearGrid(grid);
  const std::vector<std::string_view> entries = Entries(record, record.ST);
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::string_view> f = net::SplitView(entries[i], '#');
    // A short entry is skipped, but a power that is not a number ends the record with an error.
    if (f.size() < 5) continue;
    const std::optional<int64_t> power = net::ReadInt64(f[4]);
    if (!power) return replies::NotANumber("the guild power", f[4]);
    eng::Object* item = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("DirtyFight/DirtyFightGuild_item", grid, false);
    if (item == nullptr) continue;
    // The name uses the entry's place in the reply, not the count of rows made. If entry 1 of
    // three is skipped, the rows end in 0 and 2.
    item->set_name("DirtyFightGuild_item" + std::to_string(i));
    ui::SetLabelAt(item, "LabelBattle", ui::EscapeMarkup(f[1]) + "(LV : " + std::string(f[2]) + ")");
    ui::SetLabelAt(item, "MasterName", rules::Format("GM_GUILD_TEMP1", {ui::EscapeMarkup(f[3])}));
    ui::SetLabelAt(item, "LabelID", rules::Format("GM_FIGHT_POWER", {ProcessButtonHelpersPart::GetOverNumString(*power, 0, "N0")}));
    // The button sends the guild's first field unescaped, since it goes to a handler and not to a
    // label.
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(ui::FindAt(item, "button_select"), "OnClickDirtyFightGuildSelect",
                                                        std::string(f[0]));
  }
  girl_screens::Reposition(grid);
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightServerInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* screen = NewsFrame(*ui, true);
  if (screen == nullptr) return {};
  // The total frame has three scroll views over which the panes are spread, so the two not wanted
  // are turned off here. MemberList does the reverse when a server's users are shown.
  ui::ShowAt(screen, "ScrollNews", false);
  ui::ShowAt(screen, "ScrollRevenge", false);
  ui::ShowAt(screen, "ScrollServerList", true);
  Tabs(screen, true, true);
  ui::ShowAt(screen, "SearchBar", false);
  eng::Object* grid = ui::FindAt(screen, "ScrollServerList/GridServerList");
  girl_screens::ClearGrid(grid);
  const std::vector<std::string_view> entries = Entries(record, record.ST);
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::string_view> f = net::SplitView(entries[i], '#');
    if (f.size() < 2) continue;
    eng::Object* item =
        PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("DirtyFight/DirtyFightServerList_item", grid, false);
    if (item == nullptr) continue;
    item->set_name("DirtyFightServerList_item" + std::to_string(i));
    // The first field serves as both the shown name and the value the click sends. Only the label
    // gets the escaped form; the handler needs the text as it came.
    ui::SetLabelAt(item, "ServerName", rules::Format("GM_TEXT_DIRTYFIGHT_SERVERNAME", {ui::EscapeMarkup(f[0])}));
    // The user count is only displayed, so it is passed on as text, and a value that is not a
    // number does not fail the record.
    ui::SetLabelAt(item, "EntryNumb", rules::Format("GM_TEXT_DIRTYFIGHT_USERCOUNT", {ui::EscapeMarkup(f[1])}));
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(ui::FindAt(item, "Sprite"), "OnClickDirtyFightServerSelect",
                                                        std::string(f[0]));
  }
  girl_screens::Reposition(grid);
  return {};
}
