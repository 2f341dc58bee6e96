#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The layouts a reward reaction record (kind 119) names in its ST: which screen shows the
// gain and how. The X list keeps each value and its name together.
#define GC_REACTION_REWARD_TYPES(X)                                                                   \
  X(dailymissionreward, 0) X(useskillbook, 1) X(dailypackage, 2) X(treasure, 3)                      \
  X(upgradefriendship, 4) X(guildmission, 5) X(dailymissionbox, 6) X(rankingeventproduct, 7)         \
  X(rankingeventdia, 8) X(dailystore, 9) X(dailycharge, 10) X(datepivot, 11) X(dailyreward, 12)     \
  X(rankingeventgetreward, 13) X(pvpreward, 14) X(dateratereward, 15) X(totalrewardopen, 16)         \
  X(totalrewarditems, 17) X(dimentioncrackpoint, 18) X(GuildDungeonPoint, 19)                        \
  X(LegendDungeonStore, 20) X(LegendDungeonPoint, 21) X(LegendDungeonRewardWindow, 22)               \
  X(LegendDungeonRewardItems, 23) X(GuildChargeReward, 24) X(upgradefriendship5, 25)                 \
  X(realpantibounsreward, 26) X(PeriodEventReward, 27) X(sendchattingcrystal, 28)                    \
  X(ItemEvolutionAllTitle, 29) X(ItemUpgradeAllTitle, 30) X(ItemEvolutionOrUpgradeAllItems, 31)      \
  X(useGoodsAllTitle, 32) X(useGoodsAllItem, 33) X(mysteryDungeonTreasure, 34)                       \
  X(purepantibounsreward, 35) X(TPantiBonusReward, 36) X(DailySchedule, 37)                          \
  X(SilverPantiBonusReward, 38) X(MiniPantiBonusReward, 39) X(CopperPantiBonusReward, 40)            \
  X(PostBoxMultiReceiveReward, 41) X(AttendanceReward, 42) X(HuntingTicketReceiveReward, 43)         \
  X(DailyMissionReceiveReward, 44) X(GuideMissionReceiveReward, 45)                                  \
  X(PostBoxSingleReceiveReward, 46) X(dailystoreEvent, 47) X(buyGuildStore, 48)                      \
  X(GrowthPowerPackage, 49) X(DailyMissionPackage, 50)

enum class reactionrewardtype : int32_t {
#define GC_REACTION_REWARD_VALUE(name, value) name = value,
  GC_REACTION_REWARD_TYPES(GC_REACTION_REWARD_VALUE)
#undef GC_REACTION_REWARD_VALUE
  max = 51,
};
constexpr std::string_view ui_enum_name(reactionrewardtype) { return "GameManager::reactionrewardtype"; }

namespace replies {

inline constexpr int32_t kReactionRewardTypes = static_cast<int32_t>(reactionrewardtype::max);

// The name of a value ("dailypackage"); the empty text outside the values.
constexpr std::string_view NameOfReactionReward(reactionrewardtype type) {
  switch (type) {
#define GC_REACTION_REWARD_NAME(name, value) \
  case reactionrewardtype::name:             \
    return #name;
    GC_REACTION_REWARD_TYPES(GC_REACTION_REWARD_NAME)
#undef GC_REACTION_REWARD_NAME
    case reactionrewardtype::max: break;
  }
  return {};
}

// The value each entry of the record's dispatch table handles, in table order: entry n must
// hold value n (the dispatch test reads it).
std::array<reactionrewardtype, kReactionRewardTypes> ReactionRewardBranches();
// Whether value `value` has a step once the features registered theirs.
bool RewardReactionHasStep(int32_t value);

}  // namespace replies
