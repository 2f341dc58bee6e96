// The ranking-event services the event screens share: the time check, the schedule scans
// into the index fields, the store and play-info entries and the reward tabs.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/events_links.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_event_dots_part.h"
#include "game/events/process_button_sub_events_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/ranking_event_screens.h"
#include "game/events/ranking_event_table.h"
#include "game/net/game_manager_access.h"
#include "game/data/util_codec.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using T = Totalpacket_type;
using S = ProcessButtonCorePart::UI_STATE;
using Col = GameDataManager::rankingeventschdule_;
using Product = playerinfo::ST_rankingeventproduct;

// Sends the request directly rather than through SendRankingEventTimeCheck, because that method
// resets the retry counter and an empty clock answer would then be retried without end.
eng::Routine RetryTimeCheck(ProcessButton& ui, int32_t marker) {
  co_await eng::seconds(ProcessButtonEventDataPart::kTimeCheckRetryDelay);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::rankingeventChecktimeEnter, std::to_string(marker), "", false);
}

// Whether a buy count of the event store parses to 1 or more.
bool Bought(const playerinfo& player, Product slot) {
  int64_t count = 0;
  // A count that does not parse is treated as nothing bought.
  return codec::ParseInt64(player.Data_rankingevent[slot], count) && count >= 1;
}

}  // namespace

namespace rankingevents {

// Copies from row 1 to the first row without an index, so row 0 is not carried over. Absent cells
// are skipped to stay absent in the copy; in a target that was not cleared they would keep the old
// schedule's values.
void CopySchedule(const GameDataManager::ScheduleGrid& from, GameDataManager::ScheduleGrid& to) {
  for (int32_t r = 1; r < from.Rows() && !from(r, Col::index).empty(); ++r) {
    for (int32_t c = 0; c < from.Cols(); ++c) {
      if (!from.IsAbsent(r, c)) to.Set(r, c, from.Cell(r, c));
    }
  }
}

bool AnyStoreBuyCount() {
  const playerinfo* game = Player();
  if (game == nullptr) return false;
  const playerinfo& player = *game;
  return Bought(player, Product::item1buycount) || Bought(player, Product::item2buycount) ||
         Bought(player, Product::item3buycount);
}

}  // namespace rankingevents

// Starts a time check for one opening with a fresh retry count. The marker travels with the
// request and tells rankingeventChecktime which action to resume: 1 and 2 open screens, 3 requests
// play info and 4 enters the store.
void ProcessButtonEventsPart::SendRankingEventTimeCheck(int32_t marker) {
  auto& eventData = PartOf<ProcessButtonEventDataPart>(*this);
  eventData.rankingEventTimeRetries = 0;
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::rankingeventChecktimeEnter, std::to_string(marker), "", false);
}

// Receives the answer to a time check. A usable time is stored and the action waiting behind
// `marker` continues; an empty one leads to a delayed retry or to the failure message.
void ProcessButtonEventsPart::rankingeventChecktime(int32_t marker, std::string serverTime) {
  auto& eventData = PartOf<ProcessButtonEventDataPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  if (serverTime.empty()) {
    // An empty answer is asked once more after a pause, never at once; a second one ends
    // this opening with a message.
    if (eventData.rankingEventTimeRetries >= eventData.kMaxTimeCheckRetries) {
      eng::log_warning("ProcessButton: the event clock gave no time {} times; marker {} given up",
                       eventData.rankingEventTimeRetries, marker);
      // Reset here too, so that the next attempt by the player gets its retry again.
      eventData.rankingEventTimeRetries = 0;
      PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_WRONGCALL", "main");
      return;
    }
    // Counted before the routine starts, so the next empty answer already sees this attempt.
    ++eventData.rankingEventTimeRetries;
    AsBehaviour(self).start_routine(RetryTimeCheck(self, marker));
    return;
  }
  eventData.rankingEventTimeRetries = 0;
  // Stored before the switch, since the screens opened there may need the waiting time.
  // TakeRankingEventServerClock later uses it up.
  eventData.rankingEventServerTime = std::move(serverTime);
  // The lobby's own check (0) and unknown markers only store the time.
  if (marker >= 1 && marker <= 4) eventData.rankingEventTimeFlag = 1;
  switch (marker) {
    case 1:
      PartOf<ProcessButtonSwitchPart>(self).ChangeUI(S::rankingevent, "");
      break;
    case 2:
      PartOf<ProcessButtonSwitchPart>(self).ChangeUI(S::rankingeventplay, "");
      break;
    case 3:
      // The empty object reference selects the second half of that method, which uses the index
      // and tab saved when the button was pressed.
      updaterankingeventplayinfo(eng::ui::ObjectRef(), T::None, "", "", "");
      break;
    case 4:
      // The final "2" selects the second half of the store entry, which reads the event index
      // saved by the first.
      updaterankingeventstoreEnter(T::None, "", "", "", "2");
      break;
    default:
      break;
  }
}

