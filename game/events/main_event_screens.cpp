// The main ranking event's lobby (state 29) and play screen (state 30).
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/util_codec.h"
#include "game/events/event_windows.h"
#include "game/events/events_links.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/ranking_event_screens.h"
#include "game/events/ranking_event_table.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/net/server_start_date.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using T = Totalpacket_type;
using S = ProcessButtonCorePart::UI_STATE;
using Col = GameDataManager::rankingeventschdule_;
using Event = GameDataManager::rankingevent_;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Product = playerinfo::ST_rankingeventproduct;

using rankingevents::EventCell;

// Seconds in an hour, for turning clock values into hours of the day.
constexpr int64_t kHour = 3600;

// The hour of the day, 0 to 23: at 14:35 the day is 52,500 seconds old, and 52,500 / 3,600 gives
// 14.
int64_t HourOf(int64_t clock) { return (clock - timetext::StartOfDay(clock)) / kHour; }

// Whether a product count of the event store is neither empty nor "0".
bool Holds(const playerinfo& player, Product slot) {
  // Counts are kept as text and compared as text, so nothing has to be parsed to tell whether the
  // player holds the item.
  const std::string& count = player.Data_rankingevent[slot];
  return !count.empty() && count != "0";
}

}  // namespace

namespace rankingevents {

// Finds the schedule row for `now`, copies its settings into the event data part and returns the
// period as text. When no row matches, it returns an empty text and leaves the earlier settings in
// place.
std::string ApplyMainSchedule(ProcessButton& ui, int64_t now) {
  const GameDataManager::ScheduleGrid& grid = GameDataManager::rankingeventschedule;
  const auto row = ScanSchedule(grid, now);
  if (!row) return {};
  const auto cell = [&](Col col) { return std::string(grid(*row, col)); };
  auto& data = PartOf<ProcessButtonEventDataPart>(ui);
  // The row number is kept as text next to the event index. Build_rankingevent parses it back to
  // read further columns of the same row.
  data.rankingeventschduleindex = std::to_string(*row);
  // Not the schedule row but the key into the event table, which EventCell uses for titles, hours
  // and prefab names. It must be set before the reward cells below, which are resolved against it.
  data.rankingeventindex = cell(Col::templateindex);
  data.dailyCharge = cell(Col::dailyCharge);
  const std::string& index = data.rankingeventindex;
  // A daily package set by the admin wins over the schedule. The condition covers only this one
  // assignment; the others follow the row each time.
  if (!data.setDailyPackageDataAtAdmin)
    data.dailyPackage = ProcessButtonEventDataPart::CheckCurrentRewardIndex(cell(Col::dailyPackage), index);
  data.rankingEventReward = ProcessButtonEventDataPart::CheckCurrentRewardIndex(cell(Col::rankingEventReward), index);
  data.rankingEventRewardGuild =
      ProcessButtonEventDataPart::CheckCurrentRewardIndex(cell(Col::rankingEventRewardGuild), index);
  data.dailyStore = ProcessButtonEventDataPart::CheckCurrentRewardIndex(cell(Col::dailyStore), index);
  data.rankingEventServerOpenFlag = cell(Col::rankingEventServerOpenFlag);
  data.rankingEventRewardServer = cell(Col::rankingEventRewardServer);
  return PeriodText(grid, *row);
}

// Tells whether the server has been open long enough for the ranking across all servers. It reads
// the flag that ApplyMainSchedule stores, so that must have run first. A flag that is off, a
// missing date or an unreadable term all give false.
bool AllServerTermPassed(const ProcessButton& ui, int64_t now) {
  const std::string& openFlag = PartOf<ProcessButtonEventDataPart>(ui).rankingEventServerOpenFlag;
  if (openFlag.empty() || openFlag == "0") return false;
  const std::string* serverStart = LiveServerStartDate();
  if (serverStart == nullptr) return false;
  const auto start = devicetime::Parse(*serverStart);
  int64_t days = 0;
  if (!start || !codec::ParseInt64(LinksAboveEvents().GetContentsOpenTerms(ui, playerinfo::ContentsOpenTermCategories::eventTotal), days)) {
    return false;
  }
  // The term ends to the second: with 7 days the ranking opens once 604,800 seconds have passed
  // since the server's opening.
  return *start + days * 86400 <= now;
}

// Creates the lobby screen from the event's own template, or from EventContents when there is no
// event, no name or a rejected name. In those cases `prefab` receives an empty text, so the caller
// can tell the fallback from a named template.
eng::Object* OpenLobbyTemplate(ProcessButton& ui, const std::string& eventIndex, std::string* prefab) {
  std::string name = eventIndex.empty() ? std::string() : EventCell(eventIndex, Event::prefab_lobby);
  // The name comes from table data and becomes part of the prefab path, so one that fails the key
  // check is dropped before the path is built.
  if (!name.empty() && !ui::IsContentKey(name, "ranking-event lobby")) name.clear();
  if (prefab != nullptr) *prefab = name;
  return PartOf<ProcessButtonCorePart>(ui).GetPrefabs("EventMenu/" + (name.empty() ? std::string("EventContents") : name));
}

// Looks up an event cell by its index as text. An empty or non-numeric index gives an empty text,
// which callers treat like an empty cell.
std::string EventCell(const std::string& index, GameDataManager::rankingevent_ column) {
  int32_t row = 0;
  if (index.empty() || !codec::ParseInt32(index, row)) return {};
  return GameDataManager::GetRankEventData(row, Idx(column));
}

}  // namespace rankingevents

