// The daily schedule: today's open tasks of a high-grade player, rewards to collect from
// the list and go-now shortcuts, built from the player state and the last schedule reply.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"
#include "game/net/header/reply_header.h"
#include "game/worldmap/game_manager_worldmap_header_part.h"
#include "game/worldmap/ice_piece.h"
#include "game/worldmap/process_button_daily_schedule_part.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;
using Color = eng::ui::Color;

constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// A row without a sprite keeps its look.
void Tint(eng::Object& row, Color color) {
  if (auto* sprite = row.get<eng::ui::Sprite>()) sprite->set_color(color);
}

// A field of the schedule reply counts when it exists and reads above 0.
bool FieldAboveZero(const std::vector<std::string_view>& fields, size_t n) {
  // The size test comes first, so a reply with too few fields leaves the row out instead of
  // reading past the end.
  return n < fields.size() && net::Int64Or(fields[n]) > 0;
}

// The two values are independent: a finished study still counts as an occupied chair.
struct StudyState {
  int64_t occupied = 0;
  bool finished = false;
};

// Field 0: chairs '#'-separated, each "number*occupant*end"; an entry without an occupant
// is a free chair. A study whose end is past by any amount is finished.
StudyState ReadStudy(std::string_view field, int64_t now) {
  // For "1*7*end#2**#3", chair 1 counts, while chairs 2 and 3 are skipped for want of an occupant,
  // so occupied is 1.
  StudyState study;
  for (std::string_view chair : net::SplitView(field, '#')) {
    if (chair.empty()) continue;
    const std::vector<std::string_view> parts = net::SplitView(chair, '*');
    if (parts.size() < 2 || parts[1].empty()) continue;
    ++study.occupied;
    // A chair whose end is missing or unreadable counts as occupied but not as finished. An end
    // equal to now is still running.
    const auto end = parts.size() > 2 ? devicetime::Parse(parts[2]) : std::nullopt;
    if (end && *end < now) study.finished = true;
  }
  return study;
}

// Item 2 of the dimension-crack record: thirty entries once every try is used.
bool CrackTriesLeft(const playerinfo& p) {
  int32_t used = 0;
  // Empty pieces are not counted, so "1*1*" gives 2, and an empty record gives 0, which leaves
  // tries.
  for (std::string_view entry : net::SplitView(p.Data_DimentionCrackUser[2], '*')) used += entry.empty() ? 0 : 1;
  return used != 30;
}

}  // namespace

// Asks for the schedule; Header_VIPDailyScheduleInfo opens the popup from the reply.
void ProcessButtonDailySchedulePart::SendDailyScheduleInfo() {
  ProcessButton& self = ControllerOf(*this);
  const auto& content = PartOf<ProcessButtonContentPart>(self);
  // Either condition is enough: grade 5 at level 1 passes, and so does grade 0 at level 100. Grade
  // 4 at level 99 gets the message.
  if (content.userintdata(Int::vipTotalcrystallastgrade) > 4 || content.userintdata(Int::lv) >= 100) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::VIPDailyScheduleInfo, "", "", "", false);
    return;
  }
  PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_VIPORLEVEL16", "main");
}

// Replaces a popup that is already open. The reply text is kept in the part, so later redraws can
// use it without a new request.
void ProcessButtonDailySchedulePart::OpenDailySchedule(std::string Data) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* old = screens.DailyScheduleObj.get()) old->destroy();
  stdDailyScheduleData = std::move(Data);
  screens.DailyScheduleObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("DailySchedule/DailySchedulePopup");
  eng::Object* popup = screens.DailyScheduleObj.get();
  if (popup == nullptr) return;
  // Reads both the stored reply and DailyScheduleObj, so it has to come after the two are set.
  UpdateDailySchedule();
  eng::Object* close = ui::FindAt(popup, "BtnClose");
  // Earlier clicks are removed first, so that one press does not also run a handler left on the
  // button.
  girl_screens::ClearClicks(close);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseDailySchedule");
  BackKeyManager::SetBackKeyAction(close);
}

// The red dots are refreshed even when the popup is already gone.
void ProcessButtonDailySchedulePart::CloseDailySchedule() {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).DailyScheduleObj.get()) popup->destroy();
  PartOf<ProcessButtonRedPointPart>(self).updateredpoint();
}

// Goes through WorldMap first, so the target is entered from there whatever screen lay under the
// popup. Unlike CloseDailySchedule, it does not refresh the red dots itself.
void ProcessButtonDailySchedulePart::OnClickDailyScheduleMove(UI_STATE state) {
  ProcessButton& self = ControllerOf(*this);
  auto& sw = PartOf<ProcessButtonSwitchPart>(self);
  sw.ChangeUI(UI::WorldMap, "");
  sw.ChangeUI(state, "");
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).DailyScheduleObj.get()) popup->destroy();
}

