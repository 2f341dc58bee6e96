// Filling a purchase-event popup: the dispatcher by kind, the frame of close and
// dismiss-for-today buttons, and the product rows most kinds are made of.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/limited_goods.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/purchase_event.h"
#include "game/shop/purchase_event_fill.h"
#include "game/shop/store_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_navigation_part.h"

namespace {

using PE = PurchaseEvent;
using GDM = GameDataManager;
using Bill = GameDataManager::billingTemplate_;
using Item = GameDataManager::itemTemplate_;
using Goods = GameDataManager::goodstype_;
using Str = playerinfo::ST_characterdata_string;

// How one kind lays out its product rows (paths relative to the popup; "{0}" in the row path
// is the product's place from 1, in the slot path the slot from 0).
struct RowLayout {
  // Billing rows in display order. A row's position in this list, not its number, picks the
  // product object it fills.
  std::vector<int32_t> rows;
  const char* rowPath;
  const char* slotPath;
  Item picture;
  const char* gradeFrame;
  const char* slotLabel;
  // Relative to the product object, as are the title, sold-out and buy paths; gradeFrame and
  // slotLabel are relative to one reward slot instead.
  const char* priceLabel;
  const char* countKey;  // null: no count
  const char* titleLabel;  // null: no title
  const char* soldOut;
  const char* buyButton;
  bool tintFirstSlot;  // slot 0 also tints "ItemIcon/Sprite", every slot "ItemIcon/Sprite (1)"
  bool namesList;      // the special pack's contents line
};

// The layout shared by the girl pack, the three panti packs with their own row lists, and the
// lunch pack. These kinds differ in their rows and in the text key of the purchase count. Price
// label and buy button are the same path, so that one object carries both the text and the click.
RowLayout PantiLayout(std::vector<int32_t> rows, const char* countKey) {
  return {std::move(rows),  "Product/OnOff/Product{0}", "itemslot_items_{0}", Item::profile_src, "ItemIcon/Sprite (1)",
          "name",           "LabelTex/Purchase",        countKey,             "NameTab/Label",    "Done",
          "LabelTex/Purchase", true,                    false};
}

// Gives nullopt for a kind whose popup is filled by another builder. SetPurchaseEventObj
// dereferences the result unchecked for the Good, Bad and Strong kinds, so those three must keep a
// non-empty row list here.
std::optional<RowLayout> LayoutOf(PE kind) {
  switch (kind) {
    case PE::SpecialPack:
      // The count key stays null because the contents line is written to "LabelTex/Label", the
      // same label the count would use; with both set, the contents would overwrite the count.
      return RowLayout{{10, 11}, "Product/OnOff/Product{0}", "itemslot_items_{0}", Item::profile_src,
                       "ItemIcon/Sprite (1)", "name", "LabelTex/Purchase", nullptr, nullptr, "Done",
                       "LabelTex/Purchase", true, true};
    case PE::TotalPack:
      return RowLayout{{7, 8, 9}, "Product/OnOff/Product{0}", "itemslot_items_{0}", Item::full_src,
                       "ItemIcon/Sprite (1)", "name", "LabelTex/Purchase", "PB_TEXT_CANBUYCOUNT", nullptr, "Done",
                       "LabelTex/Purchase", false, false};
    case PE::DailyPack:
      // This popup has its own object tree: slots sit under "Grid", the price is a child label of
      // the button, and "Cover" marks a sold-out product.
      return RowLayout{{14, 15, 16}, "NormalScroll/Grid/Product_{0}", "Grid/itemslot_items_{0}", Item::full_src,
                       "ItemIcon/Border", "desc", "Button/Label", nullptr, "title", "Cover", "Button", false, false};
    case PE::GirlPack: return PantiLayout({17, 18}, "PB_TEXT_DAILYBUYCOUNT");
    case PE::GoodPantiPackage: return PantiLayout({19, 20, 21}, "PB_TEXT_CANBUYCOUNT");
    case PE::BadPantiPackage: return PantiLayout({22, 23, 24}, "PB_TEXT_CANBUYCOUNT");
    case PE::StrongPantiPackage: return PantiLayout({25, 26, 27}, "PB_TEXT_CANBUYCOUNT");
    case PE::LunchPackage: return PantiLayout({28, 29, 30}, "PB_TEXT_CANBUYCOUNT");
    default: return std::nullopt;
  }
}

// Replaces the first "{0}" and returns a path without one unchanged. "Product/OnOff/Product{0}"
// with 2 becomes "Product/OnOff/Product2".
std::string WithPlace(std::string_view path, int32_t n) {
  std::string out(path);
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, std::to_string(n));
  return out;
}

