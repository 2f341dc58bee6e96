// The beginner's seven-day attendance board: opened once a day from the lobby (or by the
// switch), a claim per calendar day, the chosen day's rewards and the count-down to the next.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/net/file_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/text_fields.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/events/running_events.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Att = GameDataManager::attendanceReward_;
using UI_STATE = ProcessButtonCorePart::UI_STATE;

// Device times are counted in seconds, so adding this to a claim time moves it on by one day.
constexpr int64_t kDay = 86'400;
// Highest day due that still opens the board: 7 opens it, 8 goes back to the lobby. The loops over
// the days don't use it; they run until the reward table ends.
constexpr int32_t kLastDay = 7;
// The repeating call is started and cancelled by this name, so both sides must use the same
// constant.
constexpr const char* kTimer = "UpdateAttendanceRewardRemainTime";

// Server and id are both part of the settings key, so two accounts, or one account on two servers,
// keep separate dates on the same device.
std::string LastShownKey() { return FileManager::ServerID + "_" + FileManager::id + "_AttendanceReward"; }

// An empty index cell marks the end of the table for the day loops and an unknown day for the
// detail panel.
std::string_view Cell(int32_t day, Att col) { return GameDataManager::attendanceReward(day, col); }

// Relies on the enum listing the columns as type, value, type, value from rewardType1 on. With k =
// 2 and value = true the offset is 2 * 2 + 1 = 5, the value of the third pair.
Att Pair(int32_t k, bool value) {
  return static_cast<Att>(static_cast<int32_t>(Att::rewardType1) + 2 * k + (value ? 1 : 0));
}

// The text is taken by value so that the routine owns it during the wait, when the caller's string
// may be gone.
eng::Routine OpenLater(ProcessButtonLobbyEventsPart* part, float time, std::string reviewEvent) {
  co_await eng::seconds(time);
  part->OpenAttendanceReward(std::move(reviewEvent));
}

}  // namespace

// Opens the board after a delay, but only for a player far enough into the guide missions. At
// mission 13 the routine starts; at 12 or below the player is sent to the lobby with a message and
// nothing is scheduled.
void ProcessButtonLobbyEventsPart::DelayOpenAttendanceReward(float delay, std::string reviewEvent) {
  ProcessButton& ui = ControllerOf(*this);
  eng::log_debug("ProcessButton::DelayOpenAttendanceReward({}, \"{}\")", delay, reviewEvent);
  if (PartOf<ProcessButtonContentPart>(ui).userintdata(Int::guidemission_curid) > 12) {
    AsBehaviour(ui).start_routine(OpenLater(&PartOf<ProcessButtonLobbyEventsPart>(ui), delay, std::move(reviewEvent)));
    return;
  }
  // The lobby is switched to first and the message put up afterwards, so the box belongs to the
  // screen the player ends on.
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI_STATE::lobby, "");
  PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", ui::Text("PB_TEXT_FAILED"),
                                                  ui::Text("PB_TEXT_TUTORIALINPROGRESS1"), "main");
}