// Refreshes the stored settings from the current server time; the period text is not needed here
// and is dropped.
void ProcessButtonEventDataPart::SetRankingEvent1() {
  rankingevents::ApplyMainSchedule(ControllerOf(*this), RankingEventServerNow());
}

// Builds the event lobby in a fixed order: server time, schedule, copies for the core part,
// screen, then marks and buttons. It returns null while there is no usable time or when the
// template cannot be created.
eng::Object* ProcessButtonEventsPart::Build_rankingevent(std::string /*actionvalue*/) {
  auto& eventData = PartOf<ProcessButtonEventDataPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonCorePart>(self).bRankingeventLobbyReddotCheck = false;
  eventData.MainEventtween = true;
  eventData.rankingeventplaytab = "1";
  // A build needs a server time; a flag without one asks again rather than building on nothing.
  if (eventData.rankingEventServerTime.empty()) {
    // The flag is reset so that the time is asked for again. The argument is 1 here and 2 in
    // Build_rankingeventplay, which keeps the requests of the two screens apart.
    eventData.rankingEventTimeFlag = 0;
    SendRankingEventTimeCheck(1);
    return nullptr;
  }
  // Taken once and reused for the schedule, the play window and the all-server term, so all three
  // judge the same moment.
  const std::optional<int64_t> clock = eventData.TakeRankingEventServerClock();
  if (!clock) return nullptr;
  const std::string period = rankingevents::ApplyMainSchedule(self, *clock);

  PartOf<ProcessButtonCorePart>(self).isMainEvent = true;
  // The core part gets its own copy of the main schedule and its indexes. This must follow
  // ApplyMainSchedule, or the indexes of the previous run would be copied.
  PartOf<ProcessButtonCorePart>(self).rankingeventschedule_Temp.Clear();
  rankingevents::CopySchedule(GameDataManager::rankingeventschedule, PartOf<ProcessButtonCorePart>(self).rankingeventschedule_Temp);
  PartOf<ProcessButtonCorePart>(self).rankingeventschduleindex_temp = eventData.rankingeventschduleindex;
  PartOf<ProcessButtonCorePart>(self).rankingeventindex_Temp = eventData.rankingeventindex;
  PartOf<ProcessButtonCorePart>(self).rankingeventNum = "1";

  std::string prefab;
  eng::Object* screen = rankingevents::OpenLobbyTemplate(self, eventData.rankingeventindex, &prefab);
  // Stored even when null, so a failed build does not leave the reference on an earlier screen.
  PartOf<ProcessButtonScreensPart>(self).rankingeventobj = screen;
  if (screen == nullptr) return nullptr;
  const std::string timeText =
      eventData.rankingeventindex.empty() ? std::string() : EventCell(eventData.rankingeventindex, Event::timedesc);
  const std::string title =
      eventData.rankingeventindex.empty() ? std::string() : EventCell(eventData.rankingeventindex, Event::title);
  // Only this template gets the OnOff panel's buttons bound: one shows the panel, the other hides
  // it. The fallback screen reports an empty name and so does not enter this branch.
  if (prefab == "EventContents2") {
    eng::Object* onOff = screen->find("OnOff");
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Button"), "objsetactive", eng::ui::ObjectRef(onOff), true);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("OnOff/Close"), "objsetactive", eng::ui::ObjectRef(onOff), false);
  }

  SoundManager::Instance().PlayBGM(SoundType::BGM_EventLobby);
  ui::SetLabelAt(*screen, "1", period);
  ui::SetLabelAt(*screen, "2", timeText);
  ui::SetLabelAt(*screen, "TabName", title);
  // The hint appears at guide mission 11 with a count of 0, the same condition under which
  // Build_rankingeventplay opens the tutorial.
  ui::ShowAt(*screen, "Ready/tutorialeffect",
             PartOf<ProcessButtonContentPart>(self).userintdata(Int::guidemission_curid) == 11 && PartOf<ProcessButtonContentPart>(self).userintdata(Int::guidemission_curcount) == 0);

  // The play window on the event server clock; an empty end hour is a closed window.
  bool playOpen = false;
  const std::string endHour =
      eventData.rankingeventindex.empty() ? std::string() : EventCell(eventData.rankingeventindex, Event::endtime);
  int64_t end = 0;
  // Only the end hour matters for the red dot: with an end of 22 the window counts as open at
  // 21:59 and closed at 22:00. The play screen itself checks the start hour too.
  if (!endHour.empty() && codec::ParseInt64(endHour, end)) playOpen = HourOf(*clock) < end;
  // Hidden first, so the dot stays off when no refresh is due or there is no player.
  ui::ShowAt(*screen, "Ready/Reddot", false);
  const playerinfo* game = Player();
  if (PartOf<ProcessButtonCorePart>(self).needRefreshMainEventReddot && game != nullptr) {
    const playerinfo& player = *game;
    const bool items = Holds(player, Product::item1count) || Holds(player, Product::item2count) ||
                       Holds(player, Product::item3count) || Holds(player, Product::item4count);
    // The dot needs both an open play window and something to use: a held item or a purchase still
    // available in the event store.
    ui::ShowAt(*screen, "Ready/Reddot", playOpen && (items || rankingevents::AnyStoreBuyCount()));
  }

  // The screen's special mark follows the row's flag; the lobby banner's mark is the tick's.
  int32_t scheduleRow = 0;
  std::string_view special;
  // If the row number cannot be parsed, `special` stays empty and the mark below is hidden.
  if (codec::ParseInt32(eventData.rankingeventschduleindex, scheduleRow)) {
    special = GameDataManager::rankingeventschedule(scheduleRow, Col::Specialflag);
  }
  ui::ShowAt(*screen, "RankReward/SpecialEvent", !special.empty() && special != "0");

  eng::Object* total = screen->find("TotalRanking");
  const bool allServers = rankingevents::AllServerTermPassed(self, *clock);
  // The button is hidden, not just disabled, until the term has passed, and it is bound only in
  // that case.
  if (total != nullptr) total->set_active(allServers);
  if (allServers) {
    // The three ranking buttons share one handler and request and differ in a single argument: "3"
    // for this one, "1" for PCRanking and "2" for ServerRanking.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(total, "sendtotalpacketobj3", eng::ui::ObjectRef(),
                                                         T::getrankingeventrank, eventData.rankingeventindex,
                                                         std::string("3"), std::string("1"));
  }
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Ready/base"), "updaterankingeventstoreEnter",
                                                       T::rankingeventplayinfo, eventData.rankingeventindex,
                                                       std::string(), std::string("1"), std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("PCRanking"), "sendtotalpacketobj3",
                                                       eng::ui::ObjectRef(), T::getrankingeventrank,
                                                       eventData.rankingeventindex, std::string("1"), std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("ServerRanking"), "sendtotalpacketobj3",
                                                       eng::ui::ObjectRef(), T::getrankingeventrank,
                                                       eventData.rankingeventindex, std::string("2"), std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("RankReward"), "ChangeUIWithSound", S::rankingeventreward, SoundType::Button13);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("HotTime/BtnExplain"), "OpenEventHotTimePopUp");

  // A ranking is requested on opening, without a press. The argument that the buttons fill with
  // "1" to "3" is empty here.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(T::getrankingeventrank, eventData.rankingeventindex, "", "1",
                                                          false);
  eng::Object* close = screen->find("Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "delayChangeUI", eng::ui::ObjectRef(), S::lobby);
  // The back key is tied to the close button, so both leave for the lobby the same way.
  BackKeyManager::SetBackKeyAction(close);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getSubEventReddot, "1", "", false);
  return screen;
}