// Without a player record the count reads "0", so the label can still be drawn.
std::string Bought(int32_t row) {
  const playerinfo* player = Player();
  return std::string(player != nullptr ? shop::BillingBought(player->Data_string[Str::binary_billing], row) : "0");
}

// Fills one product from one billing row: reward slots first, then price, count, title, contents,
// sold-out mark and buy button. It runs again on every refill, so it sets states outright and does
// not rely on what the last fill left. A product object absent from the popup is skipped.
void DrawProductRow(ProcessButton& self, eng::Object& popup, const RowLayout& layout, int32_t place, int32_t row) {
  eng::Object* product = popup.try_find(WithPlace(layout.rowPath, place));
  if (product == nullptr) return;
  std::vector<std::string> names;
  for (int32_t k = 0; k < purchaseevents::kRewardSlots; ++k) {
    eng::Object* slot = product->try_find(WithPlace(layout.slotPath, k));
    // A popup may hold fewer slot objects than kRewardSlots. Such a slot is passed over, and its
    // reward is then absent from the contents line too.
    if (slot == nullptr) continue;
    const purchaseevents::Reward reward = purchaseevents::RewardOf(row, k);
    // An empty reward type means the row has no reward in this slot. The loop goes on, since a
    // later slot is judged by its own columns.
    if (reward.type.empty()) {
      slot->set_active(false);
      continue;
    }
    // Needed because the slot may be hidden from before; the empty-reward branch above switches
    // slots off.
    slot->set_active(true);
    if (reward.IsItem()) {
      const int32_t id = net::Int32Or(reward.value);
      // An item and a goods reward share one slot object, so each branch sets both icons: one on,
      // the other off. Setting just one could leave two pictures on top of each other.
      ui::TryShowAt(slot, "GoodsIcon", false);
      ui::TryShowAt(slot, "ItemIcon", true);
      ui::TrySetSpriteAt(slot, "ItemIcon", std::string(GDM::itemTemplate(id, layout.picture)));
      purchaseevents::TintByGrade(*slot, layout.gradeFrame, id);
      if (layout.tintFirstSlot) {
        if (k == 0) purchaseevents::TintByGrade(*slot, "ItemIcon/Sprite", id);
        purchaseevents::TintByGrade(*slot, "ItemIcon/Sprite (1)", id);
      }
      if (layout.namesList) names.push_back(GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::name)));
    } else {
      ui::TryShowAt(slot, "GoodsIcon", true);
      ui::TryShowAt(slot, "ItemIcon", false);
      // Goods are looked up by their id text. When no row matches, the icon keeps its sprite and
      // the contents line leaves the reward out, but the slot stays visible with its description.
      const std::optional<int32_t> goodsRow = purchaseevents::GoodsRowOf(reward.type);
      if (goodsRow) ui::TrySetSpriteAt(slot, "GoodsIcon", std::string(GDM::goodstype(*goodsRow, Goods::icon)));
      if (layout.namesList && goodsRow) names.push_back(purchaseevents::GoodsCountName(*goodsRow, reward.value));
    }
    ui::TrySetLabelAt(slot, layout.slotLabel, std::string(reward.desc));
  }
  ui::TrySetLabelAt(product, layout.priceLabel, purchaseevents::PriceText(row));
  if (layout.countKey != nullptr) {
    // The arguments are positional: bought first, limit second. With 1 bought and a MaxBuyCount of
    // 3 the text receives "1" and "3".
    ui::TrySetLabelAt(product, "LabelTex/Label",
                      purchaseevents::Format(layout.countKey, {Bought(row), std::string(GDM::billingTemplate(row, Bill::MaxBuyCount))}));
  }
  if (layout.titleLabel != nullptr) {
    ui::TrySetLabelAt(product, layout.titleLabel, GDM::GetBillingTemplateTextData(row, static_cast<int32_t>(Bill::postdesc)));
  }
  // Names were collected in slot order, so the line lists the contents in the order the slots show
  // them.
  if (layout.namesList) ui::TrySetLabelAt(product, "LabelTex/Label", shop::JoinContents(names));
  // The mark is switched on here and otherwise left in the state the popup already has.
  if (purchaseevents::SoldOut(row)) ui::TryShowAt(product, layout.soldOut, true);
  purchaseevents::BindBuy(self, product->try_find(layout.buyButton), row);
}

