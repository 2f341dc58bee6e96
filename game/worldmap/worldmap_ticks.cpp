// The adventure's share of the tick: the ice-piece reset and the key regeneration on the
// adventure screens, and the daily schedule's rows.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/net/request_kinds.h"
#include "game/ui/expiry_request.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/time_text.h"
#include "game/worldmap/ice_piece.h"
#include "game/worldmap/process_button_adventure_book_part.h"
#include "game/worldmap/process_button_daily_schedule_part.h"

namespace {

using worldmap::IcePiece;
using worldmap::IcePieceState;
using worldmap::kYear1ToUnix;

using loops::LabelText;
using loops::SetText;
using loops::Text;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Label = eng::ui::Label;
using timetext::Form;

// Reads a table text as a number and gives 0 when it does not parse, so such a cell adds or
// subtracts nothing in the sums below.
int32_t IntOr0(std::string_view text) {
  int32_t value = 0;
  return codec::ParseInt32(text, value) ? value : 0;
}


// Puts the value, a formatted time or a dash, into the reset sentence.
std::string ResetText(std::string_view value) {
  const std::string args[] = {std::string(value)};
  return Util::FormatText(Text("PB_TEXT_UNTILREWARDRESET"), args);
}

}  // namespace

namespace worldmap {

// Works out the reset state for both ticks from the player's slots and the settings tables. It
// stores nothing, so it can be called on each tick.
IcePiece IcePieceState(const ProcessButton& self, int64_t now) {
  using System = GameDataManager::systemdataTemplate_;
  IcePiece ice;
  const std::string boxes = PartOf<ProcessButtonContentPart>(self).userintdata(Str::binary_adventurebox);
  ice.allTaken = true;
  // All six boxes must be flagged 1: 111111 gives true, 111011 gives false.
  for (size_t box = 0; box < 6; ++box) ice.allTaken = ice.allTaken && ProcessButtonHelpersPart::FlagAt(boxes, box) == '1';
  const int64_t grade = PartOf<ProcessButtonContentPart>(self).userintdata(Int::vipTotalcrystallastgrade);
  ice.limit = IntOr0(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::IcePieceInitTime, System::value1));
  // Grades from 1 up shorten the wait: a base of 7200 with a reduction of 1200 leaves 6000
  // seconds. Below grade 1 the base stays as it is.
  if (grade >= 1) {
    ice.limit -= IntOr0(GameDataManager::vipTemplate(grade, GameDataManager::vipTemplate_::IcePieceInitReduceTime));
  }
  ice.lastReset = PartOf<ProcessButtonContentPart>(self).userintdata(Int::IcePieceTime);
  // IcePieceTime counts from year 1 while now counts from the Unix epoch, so the offset is added
  // before subtracting. A reset 1500 seconds ago gives 1500.
  ice.elapsed = now + kYear1ToUnix - ice.lastReset;
  return ice;
}

}  // namespace worldmap

