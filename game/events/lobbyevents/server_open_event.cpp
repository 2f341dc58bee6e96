// The server-open event: one tab per contest counted in days from the server's opening, the
// running contest's rewards and ranking, its explanation and tips, and its count-down.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/events/events_links.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/events/running_events.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/server_start_date.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using List = GameDataManager::serverOpenEventListTemplate_;
using Reward = GameDataManager::serverOpenEventRewardTemplate_;
using Sys = GameDataManager::systemdataTemplate_;
using SysRow = GameDataManager::systemdataid;
using UI_STATE = ProcessButtonCorePart::UI_STATE;

// Seconds in a day. The table's day columns and the days-left message are both scaled by it, so
// every time value in these functions is in whole seconds.
constexpr int64_t kDay = 86'400;
// The name the count-down is started and cancelled under. Every start is preceded by a cancel with
// this same name, which keeps a second opening or a tab change from adding another timer.
constexpr const char* kTimer = "UpdateServerOpenEventTime";

// Reads one cell of the contest table. Rows count from 1, and the loop over them takes the first
// empty index cell as the end of the table.
std::string_view Cell(int32_t row, List col) { return GameDataManager::serverOpenEventListTemplate(row, col); }

// A contest's span in seconds, on the same clock as the parsed opening date. Both ends belong to
// it: the checks below treat a contest as open while open <= now and now <= end.
struct Window {
  int64_t open = 0, end = 0;
};

// Contest `row` opens `eventOpenAddDay` days plus `value3` hours after the server's opening
// and ends `eventEndAddDay` days plus `value4` hours after it. None without an opening date.
std::optional<Window> WindowOf(int32_t row) {
  // A null date is parsed as an empty string, so a missing date and an unreadable one end at the
  // same check.
  const std::string* serverStart = LiveServerStartDate();
  const std::optional<int64_t> start = devicetime::Parse(serverStart != nullptr ? *serverStart : "");
  if (!start) return std::nullopt;
  // The hour offsets come from one system data row, so they are the same for every contest; only
  // the day offsets differ from row to row.
  const int64_t openHours = net::Int64Or(GameDataManager::systemdataTemplate(SysRow::ServerOpenEventData, Sys::value3));
  const int64_t endHours = net::Int64Or(GameDataManager::systemdataTemplate(SysRow::ServerOpenEventData, Sys::value4));
  // With eventOpenAddDay 2 and value3 5, the contest opens 2 * 86,400 + 5 * 3,600 = 190,800
  // seconds after the server did.
  return Window{*start + net::Int64Or(Cell(row, List::eventOpenAddDay)) * kDay + openHours * 3600,
                *start + net::Int64Or(Cell(row, List::eventEndAddDay)) * kDay + endHours * 3600};
}

// Every notice of this event goes through here, so all of them carry the event's title.
void Message(ProcessButton& ui, const std::string& text) {
  PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", ui::Text("PB_TEXT_SERVEROPENEVENT_TITLE"), text, "main");
}

// Fills the contest's name and its two description lines. Both the first opening and a later tab
// change use it, so the two show the same labels.
void ShowContestTexts(eng::Object* screen, int32_t row) {
  ui::SetLabelAt(screen, "EventName", ui::Text(Cell(row, List::eventName_key)));
  ui::SetLabelAt(screen, "EventText1", ui::Text(Cell(row, List::eventDesc1_key)));
  ui::SetLabelAt(screen, "EventText2", ui::Text(Cell(row, List::eventDesc2_key)));
}

}  // namespace

