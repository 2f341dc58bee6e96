// The purchase-event popups with a layout of their own: the first-purchase offer, the
// month pass by grade, the reset package, the always-on package and the special-price
// packages.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/shop/limited_goods.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/shop/purchase_event_fill.h"
#include "game/shop/purchase_event_rules.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/ui_text.h"

namespace {

using PE = PurchaseEvent;
using GDM = GameDataManager;
using Bill = GameDataManager::billingTemplate_;
using Item = GameDataManager::itemTemplate_;
using Mission = GameDataManager::dailymissionTemplate_;
using HP = GameDataManager::specialPriceHPPackageTemplate_;
using Sys = GameDataManager::systemdataTemplate_;
using SysRow = GameDataManager::systemdataid;
using Str = playerinfo::ST_characterdata_string;
using Int = playerinfo::ST_characterdata_int;
namespace pe = purchaseevents;

std::string Translate(std::string_view key) { return TextManager::Instance().GetString(std::string(key)); }

// "Check" of the popup shows only for the daily queue and while not dismissed today.
void ShowCheck(ProcessButton& self, eng::Object* check, PE kind, bool isCheck) {
  ui::SetActive(check, isCheck && !PartOf<ProcessButtonPurchaseEventPart>(self).IsPurchaseEventCheck(kind));
}

// A popup without a texture at `path` stays as it is, so the layouts can set titles and ribbons
// without testing for them first.
void SetTexture(eng::Object& popup, std::string_view path, std::string name) {
  if (auto* texture = popup.try_find<eng::ui::Texture>(path)) texture->set_texture_name(std::move(name));
}

// The tween is put back to its start before it plays, so a window opened again runs the whole
// animation instead of going on from where it last stopped. A window that is null or has no tween
// is skipped.
void PlayOpening(eng::Object* window) {
  if (auto* scale = window != nullptr ? window->get<eng::ui::TweenScale>() : nullptr) {
    scale->reset_to_beginning();
    scale->play_forward();
  }
}

// Looks up "Close" once for both uses: the click that closes `kind`, and the back key, which is
// redirected only when the button exists.
void BindCloseAndBackKey(ProcessButton& self, eng::Object& popup, PE kind) {
  eng::Object* close = popup.try_find("Close");
  pe::BindIfPresent(self, close, "ClosePurchaseEvent", kind);
  if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
}

void FirstPack(ProcessButton& self, eng::Object& popup) {
  // The offer is closed before the store opens, so the popup's own bookkeeping, including bringing
  // up the next offer in the chain, is started first.
  pe::BindOnly(self, popup.try_find("FirstCharge/Button"), [&self] {
    PartOf<ProcessButtonPurchaseEventPart>(self).ClosePurchaseEvent(PE::FirstPack);
    PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(UI_STATE::store);
  });
  const playerinfo* player = Player();
  // Without player data this is false, so the four purchase buttons are hidden just as they are
  // for a player who has already bought something.
  const bool firstPurchase = player != nullptr && player->Data_int[Int::FirstBilling] < 1;
  for (int32_t i = 1; i <= 4; ++i) {
    eng::Object* button = popup.try_find("FirstCharge/BtnPurchase" + std::to_string(i));
    if (button == nullptr) continue;
    if (!firstPurchase) {
      button->set_active(false);
      continue;
    }
    // Buttons 1 to 4 stand for billing rows 66 to 69; for example, `BtnPurchase3` gives 65 + 3 =
    // 68. Renaming the buttons or moving those table rows changes what a click buys.
    const int32_t row = 65 + i;
    ui::TrySetLabelAt(button, "DiaAmount", std::string(GDM::billingTemplate(row, Bill::rewardvalue1)));
    ui::TrySetLabelAt(button, "DiaBonus", "+" + std::string(GDM::billingTemplate(row, Bill::rewardvalue2)));
    ui::TrySetLabelAt(button, "Price", pe::Format("PB_TEXT_NWON", {std::string(GDM::billingTemplate(row, Bill::price))}));
    // `row` is captured by value because the click comes long after the loop has ended. The popup
    // is closed first and the purchase request follows.
    pe::BindOnly(self, button, [&self, row] {
      PartOf<ProcessButtonPurchaseEventPart>(self).ClosePurchaseEvent(PE::FirstPack);
      PartOf<ProcessButtonBillingPart>(self).SendBillingCheckInit(row);
    });
  }
  // Closing the first-purchase offer dismisses it for today; it has no toggle of its own.
  pe::BindIfPresent(self, popup.try_find("FirstCharge/Close"), "OnCheckPurchaseEvent", PE::FirstPack);
}

void MonthPack(ProcessButton& self, eng::Object& popup, bool isCheck) {
  const playerinfo* player = Player();
  if (player == nullptr) return;
  // The chosen grade drives the rest of this layout: the card template, the billing row behind the
  // price and rewards, the title, the badge and the daily reward.
  const pe::MonthGrade grade = pe::ChooseMonthGrade(*player);
  eng::Object* grid = popup.try_find("MonthPackageScrollView/Grid");
  // The grid is cleared before the card is created, so filling the popup again does not pile a
  // second card on the first.
  summon::ClearGrid(grid);
  eng::Object* item = grid != nullptr ? PartOf<ProcessButtonCorePart>(self).GetPrefabsBase(
                                            "PackageLobby/" + std::string(grade.itemTemplate), grid, false)
                                      : nullptr;
  // A missing grid or card template skips only the card. The check, close button and title image
  // below are still set up.
  if (item != nullptr) {
    const std::string unit = Translate("GM_VAL");
    // Slot 0 shows the pass's daily reward, which comes from the daily mission table, not from the
    // billing row that feeds slots 1 to 7.
    const int32_t mission = net::Int32Or(PartOf<ProcessButtonShopPart>(self).GetDailymissionindex(grade.dailyRewardType));
    const std::string_view dailyType = GDM::dailymissionTemplate(mission, Mission::rewardtype);
    const std::string_view dailyValue = GDM::dailymissionTemplate(mission, Mission::rewardvalue);
    if (eng::Object* daily = item->try_find("itemslot_items_0"); daily != nullptr && !dailyType.empty() && !dailyValue.empty()) {
      ui::TrySetSpriteAt(daily, "Sprite", Util::GetGoodsIcon(dailyType));
      ui::TrySetLabelAt(daily, "name", std::string(dailyValue) + unit);
    }
    // Slot numbers run one ahead of the rewards because slot 0 is the daily one: slot 1 shows
    // reward 0 and slot 7 shows reward 6. The billing row's last reward, number 7, has no slot
    // here.
    for (int32_t j = 1; j <= 7; ++j) {
      eng::Object* slot = item->try_find("itemslot_items_" + std::to_string(j));
      if (slot == nullptr) continue;
      const pe::Reward reward = pe::RewardOf(grade.billingRow, j - 1);
      // Visibility is set before the skip, so an unfilled slot is hidden and a filled one is shown
      // whatever state the template had.
      slot->set_active(reward.Filled());
      if (!reward.Filled()) continue;
      ui::TrySetSpriteAt(slot, "Sprite", Util::GetGoodsIcon(reward.type));
      ui::TrySetLabelAt(slot, "name",
                        pe::GoodsAmountText(reward.type, reward.value, Util::GetGoodsName(reward.type), " ", unit));
    }
    ui::TrySetLabelAt(item, "Price", pe::PriceText(grade.billingRow));
    ui::TrySetLabelAt(item, "Label", Translate(grade.titleKey));
    pe::BindBuy(self, item->try_find("Price/BtnPrice"), grade.billingRow);
    // An empty badge name leaves the card's badges as the template has them. Otherwise all four
    // are switched off first, so that only the grade's own badge remains.
    if (*grade.badge != '\0') {
      for (const char* badge : {"Deluxe", "Superiol", "Prestige", "Nobless"}) ui::TryShowAt(item, badge, false);
      ui::TryShowAt(item, grade.badge, true);
    }
    ui::TryShowAt(item, "Done", grade.allOwned);
    ui::TryShowAt(item, "SoldOut", grade.allOwned);
  }
  eng::Object* check = popup.try_find("Check");
  // `BindIfPresent` adds a handler without emptying the list, so the old clicks are cleared here.
  // Otherwise one click after a refill could run the dismissal more than once.
  if (auto* button = check != nullptr ? check->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  pe::BindIfPresent(self, check, "OnCheckPurchaseEvent", PE::MonthPack);
  eng::Object* close = popup.try_find("Close");
  // Closing the month pass also returns the player to the lobby screen, which is why it uses its
  // own callback and not the plain "ClosePurchaseEvent" binding.
  pe::BindOnly(self, close, [&self] {
    PartOf<ProcessButtonPurchaseEventPart>(self).ClosePurchaseEvent(PE::MonthPack);
    PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(UI_STATE::lobby);
  });
  if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
  SetTexture(popup, "TitleImgText", "ImgText/" + std::string(grade.titleImage));
  ShowCheck(self, check, PE::MonthPack, isCheck);
}

// One reward slot of a reset-package product.
void ResetSlot(eng::Object& slot, const pe::Reward& reward, int32_t k) {
  const std::string unit = Translate("GM_VAL");
  // For an item reward the value is an item id, not an amount. A reward of type "21" with value
  // "305" means one piece of item 305, hence the fixed count of "1" below.
  if (reward.IsItem()) {
    const int32_t id = net::Int32Or(reward.value);
    // The slot template holds both icons, so each branch hides one and shows the other; setting
    // only its own would leave the two overlapping.
    ui::TryShowAt(&slot, "GoodsIcon", false);
    ui::TryShowAt(&slot, "ItemIcon", true);
    ui::TrySetSpriteAt(&slot, "ItemIcon", std::string(GDM::itemTemplate(id, Item::profile_src)));
    // "Sprite" is tinted for the first slot only, while "Sprite (1)" is tinted for each item slot.
    if (k == 0) pe::TintByGrade(slot, "ItemIcon/Sprite", id);
    pe::TintByGrade(slot, "ItemIcon/Sprite (1)", id);
    ui::TrySetLabelAt(&slot, "name", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::name)));
    ui::TrySetLabelAt(&slot, "Count", "1" + unit);
  } else {
    ui::TryShowAt(&slot, "ItemIcon", false);
    ui::TryShowAt(&slot, "GoodsIcon", true);
    ui::TrySetSpriteAt(&slot, "GoodsIcon", Util::GetGoodsIcon(reward.type));
    ui::TrySetLabelAt(&slot, "name", Util::GetGoodsName(reward.type));
    // The amount is read as 64-bit, so goods counts beyond the 32-bit range still come through.
    ui::TrySetLabelAt(&slot, "Count",
                      ProcessButtonHelpersPart::GetOverNumString(net::Int64Or(reward.value), 0, "N0") + unit);
  }
}

