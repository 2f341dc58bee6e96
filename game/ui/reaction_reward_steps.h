#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/replies/data_record.h"
#include "game/ui/reaction_reward_fields.h"

// The reward reaction values applied outside the dispatch file, one function a value (or a
// group of values that share their steps). A feature's own steps are declared in its folder
// (`<feature>_kinds.h`) and registered (`FeatureRegistry::rewardReactions`).
namespace replies {

using ReactionStep = RecordResult (*)(const DataRecord& record, RewardFields& fields);

// Missions, schedules and the timed fly-ins.
RecordResult ReactDailyMissionReward(const DataRecord& record, RewardFields& fields);       // 0
RecordResult ReactRankingEventGetReward(const DataRecord& record, RewardFields& fields);    // 13
RecordResult ReactPvpReward(const DataRecord& record, RewardFields& fields);                // 14
RecordResult ReactGrowthPowerPackage(const DataRecord& record, RewardFields& fields);       // 49

// Reward windows.
RecordResult ReactOpenRewardWindow(const DataRecord& record, RewardFields& fields);  // 16, 22, 29, 30, 32
RecordResult ReactRewardWindowItem(const DataRecord& record, RewardFields& fields);  // 17
RecordResult ReactLegendRewardItem(const DataRecord& record, RewardFields& fields);  // 23
RecordResult ReactItemAllItem(const DataRecord& record, RewardFields& fields);       // 31
RecordResult ReactUseGoodsItem(const DataRecord& record, RewardFields& fields);      // 33
RecordResult ReactPostBoxMultiReceive(const DataRecord& record, RewardFields& fields);  // 41

// The item index of daily store row `row` inside the list of its tab.
int32_t DailyStoreItem(int32_t row);
// The part of a mail row that shows goods of kind `goods` ("GoodsIcon", "ItemIcon" ...),
// `goodsIcon` being that kind's icon.
std::string_view MailRowIcon(eng::Object& row, int32_t goods, const std::string& goodsIcon);

}  // namespace replies