// Builds the window anew: one tab for each table row, and for a running contest also its texts,
// info tabs, rewards and count-down. Without a running contest only "off" tabs appear, no
// count-down is started, and currentEventTab keeps its earlier value.
void ProcessButtonLobbyEventsPart::OpenServerOpenEvent() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  // The previous window goes first, so reopening does not stack a second one on top and the stored
  // reference moves on to the new one.
  if (eng::Object* open = screens.ServerOpenEventObj.get()) open->destroy();
  eng::Object* screen = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("OpenEvent/OpenEvent");
  if (screen == nullptr) return;
  // Stored before the tabs are built, because ChangeServerOpenEventInfoTab and the count-down find
  // the screen through this reference and return early without it.
  screens.ServerOpenEventObj = screen->handle();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = screen->find("Close");
  click.AddOnClickEvent(close, "ChangeUI", UI_STATE::lobby, std::string());
  BackKeyManager::SetBackKeyAction(close);
  click.AddOnClickEvent(screen->find("BtnRule"), "OpenRule", std::string("OpenEvent/OpenEventRule"));
  // These buttons start without clicks. The ranking tabs and the explanation are bound again only
  // inside the loop, once a running contest is found.
  for (const char* path : {"BtnEventExplain", "Tab/TotalRanking", "Tab/ServerRanking", "Tab/PCRanking"}) {
    side_screens::ClearClicks(screen->find(path));
  }
  eng::Object* grid = screen->find("TabScroll/Grid");
  side_screens::ClearGrid(grid);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& data = PartOf<ProcessButtonLobbyEventsPart>(ui);
  // The clock is read once, so all tabs are judged against the same moment.
  const int64_t now = runningevents::RankingEventServerNow(ui);
  for (int32_t row = 1; grid != nullptr && !Cell(row, List::index).empty(); ++row) {
    eng::Object* tab = core.GetPrefabsBase("OpenEvent/OpenEventTab", grid, false);
    if (tab == nullptr) break;
    eng::Object* off = tab->find("off");
    side_screens::ClearClicks(off);
    // Day offsets count from 0 but players see days from 1. Cells 0 and 2 give "1,3"; two equal
    // cells of 3 give just "4".
    const int64_t first = net::Int64Or(Cell(row, List::eventOpenAddDay)) + 1;
    const int64_t last = net::Int64Or(Cell(row, List::eventEndAddDay)) + 1;
    const std::string days = Cell(row, List::eventOpenAddDay) == Cell(row, List::eventEndAddDay)
                                 ? std::to_string(first)
                                 : std::to_string(first) + "," + std::to_string(last);
    const std::string name = days + ui::Text("GM_TEXT_DAILYREWARDDAY") + "\n" + ui::Text(Cell(row, List::eventName_key));
    ui::SetLabelAt(tab, "on/EventName", name);
    ui::SetLabelAt(tab, "off/EventName", name);
    const std::optional<Window> w = WindowOf(row);
    // A contest that ended earlier today still counts as running.
    const bool running = w && w->open <= now && (w->end >= now || devicetime::DateText(w->end) == devicetime::DateText(now));
    // The contest number comes from the index cell; the row number stands in when that cell does
    // not hold a number.
    const int32_t contest = net::Int32Or(Cell(row, List::index), row);
    // A tab outside its window still takes a click. ChangeServerOpenEventTab then decides between
    // switching and telling the player that the contest is not open yet or is over.
    if (!running) {
      ui::ShowAt(tab, "on", false);
      ui::ShowAt(tab, "off", true);
      click.AddOnClickEvent(off, "ChangeServerOpenEventTab", contest);
      continue;
    }
    // Must be set before ChangeServerOpenEventInfoTab(1) below, which looks up the reward group by
    // it. When several rows run, each pass overwrites the last, so the highest running row ends up
    // as the shown contest.
    data.currentEventTab = contest;
    ShowContestTexts(screen, row);
    ui::ShowAt(tab, "on", true);
    ui::ShowAt(tab, "off", false);
    click.AddOnClickEvent(screen->find("Tab/TotalRanking"), "ChangeServerOpenEventInfoTab", int32_t{1});
    click.AddOnClickEvent(screen->find("Tab/ServerRanking"), "ChangeServerOpenEventInfoTab", int32_t{2});
    click.AddOnClickEvent(screen->find("BtnEventExplain"), "OpenEventExplain", row);
    ChangeServerOpenEventInfoTab(1);
    // One count-down, however many rows run.
    AsBehaviour(ui).cancel_invoke(kTimer);
    // The first tick comes without delay and then one each second, so the remaining time does not
    // stay blank for the first second.
    AsBehaviour(ui).invoke_repeating(kTimer, 0, 1, [this] { UpdateServerOpenEventTime(); });
  }
  side_screens::Reposition(grid);
  click.AddOnClickEvent(screen->find("BtnTip"), "OpenServerOpenEventTip");
}

