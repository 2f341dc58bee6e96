// The package store's pages (bundle list, special list, weekly reward calendar, one or two
// full-image products) and the bundle's product popup.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/shop/limited_goods.h"
#include "game/shop/packages/package_offer_rules.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Store = GDM::PackageStoreTemplate_;
using StoreType = GDM::PackageStoreType;
using Bundle = GDM::BundlePackageTemplate_;
using Period = GDM::PeriodRewardPackageTemplate_;
using Bill = GDM::billingTemplate_;
using Str = playerinfo::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;

// The children of the board that hold a page. UpdatePackageStore hides them all before it draws,
// so a page on a new panel needs its name here, or the panel stays visible under the next tab's
// page.
constexpr const char* kPanels[] = {"EventBoardWithBanner", "EventBoardNoBanner", "EventBoardFullImage",
                                   "EventBoard1YearEvent", "EventPackage"};

ProcessButtonClickPart& Click(ProcessButton& ui) { return PartOf<ProcessButtonClickPart>(ui); }

// Passes one reward to the reward part, with null for the widgets a page doesn't have. When that
// part is not live nothing is drawn and the widgets keep what they showed.
void Draw(std::string_view type, std::string_view value, eng::Object* icon, eng::Object* name, eng::Object* button,
          eng::Object* count) {
  if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
    game->GetTypeReward(std::string(type), std::string(value), icon, name, button, count, UI::none, "", nullptr, true,
                        true);
  }
}

// The banner of a table name: the real-time content first, then "PackageStore/" + name;
// neither (or a name that would leave the folder) keeps the old texture.
void Banner(eng::Object* target, std::string_view name) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr || name.empty()) return;
  if (!summon::SafeBannerName(name)) {
    eng::log_warning("package store: refused the banner name '{}'", name);
    return;
  }
  // The loaded asset serves only to check that a texture exists under the name; the widget is then
  // given the name, not the asset. The order matters, since a real-time picture wins over one of
  // the same name in the PackageStore folder.
  const AssetRef realtime = ResourceLoader::Load_RealTime(name);
  if (realtime != nullptr && realtime->texture() != nullptr) return texture->set_texture_name(std::string(name));
  const std::string asset = "PackageStore/" + std::string(name);
  const AssetRef downloaded = ResourceLoader::Load_Texture(asset);
  if (downloaded != nullptr && downloaded->texture() != nullptr) texture->set_texture_name(asset);
}

// Returns a copy, read afresh at each call, so counts and sold-out marks follow the player's
// current data. Without a player it is empty text.
std::string BinaryBilling() {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_string[Str::binary_billing] : std::string();
}

// Gives bought and maximum as "2/5". The std::string copy is made in the same expression as the
// temporary from BinaryBilling; keep them together, as a view into that text would not outlive the
// statement.
std::string CountText(int32_t row) {
  return std::string(shop::BillingBought(BinaryBilling(), row)) + "/" +
         std::string(GDM::billingTemplate(row, Bill::MaxBuyCount));
}

bool SoldOut(int32_t row) { return shop::BillingSoldOut(BinaryBilling(), row); }

// Rewards sit three columns apart in the billing table, and k counts from 1. For k = 3 the type is
// read at rewardtype1 + 6 and the value at rewardvalue1 + 6. The arithmetic relies on the enum
// keeping that spacing.
Bill RewardColumn(int32_t k, bool value) {
  return static_cast<Bill>(static_cast<int32_t>(value ? Bill::rewardvalue1 : Bill::rewardtype1) + 3 * (k - 1));
}

// The board's buttons outlive a tab change, so the clicks of the product shown before are cleared
// first. Without that, a button could still carry the earlier product's purchase.
void BindBuy(ProcessButton& ui, eng::Object* button, int32_t row) {
  side_screens::ClearClicks(button);
  Click(ui).AddOnClickEvent(button, "SendBillingCheckInit", row);
}