// Builds the play screen after four checks in order: guide progress, a current event, a server
// time and the play hours. Failing the first, second or fourth shows a message and returns to the
// event lobby; a missing time is requested instead. Each of these returns null.
eng::Object* ProcessButtonEventsPart::Build_rankingeventplay(std::string /*actionvalue*/) {
  auto& eventData = PartOf<ProcessButtonEventDataPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  const int64_t guide = PartOf<ProcessButtonContentPart>(self).userintdata(Int::guidemission_curid);
  // Guide missions up to 10 keep the event closed, so from here on `guide` is at least 11.
  if (guide <= 10) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_TUTORIALINPROGRESS", "main");
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(S::rankingevent, "");
    return nullptr;
  }
  // Mission 11 with a count of 0 is the guided first play; it selects the tutorial screen further
  // down instead of the event's own.
  const bool tutorial = guide == 11 && PartOf<ProcessButtonContentPart>(self).userintdata(Int::guidemission_curcount) == 0;
  // The schedule is not applied in this method, so the index is the one an earlier
  // ApplyMainSchedule left behind.
  if (eventData.rankingeventindex.empty()) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_EVENTREWARDPERIOD", "main");
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(S::rankingevent, "");
    return nullptr;
  }
  // The time check comes before the screen, so a reply that never comes leaves no half-built screen.
  if (eventData.rankingEventServerTime.empty()) {
    eventData.rankingEventTimeFlag = 0;
    SendRankingEventTimeCheck(2);
    return nullptr;
  }
  const std::optional<int64_t> clock = eventData.TakeRankingEventServerClock();
  if (!clock) return nullptr;

  int64_t start = 0, end = 0;
  // Both hours must be readable. An empty or broken cell leaves `hours` false and therefore the
  // window closed.
  const bool hours = codec::ParseInt64(EventCell(eventData.rankingeventindex, Event::starttime), start) &&
                     codec::ParseInt64(EventCell(eventData.rankingeventindex, Event::endtime), end);
  const int64_t hour = HourOf(*clock);
  // The end hour is excluded: 9 to 22 is open from 9:00 up to 21:59. Since start must be below
  // end, a window across midnight such as 22 to 2 never opens.
  const bool windowOpen = hours && start < end && start <= hour && hour < end;
  // Missions up to 10 have already returned, so this exempts exactly mission 11, which can be
  // played at any hour.
  if (guide >= 12 && !windowOpen) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_WAIT", "PB_TEXT_EVENTWAITINGTIME", "main");
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(S::rankingevent, "");
    return nullptr;
  }

  eng::Object* screen = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MainEvent/MainEvent");
  PartOf<ProcessButtonScreensPart>(self).rankingeventplayobj = screen;
  // Reset for each new play screen, so a clear sent during an earlier visit does not count for
  // this one.
  PartOf<ProcessButtonEventPlayPart>(self).tutorialClearSent = false;
  if (screen == nullptr) return nullptr;
  // The opening animation follows a flag that Build_rankingevent sets to true, so coming from the
  // lobby plays it.
  if (auto* tween = screen->get<eng::ui::TweenScale>()) tween->set_enabled(eventData.MainEventtween);
  std::string play =
      tutorial ? std::string("EventTutorial") : EventCell(eventData.rankingeventindex, Event::prefab_play);
  // A rejected name only leaves its EventMain child unshown; the screen with its title, store and
  // buttons still opens.
  if (!ui::IsContentKey(play, "ranking-event play screen")) play.clear();
  if (!play.empty()) ui::ShowAt(*screen, "EventMain/" + play, true);

  ui::SetLabelAt(*screen, "Topbg/TitleName", EventCell(eventData.rankingeventindex, Event::title));
  ui::SetLabelAt(*screen, "EventTitle/EventContentsExplain", EventCell(eventData.rankingeventindex, Event::datedesc));

  // Hidden up front, so the banner stays away when the settings part is missing or no bonus is
  // active.
  ui::ShowAt(*screen, "HotTime", false);
  const GameManagerBonusSettingsPart* game = LivePart<GameManagerBonusSettingsPart>();
  if (game != nullptr) {
    const std::string& setting = game->admin_RankingeventBuff;
    // The hot-time window is written in the device's time, unlike the play window above.
    const auto bonus = eventwindows::RankingEventBonus(setting, devicetime::Now(), ProcessButtonContentPart::ServerNumber());
    if (bonus.active) {
      ui::ShowAt(*screen, "HotTime", true);
      // The end is reduced to its time of day and printed as hours and minutes: 77,400 seconds
      // into the day give 77,400 / 3,600 = 21 and 1,800 / 60 = 30, so "21:30". An end at midnight
      // reads "00:00".
      const int64_t endOfDay = bonus.end - timetext::StartOfDay(bonus.end);
      const std::string endText = fmt::format("{:02}:{:02}", endOfDay / kHour, endOfDay % kHour / 60);
      // The order matters to the text's placeholders: first field 3 of the '#'-separated setting,
      // then the end time.
      const std::array<std::string, 2> args{Util::getdataparse(setting, 3, '#'), endText};
      ui::SetLabelAt(*screen, "HotTime/BonusText",
                     Util::FormatText(TextManager::Instance().GetString("PB_TEXT_EVENTINBONUSTIMEBUFFRATE"), args));
    }
  }

  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Close"), "CloseRankingEventPlay");
  ui::ShowAt(*screen, "StoreButton/RedDot", rankingevents::AnyStoreBuyCount());

  // The store is built along with the screen and kept hidden, so opening it later needs no new
  // object.
  eng::Object* store = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("MainEvent/EventItemStore", screen, false);
  if (store != nullptr) {
    // The name is part of a path: "EventStore/Close" below is found only because the object is
    // renamed before that lookup.
    store->set_name("EventStore");
    store->set_active(false);
    // The grid is emptied before the products are added, so children from the prefab do not mix
    // with them. The loop relies on destroy() lowering the child count at once.
    if (eng::Object* grid = store->find("Grid")) {
      while (grid->child_count() > 0) grid->child(0)->destroy();
      for (int product = 1; product <= 4; ++product) {
        if (eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("MainEvent/EventItemStore_Item", grid, false)) {
          // Names run from Product1 to Product4, so a slot can be found by its number. If one item
          // cannot be created, the others keep their own numbers.
          item->set_name("Product" + std::to_string(product));
        }
      }
      // Laid out once, after all products are in the grid.
      if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
    }
  }

  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("StoreButton"), "OnClickRankingEventStore");
  // The store's close button uses the same handler as the button that opens it, without an
  // argument to tell them apart.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("EventStore/Close"), "OnClickRankingEventStore");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Point/BtnExplain"), "OnClickRankingEventCoinExplain");
  // The two rank buttons send the same request and differ in one argument, "1" here and "2" for
  // the guild. Each hands over its own PressEffect object.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(
      screen->find("MyRank"), "updaterankingeventplayinfo", eng::ui::ObjectRef(screen->find("MyRank/PressEffect")),
      T::rankingeventplayinfo, eventData.rankingeventindex, std::string("1"), std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("GuildRank"), "updaterankingeventplayinfo",
                                                       eng::ui::ObjectRef(screen->find("GuildRank/PressEffect")),
                                                       T::rankingeventplayinfo, eventData.rankingeventindex,
                                                       std::string("2"), std::string("1"));
  return screen;
}
