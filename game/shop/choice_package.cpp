// One product of a package page whose products stand side by side.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/purchase_event_fill.h"
#include "game/shop/store_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"

// Fills one product of the page from the billing row purchaseIndex. count starts at 0 while the
// child names start at 1, so count 0 fills "Product1"; a row outside the table or a missing child
// changes nothing.
void GameManagerShopPart::UpdateChoicePackage(int32_t count, int32_t purchaseIndex, eng::Object* specialPackageObj) {
  using GDM = GameDataManager;
  using Item = GameDataManager::itemTemplate_;
  using Goods = GameDataManager::goodstype_;
  namespace pe = purchaseevents;
  ProcessButton* self = LiveProcessButton();
  if (specialPackageObj == nullptr || self == nullptr) return;
  if (purchaseIndex < 1 || purchaseIndex >= GDM::billingTemplate.Rows()) return;
  eng::Object* product = specialPackageObj->try_find("Product/OnOff/Product" + std::to_string(count + 1));
  if (product == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(*self);
  // Collects the reward names in slot order for the contents label, which is why that label is set
  // after the loop.
  std::vector<std::string> names;
  for (int32_t k = 0; k < pe::kRewardSlots; ++k) {
    eng::Object* slot = product->try_find("itemslot_items_" + std::to_string(k));
    if (slot == nullptr) continue;
    const pe::Reward reward = pe::RewardOf(purchaseIndex, k);
    // An unused reward hides its slot and adds no name, and the loop goes on, since a later slot
    // may still be filled.
    if (reward.type.empty()) {
      slot->set_active(false);
      continue;
    }
    if (reward.IsItem()) {
      const int32_t id = net::Int32Or(reward.value);
      ui::TryShowAt(slot, "GoodsIcon", false);
      ui::TryShowAt(slot, "ItemIcon", true);
      ui::TrySetSpriteAt(slot, "ItemIcon", std::string(GDM::itemTemplate(id, Item::profile_src)));
      // Slot 0 tints two sprites by the item's grade, the other slots only "Sprite (1)".
      if (k == 0) pe::TintByGrade(*slot, "ItemIcon/Sprite", id);
      pe::TintByGrade(*slot, "ItemIcon/Sprite (1)", id);
      click.AddOnClickEvent(slot, "OpenItemDetailPopup", std::string(reward.value));
      names.push_back(GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::name)));
    } else {
      ui::TryShowAt(slot, "GoodsIcon", true);
      ui::TryShowAt(slot, "ItemIcon", false);
      click.AddOnClickEvent(slot, "opengoodsdetailpopup", std::string(reward.type));
      // A goods type without a table row keeps the icon it has and stays out of the contents
      // label, but its detail popup is still bound above.
      if (const std::optional<int32_t> goodsRow = pe::GoodsRowOf(reward.type)) {
        ui::TrySetSpriteAt(slot, "GoodsIcon", std::string(GDM::goodstype(*goodsRow, Goods::icon)));
        names.push_back(pe::GoodsCountName(*goodsRow, reward.value));
      }
    }
    ui::TrySetLabelAt(slot, "name", std::string(reward.desc));
  }
  ui::TrySetLabelAt(product, "LabelTex/Purchase", pe::PriceText(purchaseIndex));
  ui::TrySetLabelAt(product, "LabelTex/Label", shop::JoinContents(names));
  // The mark is switched on for a sold out product and never off here, so a product that can be
  // bought keeps whatever state it had.
  if (pe::SoldOut(purchaseIndex)) ui::TryShowAt(product, "Done", true);
}
