// The lobby's share of the controller's frame and tick: the talk balloons, the daily
// mission gauge, the study room and the mailbox count-downs.
#include <fmt/format.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/process_button_daily_mission_boxes_part.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/time_text.h"

namespace {

using loops::LabelText;
using loops::SetActive;
using loops::SetText;
using loops::Shown;
using loops::Text;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using Label = eng::ui::Label;
using timetext::Form;

// One minute, expressed in the microsecond unit of the frame clock.
constexpr eng::Micros kTalkBalloonCheck = 60 * loops::kSecond;

}  // namespace

// Once a minute, switches on each balloon flag that is still off and whose time has passed, then
// lets UpdateTalkballon act on the flags. Nothing here switches a flag off. Because of the
// interval, a balloon can appear up to about a minute after its time.
void ProcessButtonTalkBalloonPart::UpdateTalkBalloons(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  if (PartOf<ProcessButtonCorePart>(self).talkballonchecktime >= now) return;
  if (!PartOf<ProcessButtonTalkBalloonPart>(self).talkballon1 &&
      PartOf<ProcessButtonCorePart>(self).talkballon1time < now)
    PartOf<ProcessButtonTalkBalloonPart>(self).talkballon1 = true;
  if (!PartOf<ProcessButtonTalkBalloonPart>(self).talkballon2 &&
      PartOf<ProcessButtonCorePart>(self).talkballon2time < now)
    PartOf<ProcessButtonTalkBalloonPart>(self).talkballon2 = true;
  if (!PartOf<ProcessButtonTalkBalloonPart>(self).talkballon4 &&
      PartOf<ProcessButtonCorePart>(self).talkballon4time < now)
    PartOf<ProcessButtonTalkBalloonPart>(self).talkballon4 = true;
  PartOf<ProcessButtonTalkBalloonPart>(self).UpdateTalkballon();
  // The next check counts from this frame, not from the missed due time, so a long pause leads to
  // one check and not a run of them.
  PartOf<ProcessButtonCorePart>(self).talkballonchecktime = now + kTalkBalloonCheck;
}

// Moves the gauge towards the real points one point per step. With 5 points and 2 shown,
// successive steps draw 2, 3 and 4; the step that draws 4 also refreshes the boxes, and the next
// one draws 5.
void ProcessButtonDailyMissionBoxesPart::UpdateDailyMissionGauge(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* list = DailyMissionIconsOf(self).Menu_DailyMissionList.get();
  const GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>();
  // While the window is not visible or the back-key part has a popup open, the method returns
  // before counting, so the animation waits and carries on from the same point afterwards.
  if (!DailyMissionIconsOf(self).Menu_DailyMission.alive() || !Shown(list) ||
      (game != nullptr && game->popup.alive()))
    return;
  if (PartOf<ProcessButtonCorePart>(self).dailymissionboxtime >= now) return;
  PartOf<ProcessButtonCorePart>(self).dailymissionboxtime = now + loops::kStep;
  const int64_t points = PartOf<ProcessButtonContentPart>(self).userintdata(Slot::dailymissionpoint);
  // The counter otherwise only climbs, so a reset of the day's points needs this line to bring the
  // gauge back down.
  if (points == 0) PartOf<ProcessButtonDailyMissionBoxesPart>(self).lastdailymissionpoint = 0;
  int32_t full = 0;
  // The points of box 5 stand for a full gauge. `full` starts at 0 and the bar is divided only
  // when it is above 0, so an unusable table value shows an empty bar.
  codec::ParseInt32(GameDataManager::dailymissionreward(5, GameDataManager::dailymissionreward_::getpoint), full);
  if (auto* bar = dailyMissionParts.Get<eng::ui::ProgressBar>(*list, "GageBorder/Gage")) {
    bar->set_value(full > 0 ? static_cast<float>(PartOf<ProcessButtonDailyMissionBoxesPart>(self).lastdailymissionpoint) /
                                  static_cast<float>(full)
                            : 0);
  }
  // True just on the last step before the shown count catches up, so the five boxes are refreshed
  // once per climb and not at each step.
  if (points == PartOf<ProcessButtonDailyMissionBoxesPart>(self).lastdailymissionpoint + 1) {
    for (int32_t box = 1; box <= 5; ++box)
      PartOf<ProcessButtonDailyMissionBoxesPart>(self).dailymissionboxOnOff(box, "Box" + std::to_string(box));
  }
  // Raised after the bar is drawn, so the new count becomes visible on the next step.
  if (PartOf<ProcessButtonDailyMissionBoxesPart>(self).lastdailymissionpoint < points)
    ++PartOf<ProcessButtonDailyMissionBoxesPart>(self).lastdailymissionpoint;
}

// Rewrites the remaining time of each active mailbox row. There is no separate list of end times:
// each row carries its own as text in a label, and the tick parses that label again on every call.
void ProcessButtonLobbyPart::TickMailbox(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tab = PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::Fedex)].get();
  if (tab == nullptr) return;
  eng::Object* list = tab->find("ProductScrollview/MissionList");
  if (list == nullptr) return;
  if (auto* wrapper = list->get<ScrollWrapper>()) {
    wrapper->ScrollView(tab->find<eng::ui::ScrollView>("ProductScrollview"));
  }
  for (size_t i = 0; i < list->child_count(); ++i) {
    eng::Object* row = list->child(i);
    if (!row->active_self()) continue;
    // The label must keep a date form that Parse accepts. A row whose text does not parse is
    // skipped and its visible time stays as it was.
    const auto end = devicetime::Parse(LabelText(*row, "residual/residual"));
    if (!end) continue;
    const int64_t left = *end - now;
    const std::string clock = timetext::Format(left, Form::clock);
    // Under one whole day the clock stands alone; from one day on, the day count and the day word
    // go in front of it.
    SetText(row->find<Label>("residual/Time"),
            timetext::WholeDays(left) <= 0 ? clock
                                           : std::to_string(timetext::WholeDays(left)) + Text("PB_TEXT_DAY") + " " + clock);
  }
}