// Switches the lower half between rewards (1) and server ranking (2). The three lists and RankInfo
// are cleared before the number is checked, so any other value leaves them empty and the tab
// highlights as they were.
void ProcessButtonLobbyEventsPart::ChangeServerOpenEventInfoTab(int32_t tab) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).ServerOpenEventObj.get();
  if (screen == nullptr) return;
  eng::Object* rewards = screen->find("RewardScrollview/RewardGrid");
  side_screens::ClearGrid(rewards);
  side_screens::ClearGrid(screen->find("RankScrollview/RankGrid"));
  side_screens::ClearGrid(screen->find("QuestScrollview/QuestGrid"));
  ui::ShowAt(screen, "RankInfo", false);
  if (tab != 1 && tab != 2) return;
  const bool ranking = tab == 2;
  // Each tab has a lit and an unlit background. The four calls work as mirrored pairs, so exactly
  // one of the two tabs looks active.
  ui::ShowAt(screen, "Tab/TotalRanking/DeactiveBack", ranking);
  ui::ShowAt(screen, "Tab/ServerRanking/ActiveBack", ranking);
  ui::ShowAt(screen, "Tab/TotalRanking/ActiveBack", !ranking);
  ui::ShowAt(screen, "Tab/ServerRanking/DeactiveBack", !ranking);
  ui::ShowAt(screen, "RewardInfoTitle", !ranking);
  const int32_t current = PartOf<ProcessButtonLobbyEventsPart>(ui).currentEventTab;
  if (ranking) {
    // The ranking is not drawn here: the request carries the contest number as text and the method
    // ends with RankGrid empty.
    PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::GetServerOpenEventRankList,
                                                         std::to_string(current), "", false);
    return;
  }
  // Reward rows are tied to a group, not to a contest number, so contests with the same rewardType
  // show the same rewards.
  const std::string_view group = Cell(current, List::rewardType);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  GameManagerRewardPart* game = LivePart<GameManagerRewardPart>();
  const auto cell = [](int32_t row, Reward col) { return GameDataManager::serverOpenEventRewardTemplate(row, col); };
  for (int32_t row = 1; rewards != nullptr && !cell(row, Reward::index).empty(); ++row) {
    // Skips instead of stopping, so the rows of one group need not lie together in the table.
    if (cell(row, Reward::type) != group) continue;
    eng::Object* item = core.GetPrefabsBase("OpenEvent/OpenEventReward_Item", rewards, false);
    if (item == nullptr) break;
    // The ranks are compared as text. Start and end both "1" give "1" with the rank text; "4" and
    // "10" give a range built from both numbers.
    const std::string start(cell(row, Reward::startRank)), end(cell(row, Reward::endRank));
    ui::SetLabelAt(item, "RankText1", start == end ? start + ui::Text("PB_TEXT_RANKING")
                                                   : start + ui::Text("PB_TEXT_FROMRANKING") + end +
                                                         ui::Text("PB_TEXT_RANKING"));
    eng::Object* pairs = item->find("Scroll View/Grid");
    for (int32_t k = 0; k < 10 && pairs != nullptr; ++k) {
      // Type and value columns alternate, so they advance by two, while the effect columns lie
      // side by side and advance by one. For k = 2 that is rewardType1 + 4 and effect1 + 2.
      // Reordering the enum's columns breaks this arithmetic.
      const auto kind = static_cast<Reward>(static_cast<int32_t>(Reward::rewardType1) + 2 * k);
      const auto amount = static_cast<Reward>(static_cast<int32_t>(Reward::rewardValue1) + 2 * k);
      const auto effect = static_cast<Reward>(static_cast<int32_t>(Reward::effect1) + k);
      // A half-filled pair is skipped, yet the pairs after it are still shown.
      if (cell(row, kind).empty() || cell(row, amount).empty()) continue;
      eng::Object* slot = core.GetPrefabsBase("OpenEvent/OpenEventRewardItem_Item", pairs, false);
      if (slot == nullptr) break;
      if (game != nullptr) {
        game->GetTypeReward(std::string(cell(row, kind)), std::string(cell(row, amount)), slot, slot->find("name"), slot,
                            nullptr, UI_STATE::none, "", nullptr, true, false);
      }
      // Done after GetTypeReward has filled the slot, so the icon ends up hidden whatever the fill
      // did with it.
      ui::ShowAt(slot, "GoodsIcon", false);
      ui::ShowAt(slot, "FirstEffect", cell(row, effect) == "1");
    }
    side_screens::Reposition(pairs);
  }
  side_screens::Reposition(rewards);
}

