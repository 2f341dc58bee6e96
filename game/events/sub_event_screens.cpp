// The sub-event lobbies (events 2 to 10), the weekday dispatch of the server-dimension
// events 8 to 10, the sub-event list (state 80) and the sub-event schedule request (116).
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/events/process_button_sub_events_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_sub_event_list_part.h"
#include "game/events/ranking_event_screens.h"
#include "game/events/ranking_event_table.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using T = Totalpacket_type;
using S = ProcessButtonCorePart::UI_STATE;
using Col = GameDataManager::rankingeventschdule_;
using Event = GameDataManager::rankingevent_;
using AllList = GameDataManager::rankingEventAllList_;
using rankingevents::EventCell;

// Shows a picture from the banner folder on the target's texture widget. A missing target or
// widget is ignored. An empty banner or a picture that does not load sets an empty texture name,
// so the picture of an earlier event or of the prefab does not stay behind.
void SetBanner(eng::Object* target, const std::string& banner) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr) return;
  const std::string path = "EventContentsBanner/" + banner;
  // An empty name would leave only the folder as the path, so no load is tried for it.
  const AssetRef asset = banner.empty() ? nullptr : ResourceLoader::Load_Texture(path);
  texture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? path : std::string());
}

// Fills a text with start month, start day, end month and end day, in that order. The offsets 5
// and 8 need dates laid out as yyyy-MM-dd, and going through an integer drops leading zeros:
// 2024-03-07 gives "3" and "7".
std::string MonthDayText(std::string_view key, int64_t start, int64_t end) {
  const std::string s = devicetime::DateText(start), e = devicetime::DateText(end);
  const auto part = [](std::string_view date, size_t at) { return std::to_string(net::Int32Or(date.substr(at, 2))); };
  const std::array<std::string, 4> args{part(s, 5), part(s, 8), part(e, 5), part(e, 8)};
  return Util::FormatText(TextManager::Instance().GetString(key), args);
}

// Whether a lobby of events 8 to 10 is built here; otherwise the dispatch has moved on to the
// lobby of the event that runs today, or to the world map.
bool DispatchDimensionEvent(ProcessButton& self, int32_t number) {
  // The day is taken from the event server's time, not from the device clock, so a changed device
  // date does not pick another lobby.
  const std::optional<int32_t> today =
      rankingevents::DimensionEventOfDay(runningevents::RankingEventServerNow(self));
  if (today == number) return true;
  if (!today) {
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(S::WorldMap, "");
    return false;
  }
  const rankingevents::RankingEventEntry* event = rankingevents::FindRankingEvent(*today);
  auto& data = RunningEventsOf(self);
  // The fields of today's event go in by reference and are refreshed before its lobby opens. The
  // number asked for plays no part from here on.
  runningevents::SetRankingEvent(self, data.*(event->scheduleRow), data.*(event->templateIndex),
                                 data.*(event->rewardIndex), *event->grid, "0");
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(event->lobby, "");
  return false;
}