// Lists the bundles whose Type equals the store row's ConditionType, compared as text. Purchase
// does not start from the list: a tap on the picture opens the product popup, and the button there
// buys.
void DrawBundles(ProcessButton& ui, eng::Object& store, int32_t index) {
  ui::ShowAt(store, "EventPackage", true);
  Banner(ui::FindAt(&store, "EventPackage/Texture2"), GDM::packageStoreTemplate(index, Store::Image));
  eng::Object* grid = ui::FindAt(&store, "EventPackage/EventPackageScrollView/Grid");
  side_screens::ClearGrid(grid);
  const std::string_view group = GDM::packageStoreTemplate(index, Store::ConditionType);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  const auto& table = GDM::bundlePackageTemplate;
  // The table ends at the first empty Index, as the store table does on the board. A missing grid
  // stops the loop before the first row.
  for (int32_t r = 1; r < table.Rows() && !table(r, Bundle::Index).empty() && grid != nullptr; ++r) {
    if (table(r, Bundle::Type) != group) continue;
    const int32_t b = net::Int32Or(table(r, Bundle::BillingIndex));
    eng::Object* item = core.GetPrefabsBase("EventBoard/EventBoardYearPackage_Item", grid, false);
    if (item == nullptr) break;
    Banner(ui::FindAt(item, "itemslot_items1/GoodsIcon"), table(r, Bundle::Image));
    ui::SetLabelAt(item, "BtnPurchase", packageoffers::PriceText(b));
    ui::SetLabelAt(item, "Label", GDM::GetBillingTemplateTextData(b, static_cast<int32_t>(Bill::Title)));
    ui::SetLabelAt(item, "PurchaseCount", CountText(b));
    eng::Object* picture = ui::FindAt(item, "itemslot_items1");
    side_screens::ClearClicks(picture);
    // The billing row travels as text because ShowBundlePackageProductList takes a string; it
    // parses and range-checks the value again.
    Click(ui).AddOnClickEvent(picture, "ShowBundlePackageProductList", std::to_string(b));
    ui::ShowAt(item, "Done", SoldOut(b));
    eng::Object* rewards = ui::FindAt(item, "ItemGrid");
    side_screens::ClearGrid(rewards);
    // At most three rewards are previewed, while the popup goes up to eight. A small item is
    // created only for a reward with a real type and value, so a skipped column leaves no hole in
    // the grid.
    for (int32_t k = 1; k <= 3 && rewards != nullptr; ++k) {
      const std::string_view type = GDM::billingTemplate(b, RewardColumn(k, false));
      const std::string_view value = GDM::billingTemplate(b, RewardColumn(k, true));
      if (type.empty() || type == "0" || value.empty() || value == "0") continue;
      eng::Object* mini = core.GetPrefabsBase("EventBoard/EventBoardMini_Item", rewards, false);
      if (mini == nullptr) break;
      Draw(type, value, ui::FindAt(mini, "ItemIcon"), nullptr, nullptr, ui::FindAt(mini, "ItemCount"));
    }
    side_screens::Reposition(rewards);
  }
  side_screens::Reposition(grid);
}

// Fills the page from the admin settings rather than from a table of its own. SpecialEntries picks
// the entries by the store row's ConditionType, the server time and the server number, and gives
// back a billing row for each id.
void DrawSpecials(ProcessButton& ui, eng::Object& store, int32_t index) {
  ui::ShowAt(store, "EventBoardWithBanner", true);
  Banner(ui::FindAt(&store, "EventBoardWithBanner/Banner"), GDM::packageStoreTemplate(index, Store::Image));
  eng::Object* grid = ui::FindAt(&store, "EventBoardWithBanner/EventBoardScrollView/Grid");
  side_screens::ClearGrid(grid);
  const GameManagerStoreSettingsPart* settings = LivePart<GameManagerStoreSettingsPart>();
  // The grid has been cleared by this point, so without settings the page shows its banner over an
  // empty list and no item of an earlier draw remains.
  if (settings == nullptr || settings->admin_packageStoreSpecialPackage.empty() || grid == nullptr) return;
  const int64_t now = runningevents::RankingEventServerNow(ui);
  const std::map<int64_t, int32_t> kept =
      packageoffers::SpecialEntries(settings->admin_packageStoreSpecialPackage,
                                    GDM::packageStoreTemplate(index, Store::ConditionType), now,
                                    ProcessButtonContentPart::ServerNumber());
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  // The map is walked in rising id order, which makes the id the display order. Only the billing
  // row is used to draw the item.
  for (const auto& [id, b] : kept) {
    eng::Object* item = core.GetPrefabsBase("EventBoard/EventBoard_Item", grid, false);
    if (item == nullptr) break;
    for (int32_t n = 1; n <= 3; ++n) {
      eng::Object* slot = ui::FindAt(item, "itemslot_items" + std::to_string(n));
      const std::string_view type = GDM::billingTemplate(b, RewardColumn(n, false));
      // The three slots are part of the item prefab, unlike the bundle's small items, so a slot
      // without a reward has to be switched off.
      if (type.empty()) {
        ui::SetActive(slot, false);
        continue;
      }
      Draw(type, GDM::billingTemplate(b, RewardColumn(n, true)), ui::FindAt(slot, "GoodsIcon"), ui::FindAt(slot, "name"),
           slot, nullptr);
    }
    ui::SetLabelAt(item, "TitleName", GDM::GetBillingTemplateTextData(b, static_cast<int32_t>(Bill::Title)));
    ui::SetLabelAt(item, "LabelTex/Count", CountText(b));
    ui::SetLabelAt(item, "BtnPurchase", packageoffers::PriceText(b));
    BindBuy(ui, ui::FindAt(item, "BtnPurchase"), b);
    ui::ShowAt(item, "Done", SoldOut(b));
  }
  side_screens::Reposition(grid);
}