// Moves to another contest only while that contest's window is open. Before or after it the player
// gets a message, and currentEventTab and the tabs stay as they are.
void ProcessButtonLobbyEventsPart::ChangeServerOpenEventTab(int32_t tab) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).ServerOpenEventObj.get();
  auto& data = PartOf<ProcessButtonLobbyEventsPart>(ui);
  if (screen == nullptr || tab == data.currentEventTab || tab < 1) return;
  eng::Object* grid = screen->find("TabScroll/Grid");
  // The number serves both as table row and as position in the grid counted from 1, so it may not
  // exceed the tabs that were built. The cast to an unsigned type relies on the tab < 1 check
  // above.
  if (grid == nullptr || grid->child_count() < static_cast<size_t>(tab)) return;
  const std::optional<Window> w = WindowOf(tab);
  if (!w) return;
  const int64_t now = runningevents::RankingEventServerNow(ui);
  if (w->open > now) {
    // Days are rounded up, so the message never says 0: one second left gives (1 + 86,399) /
    // 86,400 = 1, and 90,000 seconds give 2.
    const std::array<std::string, 1> days{std::to_string((w->open - now + kDay - 1) / kDay)};
    Message(ui, Util::FormatText(ui::Text("PB_TEXT_SERVEROPENEVENT_BEFOREEVENT"), days));
    return;
  }
  if (w->end < now) {
    Message(ui, ui::Text("PB_TEXT_SERVEROPENEVENT_AFTEREVENT"));
    ui::SetLabelAt(screen, "RemaningTime", ui::Text("PB_TEXT_EVENTEND"));
    return;
  }
  data.currentEventTab = tab;
  // The count-down restarts after currentEventTab has changed, because each tick reads the window
  // of that contest.
  AsBehaviour(ui).cancel_invoke(kTimer);
  AsBehaviour(ui).invoke_repeating(kTimer, 0, 1, [this] { UpdateServerOpenEventTime(); });
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (size_t c = 0; c < grid->child_count(); ++c) {
    eng::Object* item = grid->child(c);
    eng::Object* off = item->find("off");
    // Clicks are cleared on every tab before binding, so repeated switches do not pile up handlers
    // and the newly selected tab loses its own.
    side_screens::ClearClicks(off);
    const int32_t row = static_cast<int32_t>(c) + 1;
    ui::ShowAt(item, "on", row == tab);
    ui::ShowAt(item, "off", row != tab);
    if (row == tab) {
      ShowContestTexts(screen, row);
    } else {
      click.AddOnClickEvent(off, "ChangeServerOpenEventTab", row);
    }
  }
}

// One tick of the count-down. It works out the window afresh each time and cancels its own timer
// once the screen is gone, the opening date is missing, or the contest is not open.
void ProcessButtonLobbyEventsPart::UpdateServerOpenEventTime() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).ServerOpenEventObj.get();
  const auto& data = PartOf<ProcessButtonLobbyEventsPart>(ui);
  // A closed screen is treated like a missing window, so one branch ends the timer for both.
  const std::optional<Window> w = screen != nullptr && data.currentEventTab >= 0 ? WindowOf(data.currentEventTab)
                                                                                : std::nullopt;
  if (!w) {
    AsBehaviour(ui).cancel_invoke(kTimer);
    return;
  }
  const int64_t now = runningevents::RankingEventServerNow(ui);
  // The timer is cancelled along with the message; otherwise the same box would come up every
  // second.
  if (w->open > now) {
    Message(ui, ui::Text("PB_TEXT_SERVEROPENEVENT_BEFOREEVENT"));
    AsBehaviour(ui).cancel_invoke(kTimer);
  } else if (w->end >= now) {
    const int64_t left = w->end - now;
    // Hours are not wrapped at a day: 90,000 seconds left put 25 in front of the formatted part.
    ui::SetLabelAt(screen, "RemaningTime", ui::Text("PB_TEXT_EVENTEND") + " : " + std::to_string(left / 3600) + ":" +
                                               timetext::Format(left, timetext::Form::shortForm));
  } else {
    Message(ui, ui::Text("PB_TEXT_SERVEROPENEVENT_AFTEREVENT"));
    AsBehaviour(ui).cancel_invoke(kTimer);
  }
}

// Opens the rules of table row `index`. No reference to this window is stored; its back button
// carries one, and that is how it gets closed.
void ProcessButtonLobbyEventsPart::OpenEventExplain(int32_t index) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("OpenEvent/OpenEventExplain");
  if (window == nullptr) return;
  eng::Object* back = window->find("Back");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(back, "OnClickDestroyObj", eng::ui::ObjectRef(window));
  BackKeyManager::SetBackKeyAction(back);
  ui::SetLabelAt(window, "Message1", ui::Text(Cell(index, List::eventRule1_key)));
  ui::SetLabelAt(window, "Message2", ui::Text(Cell(index, List::eventRule2_key)));
  ui::SetLabelAt(window, "Message3", ui::Text(Cell(index, List::eventRule3_key)));
  const std::string chart(Cell(index, List::chart));
  // The cell is the suffix of the chart's object name: "2" shows ChartScrollView/Chart2, and an
  // empty cell shows no chart.
  if (!chart.empty()) ui::TryShowAt(window, "ChartScrollView/Chart" + chart, true);
}

