// Show reaction records (kind 104): a short reaction after a server-side event, the level-up
// banner, the class-up popup, the VIP level-up queue, flags for later screens and sounds.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/game_manager_ui_part.h"
#include "game/ui/kind_tables.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_fields.h"
#include "game/ui/show_reaction_steps.h"

namespace replies {
namespace {

using GDM = GameDataManager;
using RT = ProcessButtonCorePart::ReactionType;
// How long the level-up banner stays.
constexpr float kLevelUpSeconds = 4.0f;
// The class-up popup cannot be closed before this.
constexpr float kClassUpCloseAfter = 1.5f;

// Ends the level-up banner; on the game controller, which the stage keeps as long as the
// UI controller, and reading the banner from whichever UI controller is live by then.
eng::Routine EndLevelUpLater(float seconds) {
  co_await eng::seconds(seconds);
  ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  if (screens == nullptr) co_return;
  if (eng::Object* banner = screens->reactionobject_levelup.get()) banner->destroy();
}

using Step = RecordResult (*)(const DataRecord& record, RewardFields& fields);

RecordResult ShowNothing(const DataRecord&, RewardFields&) { return {}; }

// How long the killing-time search effect plays.
constexpr float kKillingTimeSeconds = 2.0f;

// Each search ends its own effect: a second search within the two seconds takes the
// reference, and the first effect must not stay on the screen.
eng::Routine EndKillingTimeEffectLater(eng::Handle<eng::Object> effect, float seconds) {
  co_await eng::seconds(seconds);
  if (eng::Object* shown = effect.get()) shown->destroy();
}

// Value 4: the killing-time content's search effect on its gauge.
RecordResult ShowKillingTimeSearch(const DataRecord& record, RewardFields&) {
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  auto& screens = PartOf<ProcessButtonScreensPart>(*ui);
  eng::Object* screen = screens.KillingTimeContentObj.get();
  if (!Require(record, screen != nullptr, "the killing-time content")) return RecordResult::EndedEarly();
  eng::Object* gage = screen->try_find("Gage");
  if (!Require(record, gage != nullptr, "the killing-time gauge")) return RecordResult::EndedEarly();
  const AssetRef asset = ResourceLoader::Load_FX("DateEffect");
  const auto effectTemplate = asset != nullptr ? asset->parsedTemplate() : nullptr;
  if (!Require(record, effectTemplate != nullptr, "the effect DateEffect")) return RecordResult::EndedEarly();
  eng::Object& effect = effectTemplate->instantiate(gage);
  UtilHelpers::ShaderReLink(effect, true);
  effect.set_position({0, 0, 0});
  effect.set_scale({-0.01f, -0.01f, -0.01f});
  screens.reactionobject_killingtime = effect.handle();
  AsBehaviour(*ui).start_routine(EndKillingTimeEffectLater(effect.handle(), kKillingTimeSeconds));
  return {};
}

RecordResult ShowLevelUp(const DataRecord& record, RewardFields&) {
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  auto& banner = PartOf<ProcessButtonScreensPart>(*ui).reactionobject_levelup;
  if (banner.get() != nullptr) return {};
  eng::Object* made = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("LobbyMenu/Lvup");
  if (made == nullptr) return RecordResult::EndedEarly();
  banner = made->handle();
  if (GameManager* game = LiveGameManager()) AsBehaviour(*game).start_routine(EndLevelUpLater(kLevelUpSeconds));
  return {};
}

RecordResult ShowClassUp(const DataRecord& record, RewardFields&) {
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  // One class-up popup at a time: the reference always holds the one the close button ends.
  auto& popup = PartOf<ProcessButtonScreensPart>(*ui).reactionobject_lvgradeup;
  if (eng::Object* old = popup.get()) old->destroy();
  eng::Object* made = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("PurchaseEvent/CLassUp");
  if (made == nullptr) return RecordResult::EndedEarly();
  popup = made->handle();
  playerinfo* game = Player();
  const int64_t level = game != nullptr ? game->Data_int[playerinfo::ST_characterdata_int::lv] : 0;
  using C = GDM::LVgradetable_;
  for (int32_t row = 1; row <= 9; ++row) {
    const std::optional<int64_t> min = net::ReadInt64(GDM::LVgradetable(row, C::minlevel));
    const std::optional<int64_t> max = net::ReadInt64(GDM::LVgradetable(row, C::maxlevel));
    if (!min || !max || level < *min || level >= *max) continue;
    ui::SetSpriteAt(made, "Profile/TitleEmblem", "Class" + std::string(GDM::LVgradetable(row, C::grade)));
    break;
  }
  ui::SetLabelAt(made, "Profile/Portrait_Pack/MyClass/MyClass", "LV " + std::to_string(level));
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEventDelay(made->find("Close"), "deletepopup", kClassUpCloseAfter,
                                                           int32_t{3});
  return {};
}

RecordResult ShowCardGradeUp(const DataRecord& record, RewardFields&) {
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  PartOf<ProcessButtonCorePart>(*ui).showReactionDic[RT::cardgradeup] = true;
  return {};
}

RecordResult ShowSound(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> sound = fields.Int(0);
  if (!sound) return fields.Failure();
  // The server may name a sound this build does not have: it plays nothing.
  if (*sound < 1 || *sound >= static_cast<int32_t>(SoundType::max)) {
    eng::log_warning("reply record {}: sound {} is not a sound; nothing plays", record.index, *sound);
    return {};
  }
  SoundManager::Instance().Play(static_cast<SoundType>(*sound));
  return {};
}

// Entry n handles reaction n. A null step is the named feature's, which registers it.
constexpr Step kShowSteps[] = {
    nullptr,           // date (girls)
    &ShowNothing,      // dateonenight
    &ShowLevelUp,      // levelup
    &ShowClassUp,      // lvgradeup
    &ShowKillingTimeSearch,  // killingtimecontent_search
    nullptr,           // afterevolution (girls)
    nullptr,           // gogirlfriend (girls)
    nullptr,           // viplevelup (shop)
    &ShowCardGradeUp,  // cardgradeup
    &ShowSound,        // sound
    nullptr,           // ChaosMake (items)
};
static_assert(std::size(kShowSteps) == static_cast<std::size_t>(RT::max), "one step a reaction");

// The step of each reaction: the table's own, then the ones the features registered.
const std::array<Step, std::size(kShowSteps)>& ShowSteps() {
  static const std::array<Step, std::size(kShowSteps)> steps = [] {
    std::array<Step, std::size(kShowSteps)> out{};
    std::copy(std::begin(kShowSteps), std::end(kShowSteps), out.begin());
    kinds::FillRegistered(std::span<Step>(out), Features().showReactions, "show reaction");
    return out;
  }();
  return steps;
}

}  // namespace

bool ShowReactionHasStep(int32_t value) {
  return value >= 0 && static_cast<std::size_t>(value) < std::size(kShowSteps) &&
         ShowSteps()[static_cast<std::size_t>(value)] != nullptr;
}

}  // namespace replies

RecordResult GameManagerUiPart::Record_showReaction(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the reaction", record.ST);
  // Taken as unsigned, so a negative value is past the end too.
  if (static_cast<uint32_t>(*type) >= static_cast<uint32_t>(ProcessButtonCorePart::ReactionType::max)) return {};
  replies::RewardFields fields(record.Data);
  const replies::Step step = replies::ShowSteps()[static_cast<std::size_t>(*type)];
  if (step == nullptr) {
    eng::log_error("reply record {}: show reaction {} has no step registered", record.index, *type);
    return {};
  }
  return step(record, fields);
}

