// The store's package window (daily, overall and special packs of the billing table), the
// day's daily-mission row of a mission type, and the month-package result popup.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/limited_goods.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/store_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"

namespace {

using GDM = GameDataManager;
using Bill = GameDataManager::billingTemplate_;
using Mission = GameDataManager::dailymissionTemplate_;
using Item = GameDataManager::itemTemplate_;
using Str = playerinfo::ST_characterdata_string;

// The package window's pages.
constexpr int32_t kDailyPack = 1;
// Page numbers do not follow the product numbers in the window's paths: page 4 shows product1,
// page 5 shows product2 and page 1 shows product4.
constexpr int32_t kTotalPack = 4;
constexpr int32_t kSpecialPack = 5;
// The reward type that stands for an item. The reward value is then used as a row of the item
// table, where the special packs read it as an amount for other types.
constexpr int32_t kItemKind = 21;
constexpr int32_t kRewardSlots = 8;

std::string Translate(std::string_view key) { return TextManager::Instance().GetString(std::string(key)); }

std::string Format(std::string_view key, std::vector<std::string> args) {
  return Util::FormatText(Translate(key), args);
}

std::string_view Cell(int32_t row, Bill col) { return GDM::billingTemplate(row, col); }

// The reward columns repeat every three, so slot k lies 3 * k columns after the first: from
// rewardtype1, slot 2 is 6 columns on and slot 7 is 21. The billing enum must keep that spacing,
// or rewards are read from the wrong cells.
Bill SlotColumn(Bill first, int32_t k) { return static_cast<Bill>(static_cast<int32_t>(first) + 3 * k); }

std::string PriceText(int32_t row) {
  return Format("PB_TEXT_PRICEWITHCOMMA", {Util::ToPrice(net::Int64Or(Cell(row, Bill::price)))});
}

// A template may leave a product's button out; it is then not bound.
void BindBuy(ProcessButton& self, eng::Object* button, int32_t row) {
  if (button != nullptr) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(button, "SendBillingCheckInit", row);
}

// False while there is no player data, so products then appear as still on sale.
bool BoughtOut(int32_t row) {
  const playerinfo* player = Player();
  return player != nullptr && shop::BillingSoldOut(player->Data_string[Str::binary_billing], row);
}

// A reward child: an item shows its icon tinted by its grade (on `tinted`), other goods
// their goods icon.
void DrawIcon(eng::Object& child, std::string_view type, std::string_view value, const char* tinted) {
  // A type that does not read as a number falls back to -1, which cannot equal kItemKind, so it is
  // drawn as goods.
  if (net::Int64Or(type, -1) == kItemKind) {
    const int32_t id = net::Int32Or(value);
    ui::TryShowAt(&child, "GoodsIcon", false);
    ui::TryShowAt(&child, "ItemIcon", true);
    ui::TrySetSpriteAt(&child, "ItemIcon", std::string(GDM::itemTemplate(id, Item::profile_src)));
    if (auto* sprite = child.try_find<eng::ui::Sprite>(tinted)) {
      sprite->set_color(Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(id, Item::grade))));
    }
  } else {
    // This branch never reads the tinted path, which is why a caller may pass an empty one for
    // goods.
    ui::TryShowAt(&child, "ItemIcon", false);
    ui::TryShowAt(&child, "GoodsIcon", true);
    ui::TrySetSpriteAt(&child, "GoodsIcon", Util::GetGoodsIcon(type));
  }
}

// The eight reward children under `parent` (named `prefix` 0 to 7): hidden without a type.
template <typename Each>
void ForRewards(eng::Object& product, int32_t row, const std::string& prefix, Each each) {
  for (int32_t k = 0; k < kRewardSlots; ++k) {
    eng::Object* child = product.try_find(prefix + std::to_string(k));
    // A template may have fewer than eight reward children; the missing ones are passed over.
    if (child == nullptr) continue;
    const std::string_view type = Cell(row, SlotColumn(Bill::rewardtype1, k));
    child->set_active(!type.empty());
    // The callback therefore always gets a type, but the value and description may still be empty.
    if (type.empty()) continue;
    each(*child, type, Cell(row, SlotColumn(Bill::rewardvalue1, k)), Cell(row, SlotColumn(Bill::rewarddesc1, k)));
  }
}