// Lists the current contest's tips, each with a button to a matching screen where there is one. It
// opens only over a live event screen and replaces a tips window that is still open.
void ProcessButtonLobbyEventsPart::OpenServerOpenEventTip() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (!screens.ServerOpenEventObj.alive()) return;
  if (eng::Object* open = screens.ServerOpenEventTipObj.get()) open->destroy();
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  eng::Object* tips = core.GetPrefabs("OpenEvent/OpenEventTip");
  if (tips == nullptr) return;
  screens.ServerOpenEventTipObj = tips->handle();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* back = tips->find("Back");
  click.AddOnClickEvent(back, "OnClickDestroyObj", eng::ui::ObjectRef(tips));
  BackKeyManager::SetBackKeyAction(back);
  eng::Object* grid = tips->find("OpenEventTipScrollView/Grid");
  side_screens::ClearGrid(grid);
  // The screens a tip leads to; 0 leaves the tip unbound.
  static constexpr std::array<UI_STATE, 14> kMoves{
      UI_STATE::none,     UI_STATE::adventure,       UI_STATE::none,          UI_STATE::vipstore,
      UI_STATE::SpecialGirlEvent, UI_STATE::none,    UI_STATE::PackageStore,  UI_STATE::searching,
      UI_STATE::ChaosCube, UI_STATE::mysteryDungeon, UI_STATE::GrowthPowerPackage, UI_STATE::DirtyFight,
      UI_STATE::diapackage, UI_STATE::store};
  const int32_t current = PartOf<ProcessButtonLobbyEventsPart>(ui).currentEventTab;
  for (std::string_view id : net::SplitView(Cell(current, List::tipList), '#')) {
    // Empty ids and tip 5 get no row, so a list of "1##5#7" shows only tips 1 and 7.
    if (id.empty() || id == "5" || grid == nullptr) continue;
    eng::Object* item = core.GetPrefabsBase("OpenEvent/OpenEventTip_Item", grid, false);
    if (item == nullptr) break;
    ui::SetSpriteAt(item, "IconPlace", "UITipIcon" + std::string(id));
    ui::SetLabelAt(item, "QuestNameText", ui::Text("PB_TEXT_SERVEROPENEVENTTIP" + std::string(id)));
    eng::Object* move = item->find("BtnMove");
    // The id is used as text for icon and label but as a number for the button. An id that is not
    // a number becomes 0, which leaves the row without a move.
    const int32_t tip = net::Int32Or(id, 0);
    // Tips 2 and 14 have handlers of their own. The table holds none for 2 and ends at 13, so
    // neither could be bound through it.
    if (tip == 2) {
      click.AddOnClickEvent(move, "OpenDailyPackage", std::string("1"), std::string("129"));
    } else if (tip == 14) {
      click.AddOnClickEvent(move, "UpdateLightPackage", LinksAboveEvents().diaPackagePage(), std::string("129"));
    } else if (tip > 0 && tip < static_cast<int32_t>(kMoves.size()) && kMoves[static_cast<size_t>(tip)] != UI_STATE::none) {
      // The range check in the condition comes before the table access, so an id past the end is
      // never looked up. Tip 3, for example, leads to the VIP store.
      click.AddOnClickEvent(move, "delayChangeUI", eng::ui::ObjectRef(move), kMoves[static_cast<size_t>(tip)],
                            std::string("129"));
    }
  }
  side_screens::Reposition(grid);
}

// Sends the request without arguments; nothing on screen changes here.
void ProcessButtonLobbyEventsPart::SendHallofFameRespectRank() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::HallofFameRespectRank, "", "",
                                                                       false);
}

// Turns a contest's raw points into the text shown for them, chosen by contest number: contest 2
// with "45" gives "45Lv", contest 8 with "3" gives "VIP3". A number that is unknown or unreadable
// gives an empty text.
std::string GameManagerEventsPart::GetServerOpenEventPointReturnType(std::string currentEventTab, std::string point) {
  const int32_t kind = net::Int32Or(currentEventTab, 0);
  switch (kind) {
    case 1:
    // The contest number is also the suffix of the text key, so 1 and 5 share this line but get
    // different unit texts.
    case 5: return point + ui::Text("PB_TEXT_SERVEROPENEVENT_POINTTYPE" + std::to_string(kind));
    case 2: return point + "Lv";
    case 3:
    case 6:
    case 7: return point + ui::Text("PB_TEXT_POINT1");
    // Here the points are a row of the adventure table, and that row's name is shown in place of
    // the number.
    case 4: return GameDataManager::GetAdventureTextData(net::Int32Or(point, 0), static_cast<int32_t>(GameDataManager::adventure_::name));
    case 8: return "VIP" + point;
    case 9: return ProcessButtonHelpersPart::GetOverNumString(net::Int64Or(point, 0), 0, "N0");
    default: return {};
  }
}
