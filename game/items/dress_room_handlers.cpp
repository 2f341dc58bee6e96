// The dress room's and the costume shop's handlers by name.
#include "engine/ui/handlers.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/ui/process_button_access.h"

// Registers eight dress room and costume shop methods in the handler table, each under a string
// that equals its method name. Click events name their handlers by such strings, so a key has to
// match its callers letter by letter, the spelling of BuyCoustom and the _sale suffix included.
void ProcessButtonDressRoomPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonDressRoomPart::OpenDressRoomPopup>("OpenDressRoomPopup");
  t.add<&ProcessButtonDressRoomPart::SetDressRoomGirlData>("SetDressRoomGirlData");
  t.add<&ProcessButtonDressRoomPart::EquipCostume>("EquipCostume");
  t.add<&ProcessButtonDressRoomPart::SetDressRoomShopGirlData>("SetDressRoomShopGirlData");
  t.add<&ProcessButtonDressRoomPart::SetDressRoomShopGirlData_sale>("SetDressRoomShopGirlData_sale");
  t.add<&ProcessButtonDressRoomPart::EquipCostumeAtDressRoomStore>("EquipCostumeAtDressRoomStore");
  t.add<&ProcessButtonDressRoomPart::BuyCoustom>("BuyCoustom");
  t.add<&ProcessButtonDressRoomPart::OpenDressRoomPopupForShopInfo>("OpenDressRoomPopupForShopInfo");
}