// Refreshes the ice-piece label, then the key label. It also sends the reset request once the wait
// is over, so icePieceReset has to remember the expiry between calls.
void ProcessButtonAdventureBookPart::TickAdventure(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  // A closed screen forgets its pending expiry, so opening it again asks once more.
  if (!PartOf<ProcessButtonScreensPart>(self).adventureobj.alive() && !PartOf<ProcessButtonScreensPart>(self).DailyScheduleObj.alive()) icePieceReset.Clear();
  // With only the daily schedule open the tick ends here, and icePieceReset keeps its value
  // because TickDailySchedule uses it too.
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).adventureobj.get();
  if (screen == nullptr) return;
  const IcePiece ice = IcePieceState(self, now);
  auto* iceLabel = adventureParts.Get<Label>(*screen, "IcePiece/Time");
  // While a box is still untaken no reset is counted down: the label shows a dash and the
  // remembered expiry is dropped.
  if (!ice.allTaken) {
    SetText(iceLabel, ResetText("-"));
    icePieceReset.Clear();
  } else if (ice.limit < ice.elapsed) {
    SetText(iceLabel, ResetText("-"));
    // The last reset time is the key, so further ticks do not repeat the request for the same
    // expiry.
    if (icePieceReset.Due(std::to_string(ice.lastReset))) {
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::initAdventureIcePiece, "", "", false);
    }
  } else {
    // This equals limit minus elapsed: with a limit of 6000 and 1500 elapsed, 4500 seconds are
    // shown.
    SetText(iceLabel, ResetText(timetext::Format(ice.lastReset + ice.limit - (now + kYear1ToUnix), Form::plain)));
    icePieceReset.Clear();
  }

  using System = GameDataManager::systemdataTemplate_;
  const int64_t grade = PartOf<ProcessButtonContentPart>(self).userintdata(Int::vipTotalcrystallastgrade);
  // Ten keys plus the grade's extra: an extra of 5 makes 15, so 14 keys show a time and 15 show
  // the dash.
  const int64_t maxKeys =
      10 + IntOr0(GameDataManager::vipTemplate(grade, GameDataManager::vipTemplate_::AddMaxAdventureKey));
  std::string keyText = "-";
  if (PartOf<ProcessButtonContentPart>(self).userintdata(Int::adventurekey) < maxKeys) {
    const auto regen = GameDataManager::systemdataid::AdventureKeyRegenTime;
    const int64_t hours = IntOr0(GameDataManager::systemdataTemplate(regen, System::value1));
    const int64_t minutes = IntOr0(GameDataManager::systemdataTemplate(regen, System::value2));
    const auto last = devicetime::Parse(PartOf<ProcessButtonContentPart>(self).userintdata(Str::adventurekeyregentime));
    // With a negative interval or an unreadable last time, the return leaves both key labels as
    // they were.
    if (hours * 3600 + minutes * 60 < 0 || !last) return;
    const int64_t left = minutes * 60 - (now - *last);
    // With an hour or more to go the hours are shown too, not cut off.
    keyText = timetext::Format(left, left >= 3600 ? Form::longHours : Form::shortForm);
  }
  SetText(adventureParts.Get<Label>(*screen, "MyInfo/totalkey/LabelTime"), keyText);
  if (eng::Object* stage = PartOf<ProcessButtonScreensPart>(self).adventureStageobj.get()) {
    SetText(adventureStageParts.Get<Label>(*stage, "MyInfo/totalkey/LabelTime"), keyText);
  }
}

void ProcessButtonDailySchedulePart::TickDailySchedule(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).DailyScheduleObj.get();
  eng::Object* grid = screen != nullptr ? screen->find("DailyScheduleScrollView/Grid") : nullptr;
  if (grid == nullptr) return;
  if (eng::Object* row = grid->try_find("AdventureBox")) {
    const IcePiece ice = IcePieceState(self, now);
    if (ice.allTaken && ice.elapsed < ice.limit) {
      SetText(row->find<Label>("BtnStat"), timetext::Format(ice.limit - ice.elapsed, Form::padded));
    } else if (ice.allTaken && PartOf<ProcessButtonAdventureBookPart>(*this).icePieceReset.Due(std::to_string(ice.lastReset))) {
      // Guarded by the same icePieceReset as in TickAdventure, so the two screens do not each ask
      // for one expiry.
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::initAdventureIcePiece, "", "", false);
    }
  }
  if (eng::Object* row = grid->try_find("TentBox")) {
    // The end time is read back from the row's own TimeText label. If that text does not parse,
    // the row's other labels stay as they are.
    const auto end = devicetime::Parse(LabelText(*row, "TimeText"));
    if (!end) return;
    SetText(row->find<Label>("ScheduleText"), Text("PB_TEXT_DAILYSCHEDULE_TENT"));
    // The whole span in hours, so a tent more than a day away does not look nearly done.
    SetText(row->find<Label>("BtnStat"), timetext::Format(*end - now, Form::padded));
  }
}