// ConditionType is the package's first row in the period reward table, and ConditionType2 is the
// billing row that sells it. The function draws what is common to the weeks and leaves the seven
// days to UpdatePeriodPackageRewardWeek.
void DrawWeekly(ProcessButtonPackageOffersPart& offers, ProcessButton& ui, eng::Object& store, int32_t index) {
  const int32_t p = net::Int32Or(GDM::packageStoreTemplate(index, Store::ConditionType));
  const int32_t b = net::Int32Or(GDM::packageStoreTemplate(index, Store::ConditionType2));
  ui::ShowAt(store, "EventBoard1YearEvent", true);
  Banner(ui::FindAt(&store, "EventBoard1YearEvent/Banner"), GDM::packageStoreTemplate(index, Store::Image));
  const playerinfo* player = Player();
  // Kept in the part because UpdatePeriodPackageRewardWeek reads it for the stamps, also on later
  // week clicks. It must be set before the call at the end of this function.
  offers.rewardRemainCount = packageoffers::RemainingRewardDays(
      player != nullptr ? player->Data_string[Str::PeriodPackageRemainReward] : std::string(), p);
  ui::SetLabelAt(&store, "EventBoard1YearEvent/IconDia/Label",
                 std::string(GDM::billingTemplate(b, Bill::rewardvalue1)) + ui::Text("GM_VAL"));
  eng::Object* buy = ui::FindAt(&store, "EventBoard1YearEvent/BtnPurchase");
  // Hidden first and shown again only when no reward days remain, so a package that is still
  // running cannot be bought a second time from this page.
  ui::SetActive(buy, false);
  if (offers.rewardRemainCount < 1) {
    ui::SetLabelAt(buy, "BuyText", packageoffers::PriceText(b));
    ui::SetActive(buy, true);
    BindBuy(ui, buy, b);
  }
  const int32_t weeks = net::Int32Or(GDM::periodRewardPackageTemplate(p, Period::Type));
  for (int32_t i = 1; i <= 4; ++i) {
    eng::Object* tab = ui::FindAt(&store, "EventBoard1YearEvent/WeekTab/BtnWeek" + std::to_string(i));
    // With weeks = 2 the first two tabs stay and the other two are switched off. Clicks are still
    // bound on all four, which does no more than prepare the hidden ones.
    ui::SetActive(tab, weeks >= i);
    side_screens::ClearClicks(tab);
    Click(ui).AddOnClickEvent(tab, "UpdatePeriodPackageRewardWeek", p, i, weeks);
  }
  // A redraw of the page starts at week 1 again, whichever week was being viewed.
  offers.UpdatePeriodPackageRewardWeek(p, 1, weeks);
}

// The full-image page's buy button `name` for product `row`.
void DrawProductButton(ProcessButton& ui, eng::Object& store, const std::string& name, int32_t row) {
  eng::Object* button = ui::FindAt(&store, "EventBoardFullImage/" + name);
  const std::string price = packageoffers::PriceText(row);
  ui::SetLabelAt(button, "Label", price);
  ui::SetLabelAt(button, "Cover/Label", price);
  BindBuy(ui, button, row);
  ui::ShowAt(button, "Cover", SoldOut(row));
}

// One layout serves one or two products: BtnGet1 alone, or BtnGet2 and BtnGet3 together. Each
// switch is written on every draw because the panel is reused between tabs and would otherwise
// keep the buttons of the previous offer. ConditionType is the first billing row and
// ConditionType2 the second.
void DrawFullImage(ProcessButton& ui, eng::Object& store, int32_t index, bool two) {
  ui::ShowAt(store, "EventBoardFullImage", true);
  ui::ShowAt(store, "EventBoardFullImage/BtnOKay", false);
  ui::ShowAt(store, "EventBoardFullImage/BtnGet1", !two);
  ui::ShowAt(store, "EventBoardFullImage/BtnGet2", two);
  ui::ShowAt(store, "EventBoardFullImage/BtnGet3", two);
  ui::ShowAt(store, "EventBoardFullImage/BtnGet4", false);
  Banner(ui::FindAt(&store, "EventBoardFullImage/Banner"), GDM::packageStoreTemplate(index, Store::Image));
  const int32_t first = net::Int32Or(GDM::packageStoreTemplate(index, Store::ConditionType));
  if (!two) return DrawProductButton(ui, store, "BtnGet1", first);
  DrawProductButton(ui, store, "BtnGet2", first);
  DrawProductButton(ui, store, "BtnGet3", net::Int32Or(GDM::packageStoreTemplate(index, Store::ConditionType2)));
}

}  // namespace