void ResetPackage(ProcessButton& self, eng::Object& popup) {
  const GameManagerSpecialOffersPart* game = LivePart<GameManagerSpecialOffersPart>();
  const playerinfo* player = Player();
  if (game == nullptr || player == nullptr || game->admin_EventFlag.empty()) return;
  // The flag text is a '#'-list. Field 3 holds the billing rows, separated by commas, and field 5
  // the value handed to the purchase limit. With "a#b#c#101,102#d#2", `list` is "101,102" and
  // `need` is "2". Both are views into `admin_EventFlag`, so that string must not change while
  // they are in use.
  const std::vector<std::string_view> flags = net::SplitView(game->admin_EventFlag, '#');
  const std::string_view list = flags.size() > 3 ? flags[3] : std::string_view();
  const std::string_view need = flags.size() > 5 ? flags[5] : std::string_view();
  std::vector<int32_t> rows;
  for (std::string_view cell : net::SplitView(list, ',')) {
    // Empty cells, as left by a trailing comma, are dropped without a warning.
    if (cell.empty()) continue;
    const std::optional<int32_t> row = net::ReadInt32(cell);
    // A cell must be a number from 1 up to the last billing row. A bad one costs only its own
    // product: with "101,x,102" the popup still offers 101 and 102.
    if (!row || *row < 1 || *row >= GDM::billingTemplate.Rows()) {
      eng::log_warning("purchase events: reset package row \"{}\" is no billing row", cell);
      continue;
    }
    rows.push_back(*row);
  }
  const std::string& counts = player->Data_string[Str::binary_billing];
  // The limit is worked out once over all accepted rows, because whether one product is closed
  // depends on what was bought among the others.
  const pe::ResetLimit limit = pe::ResetPackageLimit(counts, rows, need);
  ui::TrySetLabelAt(&popup, "BgtitleText/TitleText", Translate("PB_TEXT_RESETPACKAGE_DESC"));
  eng::Object* grid = popup.try_find("ProductScrollView/Grid");
  summon::ClearGrid(grid);
  if (grid == nullptr) return;
  // Products appear in the order of the flag's list, and a row listed twice gives two products.
  for (int32_t row : rows) {
    eng::Object* product = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseEvent/LobbyPackage5_Item", grid, false);
    if (product == nullptr) continue;
    for (int32_t k = 0; k < pe::kRewardSlots; ++k) {
      eng::Object* slot = product->try_find("itemslot_items_" + std::to_string(k));
      if (slot == nullptr) continue;
      const pe::Reward reward = pe::RewardOf(row, k);
      // The type alone decides here, unlike in the month pass, where a slot also needs a value to
      // be shown.
      slot->set_active(!reward.type.empty());
      if (!reward.type.empty()) ResetSlot(*slot, reward, k);
    }
    ui::TrySetLabelAt(product, "LabelTex/Purchase", pe::PriceText(row));
    ui::TrySetLabelAt(product, "LabelTex/Label",
                      pe::Format("PB_TEXT_CANBUYCOUNT", {std::string(shop::BillingBought(counts, row)),
                                                         std::string(GDM::billingTemplate(row, Bill::MaxBuyCount))}));
    ui::TrySetLabelAt(product, "NameTab/Label", GDM::GetBillingTemplateTextData(row, static_cast<int32_t>(Bill::desc)));
    // Once the limit is reached, products outside `limit.bought` are closed, while those in it
    // stay open until their own count runs out. With rows 101, 102 and 103 and only 101 in
    // `bought`, 102 and 103 show "Done" at once, and 101 shows it only when `SoldOut(101)` is
    // true.
    const bool closedByLimit =
        limit.reached && std::find(limit.bought.begin(), limit.bought.end(), row) == limit.bought.end();
    ui::TryShowAt(product, "Done", closedByLimit || pe::SoldOut(row));
    pe::BindBuy(self, product->try_find("LabelTex/Purchase"), row);
  }
  // The grid is laid out after the loop, when all its products have been added.
  summon::Reposition(grid);
}

