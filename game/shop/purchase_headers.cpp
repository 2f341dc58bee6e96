// The reply headers of a gacha purchase, the store purchase's two steps and the point store.
#include <string>

#include "engine/core/log.h"

#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/data/text_fields.h"
#include "game/shop/game_manager_shop_header_part.h"
#include "game/shop/in_app_manager.h"
#include "game/shop/process_button_point_store_part.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {
// Purchase kinds whose draws the header shows.
constexpr int32_t kGachaAccessory10 = 11, kGacha10 = 8, kGachaOne = 7;
}  // namespace

// Field 2 is the purchase kind and field 3 the draw's result. All three accepted kinds play the
// sound, but only the two ten-draw kinds hand field 3 to the summon part; a single draw ends here
// with the sound.
void GameManagerShopHeaderPart::Header_PT_buyitem(const ReplyHeader& header) {
  if (!header.success) return;
  const std::optional<int32_t> read = net::header::NumberField(header, 2, "Header_PT_buyitem", "no draw is shown");
  if (!read) return;
  const int32_t kind = *read;
  if (kind != kGachaAccessory10 && kind != kGacha10 && kind != kGachaOne) return;
  SoundManager::Instance().Play(SoundType::SE_GachaItem);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  if (kind == kGachaAccessory10) PartOf<ProcessButtonSummonPart>(*ui).updategacha10_Accessory(header.field(3));
  if (kind == kGacha10) PartOf<ProcessButtonSummonPart>(*ui).updategacha10(header.field(3));
}

// Answers the request sent by SendBillingCheckInit: once the server agrees, field 2 goes to the
// store adapter, which starts the actual purchase.
void GameManagerShopHeaderPart::Header_PT_billing_checkinit(const ReplyHeader& header) {
  if (!header.success) return;
  if (InAppManager* store = InAppManager::Live()) {
    store->BuyProduct(std::string(header.field(2)));
  } else {
    eng::log_warning("billing start: no purchase adapter on the stage");
  }
}

void GameManagerShopHeaderPart::Header_PT_billing_checkbill(const ReplyHeader& header) {
  InAppManager* store = InAppManager::Live();
  // Without a live adapter the reply is dropped, whatever it says.
  if (store == nullptr) return;
  if (header.success) {
    // Each reply ends in exactly one of three calls. Field 2 is consulted only when the server did
    // not report success, so "replay" has no effect on a successful reply.
    store->PurchaseEnd();
  } else if (header.field(2) == "replay") {
    // The server granted this order before; only the store's confirmation is missing.
    store->PurchaseReplayed();
  } else {
    store->PurchaseRefused();
  }
}

void GameManagerShopHeaderPart::Header_pointStoreList(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonPointStorePart>(*ui).SetPointStoreItem(header.field(3));
}

// Refreshes the two balances on the open point store, then announces what was bought for the two
// result codes that have a message.
void GameManagerShopHeaderPart::Header_buyPointStore(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  // The store screen may have been closed by now; the labels are then skipped, but the message
  // below still appears. The amounts come from the player data and not from this reply, so that
  // data has to be current before this runs.
  if (eng::Object* store = PartOf<ProcessButtonScreensPart>(*ui).PointStore.get()) {
    const playerinfo* player = Player();
    ui::SetLabelAt(store, "IconCoinbg/CurrentCoin",
                   std::to_string(player != nullptr ? player->Data_int[playerinfo::ST_characterdata_int::pointCoin] : 0));
    ui::SetLabelAt(store, "IconMileageCoinbg/Currentmileage",
                   std::to_string(player != nullptr ? player->Data_int[playerinfo::ST_characterdata_int::Coinmileage] : 0));
  }
  std::string title, text;
  // Field 3 picks the wording: "-2" for a background and "-1" for a costume. With any other value
  // the balances are already refreshed and no message follows.
  if (header.field(3) == "-2") {
    title = "GM_SHOP_BACKGROUND_BUY";
    text = "GM_SHOP_BACKGROUND_BUY_OK";
  } else if (header.field(3) == "-1") {
    title = "GM_SHOP_COSTUME_BUY";
    text = "GM_SHOP_COSTUME_BUY_OK";
  } else {
    return;
  }
  // Up to here title and text hold only text keys. The message puts the name from field 4 directly
  // in front of the looked-up sentence, so that sentence has to read on from a name.
  TextManager& texts = TextManager::Instance();
  // What was bought is named by the server: shown with the mark-up escaped.
  PartOf<ProcessButtonMessagePart>(*ui).MessageBox(true, "", texts.GetString(title),
                                                   ui::EscapeMarkup(header.field(4)) + texts.GetString(text), "main");
}
