// The lobby's refresh records: the daily reward board, the study room's data and its
// speed-up popup, and the lobby background.
#include <string>

#include <fmt/format.h>

#include "engine/ui/widgets.h"
#include "game/data/playerinfo.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

RecordResult GameManagerLobbyPart::Record_updatedailyreward(const DataRecord& record) {
  // ST "1" asks for the review event and any other number reads as "0"; a text that is no
  // number at all is a damaged record, named, and it reads as "0" too.
  if (!record.ST.empty() && !net::ReadInt32(record.ST)) replies::UnknownCase(record, "read as \"0\"");
  PartOf<GameManagerLobbyPart>(*this).UpdateDailyReward(1, record.ST == "1" ? "1" : "0");
  return {};
}

RecordResult GameManagerLobbyPart::Record_getStudyRoomInfo(const DataRecord& record) {
  // ST is what the room does with the chairs, a number; each chair ("number*girl*end",
  // '#'-joined) starts with its number, and one without is left out of the room.
  if (!net::ReadInt32(record.ST)) return replies::UnknownCase(record);
  for (const std::string_view chair : net::SplitView(record.Data, '#')) {
    if (!chair.empty() && !net::ReadInt32(net::FieldAt(chair, 0, '*'))) {
      replies::Damaged(record, fmt::format("the chair \"{}\" has no chair number; it is left out", chair.substr(0, 60)));
    }
  }
  return replies::Call(record, &ProcessButtonStudyRoomPart::OnRecieveStudyData, std::string(record.ST),
                       std::string(record.Data));
}

RecordResult GameManagerLobbyPart::Record_UpdateBackGround(const DataRecord& record) {
  if (record.ST.empty()) return {};
  // The background is looked at before ST is read: a closed lobby background never fails.
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr ||
      replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).Background, "the lobby background") == nullptr)
    return {};
  const std::optional<int32_t> background = net::ReadInt32(record.ST);
  if (!background) return replies::NotANumber("the background id", record.ST);
  ChangeBackground(*background);
  return {};
}

RecordResult GameManagerLobbyPart::Record_UpdateSpeedStudy(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  eng::Object* popup = ui != nullptr ? replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).StudySpeedUp,
                                                           "the study speed-up popup")
                                     : nullptr;
  if (popup == nullptr) return {};
  if (auto* label = popup->find<eng::ui::Label>("Label (1)")) {
    label->set_text(std::to_string(Player(ControllerOf(*this)).Data_int[PlayerSlotKinds::ST_characterdata_int::skillexp]));
  }
  return {};
}
