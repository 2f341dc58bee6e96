// The picnic tent's records: the tent and its history, the experience refresh, the
// special-skill list after a level was learned, the experience popups and the answer to a
// seat fight.
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/picnic/process_button_picnic_attack_part.h"
#include "game/worldmap/picnic/process_button_picnic_skill_part.h"
#include "game/worldmap/picnic/process_button_picnic_tent_part.h"
#include "game/worldmap/picnic/process_button_tent_actions_part.h"

namespace {

template <class Part>
Part* Picnic(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  return ui != nullptr ? &PartOf<Part>(*ui) : nullptr;
}

}  // namespace

RecordResult GameManagerWorldmapPart::Record_getPicnicTentInfo(const DataRecord& record) {
  auto* picnic = Picnic<ProcessButtonPicnicTentPart>(record);
  if (picnic == nullptr) return {};
  // An attack's count-down plays on the tent as it is; its request brings the new one.
  if (!PartOf<ProcessButtonPicnicAttackPart>(*picnic).picnicAttackEffectOn.empty()) {
    eng::log_debug("GameManager: tent record {} skipped while an attack plays", record.index);
    return {};
  }
  if (record.ST == "1") {
    // The seats after the tent number are '*'-closed: a tent cut short loses its last,
    // unclosed seat, which is named.
    const std::size_t dot = record.Data.find('.');
    const std::string_view seats = dot == std::string_view::npos ? std::string_view() : record.Data.substr(dot + 1);
    replies::UnclosedEntry(record, seats, '*', "the tent's last seat");
    if (!picnic->PicnicTentBuild(record.Data)) return RecordResult::Fail("the tent");
  } else if (record.ST == "2") {
    const bool open = PartOf<ProcessButtonScreensPart>(ControllerOf(*picnic)).HanRiverPicnicTentObj.alive();
    if (!replies::Require(record, open, "the picnic tent")) return RecordResult::EndedEarly();
    picnic->PicnicTentHistory(record.Data);
  } else if (record.ST != "3") {  // "3" asks for nothing
    return replies::UnknownCase(record);
  }
  return {};
}

RecordResult GameManagerWorldmapPart::Record_UpdatePicnicExpInfo(const DataRecord& record) {
  auto* picnic = Picnic<ProcessButtonPicnicTentPart>(record);
  if (picnic == nullptr) return {};
  if (!picnic->PicnicTentExp(record.Data)) return RecordResult::Fail("the tent's experience");
  return {};
}

RecordResult GameManagerWorldmapPart::Record_UpgradePicnicSkillInfo(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonPicnicSkillPart::OnClickSpecialSkill);
}

RecordResult GameManagerWorldmapPart::Record_picnicExpPopup(const DataRecord& record) {
  // ST "1" is the experience gained and "2" a notice about the tent; nothing else is shown.
  if (record.ST != "1" && record.ST != "2") return replies::UnknownCase(record);
  auto* picnic = Picnic<ProcessButtonTentActionsPart>(record);
  if (picnic == nullptr) return {};
  if (!picnic->PicnicExpPopup(record.ST, record.Data)) return replies::NotANumber("the experience", record.Data);
  return {};
}

RecordResult GameManagerWorldmapPart::Record_picnicRemainAttackTimePopup(const DataRecord& record) {
  auto* picnic = Picnic<ProcessButtonPicnicAttackPart>(record);
  if (picnic == nullptr) return {};
  if (!picnic->PicnicAttackAnswer(record.Data)) return RecordResult::Fail("the seat fight's answer");
  return {};
}