// Does nothing for a kind without a layout.
void DrawProductRows(ProcessButton& self, eng::Object& popup, PE kind) {
  const std::optional<RowLayout> layout = LayoutOf(kind);
  if (!layout) return;
  int32_t place = 1;
  // The place advances even when a product object is absent, so later rows keep their own objects.
  // For the total pack, rows 7, 8 and 9 go to Product1, Product2 and Product3.
  for (int32_t row : layout->rows) DrawProductRow(self, popup, *layout, place++, row);
}

// The dismiss-for-today button and the close: "Check" shows only for the daily queue and
// while the kind is not dismissed today.
void Frame(ProcessButton& self, eng::Object& popup, PE kind, bool isCheck, std::string_view closePath) {
  eng::Object* check = popup.try_find("Check");
  purchaseevents::BindIfPresent(self, check, "OnCheckPurchaseEvent", kind);
  purchaseevents::BindIfPresent(self, popup.try_find(closePath), "ClosePurchaseEvent", kind);
  // The stored dismissal is consulted only when isCheck is true; a popup opened on its own hides
  // the button either way.
  ui::SetActive(check, isCheck && !PartOf<ProcessButtonPurchaseEventPart>(self).IsPurchaseEventCheck(kind));
}

void Frame(ProcessButton& self, eng::Object& popup, PE kind, bool isCheck) {
  // The daily pack keeps its close button under a different parent; the other kinds that come
  // through this overload use "Name/Close".
  Frame(self, popup, kind, isCheck, kind == PE::DailyPack ? "MainNameTab/Close" : "Name/Close");
}

void TitleFromRow(eng::Object& popup, int32_t row) {
  ui::TrySetLabelAt(&popup, "Name/Label", GDM::GetBillingTemplateTextData(row, static_cast<int32_t>(Bill::Title)));
}

// The ramen and udon popups: their texts, three products from `firstRow` and the sale
// count-down.
void GlobalPackagePopup(ProcessButtonPurchaseEventPart& shop, eng::Object& popup, const char* titleKey, const char* descKey,
                        int32_t firstRow, const char* timer, void (ProcessButtonPurchaseEventPart::*tick)()) {
  ui::TrySetLabelAt(&popup, "PackageName", TextManager::Instance().GetString(titleKey));
  ui::TrySetLabelAt(&popup, "Warning1/WarningText", TextManager::Instance().GetString(descKey));
  // Three products from firstRow, each in the "Item5" layout for five rewards. UI_STATE::none and
  // the empty action value name no screen to return to.
  PartOf<ProcessButtonBillingPart>(shop).OpenBillingGlobalPackage(&popup, firstRow, 3, 5, UI_STATE::none, "");
  // The timer lives on the controller that this part belongs to, so holding the part by reference
  // is enough. The member pointer is copied because the parameter ends with this call.
  purchaseevents::StartTimer(ControllerOf(shop), timer, [&shop, tick] { (shop.*tick)(); });
}

// The first billing row of each offer the panti builder draws.
int32_t RealPantiRow(PE kind) {
  switch (kind) {
    case PE::PurePantiPackage: return 148;
    case PE::TPantiPackage: return 149;
    case PE::SilverPantiPackage: return 150;
    case PE::CopperPantiPackage: return 152;
    // Serves RealPantiPackage, the remaining kind the dispatcher sends here. Row 151 is left out
    // of the run because the mini pack has its own builder.
    default: return 147;
  }
}

// The popups whose close button leaves for the lobby: one callback on an emptied list.
void CloseToLobby(ProcessButton& self, eng::Object& popup, PE kind) {
  // Clears the button's list before binding, so the close and the move to the lobby happen once
  // per click however often the popup was refilled. The kind is captured by value, as the click
  // comes long after this call returns.
  purchaseevents::BindOnly(self, popup.try_find("Name/Close"), [&self, kind] {
    PartOf<ProcessButtonPurchaseEventPart>(self).ClosePurchaseEvent(kind);
    PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(UI_STATE::lobby);
  });
}

}  // namespace