// Hands out the waiting server time once, moved forward by the time since it was stamped, in
// seconds. With a stamp 90 seconds old the result is the server time plus 90. It returns nothing
// when no time is waiting or when the text is not a date.
std::optional<int64_t> ProcessButtonEventDataPart::TakeRankingEventServerClock() {
  if (rankingEventServerTime.empty() && rankingEventTimeFlag == 0) return std::nullopt;
  const auto server = devicetime::Parse(rankingEventServerTime);
  const eng::Micros elapsed = eng::world().wall_clock().now_unix() - PartOf<ProcessButtonCorePart>(*this).rankingEventTimeCheck;
  // Both marks are cleared before the date is checked, so an unreadable time is dropped once and
  // is not tried again on the next call.
  rankingEventTimeFlag = 0;
  rankingEventServerTime.clear();
  if (!server) {
    eng::log_warning("ProcessButton: the waiting event server time is not a date");
    return std::nullopt;
  }
  return *server + elapsed / eng::k_micros_per_second;
}

int64_t ProcessButtonEventDataPart::RankingEventServerNow() const {
  // The gap is device time minus server time in microseconds. A device running 120 seconds ahead
  // has a gap of 120,000,000, so 120 seconds are taken off.
  return devicetime::Now() - PartOf<ProcessButtonCorePart>(*this).ServerTimeGap / eng::k_micros_per_second;
}

std::string ProcessButtonEventDataPart::CheckCurrentRewardIndex(std::string rewardIndex, std::string defaultIndex) {
  // Both an empty cell and "0" mean that the schedule names no reward index of its own.
  return rewardIndex.empty() || rewardIndex == "0" ? defaultIndex : rewardIndex;
}

// Finds the running row of a sub-event calendar and writes its row number, event index and reward
// index into the caller's three strings. With an event number other than "0" it also makes this
// calendar the current one in the core part's temporary fields.
void ProcessButtonEventDataPart::SetRankingEvent(std::string& scheduleRow, std::string& eventIndex,
                                                 std::string& rewardIndex, const GameDataManager::ScheduleGrid& grid,
                                                 std::string eventNumber) {
  ProcessButton& self = ControllerOf(*this);
  // Cleared before the scan, so a calendar with no running event leaves all three empty instead of
  // keeping an ended event.
  scheduleRow.clear();
  eventIndex.clear();
  rewardIndex.clear();
  // Sub-event calendars are judged on the device clock, unlike the main one.
  const auto row = rankingevents::ScanSchedule(grid, devicetime::Now());
  if (row) {
    scheduleRow = std::to_string(*row);
    eventIndex = std::string(grid(*row, Col::templateindex));
    // The event index must already be set at this point, because it is the fallback when the row's
    // cell is empty or "0".
    rewardIndex = CheckCurrentRewardIndex(std::string(grid(*row, Col::dailyCharge)), eventIndex);
    auto& currentRankingEventList = PartOf<ProcessButtonSubEventsPart>(*this).currentRankingEventList;
    if (!currentRankingEventList) currentRankingEventList.emplace();
    // The list outlives a single call, so an event found again by a later scan must not be added
    // twice.
    if (std::find(currentRankingEventList->begin(), currentRankingEventList->end(), eventIndex) ==
        currentRankingEventList->end()) {
      currentRankingEventList->push_back(eventIndex);
    }
  }
  // Callers that pass "0" only want the three strings and the list entry; the temporary fields and
  // the dot request stay untouched.
  if (eventNumber == "0") return;
  // Cleared because the copy skips absent cells. For the same reason `grid` must not be this
  // temporary grid, or it would be emptied before it is read.
  PartOf<ProcessButtonCorePart>(self).rankingeventschedule_Temp.Clear();
  rankingevents::CopySchedule(grid, PartOf<ProcessButtonCorePart>(self).rankingeventschedule_Temp);
  // These are written even when no row matched, so empty values replace those of the previously
  // selected event.
  PartOf<ProcessButtonCorePart>(self).rankingeventschduleindex_temp = scheduleRow;
  PartOf<ProcessButtonCorePart>(self).rankingeventindex_Temp = eventIndex;
  PartOf<ProcessButtonCorePart>(self).rankingeventNum = eventNumber;
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getSubEventReddot, eventNumber, "", false);
}

