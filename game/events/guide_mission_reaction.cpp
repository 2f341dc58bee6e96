// The guide mission reward reaction: every reward icon, then the next guide mission.
#include "game/events/events_kinds.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/events/tutorial_calls.h"
#include "game/data/game_data_manager.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_fields.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/reaction_reward_timing.h"

namespace replies {
namespace {

using GDM = GameDataManager;

}  // namespace

// Value 45: every reward icon of the guide mission popup, then the next guide mission.
RecordResult ReactGuideMissionReceive(const DataRecord& record, RewardFields& fields) {
  // Both fields are read before the one failed() test, which covers them together. The
  // dereferences of goods and amount in the loop below rely on that early return.
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  const auto& popup = PartOf<ProcessButtonScreensPart>(*ui).MainMissionObj;
  eng::Object* screen = OpenScreen(record, popup, "the guide mission");
  if (screen == nullptr) return RecordResult::EndedEarly();
  // The reward button is switched off before the icons react, so it can't be pressed again while
  // they play.
  if (auto* button = screen->find<eng::ui::Button>("Window/reward")) button->set_enabled(false);
  if (eng::Object* grid = screen->try_find("Window/Grid")) {
    for (std::size_t i = 0; i < grid->child_count(); ++i) {
      // The grid's children all get the same goods and amount from the record; the two values are
      // not split between the icons.
      PartOf<ProcessButtonDetailPart>(*ui).reactionreward(grid->child(i)->try_find("Item"), *goods, *amount, false);
    }
  }
  // The handle is read again after the reactions, so the next mission is started only while the
  // popup still exists. A popup that is gone still counts as a handled record.
  if (popup.get() != nullptr) tutorialcalls::ClickMission(*ui, {}, false, true, 1.5f);
  return {};
}

}  // namespace replies