void AlwaysPackage(ProcessButton& self, eng::Object& popup, bool isCheck) {
  // The product on sale is chosen by the system data table. If the cell does not read as a number,
  // the buy button gets no callback and a warning is logged, but closing and dismissing are still
  // bound.
  const std::optional<int32_t> row = net::ReadInt32(GDM::systemdataTemplate(SysRow::AlwaysPackage, Sys::value1));
  if (row) {
    pe::BindOnly(self, popup.try_find("FirstCharge/Button"),
                 [&self, r = *row] { PartOf<ProcessButtonBillingPart>(self).SendBillingCheckInit(r); });
  } else {
    eng::log_warning("purchase events: the always-on package names no billing row");
  }
  eng::Object* close = popup.try_find("FirstCharge/Close");
  pe::BindIfPresent(self, close, "ClosePurchaseEvent", PE::AlwaysPackage);
  if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
  eng::Object* check = popup.try_find("FirstCharge/Check");
  pe::BindIfPresent(self, check, "OnCheckPurchaseEvent", PE::AlwaysPackage);
  ShowCheck(self, check, PE::AlwaysPackage, isCheck);
}

// The special-price products' rewards (the first seven of `row`) into the product window.
void SpecialPriceRewards(ProcessButton& self, eng::Object* grid, int32_t row, bool descFirst) {
  const std::string unit = Translate("GM_VAL");
  for (int32_t k = 0; k < 7 && grid != nullptr; ++k) {
    const pe::Reward reward = pe::RewardOf(row, k);
    // Unfilled rewards create no item at all, so the grid shows the filled ones without gaps
    // between them.
    if (!reward.Filled()) continue;
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PackageLobby/SpecialPricePackage_items", grid, false);
    if (item == nullptr) continue;
    ui::TrySetSpriteAt(item, "ItemIcon", Util::GetGoodsIcon(reward.type));
    if (descFirst) ui::TrySetLabelAt(item, "name", std::string(reward.desc));
    // The name and amount are split by a line break here, where the month pass puts a space
    // between them.
    ui::TrySetLabelAt(item, "name",
                      pe::GoodsAmountText(reward.type, reward.value, Util::GetGoodsName(reward.type), "\n", unit));
  }
  summon::Reposition(grid);
}

