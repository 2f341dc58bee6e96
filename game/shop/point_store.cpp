// The point store: its products from the server's list, the balance check, the quantity
// popup for coin products and the purchase through the confirmation dialog.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/use_count.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/shop/process_button_point_store_part.h"
#include "game/shop/store_rules.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Goods = PlayerGoodsKinds::goodsType;
using Ask = ProcessButtonConfirmPart::eAskType;

// Draws the point store's products from one text and takes a purchase from the button to the
// confirmation dialog. Products are separated by '*' and their fields by '#'; the second field is
// the type, which picks the picture, the handlers and the balance to pay from. A press goes either
// straight to the dialog or through a balance check that may first ask for a quantity. The paths
// meet in askpopup, whose text is key, price and type joined by commas, with the count as a fourth
// part after the quantity popup.
constexpr size_t kRequiredFields = 8;

// Picks the kinds whose picture and name the game manager's reward routine draws. Text that is not
// a number gives false, and the product is drawn from its own sprite and name.
bool DrawnAsReward(std::string_view kind) {
  const std::optional<int32_t> k = net::ReadInt32(kind);
  if (!k) return false;
  const auto goods = static_cast<Goods>(*k);
  return goods == Goods::item || goods == Goods::somegirl || goods == Goods::girlfriend || goods == Goods::AccessoryGoods;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, as it would be found at every
  // position and the loop would keep inserting.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void ProcessButtonPointStorePart::SetPointStoreItem(std::string Data) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).PointStore.get();
  if (store == nullptr) return;
  eng::Object* grid = ui::FindAt(store, "PointStoreScrollView/Grid");
  if (grid == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  const std::vector<std::string_view> products = net::SplitView(Data, '*');
  for (size_t i = 0; i < products.size(); ++i) {
    if (products[i].empty()) continue;
    const std::vector<std::string_view> f = net::SplitView(products[i], '#');
    // The first eight fields, 0 to 7, are read below without further tests, so a shorter product
    // is left out as a whole. Field 8 is optional and tested where it is used.
    if (f.size() < kRequiredFields) {
      eng::log_warning("ProcessButton::SetPointStoreItem: product {} has {} fields, not {}: skipped", i, f.size(),
                       kRequiredFields);
      continue;
    }
    eng::Object* entry = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseEvent/PointStore_item", grid, false);
    if (entry == nullptr) break;
    // The number is the product's place in the server's text, so skipped products leave gaps: with
    // product 1 too short, pointStoreItem0 is followed by pointStoreItem2.
    entry->set_name("pointStoreItem" + std::to_string(i));
    ui::ShowAt(entry, "EventTab", false);
    // A missing field, "0" and "- 0" leave the tab hidden. "1" and "- 1" show it with the label it
    // already has, and another value becomes a percentage, "30" as "30%".
    if (f.size() > 8 && f[8] != "0" && f[8] != "- 0") {
      ui::ShowAt(entry, "EventTab", true);
      if (f[8] != "1" && f[8] != "- 1") ui::SetLabelAt(entry, "EventTab/EventLabel", ui::EscapeMarkup(f[8]) + "%");
    }
    // The first field and the type together, such as "12#0". The handlers receive this as their
    // index.
    const std::string key = std::string(f[0]) + "#" + std::string(f[1]);
    // Names come from the server: shown with the mark-up escaped.
    const std::string name = ui::EscapeMarkup(f[2]);
    if (f[1] == "0") {
      ui::ShowAt(entry, "Product/Goods", true);
      for (const char* path : {"Product/CostumeImg", "Product/BackgroundImg", "Product/Girl"}) ui::ShowAt(entry, path, false);
      if (DrawnAsReward(f[7])) {
        if (GameManagerRewardPart* reward = LivePart<GameManagerRewardPart>()) {
          reward->SetSpriteAndNameForReactionReward(std::string(f[7]), std::string(f[4]), ui::FindAt(entry, "Product/Goods"),
                                                    ui::FindAt(entry, "ProductName"),
                                                    ui::FindAt(entry, "Product/Goods/Sprite"), true,
                                                    ProcessButtonCorePart::UI_STATE::pointStore);
        }
        // These kinds open the dialog directly, so no quantity popup is offered. The text is
        // joined here in the same order as in OnclickPointStoreBuyItem, for example "12#0,500,0".
        click.AddOnClickEvent(ui::FindAt(entry, "Button"), "askpopup", eng::ui::Arg{}, Ask::PointStoreBuy,
                              key + "," + std::string(f[5]) + "," + std::string(f[1]), true, 0.0f);
      } else {
        ui::SetSpriteAt(entry, "Product/Goods", std::string(f[3]));
        std::string label = name;
        // A single piece shows the bare name; an amount such as "5" is added with the word for
        // pieces.
        if (f[4] != "1") label += " " + std::string(f[4]) + TextManager::Instance().GetString("PB_TEXT_PIECES");
        ui::SetLabelAt(entry, "ProductName", label);
        click.AddOnClickEvent(ui::FindAt(entry, "Product/Goods/Sprite"), "opengoodsdetailpopup", std::string(f[7]));
        click.AddOnClickEvent(ui::FindAt(entry, "Button"), "OnclickPointStoreBuyItem", key, std::string(f[5]),
                              std::string(f[1]), std::string(f[7]));
      }
      ui::SetLabelAt(entry, "Sprite/Label (1)", ui::EscapeMarkup(f[6]));
      ui::SetLabelAt(entry, "Button/Label", std::string(f[5]));
    } else if (f[1] == "1" || f[1] == "2") {
      const bool costume = f[1] == "1";
      ui::ShowAt(entry, "Product/Goods", true);
      ui::ShowAt(entry, "Product/CostumeImg", costume);
      ui::ShowAt(entry, "Product/BackgroundImg", !costume);
      ui::ShowAt(entry, "Product/Girl", false);
      // The sprite is emptied but the object stays shown, because its child "Sprite" takes the
      // click that opens the details.
      ui::SetSpriteAt(entry, "Product/Goods", "");
      if (costume) {
        ui::SetSpriteAt(entry, "Product/CostumeImg", std::string(f[3]));
        // The name may hold a line break written as two characters, a backslash and an n; it
        // becomes a space so that the name stays on one line.
        ui::SetLabelAt(entry, "ProductName", Replace(name, "\\n", " "));
        click.AddOnClickEvent(ui::FindAt(entry, "Product/Goods/Sprite"), "openCostumedetailpopup",
                              std::string(f[0]));
      } else {
        if (auto* picture = entry->find<eng::ui::Sprite>("Product/BackgroundImg")) {
          picture->set_atlas("uibackground");
          picture->set_sprite_name(std::string(f[3]));
        }
        ui::SetLabelAt(entry, "ProductName", name);
        click.AddOnClickEvent(ui::FindAt(entry, "Product/Goods/Sprite"), "openBackGrounddetailpopup",
                              std::string(f[0]));
      }
      ui::ShowAt(entry, "Sprite", false);
      ui::SetSpriteAt(entry, "Button/Sprite", "IConMileage");
      ui::SetLabelAt(entry, "Button/Label", ui::EscapeMarkup(f[6]));
      click.AddOnClickEvent(ui::FindAt(entry, "Button"), "OnclickPointStoreBuyItem", key, std::string(f[5]),
                            std::string(f[1]), std::string(f[7]));
    }
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

void ProcessButtonPointStorePart::OnclickPointStoreBuyItem(std::string index, std::string price, std::string type,
                                                     std::string goodid) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  const std::optional<int64_t> cost = net::ReadInt64(price);
  // The price arrives as a handler's text and is checked before it meets the balance: a negative
  // amount would compare as less than a balance of 0.
  if (!cost || *cost < 0) {
    eng::log_warning("ProcessButton::OnclickPointStoreBuyItem: the price '{}' is no amount", price);
    return;
  }
  // Type "0" is paid from pointCoin, the other types from Coinmileage. The balance must match the
  // type, since the choice below is made from both.
  const int64_t balance = type == "0" ? player->Data_int[Int::pointCoin] : player->Data_int[Int::Coinmileage];
  const shop::PointStoreChoice choice = shop::ChoosePointStoreBuy(balance, *cost, type);
  switch (choice.kind) {
    case shop::PointStoreChoice::Kind::Short:
      PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", choice.messageKey, "main");
      return;
    case shop::PointStoreChoice::Kind::Quantity:
      ClickCountPointShoAll(std::move(goodid), std::to_string(choice.maxCount), std::move(index), std::move(price),
                            std::move(type));
      return;
    case shop::PointStoreChoice::Kind::Confirm:
      PartOf<ProcessButtonConfirmPart>(self).askpopup({}, Ask::PointStoreBuy, index + "," + price + "," + type, true, 0.0f);
      return;
  }
}

void ProcessButtonPointStorePart::ClickCountPointShoAll(std::string stdGoodsId, std::string stdMaxCount, std::string index,
                                                  std::string price, std::string type) {
  ProcessButton& self = ControllerOf(*this);
  // The shared quantity popup (it closes any open one and plays the click sound); its use
  // button is then given the point store's own answer in place of its default.
  use_count::ClickCountAll(self, std::move(stdGoodsId), std::move(stdMaxCount));
  eng::Object* popup = PvpStateOf(self).UseCountCheck.get();
  if (popup == nullptr) return;
  ui::SetLabelAt(popup, "TitleText", TextManager::Instance().GetString("PB_TEXT_BUYIT"));
  // The count is not among the arguments, as the player can still change it in the popup;
  // PointStoreCountUse reads it at the press.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("BtnUse"), "PointStoreCountUse", index, price, type);
}

void ProcessButtonPointStorePart::PointStoreCountUse(std::string index, std::string price, std::string type) {
  ProcessButton& self = ControllerOf(*this);
  // Read before the popup is destroyed below, because the count is taken from the quantity popup.
  const int64_t count = net::Int64Or(use_count::GetUseCountAll(self), 0);
  const int64_t each = net::Int64Or(price, 0);
  // A count of 0, or one that cannot be read, asks nothing, and the popup still closes. Three
  // pieces at 500 give "12#0,1500,0,3": the price is the total, followed by type and count.
  if (count >= 1) {
    PartOf<ProcessButtonConfirmPart>(self).askpopup(
        {}, Ask::PointStoreBuy, index + "," + std::to_string(each * count) + "," + type + "," + std::to_string(count), true,
        0.0f);
  }
  if (eng::Object* popup = PvpStateOf(self).UseCountCheck.get()) popup->destroy();
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
}
