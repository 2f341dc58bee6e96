// The guild mission reward reaction: its four reward texts, then the list rebuilt.
#include "game/guild/guild_kinds.h"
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
#include "game/guild/process_button_guild_donation_part.h"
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

// Value 5: the four reward texts of a guild mission, then the list rebuilt.
RecordResult ReactGuildMission(const DataRecord& record, RewardFields& fields) {
  // Plays a guild mission's reward as timed steps on the open mission window. The fields are read,
  // the mission's row is looked up, then four texts and the refresh of the list are queued with
  // growing delays. The returns for a bad field, a missing window or a missing row all come before
  // the first queued step, so none of them leaves a reaction half played.
  const std::optional<std::string_view> sent = fields.Text(0);
  const std::optional<int32_t> mission = fields.Int(0);
  // This one test covers both reads above; the later uses of *sent and *mission rely on it.
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).guildmissionobj, "the guild missions");
  if (screen == nullptr) return RecordResult::EndedEarly();
  RewardTarget target(record, screen);
  // Missions count from 1 and grid children from 0, so mission 3 is looked up as child 2.
  target.Path("Scroll/Grid").Child(*mission - 1).Path("Back");
  if (target.at() == nullptr) return target.Result();
  using C = GDM::guildmission_;
  constexpr std::array kTexts{C::rewarddesc1, C::rewarddesc2, C::rewarddesc3, C::rewarddesc4};
  for (std::size_t k = 0; k < kTexts.size(); ++k) {
    // The texts start at 0, 1, 2 and 3 times kRewardStep.
    PartOf<ProcessButtonDetailPart>(*ui).delayreactionreward(static_cast<float>(k) * kRewardStep, target.at(),
                                    GDM::GetGuildMissionTextData(*mission, static_cast<int32_t>(kTexts[k])));
  }
  // The refresh waits four steps, one more than the last text.
  PartOf<ProcessButtonGuildDonationPart>(*ui).delayreactionrefreshGuildMission(
      static_cast<float>(kTexts.size()) * kRewardStep, std::string(*sent));
  return {};
}

}  // namespace replies
