// The period event's window: the quest lines of the running group with the amount used
// against the next goal, their waiting-reward dots and the "get all" claim.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/text_fields.h"
#include "game/events/events_links.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/events/running_events.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/header/reply_header.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using Sched = GameDataManager::rankingeventschdule_;
using Group = GameDataManager::PeriodEventGroupTemplate_;
using Quest = GameDataManager::PeriodEventTemplate_;
using Str = PlayerSlotKinds::ST_characterdata_string;

// Builds the period event window from three sources: the schedule row running now, the event group
// that row names, and the player's own progress lines. A progress line makes an item when its type
// stands in one of the group's slots, and the quest table then supplies the goal and tells which
// reward flag belongs to which step. The running row's number is kept in the shared running-events
// data. A successful "get all" reply builds the whole window anew, while a single claim's reply
// only updates the detail.
constexpr int64_t kDay = 86'400;

// The tables and progress lines mark an unused cell either way, so both forms count as nothing.
bool Unset(std::string_view v) { return v.empty() || v == "0"; }

// The first schedule row with a period event running at `now`: its whole end day counts.
std::optional<int32_t> RunningRow(int64_t now) {
  const auto cell = [](int32_t row, Sched c) { return GameDataManager::rankingeventschedule(row, c); };
  // Rows start at 1 and end at the first empty index, so a gap in the table hides the rows after
  // it. Where periods overlap, the lowest row wins.
  for (int32_t row = 1; !cell(row, Sched::index).empty(); ++row) {
    if (Unset(cell(row, Sched::periodreward))) continue;
    const std::optional<int64_t> start = devicetime::Parse(cell(row, Sched::startdate));
    const std::optional<int64_t> end = devicetime::Parse(cell(row, Sched::enddate));
    // A row whose start or end date cannot be parsed is passed over.
    if (start && end && *start <= now && *end + kDay >= now) return row;
  }
  return std::nullopt;
}

// The time to the period's next turn from the hours of its start (S) and end (E).
int64_t TimeLeft(int32_t row, int64_t now) {
  const std::optional<int64_t> start = devicetime::Parse(GameDataManager::rankingeventschedule(row, Sched::startdate));
  const std::optional<int64_t> end = devicetime::Parse(GameDataManager::rankingeventschedule(row, Sched::enddate));
  if (!start || !end) return 0;
  // Only the whole hour of the day is kept; minutes in the schedule's dates are dropped.
  const int64_t s = (*start - timetext::StartOfDay(*start)) / 3600;
  const int64_t e = (*end - timetext::StartOfDay(*end)) / 3600;
  const int64_t today = timetext::StartOfDay(now);
  const int64_t hour = (now - today) / 3600;
  // Past the end hour, the count runs to tomorrow's start hour: with s = 10 and e = 22, at 22:30
  // it gives 11.5 hours, or 41400 seconds. An end date at midnight makes e = 0, so this branch is
  // then taken at every hour.
  if (hour >= e) return today + kDay + s * 3600 - now;
  if (hour >= s) return *end + e * 3600 - now;
  // Before the start hour, the count runs to today's start: with s = 10, at 09:00 it gives 3600.
  return today + s * 3600 - now;
}

}  // namespace

