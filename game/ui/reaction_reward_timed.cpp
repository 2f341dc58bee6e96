// Reward reactions of missions, schedules and packages with several rewards: most show their
// fly-ins one after another at fixed steps, some mark the row received and redraw the list.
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
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_reward_reactions_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/reaction_reward_timing.h"
#include "game/ui/ui_text.h"

namespace replies {
namespace {

using GDM = GameDataManager;
using Tap = ProcessButtonCorePart::eMenuTap;
// The gap per place of a single delayed fly-in.
constexpr float kOrderStep = 0.3f;

// The enum value is the index into menuTapObj, so the array has to keep the order of eMenuTap. The
// result can be null, which is why the mission and PvP reactions put it through Require before
// using it.
eng::Object* Tab(ProcessButton& ui, Tap tab) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<std::size_t>(tab)].get();
}

ProcessButtonDetailPart& FlyIns(ProcessButton& ui) { return PartOf<ProcessButtonDetailPart>(ui); }

// The open screen for a record, or null after the log line.
eng::Object* Open(const DataRecord& record, const eng::Handle<eng::Object>& screen, std::string_view what) {
  return OpenScreen(record, screen, what);
}

// One fly-in onto `path` under `base`, after its place in the order.
RecordResult FlyInAtPlace(const DataRecord& record, ProcessButton& ui, eng::Object* base, std::string_view path,
                          int32_t order, int32_t goods, int64_t amount) {
  // The target keeps the outcome of the path lookup. When the path leads nowhere, its Result() is
  // handed back and no fly-in is queued.
  RewardTarget target(record, base);
  target.Path(path);
  if (target.at() == nullptr) return target.Result();
  // The place in the order becomes a delay: order 0 starts at once, order 3 waits 0.3 * 3 = 0.9
  // seconds. Records sent with rising orders therefore show one after another, without knowing of
  // each other.
  DelayedFlyIn(ui, kOrderStep * static_cast<float>(order), target.at(), goods, amount);
  return {};
}

using ui::Text;

}  // namespace

// The delay is worked out by the caller: FlyInAtPlace counts in steps of 0.3 seconds, the growth
// package in steps of kRewardStep.
void DelayedFlyIn(ProcessButton& ui, float seconds, eng::Object* target, int32_t goods, int64_t amount) {
  FlyIns(ui).delayreactionreward(seconds, target, goods, amount);
}

// A row without a label at `path` is left as it is, with no error, so one call can serve rows of
// different layouts.
void SetLabel(eng::Object& row, std::string_view path, std::string text) {
  if (auto* label = row.find<eng::ui::Label>(path)) label->set_text(std::move(text));
}

// Only a sprite on the object itself is coloured. Children are not searched, and an object without
// a sprite is left unchanged.
void SetSpriteColor(eng::Object& obj, const eng::ui::Color& color) {
  if (auto* sprite = obj.get<eng::ui::Sprite>()) sprite->set_color(color);
}

// Value 0: the achievement row's fly-in; the reward sound plays even without the row.
RecordResult ReactDailyMissionReward(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> row = fields.Int(0);
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  // One check covers the three reads above. It has to come before the first dereference, because a
  // part that could not be read leaves its optional empty.
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* tab = Tab(*ui, Tap::achieve);
  if (!Require(record, tab != nullptr, "the achievement tab")) return RecordResult::EndedEarly();
  eng::Object* list = tab->try_find("Scroll/Grid");
  // The row number counts from 1. The lower bound is tested before the cast, since row 0 would
  // pass the upper bound and then ask for child 0 - 1, which wraps to a huge index. A row outside
  // the list skips the fly-in and goes on to the sound.
  if (list != nullptr && *row >= 1 && static_cast<std::size_t>(*row) <= list->child_count()) {
    // Row 3 becomes child(2), because the children count from 0.
    FlyIns(*ui).reactionreward(list->child(static_cast<std::size_t>(*row - 1))->try_find("Border/MissionContent (1)/Slot"),
                               *goods, *amount, false);
  }
  SoundManager::Instance().Play(SoundType::SE_AchiveReward);
  return {};
}

