// The world map's clock, its count-downs and its close button.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/worldmap/process_button_world_map_screen_part.h"
#include "game/worldmap/world_map_time.h"

namespace worldmap {

int64_t ServerNow() {
  // With no live controller there is no measured gap, so the plain device clock is returned.
  const ProcessButton* ui = LiveProcessButton();
  // The gap is held in millionths of a second and the division brings it to whole seconds. The
  // fraction is dropped toward zero: 2'500'000 gives 2 and -2'500'000 gives -2.
  const int64_t gap = ui != nullptr ? PartOf<ProcessButtonCorePart>(*ui).ServerTimeGap / 1'000'000 : 0;
  return devicetime::Now() - gap;
}

std::string DayName(int32_t day) {
  // Sunday must stay first: day 1 reads index 0 and day 7 reads index 6.
  static constexpr std::string_view kKeys[] = {"PB_TEXT_SUN",   "PB_TEXT_MON", "PB_TEXT_THES", "PB_TEXT_WED",
                                               "PB_TEXT_THURS", "PB_TEXT_FRI", "PB_TEXT_SAT"};
  // This check keeps the index below inside the table.
  if (day < 1 || day > 7) return {};
  return TextManager::Instance().GetString(kKeys[day - 1]);
}

std::string DayName(const std::string& day) {
  const auto n = net::ReadInt64(day);
  // The range is tested on the 64-bit value before the cast, so 4294967297 is turned away instead
  // of wrapping round to 1, Sunday.
  return n && *n >= 1 && *n <= 7 ? DayName(static_cast<int32_t>(*n)) : std::string();
}

}  // namespace worldmap

namespace {

// The two willOpen forms differ only in the text key they fill. hoursOnly never switches to days,
// however long the span is.
enum class DayForm { willOpenAfter2, willOpenAfter, daysAgo, hoursOnly };

// One count-down: the label under the map, the field holding its target date, the text
// above a day, and whether reaching the target uncovers the legend spot.
struct Countdown {
  // This name both cancels the repeating call and marks the log line, so it must match the name
  // the call was started under.
  std::string_view timer;
  std::string_view label;
  // A pointer to the member, not a copy of the date, so a changed target takes effect at the next
  // tick.
  std::string ProcessButtonWorldMapScreenPart::*target;
  DayForm form;
  bool uncoversLegend = false;
};

// Hours are neither padded nor wrapped at 24: 90'061 seconds give "25:01:01". A negative span
// shows as "0:00:00".
std::string HoursText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t minutes = seconds / 60 % 60, secs = seconds % 60;
  return std::to_string(seconds / 3600) + ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes) + ":" +
         (secs < 10 ? "0" : "") + std::to_string(secs);
}

std::string CountdownText(int64_t span, DayForm form) {
  // Exactly 24 hours still shows as "24:00:00"; one second more moves to the day texts and reads 2
  // days.
  if (form == DayForm::hoursOnly || span <= 24 * 3600) return HoursText(span);
  // Whole days still to come, rounded up: 30 h and 48 h both open after two days.
  const std::string days = std::to_string((span + 86'399) / 86'400);
  const std::string args[] = {days};
  switch (form) {
    case DayForm::willOpenAfter2:
      return Util::FormatText(TextManager::Instance().GetString("PB_TEXT_CONTENTWILLOPENAFTERDAY2"), args);
    case DayForm::willOpenAfter:
      return Util::FormatText(TextManager::Instance().GetString("PB_TEXT_CONTENTWILLOPENAFTERDAY"), args);
    default:
      // Only daysAgo gets here, since hoursOnly has returned above. Its text is appended to the
      // number, not filled in as a format.
      return days + TextManager::Instance().GetString("PB_TEXT_DAYSAGO");
  }
}

// One step of a count-down: find the map, read the target date, write the label, then stop once
// the target has passed. The methods at the end of the file differ only in the Countdown they hand
// in.
void Tick(ProcessButton& ui, const Countdown& c) {
  eng::Object* map = PartOf<ProcessButtonScreensPart>(ui).WorldMapMainObj.get();
  if (map == nullptr) {
    // Without the map there is no label left to write, so the repeating call ends itself.
    AsBehaviour(ui).cancel_invoke(c.timer);
    return;
  }
  ProcessButtonWorldMapScreenPart& part = PartOf<ProcessButtonWorldMapScreenPart>(ui);
  const std::string& target = part.*(c.target);
  const auto end = devicetime::Parse(target);
  // A date that cannot be read would fail again at each tick, so the call is cancelled and the
  // warning is not repeated.
  if (!end) {
    eng::log_warning("ProcessButton::{}: target date \"{}\" cannot be read; the count-down stops", c.timer, target);
    AsBehaviour(ui).cancel_invoke(c.timer);
    return;
  }
  // The count-downs run on the device clock; only the map's own clock shows server time.
  const int64_t now = devicetime::Now();
  // The label is written before the end test, so the last tick leaves "0:00:00" and not the second
  // before it. A missing label does not keep the count-down from ending.
  if (auto* label = map->try_find<eng::ui::Label>(c.label)) label->set_text(CountdownText(*end - now, c.form));
  // At the exact target second the count-down still runs; the end work happens at the first tick
  // after it.
  if (now <= *end) return;
  // The time label and the cover are looked up separately, so one missing object does not keep the
  // other from being hidden.
  if (c.uncoversLegend) {
    if (eng::Object* time = map->try_find("Scroll/Texture/Legend/Time")) time->set_active(false);
    if (eng::Object* cover = map->try_find("Scroll/Texture/Legend/Cover")) cover->set_active(false);
  }
  AsBehaviour(ui).cancel_invoke(c.timer);
}

}  // namespace