// Builds the board, or refreshes the one already open, from the progress text and the reward
// table. It can therefore run again on a live board, as the count-down does when it reaches zero.
// A reviewEvent of "1" adds a question popup at the end.
void ProcessButtonLobbyEventsPart::OpenAttendanceReward(std::string reviewEvent) {
  ProcessButton& ui = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  // Way out when there is no board to show. The state is tested first so that a player already in
  // the lobby isn't switched there again.
  const auto leave = [&] {
    if (core.curUIState != UI_STATE::lobby) PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI_STATE::lobby, "");
  };
  const std::string progress = PartOf<ProcessButtonContentPart>(ui).userintdata(Str::AttendanceReward);
  // The parts are views into progress, which must stay alive and unchanged while they are used.
  // For "<last claim>#4", parts[0] is the claim date and parts[1] is "4".
  const std::vector<std::string_view> parts = net::SplitView(progress, '#');
  if (progress.empty()) return leave();
  // The progress is "last claim#day due" (string slot AttendanceReward): a damaged one is
  // named, and read as the rules below read it.
  if (parts.size() < 2) {
    eng::log_warning("attendance board: the progress \"{}\" (string slot AttendanceReward) has no day; the board is "
                     "not opened",
                     progress.substr(0, 60));
    return leave();
  }
  const int64_t now = devicetime::Now();
  // Today's date is stored before the day is checked, so a player whose seven days are over gets
  // it recorded too.
  if (GamePlatform::settings != nullptr) GamePlatform::settings->set_text(LastShownKey(), devicetime::DateText(now));
  const std::optional<int64_t> lastClaim = devicetime::Parse(parts[0]);
  // An empty date simply means that nothing has been claimed yet, so only a text that fails to
  // parse is worth a warning.
  if (!lastClaim && !parts[0].empty()) {
    eng::log_warning("attendance board: the last claim \"{}\" (string slot AttendanceReward) is no date; today's claim "
                     "is left open",
                     parts[0].substr(0, 40));
  }
  const std::optional<int32_t> dayDue = net::ReadInt32(parts[1]);
  if (!dayDue) {
    eng::log_warning("attendance board: the day due \"{}\" (string slot AttendanceReward) is not a number; read as 0",
                     parts[1].substr(0, 40));
  }
  // With 0 no cell is stamped or selected, because the days below count from 1.
  const int32_t day = dayDue.value_or(0);
  AttendanceRewardCurrentIndex = day;
  if (day > kLastDay) return leave();
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  // A live board is reused; the prefab is loaded only when the handle no longer leads to an
  // object.
  eng::Object* board = screens.attendanceRewardObj.get();
  if (board == nullptr) {
    board = core.GetPrefabs("MenuTap/BeginnerReward");
    if (board == nullptr) return;
    screens.attendanceRewardObj = board->handle();
  }
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(UI_STATE::AttendanceReward);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(board->find("BtnGet"), "GetAttendanceReward");
  eng::Object* close = board->find("Close");
  click.AddOnClickEvent(close, "CloseAttendanceReward", eng::ui::ObjectRef(board));
  // The device's back key now does the same as the close button.
  BackKeyManager::SetBackKeyAction(close);
  // A claim date the parser refuses leaves today's claim open: the server decides.
  const bool claimable = !lastClaim || *lastClaim < timetext::StartOfDay(now);
  // The claim button and the count-down exclude each other: exactly one of them is asked to show.
  ui::ShowAt(board, "BtnGet", claimable);
  ui::ShowAt(board, "RewardRemainTime", !claimable);
  auto& behaviour = AsBehaviour(ui);
  // The old timer is dropped and its target cleared before a new one can start, so refreshing an
  // open board never leaves two timers running.
  behaviour.cancel_invoke(kTimer);
  AttendanceRewardRemainTime.clear();
  if (!claimable) {
    // claimable is false only when lastClaim holds a date, so the dereference is valid here. The
    // target is kept as text, and the timer parses it again on each tick.
    AttendanceRewardRemainTime = devicetime::DateText(*lastClaim + kDay);
    // The delay of 0 fills the label without waiting for the first full second.
    behaviour.invoke_repeating(kTimer, 0, 1, [this] { UpdateAttendanceRewardRemainTime(); });
  }
  // Ends at the first day missing from the table or from the prefab's grid, whichever comes first.
  for (int32_t d = 1; !Cell(d, Att::index).empty(); ++d) {
    eng::Object* dayObj = board->try_find("DayGrid/Day" + std::to_string(d));
    if (dayObj == nullptr) break;
    const std::string type(Cell(d, Att::rewardType1));
    const std::string value(Cell(d, Att::rewardValue1));
    // A day without a complete first reward is hidden, yet the loop goes on to the days after it.
    if (type.empty() || value.empty()) {
      dayObj->set_active(false);
    } else {
      ui::SetSpriteAt(dayObj, "IconGoods", Util::GetGoodsIcon(type));
      ui::SetLabelAt(dayObj, "Day1Text", std::to_string(d) + ui::Text("GM_TEXT_DAILYREWARDDAY"));
      if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
        game->GetTypeReward(type, value, dayObj->find("IconGoods"), nullptr, nullptr, nullptr, UI_STATE::none, "", nullptr,
                            false, false);
      }
    }
    // Days before the one due count as claimed: with day 4 due, 1 to 3 get the stamp.
    if (d < day) {
      ui::ShowAt(dayObj, "Complete", true);
      if (eng::Object* stamp = dayObj->find("Complete/Stamp")) {
        if (auto* tween = eng::ui::find_tween<eng::ui::TweenScale>(*stamp)) {
          tween->play_reverse();
          tween->set_from({1, 1, 1});
        }
      }
    }
    // The frame marks a day that can be claimed now, so no cell has it while the count-down runs.
    ui::ShowAt(dayObj, "Select", claimable && d == day);
    click.AddOnClickEvent(dayObj, "ShowAttendanceRewardDetail", d);
  }
  auto& menu = LobbyMenuStateOf(ui);
  // The flag holds the panel on the previous day for one opening: with day 4 due it shows day 3.
  // It is cleared right after use, so the next opening shows the day due again.
  ShowAttendanceRewardDetail(menu.NoChnageDayIndex ? day - 1 : day);
  menu.NoChnageDayIndex = false;
  if (reviewEvent == "1") {
    PartOf<ProcessButtonConfirmPart>(ui).askpopup(eng::ui::ObjectRef{}, ProcessButtonConfirmPart::eAskType::reviewEvent, "",
                                                  true, 0.2f);
  }
}