void ProcessButtonLobbyEventsPart::OpenPeriodEvent() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  // Opening doubles as refreshing: the old window is destroyed and a new one filled, as after a
  // "get all" claim.
  if (eng::Object* open = screens.PeriodEventObj.get()) open->destroy();
  eng::Object* window = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Reward/PeriodEventDetail");
  if (window == nullptr) return;
  screens.PeriodEventObj = window->handle();
  window->set_active(true);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = window->find("Close");
  click.AddOnClickEvent(close, "ChangeUIClick", ProcessButtonCorePart::UI_STATE::lobby);
  BackKeyManager::SetBackKeyAction(close);
  auto& data = RunningEventsOf(ui);
  // The server clock, as the once-a-second refresh reads it, so the first fill and the
  // ticks agree.
  const int64_t now = runningevents::RankingEventServerNow(ui);
  const std::optional<int32_t> row = RunningRow(now);
  bool anyDot = false;
  eng::Object* grid = window->find("Contents/Scroll View/ItemGrid");
  side_screens::ClearGrid(grid);
  if (row && grid != nullptr) {
    const int64_t left = TimeLeft(*row, now);
    data.periodeventindex = std::to_string(*row);
    const int32_t group = net::Int32Or(GameDataManager::rankingeventschedule(*row, Sched::periodreward), 0);
    const std::string lines = PartOf<ProcessButtonContentPart>(ui).userintdata(Str::PeriodEventReward);
    auto& core = PartOf<ProcessButtonCorePart>(ui);
    int32_t made = 0;
    for (std::string_view line : net::SplitView(lines, '&')) {
      const std::string type(net::FieldAt(line, 0, '#'));
      if (Unset(type)) continue;
      // A line holds type, flags and amount used: "3#0*1*0#250" is type 3 with the second step's
      // reward waiting and 250 used.
      const std::vector<std::string_view> flags = net::SplitView(net::FieldAt(line, 1, '#'), '*');
      const int64_t used = net::Int64Or(net::FieldAt(line, 2, '#'), 0);
      for (int32_t k = 0; k < 10; ++k) {
        // Type and description columns alternate, so slot k lies 2 * k past the first; k = 2 is
        // four columns after type1. Reordering the enum would break both this cast and the
        // description's.
        const auto typeCol = static_cast<Group>(static_cast<int32_t>(Group::type1) + 2 * k);
        const std::string_view slotType = GameDataManager::PeriodEventGroupTemplate(group, typeCol);
        // The loop goes on after a match, so a type standing in two slots gets two items.
        if (Unset(slotType) || slotType != type) continue;
        eng::Object* item = core.GetPrefabsBase("Reward/PeriodEventDetail_Item", grid, false);
        if (item == nullptr) break;
        // The number runs on across all lines, which keeps the item names distinct.
        item->set_name("PeriodEventDetail_Item" + std::to_string(made++));
        const auto descCol = static_cast<Group>(static_cast<int32_t>(Group::desc1) + 2 * k);
        ui::SetLabelAt(item, "ListTop/Label", ui::Text(GameDataManager::PeriodEventGroupTemplate(group, descCol)));
        if (left > 0) ui::SetLabelAt(item, "EventTermsContents", timetext::Format(left, timetext::Form::longHours));
        bool dot = false;
        int64_t goal = 0;
        size_t step = 0;
        // Walks the quest rows of this type in table order, which must run from low goal to high.
        // With 250 used, goals 100, 200, 300 and flags 0*1*0, the second step sets the dot and the
        // third stops the walk, showing "(250 / 300)".
        for (int32_t q = 1; !Unset(GameDataManager::PeriodEventTemplate(q, Quest::type)); ++q) {
          if (GameDataManager::PeriodEventTemplate(q, Quest::type) != type) continue;
          // A flag list shorter than the steps reads the missing flags as nothing waiting.
          if (step < flags.size() && flags[step] == "1") dot = true;
          ++step;
          goal = net::Int64Or(GameDataManager::PeriodEventTemplate(q, Quest::useval), 0);
          // Stops at the first goal not yet reached, so flags of later steps are not read. When
          // every goal is reached, the last one stays on show.
          if (goal > used) break;
        }
        anyDot = anyDot || dot;
        ui::ShowAt(item, "BtnOpen/Dot", dot);
        ui::SetLabelAt(item, "resourcesusedContents", "(" + Util::ToPrice(used) + " / " + Util::ToPrice(goal) + ")");
        click.AddOnClickEvent(item->find("BtnOpen"), "OpenPeriodEventDetail", type);
      }
    }
  }
  side_screens::Reposition(grid);
  ui::ShowAt(window, "BtnGetAll/Dot", anyDot);
  auto* getAll = window->find<eng::ui::Button>("BtnGetAll");
  if (getAll == nullptr) return;
  getAll->on_click().clear();
  // The dot's state is captured as it was at this fill, so the button and its dot agree until the
  // window is built again. With nothing waiting, the click shows a message and sends no request.
  getAll->on_click().append(eng::ui::callback_entry(&AsBehaviour(ui), [&ui, anyDot] {
    SoundManager::Instance().Play(SoundType::SE_ButtonClick);
    if (anyDot) {
      PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::PeriodEventRewardAll, "", "", "", false);
    } else {
      PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", ui::Text("PB_TEXT_FAILED"),
                                                      ui::Text("PB_TEXT_NOREWARDTOGET"), "main");
    }
  }));
}

void GameManagerEventsHeaderPart::Header_PeriodEventRewardAll(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  // The window is rebuilt even when the reply lists no rewards; the popup follows only when field
  // 3 holds some.
  PartOf<ProcessButtonLobbyEventsPart>(*ui).OpenPeriodEvent();
  if (!header.field(3).empty()) {
    PartOf<ProcessButtonPopupPart>(*ui).OpenPopupRewardAll(header.field(3), ui::Text("GM_PERIOD_REWARD_DESC"));
  }
}

// Passes the reply's field 3 on to the open detail and leaves the list window's dots as they were.
void GameManagerEventsHeaderPart::Header_PeriodEventReward(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* ui = LiveProcessButton()) {
    LinksAboveEvents().UpdatePeriodEventDetail(*ui, std::string(header.field(3)), "0");
  }
}