void DailyPack(ProcessButton& self, eng::Object& window) {
  for (int32_t n = 1; n <= 3; ++n) {
    // Products 1 to 3 are billing rows 14 to 16.
    const int32_t row = 13 + n;
    eng::Object* product = window.try_find("Container/product4/OnOff/Product" + std::to_string(n));
    if (product == nullptr) continue;
    ForRewards(*product, row, "Grid/itemslot_items_", [](eng::Object& child, auto type, auto value, auto desc) {
      DrawIcon(child, type, value, "ItemIcon/Border");
      ui::TrySetLabelAt(&child, "desc", std::string(desc));
    });
    BindBuy(self, product->try_find("Button"), row);
    ui::TrySetLabelAt(product, "Button/Label", PriceText(row));
    ui::TrySetLabelAt(product, "title", Translate(Cell(row, Bill::postdesc)));
    ui::TryShowAt(product, "Cover", BoughtOut(row));
  }
}

void TotalPack(ProcessButton& self, eng::Object& window) {
  const playerinfo* player = Player();
  for (int32_t n = 1; n <= 3; ++n) {
    // Products 1 to 3 are billing rows 7 to 9.
    const int32_t row = 6 + n;
    const std::string path = "Container/product1/OnOff/Product" + std::to_string(n);
    eng::Object* product = window.try_find(path);
    if (product == nullptr) continue;
    ForRewards(*product, row, "itemslot_items_", [](eng::Object& child, auto type, auto value, auto desc) {
      DrawIcon(child, type, value, "ItemIcon/Sprite (1)");
      ui::TrySetLabelAt(&child, "name", std::string(desc));
    });
    ui::TrySetLabelAt(product, "NameTab/Label", Translate(Cell(row, Bill::postdesc)));
    ui::TrySetLabelAt(product, "LabelTex/Purchase", PriceText(row));
    // Without player data the count reads "0", so the line below still shows the purchase limit.
    const std::string bought(player != nullptr ? shop::BillingBought(player->Data_string[Str::binary_billing], row) : "0");
    ui::TrySetLabelAt(product, "LabelTex/Label",
                      Format("PB_TEXT_CANBUYCOUNT", {bought, std::string(Cell(row, Bill::MaxBuyCount))}));
    ui::TryShowAt(product, "Done", BoughtOut(row));
    // The full path from the window leads to the same object that carries the price label, so the
    // price itself is the buy button.
    BindBuy(self, window.try_find(path + "/LabelTex/Purchase"), row);
  }
}

void SpecialPack(ProcessButton& self, eng::Object& window) {
  for (int32_t n = 1; n <= 2; ++n) {
    // Products 1 and 2 are billing rows 10 and 11.
    const int32_t row = 9 + n;
    const std::string path = "Container/product2/OnOff/Product" + std::to_string(n);
    eng::Object* product = window.try_find(path);
    if (product == nullptr) continue;
    std::vector<std::string> contents;
    // Marks the first reward that has a type, which need not be slot 0: if slot 0 is empty, slot 1
    // counts as the first.
    bool first = true;
    ForRewards(*product, row, "itemslot_items_", [&](eng::Object& child, auto type, auto value, auto desc) {
      ui::TrySetLabelAt(&child, "name", std::string(desc));
      if (net::Int64Or(type, -1) == kItemKind) {
        DrawIcon(child, type, value, first ? "ItemIcon/Sprite" : "ItemIcon/Sprite (1)");
        // The first reward has two sprites to tint. This second call sets the same icon again and
        // differs only in which sprite gets the grade colour.
        if (first) DrawIcon(child, type, value, "ItemIcon/Sprite (1)");
        contents.push_back(GDM::GetItemTemplateTextData(net::Int32Or(value), static_cast<int32_t>(Item::name)));
      } else {
        DrawIcon(child, type, value, "");
        const std::string goods = Util::GetGoodsName(type);
        // An amount of 1 shows the bare goods name; any other amount, such as 5, is put into the
        // pieces text with the name.
        contents.push_back(net::Int64Or(value) == 1 ? goods : Format("PB_TEXT_PIECES2", {goods, std::string(value)}));
      }
      // Cleared for goods as well as items, so an item that follows a goods reward gets the single
      // tint.
      first = false;
    });
    ui::TrySetLabelAt(product, "LabelTex/Purchase", PriceText(row));
    // ForRewards has run its callback for all slots by now, so the list is complete and in slot
    // order.
    ui::TrySetLabelAt(product, "LabelTex/Label", shop::JoinContents(contents));
    ui::TryShowAt(product, "Done", BoughtOut(row));
    BindBuy(self, window.try_find(path + "/LabelTex/Purchase"), row);
  }
}