// Selects a tab and draws its page. tabIndex is the tab's place in the list and only moves the on
// and off marks; index is the row of packageStoreTemplate and decides the page.
void ProcessButtonPackageOffersPart::UpdatePackageStore(int32_t tabIndex, int32_t index, bool bClickSound) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ui).PackageStoreObj.get();
  // Index 0 stands for no offer. The return comes before the sound and before the selection is
  // stored, so the earlier selection survives.
  if (index == 0 || store == nullptr) return;
  if (bClickSound) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // Both numbers are stored so that UpdatePackageStoreCurrentPage can repeat this call later.
  curSelectTabIndex = tabIndex;
  curSelectStorePackageIndex = index;
  if (eng::Object* tabs = ui::FindAt(store, "TapMenuScrollView/Grid")) {
    for (size_t i = 0; i < tabs->child_count(); ++i) {
      eng::Object* tab = tabs->child(i);
      // The comparison is signed, so a tabIndex that matches no child, such as -1, turns every tab
      // off.
      const bool on = static_cast<int64_t>(i) == tabIndex;
      // Every tab template has both marks: a missing one is a content fault worth a log.
      ui::ShowAt(tab, "on", on);
      ui::ShowAt(tab, "off", !on);
    }
  }
  // Each page function shows just its own panel, so the others must be hidden beforehand. A row
  // outside the table or a type without a case therefore leaves the board with no page.
  for (const char* panel : kPanels) ui::ShowAt(store, panel, false);
  if (index < 1 || index >= GDM::packageStoreTemplate.Rows()) return;
  // The type also settles what ConditionType means: a group name for bundles, a filter for the
  // special entries, a period table row for the weekly page and a billing row for the full-image
  // pages. A new type needs its own reading of that column.
  switch (static_cast<StoreType>(net::Int32Or(GDM::packageStoreTemplate(index, Store::Type)))) {
    case StoreType::BundlePackage:
      return DrawBundles(ui, *store, index);
    case StoreType::SpecialPackage:
      return DrawSpecials(ui, *store, index);
    case StoreType::PeriodRewardPackage:
      return DrawWeekly(*this, ui, *store, index);
    case StoreType::OneProductPackage:
    case StoreType::LimitOncePackage:
      return DrawFullImage(ui, *store, index, false);
    case StoreType::TwoProductPackage:
      return DrawFullImage(ui, *store, index, true);
    default:
      return;
  }
}

// Repeats the stored selection without the click sound. Purchase counts, sold-out covers and
// remaining days are read again on the way, so this brings an open board up to date after the
// player's data has changed.
void ProcessButtonPackageStorePart::UpdatePackageStoreCurrentPage() {
  auto& offers = PartOf<ProcessButtonPackageOffersPart>(ControllerOf(*this));
  offers.UpdatePackageStore(offers.curSelectTabIndex, offers.curSelectStorePackageIndex, false);
}

