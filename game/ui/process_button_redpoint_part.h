#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The notification badges: one flag per `redpointtype_`, made by the first red-dot update.
class ProcessButtonRedPointPart {
 public:
  enum class redpointtype_ : int32_t {
    relation = 1, dailyreward = 2, facegram = 3, killing_facegram = 4, postbox = 5, achieve = 6,
    dailymission = 7, search = 8, killing_search = 9, lobby_menu = 10, home = 11, adventure = 12, guild = 13,
    dailycharge = 14, gachashop = 15, store = 16, diashop = 17, dailyChargeContinuity = 18, worldMap = 19,
    LegendlDungeon = 20, PeriodEvent = 21, realPanti = 22, picnic = 23, dimentionCrack = 24, studyRoom = 25,
    noticemessage = 26, picnicSkill = 27, dirtyfight = 28, pvpRemain = 29, pvpTotalRemain = 30,
    CombatSelect_Adventure = 31, cookiemarket = 32, purePanti = 33, GoldPanti = 34, hallOfFame = 35,
    hallOfFameDirtyFightServerKing = 36, hallOfFamePVPServerKing = 37, PrivateItem = 38, guildDungeon = 39,
    guildDailyDonate = 40, DailySchedule = 41, dirtyfightTotal = 42, picnicSkill2 = 43, onePunchTotal = 44,
    mysteryDungeon = 45, Coffee = 46, rankingEventReward_personal = 47, rankingEventReward_guild = 48,
    rankingEventReward_total = 49, pvpRemain_new = 50, CopperPanti = 51, pvpTotalRemainCount = 52, max = 53,
  };
  friend constexpr std::string_view ui_enum_name(redpointtype_) { return "ProcessButton::redpointtype_"; }

  // The badge flags by `redpointtype_` (index 0 unused); absent until the first red-dot update.
  std::optional<std::array<bool, 53>> redpointinfo;

  // One flag; writes nothing and reads false while the flags do not exist.
  void SetRedPointInfo(redpointtype_ type, bool flag);
  bool GetRedPointInfo(redpointtype_ type) const;

  // Seam: recomputes the flags and the badges.
  void updateredpoint();
  // Seam: whether the premium package menu shows its badge.
  bool CheckPremiumPackageReddot();
};