// Enters the event store in two steps around a time check. "1" saves the event index and asks for
// the time under marker 4; the answer calls back with "2", which sends the request. Other values
// do nothing.
void ProcessButtonEventsPart::updaterankingeventstoreEnter(Totalpacket_type /*type*/, std::string value,
                                                           std::string /*value2*/, std::string /*value3*/,
                                                           std::string last) {
  auto& eventData = PartOf<ProcessButtonEventDataPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  if (last == "1") {
    SoundManager::Instance().Play(SoundType::Button14);
    // Saved because the second call arrives with an empty value.
    eventData.rankingeventindex_temp = std::move(value);
    SendRankingEventTimeCheck(4);
  } else if (last == "2") {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(T::rankingeventplayinfo, eventData.rankingeventindex_temp,
                                                            "", "1", false);
  }
}

// Works in two passes like the store entry. The call with an object saves the object, index and
// tab and asks for the time; the call with an empty reference, made when the answer arrives, plays
// the effect and sends the request.
void ProcessButtonEventsPart::updaterankingeventplayinfo(eng::ui::ObjectRef obj, Totalpacket_type /*type*/,
                                                         std::string index, std::string tab, std::string /*value3*/) {
  auto& eventData = PartOf<ProcessButtonEventDataPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  eventData.MainEventtween = false;
  if (obj) {
    rankingeventPlayInfoEffect = obj.get();
    eventData.rankingeventPlayInfoIndex = std::move(index);
    eventData.rankingeventPlayInfoTab = std::move(tab);
    SendRankingEventTimeCheck(3);
    return;
  }
  // Looked up again through the stored reference, as the object may be gone by the time the answer
  // arrives. The request is sent either way.
  if (eng::Object* effect = rankingeventPlayInfoEffect.get()) {
    Util::PlayParticle(*effect);
  }
  // The chosen tab becomes the current one only now, so a time check that fails leaves the earlier
  // tab in place for the reward screen.
  eventData.rankingeventplaytab = eventData.rankingeventPlayInfoTab;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(T::rankingeventplayinfo, eventData.rankingeventPlayInfoIndex,
                                                          eventData.rankingeventPlayInfoTab, "1", false);
}

void ProcessButtonEventsPart::ChangeUIClcik_mainEventPlay() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  // Reset before entering the store, through a reference handed out by the links object.
  LinksAboveEvents().sendingItemDissolve(self) = false;
  updaterankingeventstoreEnter(T::rankingeventplayinfo, PartOf<ProcessButtonEventDataPart>(self).rankingeventindex, "",
                               "", "1");
}

// Toggles the store panel inside the play screen, judging by the panel's own active state. The
// back key has to move with it: while the panel is open it closes the panel, and afterwards it
// closes the play screen again.
void ProcessButtonEventsPart::OnClickRankingEventStore() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventplayobj.get();
  if (screen == nullptr) return;
  eng::Object* store = screen->find("EventStore");
  if (store == nullptr) return;
  if (store->active_self()) {
    SoundManager::Instance().Play(SoundType::SE_ButtonClick);
    store->set_active(false);
    // The buy counts may have changed while the store was open, so the dot is worked out again on
    // closing.
    if (eng::Object* dot = screen->find("StoreButton/RedDot")) dot->set_active(rankingevents::AnyStoreBuyCount());
    BackKeyManager::SetBackKeyAction(screen->find("Close"));
  } else {
    SoundManager::Instance().Play(SoundType::Button12);
    store->set_active(true);
    BackKeyManager::SetBackKeyAction(store->find("Close"));
  }
}