// Value 13: the ranking event reward button, after its place in the order.
RecordResult ReactRankingEventGetReward(const DataRecord& record, RewardFields& fields) {
  // The order is the last part here, while value 14 has it first. Part 0 is not read, so its
  // content cannot fail the record.
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  const std::optional<int32_t> order = fields.Int(3);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = Open(record, PartOf<ProcessButtonScreensPart>(*ui).rankingeventrewardobj, "the ranking rewards");
  if (screen == nullptr) return RecordResult::EndedEarly();
  return FlyInAtPlace(record, *ui, screen, "Button", *order, *goods, *amount);
}

// Value 14: the PvP tab's reward button, after its place in the order.
RecordResult ReactPvpReward(const DataRecord& record, RewardFields& fields) {
  // The order comes first in this record, before the goods and the amount.
  const std::optional<int32_t> order = fields.Int(0);
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* tab = Tab(*ui, Tap::pvp);
  if (!Require(record, tab != nullptr, "the PvP tab")) return RecordResult::EndedEarly();
  return FlyInAtPlace(record, *ui, tab, "MyInfo/GetReward", *order, *goods, *amount);
}

// Value 49: a growth package row's rewards.
RecordResult ReactGrowthPowerPackage(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> index = fields.Int(0);
  const std::optional<int32_t> package = fields.Int(1);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = Open(record, PartOf<ProcessButtonScreensPart>(*ui).GrowthPowerPackageObj, "the growth package");
  if (screen == nullptr) return RecordResult::EndedEarly();
  RewardTarget row(record, screen);
  // The path and the child are resolved here first, so a row that is not there ends with the
  // target's own Result() instead of a silent return from the method below.
  row.Path("GrownPackageScrollView/Grid").Child(*index + 1);
  if (row.at() == nullptr) return row.Result();
  // The same index + 1 goes to Child above and to this call, and the two have to stay equal: index
  // 0 gives 1 in both. Otherwise the row checked would not be the row that shows the rewards.
  PartOf<ProcessButtonRewardReactionsPart>(*ui).ReactionGrowthPowerPackage(*index + 1, *package);
  return {};
}

}  // namespace replies

// Finds the row again from the screen handle, because the caller passes an index and not the row.
// A closed screen or an absent grid ends it without any fly-in.
void ProcessButtonRewardReactionsPart::ReactionGrowthPowerPackage(int32_t Gridindex, int32_t item) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).GrowthPowerPackageObj.get();
  eng::Object* grid = screen != nullptr ? screen->try_find("GrownPackageScrollView/Grid") : nullptr;
  eng::Object* row = grid != nullptr ? grid->child(static_cast<std::size_t>(Gridindex)) : nullptr;
  if (row == nullptr) return;
  using C = GameDataManager::GrowthPowerPackage_;
  const auto& table = GameDataManager::GrowthPowerPackage;
  for (int32_t k = 1; k <= 4; ++k) {
    // Type and amount sit in neighbouring columns, a pair for each reward. For k = 3 the type is
    // at rewardtype1 + 4 and the amount at rewardtype1 + 5, so the pairs must stay adjacent and in
    // order in the table.
    const int32_t typeColumn = static_cast<int32_t>(C::rewardtype1) + 2 * (k - 1);
    const std::string_view type = table.Cell(item, typeColumn);
    // The first empty type ends the list, so rewards have to fill the pairs from the front. A type
    // placed after a gap is not shown.
    if (type.empty()) break;
    eng::Object* slot = row->try_find("itemslot_items" + std::to_string(k));
    // A missing slot skips just its own reward. The delay depends on k, so the later ones keep
    // their times.
    if (slot == nullptr) continue;
    slot->set_active(true);
    // The four possible rewards start at 0, 0.6, 1.2 and 1.8 seconds.
    replies::DelayedFlyIn(ui, static_cast<float>(k - 1) * replies::kRewardStep, slot->try_find("GoodsIcon"),
                          net::Int32Or(type), net::Int64Or(table.Cell(item, typeColumn + 1)));
  }
}