// This task is entered by a request rather than a state change. The popup goes as soon as the
// request is sent, whatever the reply says.
void ProcessButtonDailySchedulePart::OnClickDailyScheduleTotalPvP() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::enterPvPTotal, "1", "", "", false);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).DailyScheduleObj.get()) popup->destroy();
}

// Redraws after a delay from the same stored reply, so just the player data and the clock can
// change the list. If the popup was closed meanwhile, UpdateDailySchedule returns without drawing.
eng::Routine ProcessButtonDailySchedulePart::UpdateReActionDailySchedule(float fTime) {
  co_await eng::seconds(fTime);
  UpdateDailySchedule();
}

// Rebuilds the whole list on each call. Rows are added in the order of the blocks below, and keys
// 1 to 14 name the tasks. Some conditions read the player data and some the '&'-separated reply.
void ProcessButtonDailySchedulePart::UpdateDailySchedule() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).DailyScheduleObj.get();
  const playerinfo* game = Player();
  if (popup == nullptr || game == nullptr) return;
  const playerinfo& p = *game;
  eng::Object* grid = ui::FindAt(popup, "DailyScheduleScrollView/Grid");
  if (grid == nullptr) return;
  // Without this, a redraw would add a second copy of each row.
  girl_screens::ClearGrid(grid);
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(self);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  const int64_t now = devicetime::Now();
  // These are views into stdDailyScheduleData, so that string must not change while this method
  // runs.
  const std::vector<std::string_view> fields = net::SplitView(stdDailyScheduleData, '&');
  auto field = [&fields](size_t n) { return n < fields.size() ? fields[n] : std::string_view{}; };

  // Makes the part common to the task rows; it returns null when the prefab fails, so each caller
  // checks before adding a button.
  auto add = [&](std::string name, const char* task, std::string stat) -> eng::Object* {
    eng::Object* row = core.GetPrefabsBase("DailySchedule/DailySchedule_Item", grid, false);
    if (row == nullptr) return nullptr;
    row->set_name(std::move(name));
    ui::SetLabelAt(row, "ScheduleText", ui::Text(task));
    ui::SetLabelAt(row, "BtnStat", std::move(stat));
    return row;
  };
  // A reward row: yellow, its "BtnReward" sending the row's values and its key.
  auto reward = [&](int32_t key, const char* task, std::string value, std::string value2, bool coloured) {
    eng::Object* row = add(std::to_string(key), task, ui::Text("PB_TEXT_GETREWARD"));
    if (row == nullptr) return;
    if (coloured) Tint(*row, kYellow);
    eng::Object* button = ui::FindAt(row, "BtnReward");
    ui::SetActive(button, true);
    // The key is both the row's name and the last value sent: row 3 sends "2", "1" and "3".
    click.AddOnClickEvent(button, "SendTotalPacketType", Totalpacket_type::VIPDailySchedule, std::move(value),
                          std::move(value2), std::to_string(key));
  };
  auto move = [&](int32_t key, const char* task, UI state, bool red) {
    eng::Object* row = add(std::to_string(key), task, ui::Text("PB_TEXT_GONOW"));
    if (row == nullptr) return;
    if (red) Tint(*row, kRed);
    click.AddOnClickEvent(ui::FindAt(row, "BtnMove"), "OnClickDailyScheduleMove", state);
  };

  // Compares date texts, so the stored value must have the form that DateText gives. An empty one
  // differs from today and offers the reward.
  if (p.Data_string[Str::lastdailyrewardtime] != devicetime::DateText(now)) {
    reward(1, "PB_TEXT_DAILYSCHEDULE_DAILYREWARD", "1", std::to_string(p.Data_int[Int::dailycount]), true);
  }
  // Only -1 hides these two rows; 0 still shows them.
  if (p.Data_int[Int::killing_facegram] != -1) reward(2, "PB_TEXT_DAILYSCHEDULE_SNS", "2", "2", true);
  if (p.Data_int[Int::killing_search] != -1) reward(3, "PB_TEXT_DAILYSCHEDULE_FOOTSELL", "2", "1", true);
  const std::string& fame = p.Data_string[Str::hallofFame];
  if (!fame.empty()) {
    const std::vector<std::string_view> votes = net::SplitView(fame, '#');
    // Either vote still at "0" is enough: "5#1#0" shows the row and "5#1#1" does not.
    if ((votes.size() > 1 && votes[1] == "0") || (votes.size() > 2 && votes[2] == "0")) {
      // Shown on the reward button, without the reward colour.
      if (eng::Object* row = add("4", "PB_TEXT_DAILYSCHEDULE_HALLOFFAME", ui::Text("PB_TEXT_GONOW"))) {
        eng::Object* button = ui::FindAt(row, "BtnReward");
        ui::SetActive(button, true);
        click.AddOnClickEvent(button, "OnClickDailyScheduleMove", UI::HallofFame);
      }
    }
  }
  // The same test lights the adventure dots in updatePvpRedPoint; change both together, or the
  // badge and the list will disagree.
  if (p.Data_int[Int::adventurestone] > 24 &&
      p.Data_string[Str::binary_adventurebox].find('0') != std::string::npos) {
    reward(5, "PB_TEXT_DAILYSCHEDULE_ADVENTURE", "3", "1", false);
  }
  const StudyState study = ReadStudy(field(0), now);
  // With 3 chairs, three running studies show no row. Two running studies, or three with one past
  // its end, show it.
  if (study.finished || study.occupied != p.Data_int[Int::studyChairCount]) {
    move(6, "PB_TEXT_DAILYSCHEDULE_STUDY", UI::StudyRoom, false);
  }
  // The tent: experience waiting, no tent, or a finished one sends the player there; a
  // running one is the timer row further down.
  std::optional<int64_t> tentEnd;
  std::string tentEndText;
  bool tentRow = p.Data_int[Int::tentCumulativeExperience] != 0;
  if (!tentRow) {
    // The part before '_' tells whether there is a tent, and the part after it is the end time.
    const std::vector<std::string_view> tent = net::SplitView(field(1), '_');
    if (net::Int64Or(tent[0]) == 0) {
      tentRow = true;
    } else {
      tentEndText = tent.size() > 1 ? std::string(tent[1]) : std::string();
      tentEnd = devicetime::Parse(tentEndText);
      // An unreadable end also sends the player there. When tentRow stays false, tentEnd is
      // therefore set and not before now, so the timer row cannot show a negative span.
      tentRow = !tentEnd || *tentEnd < now;
    }
  }
  if (tentRow) move(7, "PB_TEXT_DAILYSCHEDULE_TENT", UI::HanRiverPicnicMain, false);
  if (FieldAboveZero(fields, 2)) move(8, "PB_TEXT_DAILYSCHEDULE_DIRTYFIGHT", UI::DirtyFightTotalEnter, true);
  if (FieldAboveZero(fields, 3)) {
    // Built by hand because its button takes no state and calls its own handler, which `move`
    // cannot do.
    if (eng::Object* row = add("9", "PB_TEXT_DAILYSCHEDULE_TOTALPVP", ui::Text("PB_TEXT_GONOW"))) {
      Tint(*row, kRed);
      click.AddOnClickEvent(ui::FindAt(row, "BtnMove"), "OnClickDailyScheduleTotalPvP");
    }
  }
  if (FieldAboveZero(fields, 4)) move(10, "PB_TEXT_DAILYSCHEDULE_MYSTERY", UI::mysteryDungeon, true);
  // Row keys and reply fields do not run in step: row 11 reads field 6, and row 14 reads field 5.
  if (FieldAboveZero(fields, 6)) move(11, "PB_TEXT_DAILYSCHEDULE_ONEPUNCH", UI::OnePunchRanking, true);
  // This row and the next depend on player data, not on the reply.
  if (CrackTriesLeft(p)) move(12, "PB_TEXT_DAILYSCHEDULE_DIMENTION", UI::DimentionCrack, false);
  if (p.Data_int[Int::DirtyFightAvailableCount] != 0) move(13, "PB_TEXT_DAILYSCHEDULE_DIRTY", UI::DirtyFight, false);
  if (FieldAboveZero(fields, 5)) move(14, "PB_TEXT_DAILYSCHEDULE_LEGEND", UI::LegendGirlDungeonMenu, false);
  if (!tentRow && tentEnd) {
    // The whole span in hours, as the tick keeps it.
    if (eng::Object* row = add("TentBox", "PB_TEXT_DAILYSCHEDULE_TENT",
                               timetext::Format(*tentEnd - now, timetext::Form::padded))) {
      ui::SetLabelAt(row, "TimeText", tentEndText);
    }
  }
  // Excludes row 5, which needs a '0' in the same string, so the adventure appears once at most.
  if (p.Data_string[Str::binary_adventurebox] == "111111") {
    const worldmap::IcePiece ice = worldmap::IcePieceState(self, now);
    if (eng::Object* row = core.GetPrefabsBase("DailySchedule/DailySchedule_Item", grid, false)) {
      row->set_name("AdventureBox");
      ui::SetLabelAt(row, "ScheduleText", ui::Text("PB_TEXT_DAILYSCHEDULE_ADVENTURE"));
      // Once the limit is reached, the label keeps the prefab's own text; `add` would have
      // overwritten it.
      if (ice.elapsed < ice.limit) {
        ui::SetLabelAt(row, "BtnStat", timetext::Format(ice.limit - ice.elapsed, timetext::Form::padded));
      }
    }
  }
  // Runs after the last row is added, so the layout takes in all of them.
  girl_screens::Reposition(grid);
}

// A failed reply opens nothing, and a good one is dropped when no schedule part is live. Field 3
// is the whole '&'-separated text that UpdateDailySchedule splits.
void GameManagerWorldmapHeaderPart::Header_VIPDailyScheduleInfo(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButtonDailySchedulePart* world = LivePart<ProcessButtonDailySchedulePart>()) world->OpenDailySchedule(header.field(3));
}