namespace purchaseevents {

Reward RewardOf(int32_t row, int32_t k) {
  // The billing columns repeat as type, value, description for each reward, hence the step of 3.
  // For k = 2 the type is read 6 columns after rewardtype1. This holds only while the enum keeps
  // those triples adjacent and in order.
  const auto col = [k](Bill first) { return static_cast<Bill>(static_cast<int32_t>(first) + 3 * k); };
  return {GDM::billingTemplate(row, col(Bill::rewardtype1)), GDM::billingTemplate(row, col(Bill::rewardvalue1)),
          GDM::billingTemplate(row, col(Bill::rewarddesc1))};
}

std::optional<int32_t> GoodsRowOf(std::string_view type) {
  // The search starts at row 1, so row 0 never matches. If an id occurs twice, the lower row wins.
  for (int32_t row = 1; row < GDM::goodstype.Rows(); ++row) {
    if (GDM::goodstype(row, Goods::goodsid) == type) return row;
  }
  return std::nullopt;
}

std::string GoodsCountName(int32_t goodsRow, std::string_view value) {
  const std::string name = GDM::GetGoodsTypeTextData(goodsRow, static_cast<int32_t>(Goods::name));
  // A single piece is shown by name alone. A value of "30" goes through the pieces text with the
  // name first and the count text second.
  if (net::ReadInt64(value) == int64_t{1}) return name;
  return Format("PB_TEXT_PIECES2", {name, std::string(value)});
}

void TintByGrade(eng::Object& slot, std::string_view path, int32_t itemId) {
  // A slot without a sprite at this path is left alone, so layouts may name parts that some slots
  // lack.
  if (auto* sprite = slot.try_find<eng::ui::Sprite>(path)) {
    sprite->set_color(Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(itemId, Item::grade))));
  }
}

// Looks the key up in the text table and puts the arguments in by position, so their order must
// match the placeholders of that text.
std::string Format(std::string_view key, std::vector<std::string> args) {
  return Util::FormatText(TextManager::Instance().GetString(std::string(key)), args);
}

std::string PriceText(int32_t row) {
  return Format("PB_TEXT_PRICEWITHCOMMA", {Util::ToPrice(net::Int64Or(GDM::billingTemplate(row, Bill::price)))});
}

bool SoldOut(int32_t row) {
  const playerinfo* player = Player();
  // With no player record nothing counts as sold out.
  return player != nullptr && shop::BillingSoldOut(player->Data_string[Str::binary_billing], row);
}

void BindBuy(ProcessButton& self, eng::Object* button, int32_t row) {
  // Binds by handler name, so the name must match the one registered for the purchase start. The
  // billing row travels as its argument. A null button is accepted, which lets callers pass a
  // failed lookup directly.
  if (button != nullptr) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(button, "SendBillingCheckInit", row);
}

void BindOnly(ProcessButton& self, eng::Object* button, std::function<void()> call) {
  auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr;
  if (b == nullptr) return;
  // Refills reach this again for the same button. Without the clear, three fills would leave three
  // callbacks and one click would run the action three times.
  b->on_click().clear();
  b->on_click().append(eng::ui::callback_entry(&AsBehaviour(self), std::move(call)));
}

void StartTimer(ProcessButton& self, const char* name, std::function<void()> tick) {
  // A refill starts it again; one timer of a name runs at a time.
  AsBehaviour(self).cancel_invoke(name);
  // The zero delay asks for the first tick at once, so the popup does not wait a full period for
  // its remaining time.
  AsBehaviour(self).invoke_repeating(name, 0, 1, std::move(tick));
}

}  // namespace purchaseevents

