// The events' refresh records: the mission lists redrawn at once or after a delay, the
// tutorial's next step and pointer, and the ranking event's data, store, reward screen and
// last reward.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/running_events.h"
#include "game/events/process_button_event_dots_part.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/missions/process_button_guide_missions_part.h"
#include "game/events/tutorial_calls.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/delayed_refresh.h"
#include "game/replies/record_screens.h"
#include "game/replies/ui_states.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

// The done look of a claim button: opaque green.
constexpr eng::ui::Color kDoneGreen{0, 1, 0, 1};

}  // namespace

RecordResult GameManagerEventsPart::Record_updateTutorialEffect(const DataRecord& record) {
  const std::optional<int32_t> state = net::ReadInt32(record.ST);
  if (!state) return replies::NotANumber("the screen state", record.ST);
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (const std::optional<ProcessButtonCorePart::UI_STATE> screen = replies::ServerUIState(record, *state)) {
    PartOf<ProcessButtonFramePart>(*ui).UpdateTutorialEffect(*screen);
  }
  return {};
}

RecordResult GameManagerEventsPart::Record_processnexttutorial(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record))
    tutorialcalls::ProcessTutorial(*ui, TutorialStateOf(*ui).tutorialsubindex, false);
  return {};
}

RecordResult GameManagerEventsPart::Record_updatetutorialEffect(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record))
    PartOf<ProcessButtonFramePart>(*ui).UpdateTutorialEffect(PartOf<ProcessButtonCorePart>(*ui).curUIState);
  return {};
}

RecordResult GameManagerEventsPart::Record_updatemissionstate(const DataRecord& record) {
  return replies::RefreshNowOrLater(
      record, [](ProcessButton& ui) { PartOf<ProcessButtonGuideMissionsPart>(ui).updatemission(false); },
      [](ProcessButton& ui, float seconds) { PartOf<ProcessButtonGuideMissionsPart>(ui).delayupdatemission(seconds); });
}

RecordResult GameManagerEventsPart::Record_updatemissionstate_new(const DataRecord& record) {
  return replies::RefreshNowOrLater(
      record, [](ProcessButton& ui) { PartOf<ProcessButtonGuideMissionsPart>(ui).updatemission_new(false); },
      [](ProcessButton& ui, float seconds) { PartOf<ProcessButtonGuideMissionsPart>(ui).delayupdatemission(seconds); });
}

RecordResult GameManagerEventsPart::Record_updaterankingeventdata(const DataRecord& record) {
  // The first eight parts are the store's counts: one that is no number reads as 0.
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  for (std::size_t i = 0; i < parts.size() && i < 8; ++i) {
    if (!parts[i].empty() && !net::ReadInt64(parts[i])) {
      replies::Damaged(record, fmt::format("the store count {} \"{}\" is not a number; read as 0", i, parts[i].substr(0, 40)));
    }
  }
  Player(ControllerOf(*this)).setrankingeventdataa(record.Data);
  return replies::Call(record, &ProcessButtonEventDotsPart::setMainEventReddotMainLobby);
}

RecordResult GameManagerEventsPart::Record_updaterankingeventplayui(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonEventPlayPart::updaterankingeventstore);
}

// Kind 43: the reward is taken; the open reward screen's claim button shows it done.
RecordResult GameManagerEventsPart::Record_updaterankingeventrewardui(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* screen = replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).rankingeventrewardobj,
                                            "the ranking-event reward screen");
  if (screen == nullptr) return {};
  ui::SetLabelAt(screen, "Button/Label", ui::Text("GM_COMPLETION"));
  if (auto* claim = screen->find<eng::ui::Sprite>("Button")) claim->set_color(kDoneGreen);
  return {};
}

RecordResult GameManagerEventsPart::Record_updatelobbylasteventreward(const DataRecord& record) {
  // The kind reads nothing from ST, which the server leaves empty or writes as a number: a text
  // there is a damaged record, named, whose reward text still applies.
  if (!record.ST.empty() && !net::ReadInt32(record.ST)) replies::UnknownCase(record, "its reward text applies");
  if (ProcessButton* ui = replies::Controller(record)) {
    RunningEventsOf(*ui).showrewardlastevent.assign(record.Data);
    PartOf<ProcessButtonLobbyMenuPart>(*ui).initMenu();
  }
  return {};
}

void ProcessButtonGuideMissionsPart::delayupdatemission(float time) {
  ProcessButton& self = ControllerOf(*this);
  ++dailymissionClearCnt;
  AsBehaviour(self).start_routine(replies::CountDownRefresh(
      dailymissionClearCnt, time, [&self] { PartOf<ProcessButtonGuideMissionsPart>(self).updatemission(false); }));
}