// Builds the lobby of one sub-event from its table entry, which names the schedule grid, the
// fields that keep its indices, and its lobby and reward states. The schedule is scanned first,
// because the template is chosen by the event index; then the screen is filled, its buttons are
// bound and the rank and red-dot requests go out. Null comes back when the dispatch went elsewhere
// or the template did not open.
eng::Object* BuildSubLobby(ProcessButton& self, int32_t number) {
  const rankingevents::RankingEventEntry& event = *rankingevents::FindRankingEvent(number);
  const bool dimension = number >= 8;
  // Checked before any shared field is written, so a build that is sent elsewhere leaves the
  // indices and the lobby reference as they were.
  if (dimension && !DispatchDimensionEvent(self, number)) return nullptr;
  // For events 5 and 7 the flag stays false; for 2 and 4 it is set again below, once the opened
  // prefab is known.
  if (number == 2 || number == 4 || number == 5 || number == 7)
    PartOf<ProcessButtonSubEventsPart>(self).isEventContents2 = false;

  // These are references into the running events, so the assignments below change what other
  // screens read.
  std::string& scheduleRow = RunningEventsOf(self).*(event.scheduleRow);
  std::string& eventIndex = RunningEventsOf(self).*(event.templateIndex);
  const GameDataManager::ScheduleGrid& grid = *event.grid;
  int32_t stoppedAt = 0;
  // Without a running row the kept schedule row and event index stay as an earlier scan left them
  // and the period text stays empty. The scan also reports the row where it stopped, which is
  // needed further down.
  const std::optional<int32_t> row =
      rankingevents::ScanSchedule(grid, runningevents::RankingEventServerNow(self), &stoppedAt);
  std::string period;
  if (row) {
    scheduleRow = std::to_string(*row);
    eventIndex = std::string(grid(*row, Col::templateindex));
    period = rankingevents::PeriodText(grid, *row);
  }
  // With no match the unique index comes from the row where the scan stopped. Only the
  // contribution button of event 6 uses it.
  const std::string uniqueIndex = std::string(grid(row.value_or(stoppedAt), Col::uniquetableindex));

  // Emptied before the copy so that rows of a sub-event opened earlier cannot mix with this one.
  // The copied grid, the two indices and the number belong together and must describe the same
  // event.
  PartOf<ProcessButtonCorePart>(self).rankingeventschedule_Temp.Clear();
  rankingevents::CopySchedule(grid, PartOf<ProcessButtonCorePart>(self).rankingeventschedule_Temp);
  PartOf<ProcessButtonCorePart>(self).rankingeventschduleindex_temp = scheduleRow;
  PartOf<ProcessButtonCorePart>(self).rankingeventindex_Temp = eventIndex;
  PartOf<ProcessButtonCorePart>(self).rankingeventNum = std::to_string(number);

  std::string prefab;
  // Opens the template for the event index and reports the prefab's name, which decides the
  // contents flag of events 2 and 4.
  eng::Object* screen = rankingevents::OpenLobbyTemplate(self, eventIndex, &prefab);
  PartOf<ProcessButtonScreensPart>(self).rankingeventobj = screen;
  if (number == 2 || number == 4)
    PartOf<ProcessButtonSubEventsPart>(self).isEventContents2 = prefab == "EventContents2";
  // The screen reference and the contents flag are already updated here, so after a failed open
  // they describe the failure and not the lobby shown before.
  if (screen == nullptr) return nullptr;

  // Hidden first and shown again only when the event has a date description, so an empty one
  // leaves no blank plate.
  ui::ShowAt(*screen, "WinerBanner/Back/eventdesc", false);
  const std::string title = EventCell(eventIndex, Event::title);
  const std::string banner = EventCell(eventIndex, Event::backimg);
  const std::string dateDesc = EventCell(eventIndex, Event::datedesc);
  const std::string timeText = EventCell(eventIndex, Event::timedesc);
  const std::string totalFlag = EventCell(eventIndex, Event::totalFlag);
  if (!dateDesc.empty()) {
    ui::ShowAt(*screen, "WinerBanner/Back/eventdesc", true);
    ui::SetLabelAt(*screen, "WinerBanner/Back/eventdesc", dateDesc);
  }

  SoundManager::Instance().PlayBGM(SoundType::BGM_EventLobby);
  // Event 6 starts on play tab "2", the others on "1". The field is shared with the main event, so
  // it is set on every build.
  RunningEventsOf(self).rankingeventplaytab = number == 6 ? "2" : "1";
  ui::SetLabelAt(*screen, "1", period);
  ui::SetLabelAt(*screen, "2", timeText);
  ui::SetLabelAt(*screen, "TabName", title);
  SetBanner(screen->find("WinerBanner/Back"), banner);

  // The news icon is hidden for these four and turned on with a link for events 8 to 10. Events 3
  // and 6 leave it as the prefab has it.
  if (number == 2 || number == 4 || number == 5 || number == 7) ui::ShowAt(*screen, "IconNews", false);
  if (dimension) {
    eng::Object* news = screen->find("IconNews");
    if (auto* button = news != nullptr ? news->get<eng::ui::Button>() : nullptr) {
      news->set_active(true);
      // The link is appended, so handlers already on the button keep running. The callback holds
      // the controller by reference and is registered with the controller's behaviour as its
      // owner.
      button->on_click().append(eng::ui::callback_entry(&AsBehaviour(*(&self)), [&self] {
        SoundManager::Instance().Play(SoundType::Button12);
        PartOf<ProcessButtonCorePart>(self).webLinkURL(ProcessButtonSubEventsPart::dimentionReportURL);
      }));
    }
    ui::ShowAt(*screen, "BtnTitleDefense", true);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("BtnTitleDefense"), "OnClickTitleDefenseReward");
    ui::ShowAt(*screen, "BtnNormalReward", true);
    // The reward screen has a button of its own here, because RankReward, which opens it in the
    // other lobbies, leads to another state for these events.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("BtnNormalReward"), "ChangeUI", event.reward, std::string());
    ui::ShowAt(*screen, "RankReward/Label", false);
    ui::ShowAt(*screen, "RankReward/MoveText", true);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("RankReward"), "ChangeUIClick", S::DimentionCrack);
  } else {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("RankReward"), "ChangeUIWithSound", event.reward, SoundType::Button15);
  }

  if (number == 6) {
    const playerinfo* game = Player();
    // Without a player the guild index is 0, and the button is still bound.
    const int64_t guild = game != nullptr ? game->Data_int[PlayerSlotKinds::ST_characterdata_int::guildindex] : 0;
    // With a total flag of "1" the guild index follows the zero after a hash sign: guild 57 gives
    // "0#57". Any other flag gives a plain "0".
    const std::string contribution = totalFlag == "1" ? "0#" + std::to_string(guild) : "0";
    // The three-value binding replaces what the button did before.
    eng::Object* contribute = screen->find("Contribute");
    if (auto* button = contribute != nullptr ? contribute->get<eng::ui::Button>() : nullptr) button->on_click().clear();
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(contribute, "sendtotalpacketString", T::guildmemberscontribution, std::string("0"),
                         uniqueIndex, contribution);
  }

  eng::Object* close = screen->find("Close");
  // Events 8 to 10 go back to the world map, where their dispatch also ends on a day without an
  // event. Events 2 to 7 go back to the sub-event list.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "delayChangeUI", eng::ui::ObjectRef(), dimension ? S::WorldMap : S::subRankingEvent);
  BackKeyManager::SetBackKeyAction(close);
  // Only event 6 asks for the guild members, and it does so before the ranking request.
  if (number == 6) PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getguildmembers, "0", "-2", false);
  // The ranking is asked for by event index, which may be the kept one when no schedule row
  // matched. The number tells the sub-events apart.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(T::getrankingeventrank, eventIndex, "", std::to_string(number), false);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getSubEventReddot, std::to_string(number), "", false);
  return screen;
}

}  // namespace

