// The reward reactions of the battles' own screens.
#include "game/battle/battle_kinds.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/data/text_fields.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/boss_battle_seams.h"
#include "game/data/game_data_manager.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_fields.h"
#include "game/ui/reaction_reward_kinds.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/reaction_reward_timing.h"

namespace replies {
namespace {

using RT = reactionrewardtype;

}  // namespace

// Values 18, 19 and 21: a battle's reward popup, while that battle's screen is up.
RecordResult ReactBattleRewardPopup(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  // A legend dungeon record has an integer in field 0. Its value is not used, but reading it lets
  // a malformed one show up in `fields.failed()`.
  if (type == static_cast<int32_t>(RT::LegendDungeonPoint)) fields.Int(0);
  const std::optional<Gain> gain = ReadGain(fields);
  // Has to come before `gain` is dereferenced; a record that does not parse ends here, ahead of
  // the screen test.
  if (fields.failed()) return fields.Failure();
  bool open = false;
  // Both the battle object and its screen are asked for, because a battle object can exist while
  // no fight is shown.
  switch (static_cast<RT>(*type)) {
    case RT::dimentioncrackpoint:
      open = BattleFieldDimentionCrack::Instance != nullptr && BattleFieldDimentionCrack::Instance->PVPFieldObj.get();
      break;
    case RT::GuildDungeonPoint:
      open = battlefield::instance != nullptr && battlefield::instance->PVPFieldObj.get();
      break;
    // Serves `LegendDungeonPoint`. A kind without a case lands here too and, with the dungeon
    // open, runs on to the failure at the end.
    default: {
      const BattleFieldLegendDungeon* dungeon = BattleFieldLegendDungeon::Instance.get();
      open = dungeon != nullptr && dungeon->DungeonObj.get();
    }
  }
  // Past this test the chosen battle's instance is not null, so the calls below use it directly.
  if (!Require(record, open, "the battle")) return RecordResult::EndedEarly();
  if (static_cast<RT>(*type) == RT::dimentioncrackpoint) {
    BattleFieldDimentionCrack::Instance->ShowRewardPopup(gain->goods, static_cast<int32_t>(gain->amount));
    return {};
  }
  if (static_cast<RT>(*type) == RT::GuildDungeonPoint) {
    battlefield::instance->ShowRewardPopup(gain->goods, static_cast<int32_t>(gain->amount));
    return {};
  }
  if (static_cast<RT>(*type) == RT::LegendDungeonPoint) {
    BattleFieldLegendDungeon::Instance.get()->ShowRewardPopup(gain->goods, static_cast<int32_t>(gain->amount));
    return {};
  }
  return RecordResult::Fail("not a battle's reward kind");
}

// Value 20: a legend dungeon store product; the goods kind counts up from a base by product.
RecordResult ReactLegendDungeonStore(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> flag = fields.Int(0);
  const std::optional<Gain> gain = ReadGain(fields);
  const std::optional<int32_t> product = fields.Int(3);
  // All the fields are read before this one test, which makes the dereferences below valid.
  if (fields.failed()) return fields.Failure();
  // Any flag but 1 shows nothing and returns the same plain result as a reward that was shown; it
  // is not an error.
  if (*flag != 1) return {};
  const BattleFieldLegendDungeon* dungeon = BattleFieldLegendDungeon::Instance.get();
  eng::Object* screen = dungeon != nullptr ? dungeon->DungeonObj.get() : nullptr;
  if (!Require(record, screen != nullptr, "the legend dungeon")) return RecordResult::EndedEarly();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  RewardTarget target(record, screen);
  // The record counts products from 0 and the grid names them from 1, so product 2 is found at
  // `EventStore/Grid/Product3/Icon`. Widening to 64 bits keeps the + 1 from overflowing at the
  // largest product.
  target.Path("EventStore/Grid/Product" + std::to_string(int64_t{*product} + 1) + "/Icon");
  if (target.at() == nullptr) return target.Result();
  // The record gives the goods kind of product 0; with base 40, product 2 flies in as kind 42.
  FlyIn(*ui, target.at(), Gain{gain->goods + *product, gain->amount}, false);
  return {};
}

}  // namespace replies
