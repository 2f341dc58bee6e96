#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/replies/data_record.h"
#include "game/ui/reaction_reward_fields.h"

// The reward reaction values applied outside the dispatch file, one function a value (or a
// group of values that share their steps).
namespace replies {

using ReactionStep = RecordResult (*)(const DataRecord& record, RewardFields& fields);

// Missions, schedules and the timed fly-ins.
RecordResult ReactDailyMissionReward(const DataRecord& record, RewardFields& fields);       // 0
RecordResult ReactGuildMission(const DataRecord& record, RewardFields& fields);             // 5
RecordResult ReactDailyMissionBox(const DataRecord& record, RewardFields& fields);          // 6
RecordResult ReactRankingEventGetReward(const DataRecord& record, RewardFields& fields);    // 13
RecordResult ReactPvpReward(const DataRecord& record, RewardFields& fields);                // 14
RecordResult ReactDailySchedule(const DataRecord& record, RewardFields& fields);            // 37
RecordResult ReactDailyMissionReceive(const DataRecord& record, RewardFields& fields);      // 44
RecordResult ReactGuideMissionReceive(const DataRecord& record, RewardFields& fields);      // 45
RecordResult ReactGrowthPowerPackage(const DataRecord& record, RewardFields& fields);       // 49
RecordResult ReactDailyMissionPackage(const DataRecord& record, RewardFields& fields);      // 50

// Row fly-ins on the screens of a feature.
RecordResult ReactRankingEventProduct(const DataRecord& record, RewardFields& fields);  // 7
RecordResult ReactDateRateReward(const DataRecord& record, RewardFields& fields);       // 15
RecordResult ReactBattleRewardPopup(const DataRecord& record, RewardFields& fields);    // 18, 19, 21
RecordResult ReactLegendDungeonStore(const DataRecord& record, RewardFields& fields);   // 20
RecordResult ReactPostBoxSingle(const DataRecord& record, RewardFields& fields);        // 46

// Girl growth.
RecordResult ReactUseSkillBook(const DataRecord& record, RewardFields& fields);       // 1
RecordResult ReactUpgradeFriendship(const DataRecord& record, RewardFields& fields);  // 4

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