// The month-package tiers: the slot that marks one held, its suffix, daily-mission type and
// billing row.
struct MonthTier {
  Str slot;
  // Appended to the icon name, the title texture and the result text key alike, so all three need
  // a resource for each suffix, including the empty one.
  const char* suffix;
  int32_t missionType;
  int32_t billingRow;
};
// The order counts, because the search in OpenMonthPackResult stops at the first match. The
// Superior row, for example, leads to LobbyIconMonthlyPack2, mission type 16 and billing row 9.
constexpr std::array<MonthTier, 5> kMonthTiers{{
    {Str::newMonthCharge, "", 14, 7},
    {Str::newMonthChargeDeluxe, "1", 15, 8},
    {Str::newMonthChargeSuperior, "2", 16, 9},
    {Str::newMonthChargePrestige, "3", 17, 10},
    {Str::newMonthChargeNobless, "4", 18, 11},
}};

}  // namespace

// Builds the window anew for each page instead of switching sections in place. The three product
// tabs are bound to this same method by name, so a click on a tab destroys the current window and
// opens a fresh one.
void ProcessButtonStorePart::UpdatePackagePage(int32_t page) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // The old window has to go before the next line overwrites the reference to it, or it would stay
  // on screen with nothing here pointing at it.
  if (eng::Object* old = screens.EventpackageItemObj.get()) old->destroy();
  screens.EventpackageItemObj = core.GetPrefabs("EventMenu/EventWindow");
  eng::Object* window = screens.EventpackageItemObj.get();
  if (eng::Object* store = StoreScreen()) store->set_active(false);
  if (window == nullptr) return;
  // All four sections are switched off first, so only the one chosen below shows, whatever the
  // prefab left on.
  for (int32_t n = 1; n <= 4; ++n) ui::TryShowAt(window, "Container/product" + std::to_string(n) + "/OnOff", false);
  switch (page) {
    case kDailyPack:
      ui::TryShowAt(window, "Container/product4/OnOff", true);
      DailyPack(self, *window);
      break;
    case kTotalPack:
      ui::TryShowAt(window, "Container/product1/OnOff", true);
      TotalPack(self, *window);
      break;
    case kSpecialPack:
      ui::TryShowAt(window, "Container/product2/OnOff", true);
      SpecialPack(self, *window);
      break;
    // An unknown page leaves every section closed, but the tabs and the close button are still
    // bound below.
    default:
      break;
  }
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // The tabs pass page constants, not product numbers: product1 sends 4.
  click.AddOnClickEvent(window->find("Container/product1"), "UpdatePackagePage", kTotalPack);
  click.AddOnClickEvent(window->find("Container/product2"), "UpdatePackagePage", kSpecialPack);
  click.AddOnClickEvent(window->find("Container/product4"), "UpdatePackagePage", kDailyPack);
  eng::Object* close = window->find("Name/Close");
  click.AddOnClickEvent(close, "deletepopupobj", eng::ui::ObjectRef(window));
  BackKeyManager::SetBackKeyAction(close);
}

