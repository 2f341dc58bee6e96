// The reply headers of a gacha purchase and of the store purchase's two steps.
#include <string>

#include "game/client/sound/sound_manager.h"
#include "game/data/text_fields.h"
#include "game/net/seams/standalone_seams.h"
#include "game/shop/game_manager_shop_header_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_fwd.h"

namespace {
// Purchase kinds whose draws the header shows.
constexpr int32_t kGachaAccessory10 = 11, kGacha10 = 8, kGachaOne = 7;
}  // namespace

void GameManagerShopHeaderPart::Header_PT_buyitem(const ReplyHeader& header) {
  if (!header.success) return;
  const int32_t kind = net::Int32Or(header.field(2), -1);
  if (kind != kGachaAccessory10 && kind != kGacha10 && kind != kGachaOne) return;
  SoundManager::Instance().Play(SoundType::SE_GachaItem);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  if (kind == kGachaAccessory10) PartOf<ProcessButtonShopPart>(*ui).updategacha10_Accessory(header.field(3));
  if (kind == kGacha10) PartOf<ProcessButtonShopPart>(*ui).updategacha10(header.field(3));
}

void GameManagerShopHeaderPart::Header_PT_billing_checkinit(const ReplyHeader& header) {
  if (header.success) InAppManager::BuyProduct(header.field(2));
}

void GameManagerShopHeaderPart::Header_PT_billing_checkbill(const ReplyHeader& header) {
  if (header.success) InAppManager::PurchaseEnd();
}