// Field `n` of a '#'-list, empty past its end.
std::string_view FieldOf(std::string_view text, size_t n) {
  // The result points into `text`, not into the local list, so it outlives this call but lasts
  // only as long as the caller's string.
  const std::vector<std::string_view> fields = net::SplitView(text, '#');
  return n < fields.size() ? fields[n] : std::string_view();
}

void StartRemainTime(ProcessButton& self, std::string end) {
  ProcessButtonPackageStorePart& shop = PartOf<ProcessButtonPackageStorePart>(self);
  // The end time is stored before the timer starts, so that it is in place for the first tick.
  // Both special-price popups share this field and the timer's name, so the one opened last takes
  // over the countdown.
  shop.SpecialPricePackageRemainTime = std::move(end);
  pe::StartTimer(self, "UpdateSpecialPricePackageRemainTime", [&shop] { shop.UpdateSpecialPricePackageRemainTime(); });
}

// An offer the popup cannot show: the message that it is over, and the popup closed.
void RefuseOffer(ProcessButton& self, eng::Object& popup) {
  PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "SVR_TEXT_0325", "SVR_TEXT_0193", "main");
  // Callers return straight after this, since a destroyed popup must not be filled any further.
  popup.destroy();
}

void SpecialPriceMonth(ProcessButton& self, eng::Object& popup) {
  const playerinfo* player = Player();
  const GameManagerSpecialOffersPart* game = LivePart<GameManagerSpecialOffersPart>();
  if (player == nullptr || game == nullptr) return;
  PlayOpening(popup.try_find("ProductWindow"));
  const std::string& offerText = player->Data_string[Str::specialPriceMonthPackage];
  // The player's own offer text decides the product. Without a usable offer the popup is refused
  // before anything is bound or priced.
  const std::optional<pe::SpecialMonthOffer> offer = pe::ChooseSpecialMonthOffer(offerText);
  if (!offer) {
    RefuseOffer(self, popup);
    return;
  }
  eng::Object* grid = popup.try_find("ProductWindow/ItemGrid");
  summon::ClearGrid(grid);
  BindCloseAndBackKey(self, popup, PE::SpecialPriceMonthPackage);
  ui::TrySetLabelAt(&popup, "BtnPurchase/PriceText", pe::PriceText(offer->row));
  ui::TrySetLabelAt(&popup, "ProductWindow/WarningText", Translate(offer->infoKey));
  SetTexture(popup, "ProductWindow/TitleImgText", "ImgText/SpecialPriceImgText");
  SetTexture(popup, "ProductWindow/PackageRibbon", "ImgText/" + offer->ribbon);
  pe::BindBuy(self, popup.try_find("BtnPurchase"), offer->row);
  SpecialPriceRewards(self, grid, offer->row, false);
  // The end time for the month package sits in field 1 of the server's '#'-list; the HP package
  // reads field 5 of the same text.
  const std::string_view serverEnd = FieldOf(game->admin_specialPricePackageData, 1);
  // The server's end time is used only when the offer does not bring its own and the server's
  // field is filled. In the other cases the first '*' part of the player's offer text counts.
  StartRemainTime(self, !offer->ownEndTime && !serverEnd.empty() ? std::string(serverEnd)
                                                                  : Util::getdataparse(offerText, 0, '*'));
}