// Runs both when a popup is opened and when it is redrawn, so every branch must bear repetition:
// buttons must not gain a second binding and timers must be restarted, not added.
void ProcessButtonPurchaseEventPart::SetPurchaseEventObj(PurchaseEvent kind, bool isCheck) {
  eng::log_debug("ProcessButton::SetPurchaseEventObj({}, {})", Idx(kind), isCheck);
  eng::Object* popup = GetPurchaseEventArray(kind);
  if (popup == nullptr) return;
  ProcessButton& self = ControllerOf(*this);
  switch (kind) {
    case PE::SpecialPack:
    case PE::TotalPack:
    case PE::DailyPack:
    case PE::GirlPack:
      DrawProductRows(self, *popup, kind);
      Frame(self, *popup, kind, isCheck);
      break;
    case PE::GoodPantiPackage:
    case PE::BadPantiPackage:
    case PE::StrongPantiPackage:
      // The title comes from the first product's row: 19, 22 or 25 for these three kinds.
      TitleFromRow(*popup, LayoutOf(kind)->rows.front());
      DrawProductRows(self, *popup, kind);
      Frame(self, *popup, kind, isCheck);
      break;
    case PE::LunchPackage:
      // The same number as the first lunch row in LayoutOf; change both together, or the title
      // will come from a different offer than the products.
      TitleFromRow(*popup, 28);
      DrawProductRows(self, *popup, kind);
      purchaseevents::StartTimer(self, "UpdateLunchPackageTime", [this] { UpdateLunchPackageTime(); });
      Frame(self, *popup, kind, isCheck);
      purchaseevents::BindIfPresent(self, popup->try_find("BtnCoupon/BtnCouponText"), "OpenAmericanoCouponPopup");
      break;
    case PE::RealPantiPackage:
    case PE::PurePantiPackage:
    case PE::TPantiPackage:
    case PE::SilverPantiPackage:
    case PE::CopperPantiPackage:
      // The kind is passed along with its row because five offers share this one builder.
      PartOf<ProcessButtonPremiumStorePart>(*this).UpdateRealpantiUpdate(false, RealPantiRow(kind), kind);
      Frame(self, *popup, kind, isCheck);
      break;
    case PE::MiniPantiPackage:
      PartOf<ProcessButtonPremiumStorePart>(*this).UpdateMiniPantiUpdate(false, 151);
      Frame(self, *popup, kind, isCheck);
      break;
    case PE::RamenPackage:
      // Draws rows 32, 33 and 34. The timer name is also the key by which a running count-down is
      // cancelled, so it must differ from that of the udon popup.
      GlobalPackagePopup(*this, *popup, "PB_TEXT_PACKAGETITLE_RAMEN", "PB_TEXT_PACKAGEDESC_RAMEN", 32,
                         "UpdateRamenPackageTime", &ProcessButtonPurchaseEventPart::UpdateRamenPackageTime);
      break;
    case PE::UdonPackage:
      // Draws rows 35, 36 and 37, directly after the ramen rows.
      GlobalPackagePopup(*this, *popup, "PB_TEXT_PACKAGETITLE_UDON", "PB_TEXT_PACKAGEDESC_UDON", 35,
                         "UpdateUdonPackageTime", &ProcessButtonPurchaseEventPart::UpdateUdonPackageTime);
      break;
    case PE::DailyPantiPackage:
      Frame(self, *popup, kind, isCheck);
      PartOf<ProcessButtonPremiumStorePart>(*this).OpenBillingPanti(popup, 38, UI_STATE::none, "");
      break;
    case PE::ThanksgivingPackage:
      PartOf<ProcessButtonPremiumStorePart>(*this).OpenBillingPanti(popup, 45, UI_STATE::none, "");
      // Binding the close after the products are filled leaves its callback as the sole one on the
      // button, since the list is emptied first.
      CloseToLobby(self, *popup, kind);
      break;
    case PE::ChaosCubePackage:
      PartOf<ProcessButtonPremiumStorePart>(*this).OpenBillingPanti(popup, 58, UI_STATE::none, "");
      // Unlike the two lobby-bound offers beside it, this close stays on the current screen.
      purchaseevents::BindIfPresent(self, popup->try_find("Name/Close"), "ClosePurchaseEvent", kind);
      break;
    case PE::PeperoPackage:
      PartOf<ProcessButtonPremiumStorePart>(*this).OpenBillingPanti(popup, 78, UI_STATE::none, "");
      CloseToLobby(self, *popup, kind);
      break;
    case PE::FirstPack:
    case PE::MonthPack:
    case PE::ResetPackage:
    case PE::AlwaysPackage:
    case PE::SpecialPriceMonthPackage:
    case PE::SpecialPriceHPPackage:
      // These kinds share no row layout with the others, so the whole popup, including its use of
      // isCheck, is handed over.
      purchaseevents::FillOwnLayout(self, *popup, kind, isCheck);
      break;
    default:
      // The attention pack, the free-fight packs and the end marks keep their template.
      break;
  }
}