// Draws one week of the reward calendar, both for the first view and for a click on a week tab. It
// does not read the player's data; the remaining days are those DrawWeekly stored.
void ProcessButtonPackageOffersPart::UpdatePeriodPackageRewardWeek(int32_t packageIndex, int32_t week,
                                                                   int32_t maxWeek) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ui).PackageStoreObj.get();
  if (store == nullptr) return;
  eng::Object* page = ui::FindAt(store, "EventBoard1YearEvent");
  for (int32_t i = 1; i <= 4; ++i) {
    eng::Object* tab = ui::FindAt(page, "WeekTab/BtnWeek" + std::to_string(i));
    ui::SetLabelAt(tab, "Date", Util::FormatText(ui::Text("PB_PERIODREWARD_WEEK"), std::vector{std::to_string(i)}));
    ui::ShowAt(tab, "on", i == week);
    ui::ShowAt(tab, "off", i != week);
  }
  const int32_t stamped = packageoffers::StampedDays(maxWeek, rewardRemainCount, week);
  // A package takes one table row per week, in sequence. For a package at row 5, week 3 is row 7.
  const int32_t row = packageIndex + week - 1;
  for (int32_t d = 1; d <= 7; ++d) {
    eng::Object* day = ui::FindAt(page, "BtnDay" + std::to_string(d));
    if (day == nullptr) continue;
    // The count is hidden and old clicks are dropped before Draw, which receives both the day and
    // its Count. Done afterwards, these steps could undo what Draw has set.
    ui::ShowAt(day, "Count", false);
    side_screens::ClearClicks(day);
    // Two columns per day, type then value, starting at RewardType1. Day 1 uses offsets 0 and 1,
    // day 7 uses 12 and 13.
    const auto typeCol = static_cast<Period>(static_cast<int32_t>(Period::RewardType1) + 2 * (d - 1));
    const auto valueCol = static_cast<Period>(static_cast<int32_t>(typeCol) + 1);
    if (row >= 1 && row < GDM::periodRewardPackageTemplate.Rows()) {
      Draw(GDM::periodRewardPackageTemplate(row, typeCol), GDM::periodRewardPackageTemplate(row, valueCol),
           ui::FindAt(day, "ItemGoods"), ui::FindAt(day, "ItemName"), day, ui::FindAt(day, "Count"));
    }
    // Days are numbered through the whole package: the second day of week 3 is 2 + 7 * 2 = 16.
    ui::SetLabelAt(day, "Day", std::to_string(d + 7 * (week - 1)) + ui::Text("GM_TEXT_DAILYREWARDDAY"));
    ui::ShowAt(day, "Today", false);
    // A remaining count of -1 hides the stamps on all days, whatever number StampedDays gave.
    ui::ShowAt(day, "Stamp", d <= stamped && rewardRemainCount != -1);
  }
}

// Opens the popup with a bundle's rewards. Text that is no number, or a row outside the billing
// table, is logged and refused before the popup is created, so the reads below can rely on the
// row.
void ProcessButtonPackageOffersPart::ShowBundlePackageProductList(std::string billingIndex) {
  const std::optional<int32_t> row = net::ReadInt32(billingIndex);
  if (!row || *row < 1 || *row >= GDM::billingTemplate.Rows()) {
    eng::log_warning("bundle product list: no product row '{}'", billingIndex);
    return;
  }
  ProcessButton& ui = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  eng::Object* popup = core.GetPrefabs("PopUP/ItemReviewPopUp");
  if (popup == nullptr) return;
  eng::Object* close = ui::FindAt(popup, "close");
  Click(ui).AddOnClickEvent(close, "DestroyGameObject", eng::ui::ObjectRef(popup), true);
  // The back key is given the same close button, so both ways out destroy this popup.
  BackKeyManager::SetBackKeyAction(close);
  eng::Object* grid = ui::FindAt(popup, "ItemReviewScrollView/Grid");
  // Reads up to eight rewards; k = 8 lies 21 columns after the first. An empty type is skipped and
  // later ones are still tried, so a gap does not end the list.
  for (int32_t k = 1; k <= 8 && grid != nullptr; ++k) {
    const std::string type(GDM::billingTemplate(*row, RewardColumn(k, false)));
    if (type.empty()) continue;
    eng::Object* item = core.GetPrefabsBase("ItemReview_Item", grid, true);
    if (item == nullptr) break;
    eng::Object* icon = ui::FindAt(item, "GoodsIcon");
    if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
      game->GetTypeReward(type, std::string(GDM::billingTemplate(*row, RewardColumn(k, true))), icon,
                          ui::FindAt(item, "name"), nullptr, ui::FindAt(item, "Numb"), UI::none, "", nullptr, false,
                          true);
    }
    // Bound outside the check for the reward part, so the icon gets its detail click even when the
    // reward could not be drawn.
    Click(ui).AddOnClickEvent(icon, "opengoodsdetailpopup", type);
  }
  side_screens::Reposition(grid);
  ui::SetLabelAt(popup, "Back/Label", GDM::GetBillingTemplateTextData(*row, static_cast<int32_t>(Bill::Title)));
  ui::SetLabelAt(popup, "Button/Label", packageoffers::PriceText(*row));
  // The popup goes along as a reference, so that BuyBundlePackage can close this very popup before
  // it starts the purchase.
  Click(ui).AddOnClickEvent(ui::FindAt(popup, "Button"), "BuyBundlePackage", eng::ui::ObjectRef(popup), *row);
}

// Closes the product popup, then starts the purchase. The reference may be empty when the popup
// has gone already; the purchase request is sent all the same.
void ProcessButtonPackageOffersPart::BuyBundlePackage(eng::ui::ObjectRef popup, int32_t billingIndex) {
  if (eng::Object* open = popup.get()) open->destroy();
  PartOf<ProcessButtonBillingPart>(ControllerOf(*this)).SendBillingCheckInit(billingIndex);
}
