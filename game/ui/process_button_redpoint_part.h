#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonRedPointPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonRedPointPart> = true;

// The notification badges: one flag per `redpointtype_`, made by the first red-dot update,
// and the writers that put them onto the lobby, the world map and the combat choice.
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
  // The lobby menu elements that carry a badge (row ids of the `lobbymenu` table).
  enum class menulobbytype : int32_t {
    dailyreward = 1, facegram = 2, fedex = 3, achieve = 4, vipshop = 5, pvp = 6, cafe = 7, setup = 8,
    darkshop = 11, gameevent = 12, rankingEventLastReward = 13, charge = 14, store = 15, search = 16,
    DimentionGirl = 17, realPanti = 19, HeavenGirl = 20, DarkGirl = 21, DiaShop = 22, worldMap = 25,
    LegendlDungeon = 26, PeriodEvent = 27, noticemessage = 37, PurePanti = 42, GoldPanti = 47,
    SilverPanti = 55, MiniPanti = 56, CopperPanti = 57,
  };
  // The world map's spots.
  enum class worldMapType : int32_t {
    dailyreward = 0, facegram = 1, LegendlDungeon = 2, picnic = 3, DirtyFight = 4, dimentionCrack = 5,
    studyRoom = 6, mysteryDungeon = 7, picnicSkill = 8, market = 9, cookieShop = 10, hallOfFame = 11,
    dirtyfightTotal = 12, picnicSkill2 = 13, onePunchTotal = 14,
  };
  // The combat choice's badges.
  enum class CombatSelectType : int32_t { pvpRemain = 1, pvpTotalRemain = 2, adventure = 3 };
  // The premium package pages that carry the package badge.
  enum class PackagePage : int32_t {
    eventPackage = 9, diaPackage = 10, friendshipPackage = 11, darkPackage = 12, legendPackage = 13,
    piecePackage = 14,
  };
  friend constexpr std::string_view ui_enum_name(redpointtype_) { return "ProcessButton::redpointtype_"; }
  friend constexpr std::string_view ui_enum_name(menulobbytype) { return "ProcessButton::menulobbytype"; }
  friend constexpr std::string_view ui_enum_name(worldMapType) { return "ProcessButton::worldMapType"; }
  friend constexpr std::string_view ui_enum_name(CombatSelectType) { return "ProcessButton::CombatSelectType"; }

  // The badge flags by `redpointtype_` (index 0 unused); absent until the first red-dot update.
  std::optional<std::array<bool, 53>> redpointinfo;
  // The one-to-one inquiry's answer badge, as the server last said.
  bool FAQReddot = false;

  // One flag; writes nothing and reads false while the flags do not exist.
  void SetRedPointInfo(redpointtype_ type, bool flag);
  bool GetRedPointInfo(redpointtype_ type) const;

  // Recomputes the flags the player state decides and asks the server for the world-map
  // and PvP ones (their replies redraw the badges). Shows nothing itself.
  void updateredpoint();
  // Writes flags 1 to 51 onto the badges of the screens that are open; a closed screen or
  // a badge its template lacks is skipped (the screen's build shows it later).
  void OnOffRedPoint();
  // Shows the lobby menu element's "Dot" exactly when `flag`; for `worldMap` also the
  // lobby's "LobbyMenu_worldmap/On". No element: nothing happens.
  void SetMenuReddot(menulobbytype type, bool flag);
  // Whether the ranking-event record holds items or purchases to use.
  bool setMainEventReddot() const;
  // Rebuilds `specialGirlSummonDotDict`: the special-girl summon steps the player can pay
  // for, by group, and the private-item stage of complete groups under group * 100.
  void specialGirlSummonDotCheck();
  // Whether the premium package menu shows its badge. Applies the server's badge reset date
  // to the stored page visits once per user-data load.
  bool CheckPremiumPackageReddot();
};