void SpecialPriceHP(ProcessButton& self, eng::Object& popup) {
  const playerinfo* player = Player();
  const GameManagerSpecialOffersPart* game = LivePart<GameManagerSpecialOffersPart>();
  if (player == nullptr || game == nullptr) return;
  PlayOpening(popup.try_find("ProductWindow"));
  const std::string& offerText = player->Data_string[Str::specialPriceHPPackage];
  const std::vector<std::string_view> fields = net::SplitView(offerText, '*');
  // Rows 163 and 1 are the defaults, used for both when the text has fewer than three '*' parts
  // and singly for an empty part. "E*170*" gives billing row 170 with HP row 1, "E**4" gives 163
  // with 4, and "E*170" has only two parts, so it gives 163 with 1.
  int32_t row = 163;
  int32_t hpRow = 1;
  if (fields.size() > 2) {
    const std::optional<int32_t> readRow = fields[1].empty() ? std::optional<int32_t>(163) : net::ReadInt32(fields[1]);
    const std::optional<int32_t> readHp = fields[2].empty() ? std::optional<int32_t>(1) : net::ReadInt32(fields[2]);
    // Both rows must lie inside their tables. One bad number refuses the whole offer, so a price
    // is never paired with another offer's HP text.
    if (!readRow || *readRow < 1 || *readRow >= GDM::billingTemplate.Rows() || !readHp || *readHp < 1 ||
        *readHp >= GDM::specialPriceHPPackage.Rows()) {
      eng::log_warning("purchase events: special-price HP offer \"{}\" names no rows", offerText);
      RefuseOffer(self, popup);
      return;
    }
    row = *readRow;
    hpRow = *readHp;
  }
  eng::Object* grid = popup.try_find("ProductWindow/ItemGrid");
  summon::ClearGrid(grid);
  BindCloseAndBackKey(self, popup, PE::SpecialPriceHPPackage);
  ui::TrySetLabelAt(&popup, "BtnPurchase/PriceText", pe::PriceText(row));
  const std::string amount = pe::HpAmountText(GDM::specialPriceHPPackage(hpRow, HP::baseHP),
                                              Translate("PB_TEXT_HUNDREDMILLION"), Translate("SVR_TEXT_SpecialPack"));
  ui::TrySetLabelAt(&popup, "ProductWindow/WarningText", pe::Format("PB_TEXT_SPECIALPACKAGEINFORMATION6", {amount}));
  SetTexture(popup, "ProductWindow/TitleImgText", "ImgText/SpecialPriceImgText2");
  const std::string ribbon = "ImgText/" + std::string(GDM::specialPriceHPPackage(hpRow, HP::texureName));
  // The ribbon's name comes from table data, so it is checked before use. If it fails the check,
  // the ribbon already in the template stays.
  if (ui::IsContentKey(ribbon, "special-price ribbon")) SetTexture(popup, "ProductWindow/PackageRibbon", ribbon);
  pe::BindBuy(self, popup.try_find("BtnPurchase"), row);
  SpecialPriceRewards(self, grid, row, true);
  const std::string_view serverEnd = FieldOf(game->admin_specialPricePackageData, 5);
  StartRemainTime(self, !serverEnd.empty() ? std::string(serverEnd) : Util::getdataparse(offerText, 0, '*'));
}

}  // namespace

namespace purchaseevents {

// `isCheck` goes only to the month pass and the always-on package, the two layouts here that show
// or hide a "Check" toggle. A kind without a layout of its own is left untouched.
void FillOwnLayout(ProcessButton& self, eng::Object& popup, PurchaseEvent kind, bool isCheck) {
  switch (kind) {
    case PE::FirstPack: FirstPack(self, popup); break;
    case PE::MonthPack: MonthPack(self, popup, isCheck); break;
    case PE::ResetPackage: ResetPackage(self, popup); break;
    case PE::AlwaysPackage: AlwaysPackage(self, popup, isCheck); break;
    case PE::SpecialPriceMonthPackage: SpecialPriceMonth(self, popup); break;
    case PE::SpecialPriceHPPackage: SpecialPriceHP(self, popup); break;
    default: break;
  }
}

}  // namespace purchaseevents
