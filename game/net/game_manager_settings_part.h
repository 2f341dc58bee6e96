#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerSettingsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerSettingsPart> = true;

// The server-driven setting strings of the game stage's controller, kept as the server sends
// them and parsed where they are read.
class GameManagerSettingsPart {
 public:
  std::string admin_lobbymenu, admin_eventcontent, admin_bannerpopup, admin_realpantipackage,
      admin_contentsOnOff, admin_contentsOpenTerms, admin_serverStartDate, admin_cafeLinkNum,
      periodevent_info, admin_noticemessage, admin_realTimeCDNVersion, dirtyFightServerSchedule,
      onePunchServerSchedule, admin_cubeDicount, admin_premiumShopInfo, admin_PremiumShopRedDotReset,
      admin_AccessoryGacha;
  std::string dirtyFightDoubleFlag = "0";
  std::string admin_EventFlag, admin_RankingeventBuff, dailyCharge_new, ContestMainData, pvpTotalOpenDay,
      newTutorial, admin_specialPricePackageData, admin_packageStoreSpecialPackage;
};
