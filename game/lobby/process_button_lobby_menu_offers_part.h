#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLobbyMenuOffersPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyMenuOffersPart> = true;

// The lobby menu's entries that open offers: its clicks, the package windows the server
// switches on, the two count-downs placed beside them, the lobby notice and the event's
// bonus-time explanation.
class ProcessButtonLobbyMenuOffersPart {
 public:
  bool menu_lobby_item = true;
  bool menu_lobby_girlinfo = true;
  // The lobby notice the server last sent ('#' fields: 4 its id, 10 its revision).
  std::string showLobbyNoticeMessage;
  // End texts the lobby's two count-downs run to; empty while they do not run.
  std::string SpecialPricePackageRemainTimeInLobby, VipremainTimeInLobby;

  void clicklobbymenu(std::string type, std::string desc);
  void click_lobbyetc(int32_t type);
  void clickmenu_item(eng::ui::ObjectRef obj, bool flag);
  void clickmenu_girlinfo(eng::ui::ObjectRef obj, bool flag);
  void OpenDailyPackage(std::string index, std::string actionvalue);

  // Once-a-second count-downs of the special-price package and the VIP bonus; each stops
  // itself when the lobby is gone.
  void UpdateSpecialPricePackageRemainTimeInLobby();
  void UpdateVipBounsRemainTimeInLobby();

  // Opens the lobby notice unless its revision was seen already.
  void ShowLobbyNoticePopup();

  // The event's bonus-time explanation, from `admin_RankingeventBuff`.
  void OpenEventHotTimePopUp();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // The two count-downs' places in the menu build.
  void PlaceSpecialPricePackage();
  void PlaceVipBonusTimer();
};