// The nine builders from here on differ only in the event number they pass; the action value is
// ignored. The number must have an entry in the ranking event table, because the entry is used
// without a check.
eng::Object* ProcessButtonEventsPart::Build_rankingevent2(std::string) { return BuildSubLobby(ControllerOf(*this), 2); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent3(std::string) { return BuildSubLobby(ControllerOf(*this), 3); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent4(std::string) { return BuildSubLobby(ControllerOf(*this), 4); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent5(std::string) { return BuildSubLobby(ControllerOf(*this), 5); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent6(std::string) { return BuildSubLobby(ControllerOf(*this), 6); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent7(std::string) { return BuildSubLobby(ControllerOf(*this), 7); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent8(std::string) { return BuildSubLobby(ControllerOf(*this), 8); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent9(std::string) { return BuildSubLobby(ControllerOf(*this), 9); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent10(std::string) { return BuildSubLobby(ControllerOf(*this), 10); }

// Adds one running event to the open list: the item, its lobby button, period, banner and special
// mark. It needs the list screen to be stored already and the schedule row to be filled. An empty
// or unreadable row adds nothing, which is how events that never matched stay off the list.
void ProcessButtonSubEventListPart::SetSubRankingEvent(const GameDataManager::ScheduleGrid& grid,
                                                       std::string scheduleRow, ProcessButtonCorePart::UI_STATE lobby,
                                                       std::string eventIndex, std::string eventNumber) {
  auto& eventData = PartOf<ProcessButtonSubEventsPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  int32_t row = 0;
  eng::Object* list = PartOf<ProcessButtonScreensPart>(self).subRankingobj.get();
  if (scheduleRow.empty() || list == nullptr || !codec::ParseInt32(scheduleRow, row)) return;
  eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("EventMenu/EventList_Item", list->find("SelectScrollView/Grid"), false);
  if (item == nullptr) return;
  int32_t number = 0;
  codec::ParseInt32(eventNumber, number);
  // Kept under the event number so that the item can be found again by that number.
  subEventListDict[number] = item;
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(item, "ChangeUIWithSound", lobby, SoundType::Button15);
  const auto start = devicetime::Parse(grid(row, Col::startdate));
  const auto end = devicetime::Parse(grid(row, Col::enddate));
  // Both dates must be readable; otherwise the label is emptied, which removes the prefab's sample
  // text.
  ui::SetLabelAt(*item, "EventDate", start && end ? MonthDayText("PB_TEXT_EVENTPERIOD1", *start, *end) : std::string());
  SetBanner(item->find("EventBanner"), EventCell(eventIndex, Event::backimg));
  ui::SetLabelAt(*item, "EventTextSub", EventCell(eventIndex, Event::datedesc));
  int64_t special = 0;
  // The reward cell doubles as the mark's switch: a number above 0 shows it, while "0", an empty
  // cell or other text hides it.
  ui::ShowAt(*item, "SpecialEvent", codec::ParseInt64(grid(row, Col::rankingEventReward), special) && special > 0);
  // Appended only once the item exists, so the red-dot request names just the events on the list.
  // With events 2 and 5 listed the text is "2#5#".
  eventData.sendDotCheckEventIndex += eventNumber + "#";
}

// Adds the covered preview items below the running events. An event gets one when it is not in the
// current list and this server lies in its range. Must run after the running events were added,
// both for the order in the grid and because their indices are left out here.
void ProcessButtonSubEventListPart::SetSubRankingEventAllList() {
  auto& eventData = PartOf<ProcessButtonSubEventsPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  eng::Object* list = PartOf<ProcessButtonScreensPart>(self).subRankingobj.get();
  if (list == nullptr) return;
  eng::Object* grid = list->find("SelectScrollView/Grid");
  const std::optional<int64_t> server = ProcessButtonContentPart::ServerNumber();
  const auto& all = GameDataManager::rankingEventAllList;
  // Data starts at row 1, and the first row with an empty index ends the table.
  for (int32_t row = 1; row < all.Rows() && !all(row, AllList::index).empty(); ++row) {
    const std::string eventIndex(all(row, AllList::rankingEventIndex));
    if (eventData.currentRankingEventList &&
        std::find(eventData.currentRankingEventList->begin(), eventData.currentRankingEventList->end(), eventIndex) !=
            eventData.currentRankingEventList->end()) {
      continue;
    }
    int64_t first = 0, last = 0;
    // Both ends of the range count: with 1 to 20, server 20 sees the event and server 21 does not.
    // An unknown server number or an unreadable bound skips the row.
    if (!server || !codec::ParseInt64(all(row, AllList::startServer), first) ||
        !codec::ParseInt64(all(row, AllList::endServer), last) || *server < first || *server > last) {
      continue;
    }
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("EventMenu/EventList_Item", grid, false);
    // Each row uses the same prefab, so one failure ends the whole list instead of trying the
    // rest.
    if (item == nullptr) return;
    // The cover marks an event that cannot be entered: it has no dot and no date, and its button
    // opens the reward preview instead of a lobby.
    ui::ShowAt(*item, "Cover", true);
    ui::ShowAt(*item, "Dot", false);
    ui::ShowAt(*item, "EventDate", false);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(item->find("Cover/BtnEvent"), "OpenRankingEventRewardPreview",
                         std::string(all(row, AllList::rewardIndex)));
    SetBanner(item->find("EventBanner"), EventCell(eventIndex, Event::backimg));
    ui::SetLabelAt(*item, "EventTextSub", EventCell(eventIndex, Event::datedesc));
  }
}

// Opens the list screen, resets the state of the previous opening, adds events 2 to 7, asks for
// their red dots and then adds the previews. Events 8 to 10 are not listed, since they are reached
// from the world map.
eng::Object* ProcessButtonEventsPart::Build_subRankingEvent(std::string /*actionvalue*/) {
  auto& eventData = RunningEventsOf(*this);
  auto& subEvents = PartOf<ProcessButtonSubEventsPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonCorePart>(self).GetPrefabs("EventMenu/EventList");
  // Stored before the items are built, because both list functions take the screen from this
  // reference and do nothing without it.
  PartOf<ProcessButtonScreensPart>(self).subRankingobj = screen;
  if (screen == nullptr) return nullptr;
  eng::Object* close = screen->find("Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIWithSound", S::lobby, SoundType::SE_ButtonClick);
  BackKeyManager::SetBackKeyAction(close);
  // The heading uses the device's date, while the lobbies pick their schedule row by the server's
  // time.
  const std::string today = devicetime::DateText(devicetime::Now());
  const std::array<std::string, 2> args{std::to_string(net::Int32Or(today.substr(5, 2))),
                                        std::to_string(net::Int32Or(today.substr(8, 2)))};
  ui::SetLabelAt(*screen, "ContentsTextBG/ContentsText",
                 Util::FormatText(TextManager::Instance().GetString("PB_TEXT_EVENTINPROGRESSTODAY"), args));
  // The items append to this text, so without the reset a second opening would name each event
  // twice.
  subEvents.sendDotCheckEventIndex.clear();
  // Creates a new empty list, dropping the events of the last opening; the preview pass leaves out
  // what it holds by then.
  subEvents.currentRankingEventList.emplace();
  // The old entries point to items of the previous list screen.
  PartOf<ProcessButtonSubEventListPart>(self).subEventListDict.clear();
  subEvents.sendRedPointInfo = false;
  for (int32_t number = 2; number <= 7; ++number) {
    const rankingevents::RankingEventEntry& event = *rankingevents::FindRankingEvent(number);
    // Refreshes the indices first; the item below takes its schedule row and event index from the
    // same fields.
    runningevents::SetRankingEvent(self, eventData.*(event.scheduleRow), eventData.*(event.templateIndex),
                                   eventData.*(event.rewardIndex), *event.grid, "0");
    PartOf<ProcessButtonSubEventListPart>(self).SetSubRankingEvent(*event.grid, eventData.*(event.scheduleRow),
                                                                   event.lobby, eventData.*(event.templateIndex),
                                                                   std::to_string(number));
  }
  // Sent after the loop, when the text of listed numbers is complete. It also goes out with an
  // empty text when no event is listed.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getSubEventReddot, subEvents.sendDotCheckEventIndex, "",
                                                         false);
  PartOf<ProcessButtonSubEventListPart>(self).SetSubRankingEventAllList();
  return screen;
}

// Notes today's device date in the settings and returns no screen.
eng::Object* ProcessButtonEventsPart::Build_getSubRankingEvent(std::string /*actionvalue*/) {
  // The switch sends the request after this build and clears the lobby's recheck flag.
  if (GamePlatform::settings != nullptr) {
    // Server and account are part of the key, so each account on a device keeps its own day:
    // server "3" and id "abc" give "3_abc_SubEventDaily".
    GamePlatform::settings->set_text(FileManager::ServerID + "_" + FileManager::id + "_SubEventDaily",
                                     devicetime::DateText(devicetime::Now()));
  }
  return nullptr;
}