// Fills the picture and reward list for one day. A day without a table row returns early, which
// keeps the previous detail and the current index as they were.
void ProcessButtonLobbyEventsPart::ShowAttendanceRewardDetail(int32_t index) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* board = PartOf<ProcessButtonScreensPart>(ui).attendanceRewardObj.get();
  if (board == nullptr || Cell(index, Att::index).empty()) return;
  if (eng::Object* image = board->find("ProductImage")) {
    const std::string name(Cell(index, Att::textureName));
    const std::string path = "AttendanceReward/" + name;
    const AssetRef asset = !name.empty() && ui::IsContentKey(path, "attendance picture") ? ResourceLoader::Load_Texture(path)
                                                                                          : nullptr;
    if (auto* texture = image->get<eng::ui::Texture>()) {
      // When the picture can't be loaded the name is emptied, so the panel doesn't keep showing
      // the picture of the day chosen before.
      texture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? path : std::string());
    }
    if (auto* tween = eng::ui::find_tween<eng::ui::TweenScale>(*image)) {
      // Rewinding first lets the picture's animation play in full each time a day is chosen.
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
  for (int32_t d = 1; !Cell(d, Att::index).empty(); ++d) {
    if (eng::Object* dayObj = board->try_find("DayGrid/Day" + std::to_string(d))) ui::TryShowAt(dayObj, "Search", d == index);
  }
  eng::Object* grid = board->find("ItemGrid");
  // The items of the previously shown day must go first, or the new ones would be added behind
  // them.
  side_screens::ClearGrid(grid);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  GameManagerRewardPart* game = LivePart<GameManagerRewardPart>();
  for (int32_t k = 0; k < 10 && grid != nullptr; ++k) {
    const std::string type(Cell(index, Pair(k, false)));
    const std::string value(Cell(index, Pair(k, true)));
    // A gap among the ten pairs is skipped rather than ending the list, so later rewards still
    // appear.
    if (type.empty() || value.empty()) continue;
    eng::Object* item = core.GetPrefabsBase("MenuTap/BeginnerReward_Item", grid, false);
    if (item == nullptr) break;
    if (game != nullptr) {
      game->GetTypeReward(type, value, item->find("IconGoods"), item->find("ItemName"), item, nullptr, UI_STATE::none, "",
                          item, false, false);
    }
  }
  // The grid is laid out once, after the last item has been added.
  side_screens::Reposition(grid);
  AttendanceRewardCurrentIndex = index;
}

// Sends the claim and leaves the board as it is; nothing here marks the day as taken.
void ProcessButtonLobbyEventsPart::GetAttendanceReward() {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SevenCheck);
  // The claim names the day due, whichever day the detail panel shows.
  const std::string progress = PartOf<ProcessButtonContentPart>(ui).userintdata(Str::AttendanceReward);
  // Fields count from 0, so index 1 is the day: "<last claim>#4" sends "4".
  const std::string day(net::FieldAt(progress, 1, '#'));
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::AttendanceReward, day, "", false);
}

// The count-down isn't cancelled here. Its next tick finds no board and stops itself.
void ProcessButtonLobbyEventsPart::CloseAttendanceReward(eng::ui::ObjectRef /*obj*/) {
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* board = PartOf<ProcessButtonScreensPart>(ui).attendanceRewardObj.get()) board->destroy();
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI_STATE::lobby, "");
}

// One tick of the count-down. It ends its own timer when the board is gone or the target text is
// empty or unreadable.
void ProcessButtonLobbyEventsPart::UpdateAttendanceRewardRemainTime() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* board = PartOf<ProcessButtonScreensPart>(ui).attendanceRewardObj.get();
  const std::optional<int64_t> next = devicetime::Parse(AttendanceRewardRemainTime);
  if (board == nullptr || !next) {
    AttendanceRewardRemainTime.clear();
    AsBehaviour(ui).cancel_invoke(kTimer);
    return;
  }
  // Worked out from the clock on each tick rather than counted down, so late or skipped ticks
  // don't add up to an error.
  const int64_t remaining = *next - devicetime::Now();
  if (remaining <= 0) {
    // Midnight: today's claim opens on the board itself.
    AttendanceRewardRemainTime.clear();
    // The cancel must come before the reopening, which may start a new timer under the same name;
    // cancelling afterwards would stop that one. The "0" keeps the review question from appearing.
    AsBehaviour(ui).cancel_invoke(kTimer);
    OpenAttendanceReward("0");
    return;
  }
  const std::array<std::string, 1> args{timetext::Format(remaining, timetext::Form::padded)};
  ui::SetLabelAt(board, "RewardRemainTime", Util::FormatText(ui::Text("PB_TEXT_ATTENDANCEREMAINTIME"), args));
}

void runningevents::DelayOpenAttendanceReward(ProcessButton& ui, float delay, std::string reviewEvent) {
  PartOf<ProcessButtonLobbyEventsPart>(ui).DelayOpenAttendanceReward(delay, std::move(reviewEvent));
}
