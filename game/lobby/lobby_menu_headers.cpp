// The notice, attendance and daily-mission package cases of the lobby's reply headers.
#include <string>
#include <utility>

#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/process_button_daily_mission_package_part.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/header/reply_header.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"

namespace {

// The attendance popup waits for the lobby's own fly-ins.
constexpr float kAttendanceDelay = 1.2f;

}  // namespace

// Passes fields 3 and 4 on without looking at header.success, unlike the two reward cases below.
void GameManagerLobbyHeaderPart::Header_noticemessage(const ReplyHeader& header) {
  LinksAboveLobby().OpenLiveNoticeMessage(header.field(3), header.field(4));
}

void GameManagerLobbyHeaderPart::Header_noticemessagereddot(const ReplyHeader& header) {
  // The notice list travels with '$' for the ',' that would split the header.
  std::string notices = header.field(3);
  // Each '$' is swapped, so "12$15" is stored as "12,15"; a '$' meant as plain text would become a
  // comma too.
  for (char& c : notices) {
    if (c == '$') c = ',';
  }
  // Stored before the red-dot call, so that whatever the call reads from this setting is already
  // the new list.
  PartOf<GameManagerSettingsPart>(*this).admin_noticemessage = std::move(notices);
  LinksAboveLobby().LiveNoticeMessageRedDot();
}

void GameManagerLobbyHeaderPart::Header_AttendanceReward(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  // Set before the popup is scheduled, so the flag is already in place when the popup opens.
  LobbyMenuStateOf(*ui).NoChnageDayIndex = true;
  LinksAboveLobby().DelayOpenAttendanceReward(*ui, kAttendanceDelay, header.field(3));
  // Passes the current state back in, so the tutorial effect is refreshed for the screen already
  // showing.
  PartOf<ProcessButtonFramePart>(*ui).UpdateTutorialEffect(PartOf<ProcessButtonCorePart>(*ui).curUIState);
}

void GameManagerLobbyHeaderPart::Header_DailyMissionPackageReward(const ReplyHeader& header) {
  if (!header.success) return;
  // With no live missions part the reply is dropped.
  if (auto* missions = LivePart<ProcessButtonDailyMissionPackagePart>()) missions->updatedailymissionpackage();
}
