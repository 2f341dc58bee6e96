// The notice, attendance and daily-mission package cases of the lobby's reply headers.
#include <string>
#include <utility>

#include "game/events/process_button_event_data_part.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/header/reply_header.h"
#include "game/seams.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_redpoint_part.h"

namespace {

// The attendance popup waits for the lobby's own fly-ins.
constexpr float kAttendanceDelay = 1.2f;

}  // namespace

void GameManagerLobbyHeaderPart::Header_noticemessage(const ReplyHeader& header) {
  if (auto* menu = LivePart<ProcessButtonLobbyMenuPart>()) menu->OpenNoticeMessage(header.field(3), header.field(4));
}

void GameManagerLobbyHeaderPart::Header_noticemessagereddot(const ReplyHeader& header) {
  // The notice list travels with '$' for the ',' that would split the header.
  std::string notices = header.field(3);
  for (char& c : notices) {
    if (c == '$') c = ',';
  }
  PartOf<GameManagerSettingsPart>(*this).admin_noticemessage = std::move(notices);
  if (auto* menu = LivePart<ProcessButtonLobbyMenuPart>()) menu->NoticeMessageRedDot();
}

void GameManagerLobbyHeaderPart::Header_AttendanceReward(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  PartOf<ProcessButtonLobbyMenuPart>(*ui).NoChnageDayIndex = true;
  PartOf<ProcessButtonEventDataPart>(*ui).DelayOpenAttendanceReward(kAttendanceDelay, header.field(3));
  PartOf<ProcessButtonFramePart>(*ui).UpdateTutorialEffect(PartOf<ProcessButtonCorePart>(*ui).curUIState);
}

void GameManagerLobbyHeaderPart::Header_DailyMissionPackageReward(const ReplyHeader& header) {
  if (!header.success) return;
  if (auto* missions = LivePart<ProcessButtonDailyMissionPart>()) missions->updatedailymissionpackage();
}

void ProcessButtonLobbyMenuPart::OpenNoticeMessage(std::string notices, std::string seen) {
  seams::Seam("ProcessButton::OpenNoticeMessage", seams::Quoted(notices), seams::Quoted(seen));
}
void ProcessButtonLobbyMenuPart::NoticeMessageRedDot() {
  const GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  PartOf<ProcessButtonRedPointPart>(ControllerOf(*this))
      .SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::noticemessage, game != nullptr && game->GetNoticeMessageRedDot());
}