void ProcessButtonEventsPart::OnClickRankingEventCoinExplain() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventplayobj.get();
  eng::Object* on = screen != nullptr ? screen->find("Point/On") : nullptr;
  if (on == nullptr) return;
  on->set_active(true);
  // The explanation is its own close button: a tap on it and the back key both lead to
  // OnClickRankingEventCoinExplainOff.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(on, "OnClickRankingEventCoinExplainOff");
  BackKeyManager::SetBackKeyAction(on);
}

void ProcessButtonEventsPart::OnClickRankingEventCoinExplainOff() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventplayobj.get();
  eng::Object* on = screen != nullptr ? screen->find("Point/On") : nullptr;
  if (on == nullptr) return;
  on->set_active(false);
  // Gives the back key back to the play screen; otherwise it would still point at the explanation
  // that was just hidden.
  BackKeyManager::SetBackKeyAction(screen->find("Close"));
}

// The lobby banner's dot, before 22:00 server time, while it is not shown yet.
void ProcessButtonEventDotsPart::setMainEventReddotMainLobby() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* banner = PartOf<ProcessButtonCorePart>(ui).LobbyrankingeventBanner.get();
  eng::Object* dot = banner != nullptr ? banner->try_find("Hunting/Reddot") : nullptr;
  // Tests the whole hierarchy, so a dot that is switched on under a hidden parent is still worked
  // out again.
  if (dot == nullptr || dot->active_in_hierarchy()) return;
  const int64_t server = devicetime::Now() - PartOf<ProcessButtonCorePart>(ui).ServerTimeGap / eng::k_micros_per_second;
  // The doubled remainder keeps the second of the day between 0 and 86399 even for a negative
  // time: -1 becomes 86399, which is hour 23. The cut-off starts at second 79200, hour 22.
  const int64_t hour = ((server % 86400 + 86400) % 86400) / 3600;
  if (hour >= 22) return;
  using RP = ProcessButtonRedPointPart::redpointtype_;
  const auto& dots = PartOf<ProcessButtonRedPointPart>(ui);
  // One true source is enough: the main event's own dot or a waiting personal, guild or total
  // reward.
  dot->set_active(dots.setMainEventReddot() || dots.GetRedPointInfo(RP::rankingEventReward_personal) ||
                  dots.GetRedPointInfo(RP::rankingEventReward_guild) ||
                  dots.GetRedPointInfo(RP::rankingEventReward_total));
}

// Returns a reference to the controller's live event data, not a copy, so a tab or index written
// through it is what the time check and play-info methods see.
RunningEvents& RunningEventsOf(ProcessButton& ui) { return PartOf<ProcessButtonEventDataPart>(ui); }
const RunningEvents& RunningEventsOf(const ProcessButton& ui) { return PartOf<ProcessButtonEventDataPart>(ui); }

namespace runningevents {
void SetRankingEvent1(ProcessButton& ui) { PartOf<ProcessButtonEventDataPart>(ui).SetRankingEvent1(); }
// The three strings are passed on by reference and are cleared even when no event is running, so
// callers must not rely on their old contents afterwards.
void SetRankingEvent(ProcessButton& ui, std::string& scheduleRow, std::string& eventIndex, std::string& rewardIndex,
                     const GameDataManager::ScheduleGrid& grid, std::string eventNumber) {
  PartOf<ProcessButtonEventDataPart>(ui).SetRankingEvent(scheduleRow, eventIndex, rewardIndex, grid,
                                                         std::move(eventNumber));
}
int64_t RankingEventServerNow(const ProcessButton& ui) {
  return PartOf<ProcessButtonEventDataPart>(ui).RankingEventServerNow();
}
}  // namespace runningevents
