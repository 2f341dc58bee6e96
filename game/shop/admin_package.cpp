// The server's time-limited lobby package ("PackageLobby/GlobalPackage") and the product
// list that it, the ramen and udon offers and the sub-event rotation share.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "game/client/text_manager.h"
#include "game/client/ui_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/shop/limited_goods.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/shop/purchase_event_fill.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Bill = GameDataManager::billingTemplate_;
using Str = playerinfo::ST_characterdata_string;
namespace pe = purchaseevents;

// One reward of a global package product into `root` (its "GoodsIcon", "EventIcon",
// "ItemIcon", "Ex", "name"; the root itself is the detail button).
void DrawGlobalReward(ProcessButton& self, eng::Object& root, std::string_view type, std::string_view value,
                      UI_STATE currentState, const std::string& actionValue) {
  const std::string unit = TextManager::Instance().GetString("GM_VAL");
  // These two types take both their picture and their title from getrankingeventicon; any other
  // type is drawn by the reward part further down.
  if (type == "50" || type == "51") {
    ui::TryShowAt(&root, "ItemIcon", false);
    ui::TryShowAt(&root, "GoodsIcon", false);
    ui::TryShowAt(&root, "Ex", false);
    ui::TryShowAt(&root, "EventIcon", true);
    std::string title, desc;
    // This call also fills title, so it has to come before the label. A title "A" with the value
    // "5" gives "A 5" followed directly by the GM_VAL text.
    ui::TrySetSpriteAt(&root, "EventIcon", PartOf<ProcessButtonContentPart>(self).getrankingeventicon(type, title, desc));
    ui::TrySetLabelAt(&root, "name", title + " " + std::string(value) + unit);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(&root, "opengoodsdetailpopup", std::string(type));
    return;
  }
  ui::TryShowAt(&root, "EventIcon", false);
  ui::TryShowAt(&root, "ItemIcon", false);
  ui::TryShowAt(&root, "Ex", false);
  ui::TryShowAt(&root, "GoodsIcon", true);
  eng::Object* icon = root.try_find("GoodsIcon");
  GameManagerRewardPart* rewards = LivePart<GameManagerRewardPart>();
  // Without the icon or a live reward part, the cell keeps the visibility set above and nothing is
  // drawn into it.
  if (icon == nullptr || rewards == nullptr) return;
  rewards->GetTypeReward(std::string(type), std::string(value), icon, root.try_find("name"), &root, nullptr,
                         currentState, actionValue, nullptr, true, false);
}

// The month and day of a date-time text, as "PB_TEXT_PACKUNTILSOMEDAY" takes them.
std::optional<std::pair<std::string, std::string>> MonthAndDay(std::string_view when) {
  const std::optional<int64_t> at = devicetime::Parse(when);
  if (!at) return std::nullopt;
  const std::string date = devicetime::DateText(*at);  // yyyy-MM-dd
  // The fixed layout puts the month at offset 5 and the day at offset 8. Going through an integer
  // drops a leading zero, so "03" becomes "3".
  return std::pair{std::to_string(net::Int32Or(std::string_view(date).substr(5, 2))),
                   std::to_string(net::Int32Or(std::string_view(date).substr(8, 2)))};
}

}  // namespace

// Fills the popup with packageTypeCount products taken from consecutive billing rows that start at
// originIndex. rewardItemCount does not limit the rewards; it only picks the children by name, so
// 5 selects "Item5" and its "ItemGrid5".
void ProcessButtonBillingPart::OpenBillingGlobalPackage(eng::Object* PurchaseEventObj, int32_t originIndex,
                                                     int32_t packageTypeCount, int32_t rewardItemCount,
                                                     ::UI_STATE currentState, std::string actionValue) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PurchaseEventObj;
  const playerinfo* player = Player();
  if (popup == nullptr || player == nullptr) return;
  const std::string& counts = player->Data_string[Str::binary_billing];
  popup->set_active(true);
  eng::Object* grid = popup->try_find("ProductScrollView/Grid");
  summon::ClearGrid(grid);
  if (grid == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  const std::string layout = "Item" + std::to_string(rewardItemCount);
  for (int32_t i = 0; i < packageTypeCount; ++i) {
    const int32_t row = originIndex + i;
    // Row 0 and rows past the table or with an empty index are skipped, so a package that starts
    // near the end of the table shows fewer products.
    if (row < 1 || row >= GDM::billingTemplate.Rows() || GDM::billingTemplate(row, Bill::index).empty()) continue;
    eng::Object* product = core.GetPrefabsBase("PackageLobby/GlobalPackageItem", grid, false);
    if (product == nullptr) continue;
    eng::Object* variant = product->try_find(layout);
    if (variant == nullptr) continue;
    variant->set_active(true);
    // Reward slot 0 goes to the fixed main item; slots 1 to kRewardSlots - 1 go to the grid beside
    // it. A product whose slot 0 is not filled gets neither a price nor a buy button binding.
    const pe::Reward main = pe::RewardOf(row, 0);
    if (!main.Filled()) continue;
    if (eng::Object* mainItem = variant->try_find("GlobalPackageItem_Item")) {
      DrawGlobalReward(self, *mainItem, main.type, main.value, currentState, actionValue);
    }
    eng::Object* more = variant->try_find("ItemGrid" + std::to_string(rewardItemCount));
    summon::ClearGrid(more);
    // The null test sits in the loop condition so that a layout without the grid still gets its
    // price, title and buy button below.
    for (int32_t k = 1; k < pe::kRewardSlots && more != nullptr; ++k) {
      const pe::Reward reward = pe::RewardOf(row, k);
      if (!reward.Filled()) continue;
      eng::Object* item = core.GetPrefabsBase("PackageLobby/GlobalPackageItem_Item", more, false);
      if (item == nullptr) continue;
      for (const char* part : {"ItemIcon", "GoodsIcon", "EventIcon"}) ui::TryShowAt(item, part, false);
      DrawGlobalReward(self, *item, reward.type, reward.value, currentState, actionValue);
    }
    summon::Reposition(more);
    ui::TrySetLabelAt(variant, "BtnPurchase/PurchasePrice", pe::PriceText(row));
    // The bought count is read from the player's binary_billing text and the limit from the
    // billing table, both for the same row.
    ui::TrySetLabelAt(variant, "ChanceText",
                      pe::Format("PB_TEXT_CANBUYCOUNTCOLOR", {std::string(shop::BillingBought(counts, row)),
                                                              std::string(GDM::billingTemplate(row, Bill::MaxBuyCount))}));
    ui::TrySetLabelAt(variant, "PackageTitle", GDM::GetBillingTemplateTextData(row, static_cast<int32_t>(Bill::Title)));
    // The mark is only ever switched on: the grid was cleared and its products were made anew, so
    // there is no earlier mark to hide. The buy button is bound for a sold out product as well.
    if (shop::BillingSoldOut(counts, row)) ui::TryShowAt(variant, "Done", true);
    pe::BindBuy(self, variant->try_find("BtnPurchase"), row);
  }
  // Laid out once, after the loop, when the products are all in the grid.
  summon::Reposition(grid);
}