// Finds the daily mission of the given type for today's weekday and returns its id as text. The
// first matching row wins, and "0" means that none matched.
std::string ProcessButtonShopPart::GetDailymissionindex(int32_t typeindex) {
  // The table counts days one higher than Weekday does, so a weekday of 0 is looked up as "1".
  const std::string day = std::to_string(timetext::Weekday(devicetime::Now()) + 1);
  const std::string type = std::to_string(typeindex);
  const auto& table = GDM::dailymissionTemplate;
  // Starts at row 1, so row 0 can never be the match.
  for (int32_t row = 1; row < table.Rows(); ++row) {
    const std::string_view id = table(row, Mission::id);
    if (id.empty()) continue;
    // Day and type are compared as text, so a cell must hold the plain number: "01" would not
    // match "1".
    if (table(row, Mission::daytype) == day && table(row, Mission::typevalue) == type) return std::string(id);
  }
  return "0";
}

void ProcessButtonStorePart::OpenMonthPackResult() {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  const MonthTier* tier = nullptr;
  for (const MonthTier& t : kMonthTiers) {
    if (player->Data_string[t.slot].empty()) {
      tier = &t;
      break;
    }
  }
  if (tier == nullptr) return;
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PopUP/MonthPackageFinishPopup");
  if (popup == nullptr) return;
  const std::string unit = Translate("GM_VAL");
  // The id found is used directly as a row number, so in the mission table an id must equal its
  // row. With no match, "0" leads to row 0.
  const int32_t mission = net::Int32Or(PartOf<ProcessButtonShopPart>(*this).GetDailymissionindex(tier->missionType));
  const std::string_view dailyType = GDM::dailymissionTemplate(mission, Mission::rewardtype);
  const std::string_view dailyValue = GDM::dailymissionTemplate(mission, Mission::rewardvalue);
  // An empty type or value leaves the slot as the prefab drew it.
  if (eng::Object* daily = popup->try_find("Item/itemslot_items_0"); daily != nullptr && !dailyType.empty() &&
                                                                     !dailyValue.empty()) {
    ui::TrySetSpriteAt(daily, "Sprite", Util::GetGoodsIcon(dailyType));
    ui::TrySetLabelAt(daily, "name", std::string(dailyValue) + unit);
  }
  // Slot 0 holds the daily reward, so slots 1 to 7 show billing rewards 0 to 6: slot 3 reads the
  // columns 6 after the first.
  for (int32_t k = 1; k <= 7; ++k) {
    eng::Object* child = popup->try_find("Item/itemslot_items_" + std::to_string(k));
    const std::string_view type = Cell(tier->billingRow, SlotColumn(Bill::rewardtype1, k - 1));
    const std::string_view value = Cell(tier->billingRow, SlotColumn(Bill::rewardvalue1, k - 1));
    // Skipped slots are not hidden, unlike in ForRewards; they keep the look the prefab gave them.
    if (child == nullptr || type.empty() || value.empty()) continue;
    ui::TrySetSpriteAt(child, "Sprite", Util::GetGoodsIcon(type));
    ui::TrySetLabelAt(child, "name", Util::GetGoodsName(type) + std::string(value) + unit);
  }
  ui::TrySetSpriteAt(popup, "NextIcon", std::string("LobbyIconMonthlyPack") + tier->suffix);
  if (auto* title = popup->try_find<eng::ui::Texture>("TitleImgText")) {
    title->set_texture_name(std::string("ImgText/MonthlyNewImgText") + tier->suffix);
  }
  ui::TrySetLabelAt(popup, "Label (2)", Translate(std::string("PB_TEXT_NEWMONTHRESULT") + tier->suffix));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("Close"), "DestroyGameObject",
                                                       eng::ui::ObjectRef(popup), true);
}