using P = ProcessButtonWorldMapScreenPart;

void ProcessButtonWorldMapScreenPart::CloseWorldMap() {
  ProcessButton& self = ControllerOf(*this);
  // The scroll position is read before the screen changes. If the map, the bar or the settings are
  // missing, saving is skipped but the lobby still opens.
  if (eng::Object* map = PartOf<ProcessButtonScreensPart>(self).WorldMapMainObj.get()) {
    auto* bar = map->try_find<eng::ui::ScrollBar>("Scroll/ScrollBar");
    if (bar != nullptr && GamePlatform::settings != nullptr) {
      // The key joins server and id, so each such pair keeps its own position.
      GamePlatform::settings->set_float(FileManager::ServerID + "_" + FileManager::id + "_LastWorldMapPosition",
                                        bar->value());
    }
  }
  PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(ProcessButtonCorePart::UI_STATE::lobby);
}

void ProcessButtonWorldMapScreenPart::UpdateWorldMapTime() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* map = PartOf<ProcessButtonScreensPart>(self).WorldMapMainObj.get();
  if (map == nullptr) {
    AsBehaviour(self).cancel_invoke("UpdateWorldMapTime");
    return;
  }
  const int64_t now = worldmap::ServerNow();
  const int64_t ofDay = now - timetext::StartOfDay(now);
  // Hour and minute of the day, without padding: 49'530 seconds after midnight give "13" and "45",
  // and five past nine gives "9" and "5".
  const std::string args[] = {std::to_string(ofDay / 3600), std::to_string(ofDay / 60 % 60)};
  const TextManager& texts = TextManager::Instance();
  if (auto* label = map->try_find<eng::ui::Label>("TopIconPanel/Time/TimeText")) {
    // One is added because DayName counts from 1, so a weekday of 0 reads as Sunday.
    label->set_text(worldmap::DayName(timetext::Weekday(now) + 1) + texts.GetString("PB_TEXT_DAYTEXT") + " " +
                    Util::FormatText(texts.GetString("PB_TEXT_HOURANDMIN"), args));
  }
}

// The one count-down here that uncovers a spot: at its end Tick hides this same time label and the
// legend cover.
void ProcessButtonWorldMapScreenPart::UpdateLegendDungeonOpenTime_WillOpen() {
  Tick(ControllerOf(*this), {"UpdateLegendDungeonOpenTime_WillOpen", "Scroll/Texture/Legend/Time",
                             &P::LegendDungeonOpenRemainTime, DayForm::willOpenAfter2, true});
}
void ProcessButtonWorldMapScreenPart::UpdateOnePunchTotalOpenTime() {
  Tick(ControllerOf(*this), {"UpdateOnePunchTotalOpenTime", "TopIconPanel/OnePunch/OpenDate",
                             &P::onePunchTotalOpenRemainTime, DayForm::daysAgo});
}
// Shares its target date with UpdateOnePunchTotalOpenTime but writes another label in another
// form.
void ProcessButtonWorldMapScreenPart::UpdateOnePunchTotalOpenTime_WillOpen() {
  Tick(ControllerOf(*this), {"UpdateOnePunchTotalOpenTime_WillOpen", "TopIconPanel/OnePunch/OpenDay",
                             &P::onePunchTotalOpenRemainTime, DayForm::willOpenAfter});
}
void ProcessButtonWorldMapScreenPart::UpdateDirtyFightTotalOpenTime() {
  Tick(ControllerOf(*this), {"UpdateDirtyFightTotalOpenTime", "TopIconPanel/DirtyFightTotal/OpenDate",
                             &P::dirtyFightTotalOpenRemainTime, DayForm::daysAgo});
}
// The capital D makes this a different field from the one UpdateDirtyFightTotalOpenTime reads, so
// the two can hold different dates.
void ProcessButtonWorldMapScreenPart::UpdateDirtyFightTotalOpenTime_WillOpen() {
  Tick(ControllerOf(*this), {"UpdateDirtyFightTotalOpenTime_WillOpen", "TopIconPanel/DirtyFightTotal/OpenDay",
                             &P::DirtyFightTotalOpenRemainTime, DayForm::willOpenAfter});
}
// A span of 30 hours shows here as "30:00:00", while the WillOpen count-down on the same date
// speaks of 2 days.
void ProcessButtonWorldMapScreenPart::UpdateServerDimentionOpenTime() {
  Tick(ControllerOf(*this), {"UpdateServerDimentionOpenTime", "TopIconPanel/ServerDimention/OpenDate",
                             &P::serverDimentionOpenRemainTime, DayForm::hoursOnly});
}
void ProcessButtonWorldMapScreenPart::UpdateServerDimentionOpenTime_WillOpen() {
  Tick(ControllerOf(*this), {"UpdateServerDimentionOpenTime_WillOpen", "TopIconPanel/ServerDimention/OpenDay",
                             &P::serverDimentionOpenRemainTime, DayForm::willOpenAfter});
}
// The label sits inside the cover, and Tick leaves that cover in place when the time is up.
void ProcessButtonWorldMapScreenPart::UpdateMysteryDungeonOpenTime_WillOpen() {
  Tick(ControllerOf(*this), {"UpdateMysteryDungeonOpenTime_WillOpen", "Scroll/Texture/MysteryDungeon/Cover/Time",
                             &P::MysteryDungeonOpenRemainTime, DayForm::willOpenAfter});
}
