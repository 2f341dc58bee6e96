#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLobbyMenuPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyMenuPart> = true;

// The lobby's four icon grids, rebuilt from the menu table on every entry to the lobby,
// with the package windows the server switches on and the two count-downs placed beside
// them.
class ProcessButtonLobbyMenuPart {
 public:
  // The lobby menu's entries.
  eng::Handle<eng::Object> Menu_ItemLobby, Menu_Lobby, Menu_Postbox, Menu_Achievement, Menu_Monthpack, Menu_FirstCharge,
      Menu_Store, Menu_ChargeReward, Menu_Package, Menu_SpecialPackage, Menu_BackGround, LobbyBanner;
  bool menu_lobby_item = true;
  bool menu_lobby_girlinfo = true;
  // The contest entry of the lobby menu, as the lobby-menu reply gives it.
  std::string ContestOn;
  bool contestReddot = false;
  // Items of the latest build; a row not placed again leaves a destroyed item behind.
  eng::Handle<eng::Object> postBoxObj, GachaObj, LobbyattendenceObj, specialGirlSummonLobbyObj;
  // The hint balloons over the lobby, made once per lobby root.
  eng::Handle<eng::Object> lobbytalkballonobj;
  // The event icon's dot as the server last sent it.
  bool LobbyEventIconReddot = false;
  // The player's best power score, as the power record gives it.
  int64_t myMaxpoint = 0;
  // The lobby notice the server last sent ('#' fields: 4 its id, 10 its revision).
  std::string showLobbyNoticeMessage;
  // End texts the lobby's two count-downs run to; empty while they do not run.
  std::string SpecialPricePackageRemainTimeInLobby, VipremainTimeInLobby;

  // Tears the four grids down and builds them again from the menu table, the player and
  // the server's settings; does nothing without a lobby root.
  void initMenu();

  void clicklobbymenu(std::string type, std::string desc);
  void click_lobbyetc(int32_t type);
  void clickmenu_item(eng::ui::ObjectRef obj, bool flag);
  void clickmenu_girlinfo(eng::ui::ObjectRef obj, bool flag);
  void OpenDailyPackage(std::string index, std::string actionvalue);

  // The server's package switches ('#' fields of `admin_realpantipackage`, the cube
  // discounts, the always-on package), read afresh at each call against the device clock
  // and this server's number. Empty or malformed settings read as closed (false or the
  // empty text); server ranges are "from:to".
  bool isAdminRealPantiPackage(int32_t entry) const;
  // The panti red dots: the field's first ','-value is 1.
  bool isAdminRealPantiReddot(int32_t entry) const;
  bool isAdminMiniPackage(int32_t entry) const;
  bool isAdminLobbyTotalPackage(int32_t row) const;
  std::string AdminLobbyTotalPackage(int32_t row) const;
  // The open discount entry, its icon name in `iconName`; empty text when none is open.
  std::string AdminCubeDiscount(std::string& iconName) const;

  // Whether the player already holds a limited reward: of the mini package's bonus table
  // (`type` is not read), of the package the lobby entry for `row` sells.
  bool IsHavePantiCheck(int32_t type);
  bool isAdminLobbyTotalItemCheck(int32_t row);
  // True while the always-on package is closed (system row `AlwaysPackage`).
  bool getPurchaseEventCloseByData_AlwaysPackage();

  // Once-a-second count-downs of the special-price package and the VIP bonus; each stops
  // itself when the lobby is gone.
  void UpdateSpecialPricePackageRemainTimeInLobby();
  void UpdateVipBounsRemainTimeInLobby();

  // Opens the lobby notice unless its revision was seen already.
  void ShowLobbyNoticePopup();
  // Set by the attendance reward's reply: the attendance popup keeps its day.
  bool NoChnageDayIndex = false;

  // The event's bonus-time explanation, from `admin_RankingeventBuff`.
  void OpenEventHotTimePopUp();

  // The event banner's title from the running ranking event's row.
  void SetEventName();
  // The purchase icon's shine, started `delay` seconds on.
  eng::Routine delayplayFX(float delay, int32_t position, eng::ui::ObjectRef fx, std::string grid);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  void PlaceSpecialPricePackage();
  void PlaceVipBonusTimer();
};
