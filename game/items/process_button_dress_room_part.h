#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDressRoomPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDressRoomPart> = true;

// The girl's dress room and the costume shop (in the screens part's `dressRoomPopup`): the
// lists, the preview, and the equip, unequip and buy requests.
class ProcessButtonDressRoomPart {
 public:
  std::vector<std::string> myGirlCostumeList;
  // The costume of the last equip or unequip request sent from the dress room.
  int32_t sendCostumeID = 0;
  // Seams.
  void UpdateDressRoomPopup(int32_t girlIndex);
  void SetDressRoomGirlUserInfo(int32_t selectCostumeID);
  void SetDressRoomShopSaleInfo();
  // The card whose dress room is open; 0 for the shop.
  int32_t dressRoomGirlIndex = 0;

  // The dress room of card `girlindex` (from its girl state screen), and the costume shop
  // (from the world map); their close buttons go back where they came from.
  void OpenDressRoomPopup(int32_t girlindex);
  void OpenDressRoomShopPopup();
  void SetDressRoomGirlData(int32_t girlIndex, int32_t girlCostumeID);
  // The dress room's button: a worn costume (or the base look's worn one) comes off, from
  // the card that wears it; another goes on the open card.
  void EquipCostume(int32_t girlIndex, int32_t costumeID);
  void SetDressRoomShopGirlData(int32_t girlID, int32_t girlCostumeID, bool isEquip, bool onButtonClick);
  void SetDressRoomShopGirlData_sale(int32_t girlID, int32_t girlCostumeID);
  void EquipCostumeAtDressRoomStore(int32_t costumeID);
  // Refused with a message for a costume the player owns already.
  void BuyCoustom(int32_t girlCostumeID);
  // The preview of a costume a shop offers: `girlIndex` holds the costume id, `girlID` the
  // girl whose picture folder holds it; `icon` is not drawn. Its close goes to the world map.
  void OpenDressRoomPopupForShopInfo(std::string girlIndex, std::string name, std::string icon, std::string girlID);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