// Makes sure the field holds an object, then leaves it to UpdateAdminPackage to put the real popup
// in its place if the server's text names one.
void ProcessButtonPremiumStorePart::OpenAdminPackage() {
  auto& screens = PartOf<ProcessButtonScreensPart>(ControllerOf(*this));
  // An empty placeholder holds the field from the start, also when the entry opens nothing;
  // hidden, it is no screen to show or to close with the back key, and the tear-down takes it
  // with the screens.
  if (!screens.AdmainPackage.alive()) {
    UIManager* root = UIManager::instance.get();
    if (eng::Object* base = root != nullptr ? root->object().find("base") : nullptr) {
      eng::Object& placeholder = base->create_child("AdmainPackage");
      placeholder.set_active(false);
      screens.AdmainPackage = &placeholder;
    }
  }
  UpdateAdminPackage();
}

// Rebuilds the popup from stdAdminLobbyPackage, whose parts are split at '_': part 1 is the end
// time, part 2 goes into the settings key and part 3 is the first billing row. The text "a_b_c_12"
// has the four parts needed and opens at row 12.
void ProcessButtonPremiumStorePart::UpdateAdminPackage() {
  eng::log_debug("ProcessButton::UpdateAdminPackage()");
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  const std::vector<std::string_view> fields = net::SplitView(stdAdminLobbyPackage, '_');
  if (fields.size() <= 3) {
    // Fewer than four parts means there is no package to show; a light package screen that is open
    // is refreshed instead.
    if (screens.lightpackageobj.alive()) updatelightpackage_main(buyPackage);
    return;
  }
  const std::optional<int32_t> first = net::ReadInt32(fields[3]);
  // Checked before the old popup is destroyed, so an unusable row leaves the current object in
  // place.
  if (!first || *first < 1 || *first >= GDM::billingTemplate.Rows()) {
    eng::log_warning("admin package: first billing row \"{}\" is no row; nothing opens", fields[3]);
    return;
  }
  // Removes the placeholder or the earlier popup before the field is overwritten; afterwards
  // nothing here would still refer to it.
  if (eng::Object* old = screens.AdmainPackage.get()) old->destroy();
  // The key joins ServerID, id and the third part with underscores, which keeps the end times of
  // different servers apart. A failed store is only logged, and the popup still opens.
  if (GamePlatform::settings != nullptr &&
      !GamePlatform::settings->set_text(FileManager::ServerID + "_" + FileManager::id + "_" + std::string(fields[2]),
                                        fields[1])) {
    eng::log_warning("admin package: its end time was not stored");
  }
  screens.AdmainPackage = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PackageLobby/GlobalPackage");
  eng::Object* popup = screens.AdmainPackage.get();
  if (popup == nullptr) return;
  // Three products in the five-reward layout: a first row of 12 shows rows 12, 13 and 14.
  PartOf<ProcessButtonBillingPart>(*this).OpenBillingGlobalPackage(popup, *first, 3, 5, UI_STATE::AdminPackage, stdAdminLobbyPackage);
  eng::Object* close = popup->try_find("Close");
  if (auto* button = close != nullptr ? close->get<eng::ui::Button>() : nullptr) {
    // The popup is looked up through the field at click time, not captured, so the handler acts on
    // the popup that is current then, or on none if it is already gone.
    button->on_click().append(eng::ui::callback_entry(&AsBehaviour(self), [&self] {
      if (eng::Object* open = PartOf<ProcessButtonScreensPart>(self).AdmainPackage.get()) open->destroy();
      PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(UI_STATE::lobby);
    }));
  }
  ui::TrySetLabelAt(popup, "PackageName", GDM::GetBillingTemplateTextData(*first, static_cast<int32_t>(Bill::Title)));
  ui::TryShowAt(popup, "Warning1", false);
  // The date label is switched on only when the end time parses. Otherwise a warning is logged and
  // the label keeps the state it has in the prefab.
  if (const auto date = MonthAndDay(fields[1])) {
    ui::TryShowAt(popup, "Date", true);
    ui::TrySetLabelAt(popup, "Date", pe::Format("PB_TEXT_PACKUNTILSOMEDAY", {date->first, date->second}));
  } else {
    eng::log_warning("admin package: end time \"{}\" is no date", fields[1]);
  }
  // Done last, once the popup is filled and Close has its handler. A popup without a Close child
  // leaves the back key action as it was.
  if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
}
