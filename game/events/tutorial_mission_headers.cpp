// The reply headers of a tutorial step and of cleared missions.
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/events/tutorial_calls.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;

// The guide mission during which a cleared first mission keeps its screen while no step
// of it is counted yet.
constexpr int64_t kGuideMissionStayOnScreen = 8;

// The clear reply carries one of these numbers in field 2; a number not listed here changes
// nothing on screen.
enum MissionKind : int32_t { kGuide = 1, kAchievement = 3, kMain = 4 };

}  // namespace

// Outside the lobby only the tutorial effect of the current screen is refreshed. In the lobby the
// mission display is updated first, then the effect.
void GameManagerEventsHeaderPart::Header_PT_processtutorial(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  const UI state = PartOf<ProcessButtonCorePart>(*ui).curUIState;
  if (state != UI::lobby) return PartOf<ProcessButtonFramePart>(*ui).UpdateTutorialEffect(state);
  tutorialcalls::updatemission(*ui, true);
  PartOf<ProcessButtonFramePart>(*ui).UpdateTutorialEffect(UI::lobby);
}

void GameManagerEventsHeaderPart::Header_PT_missionclear(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  const playerinfo* game = Player();
  if (!header.success || ui == nullptr || game == nullptr) return;
  // An unreadable kind ends the handling here, before any screen is changed.
  const std::optional<int32_t> read = net::header::NumberField(header, 2, "Header_PT_missionclear", "nothing is shown");
  if (!read) return;
  const int32_t kind = *read;
  const auto toLobby = [ui] { PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(UI::lobby, ""); };
  if (kind == kGuide) {
    const auto& slots = game->Data_int;
    // Only mission 8 with a count of zero or less keeps the screen: id 8 with count 0 stays, while
    // id 8 with count 1 or id 7 with count 0 goes to the lobby.
    if (slots[Int::guidemission_curid] != kGuideMissionStayOnScreen || slots[Int::guidemission_curcount] > 0) toLobby();
  } else if (kind == kMain) {
    toLobby();
  } else if (kind == kAchievement) {
    eng::Object* tab =
        PartOf<ProcessButtonCorePart>(*ui).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::achieve)].get();
    // The achievements tab may not exist at the moment; then there is no row to stamp and the
    // method returns quietly.
    eng::Object* grid = tab != nullptr ? tab->find("Scroll/Grid") : nullptr;
    const int32_t position = net::Int32Or(header.field(3));
    if (grid == nullptr) return;
    // The row position counts from 1, so "3" means child 2. Testing for less than 1 first keeps a
    // zero or negative value from wrapping when it is cast to size_t.
    if (position < 1 || static_cast<size_t>(position) > grid->child_count()) {
      eng::log_warning("mission cleared at row \"{}\", which the achievements list lacks", header.field(3));
      return;
    }
    // The stamp is attached to the row's own "stampposition" object; a row without one gets no
    // stamp.
    eng::Object* stamp = grid->child(static_cast<size_t>(position - 1))->find("stampposition");
    if (stamp != nullptr) PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("PopUP/Clear", stamp, false);
  }
}

void GameManagerEventsHeaderPart::Header_PT_missionclearAll(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  // Field 2 equal to "2" selects the daily title and any other value the general one; field 3 goes
  // to the reward popup unchanged.
  const char* title = header.field(2) == "2" ? "GM_DAILYMISSION_ALL_REWARD" : "GM_MISSION_ALL_REWARD";
  PartOf<ProcessButtonPopupPart>(*ui).OpenPopupRewardAll(header.field(3), ui::Text(title));
}
