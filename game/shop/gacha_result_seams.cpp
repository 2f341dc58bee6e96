// The gacha result screens of ten draws, not built yet: each only writes a debug line naming itself.
#include <string>

#include "game/seams.h"
#include "game/shop/process_button_shop_part.h"

void ProcessButtonShopPart::updategacha10(std::string data) {
  seams::Seam("ProcessButton::updategacha10", seams::Quoted(data));
}
void ProcessButtonShopPart::updategacha10_Accessory(std::string data) {
  seams::Seam("ProcessButton::updategacha10_Accessory", seams::Quoted(data));
}
