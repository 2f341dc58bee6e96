// The zero packages: offers whose price comes back after some hours. Part "1" lists the
// player's diamond offers (buy, exchange, exchange all) and purchases; part "2" the cash
// products with their returns. Both count down on the server's clock.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/packages/package_rules.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Dia = GameDataManager::zeroPackageDiaTemplate_;
using Cash = GameDataManager::zeroPackageCashTemplate_;
using Bill = GameDataManager::billingTemplate_;
using Sys = GameDataManager::systemdataTemplate_;
using SysRow = GameDataManager::systemdataid;
using Str = playerinfo::ST_characterdata_string;
using T = Totalpacket_type;

// Opens one of two sale screens, fills its lists from tables and the player's text slots, and
// refreshes the remaining times once a second. OpenZeroPackage stores the screen in
// ZeroPackageObj, which the drawing and timer methods look up again when they run; a timer cancels
// itself once the screen is gone. Buying or exchanging a diamond offer goes through one shared
// confirmation whose "Yes" sends the packet, while a cash product's button goes to the billing
// handler. Drawing and timer must read the diamond slots through the same filters, because items
// on screen are matched to data by order alone.
constexpr const char* kDiaTimer = "UpdateZeroPackageDia";
constexpr const char* kCashTimer = "UpdateZeroPackageCash";
// Seconds in an hour. The tables give sale spans in hours while the clock counts seconds, so a
// span is multiplied by this before it is added to the event start.
constexpr int64_t kHour = 3600;

// Gives a copy of the slot, or an empty string without a player, so callers handle both cases
// alike. A caller that splits the text into views has to keep this copy in a local for as long as
// it uses them.
std::string SlotText(Str slot) {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_string[slot] : std::string();
}

// A row id of a table from the player's text: a number naming a row with an index.
template <class Grid, class Col>
std::optional<int32_t> RowIn(const Grid& grid, Col indexColumn, std::string_view text) {
  const std::optional<int32_t> row = net::ReadInt32(text);
  // Row 0 is refused, and Rows() is one past the end: with Rows() at 10, the ids 1 to 9 pass if
  // their index cell is filled. The range tests must stay in front, since the last test reads the
  // table at that row.
  if (!row || *row < 1 || *row >= grid.Rows() || grid(*row, indexColumn).empty()) return std::nullopt;
  return row;
}

// The offers of the player in slot order: the position in the slot and the row. Empty
// fields and unknown rows are left out, so items and count-downs pair by this order.
std::vector<std::pair<int32_t, int32_t>> ValidOffers() {
  std::vector<std::pair<int32_t, int32_t>> offers;
  const std::string slot = SlotText(Str::currentZeroPackageDiaData);
  if (slot.empty()) return offers;
  const std::vector<std::string_view> fields = net::SplitView(slot, '#');
  for (size_t i = 0; i < fields.size(); ++i) {
    if (const auto row = RowIn(GDM::zeroPackageDiaTemplate, Dia::index, fields[i])) {
      // The position counts empty and unknown fields too, because the buy and exchange requests
      // send it to name the field in the slot. "5##9" gives (0, 5) and (2, 9) when both rows
      // exist.
      offers.emplace_back(static_cast<int32_t>(i), *row);
    }
  }
  return offers;
}

// One bought offer: its row in the diamond table and the time, in seconds, at which its price
// comes back.
struct Purchase {
  int32_t row = 0;
  int64_t returns = 0;
};
// Reads fields of the form row*date, separated by '#'. A field needs both a known row and a
// readable date; one that lacks either is dropped here, so the drawing and the timer see the same
// purchases in the same order.
std::vector<Purchase> ValidPurchases() {
  std::vector<Purchase> purchases;
  const std::string slot = SlotText(Str::currentPurchaseZeroPackageDiaData);
  if (slot.empty()) return purchases;
  for (const std::string_view field : net::SplitView(slot, '#')) {
    const auto row = RowIn(GDM::zeroPackageDiaTemplate, Dia::index, net::FieldAt(field, 0, '*'));
    const std::optional<int64_t> returns = devicetime::Parse(net::FieldAt(field, 1, '*'));
    if (row && returns) purchases.push_back({*row, *returns});
  }
  return purchases;
}

// Holds no value when the slot has no readable date. The callers then put 0 in its place, so an
// end time computed from it is just the bare span.
std::optional<int64_t> EventStart() { return devicetime::Parse(SlotText(Str::zeroPackageStartDate)); }

// Null before a screen was opened and after it was destroyed. Timer and drawing calls can come at
// either time, so they test the result first.
eng::Object* Screen(ProcessButton& ui) { return PartOf<ProcessButtonScreensPart>(ui).ZeroPackageObj.get(); }

void Reward(eng::Object* root, std::string_view icon, std::string_view name, eng::Object* button, std::string_view type,
            std::string_view value, eng::Object* label = nullptr) {
  auto* game = LivePart<GameManagerRewardPart>();
  eng::Object* target = root != nullptr ? root->try_find(icon) : nullptr;
  // Without the manager part or the icon nothing is drawn. Past this test root is known not to be
  // null, which the lookup of the name label in the call below relies on. An empty name passes no
  // label.
  if (game == nullptr || target == nullptr) return;
  game->GetTypeReward(std::string(type), std::string(value), target, name.empty() ? nullptr : root->try_find(name), button,
                      label, UI_STATE::ZeroPackageDia, "", nullptr, false, false);
}

// "{0}{1}:{2}": a lead text, the whole hours and "mm:ss" of a span.
std::string LeadAndSpan(const std::string& lead, int64_t span) {
  // 3725 seconds split into 1 hour, 2 minutes and 5 seconds. No space is put between the lead and
  // the hours, so the lead text has to bring its own.
  const packages::SpanParts parts = packages::SplitSpan(span);
  return lead + parts.hours + ":" + parts.minutes + ":" + parts.seconds;
}

eng::Object* NewPopup(ProcessButton& ui, std::string_view path) { return PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path); }

// The three confirmations: "Back" and "No" close, "Yes" sends and closes.
void Confirm(ProcessButton& ui, const char* title, const char* format, std::string_view costType,
             std::string_view costValue, T request, std::string first, std::string second, bool buy) {
  // The cost type and value serve the question's text and are not sent. The packet carries the two
  // strings first and second, which the callers fill with the slot position and the row's index,
  // or leave empty when the whole list is meant.
  eng::Object* popup = NewPopup(ui, "PurchaseReturn/PurchaseReturnPopUp");
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  ui::TrySetLabelAt(popup, "Name", ui::Text(title));
  ui::TrySetLabelAt(popup, "JustLabel", packages::Format(format, {Util::GetGoodsName(costType), std::string(costValue)}));
  if (buy) ui::TryShowAt(popup, "JustLabel (1)", false);
  click.AddOnClickEvent(popup->try_find("Back"), "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  eng::Object* no = popup->try_find("No");
  click.AddOnClickEvent(no, "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  if (no != nullptr) BackKeyManager::SetBackKeyAction(no);
  eng::Object* yes = popup->try_find("Yes");
  if (auto* button = yes != nullptr ? yes->get<eng::ui::Button>() : nullptr) {
    // The callback runs long after this method has returned, so it holds copies of the request and
    // its strings. The popup is kept as a handle and looked up again after the send, so one that
    // has gone by then is not destroyed a second time.
    const eng::Handle<eng::Object> handle = popup->handle();
    button->on_click().append(eng::ui::callback_entry(&AsBehaviour(ui), [&ui, handle, request, first, second] {
      PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(request, first, second, false);
      if (eng::Object* open = handle.get()) open->destroy();
    }));
  }
}

// A product picture from the real-time content, else the event textures; a name that
// could leave its folder shows none.
std::string CashPicture(std::string_view image) {
  if (image.empty() || image.find('/') != std::string_view::npos || !ui::IsContentKey(image, "zero package picture")) {
    return {};
  }
  // The real-time content is tried first under the bare name, so a picture there wins over one of
  // the same name in the event folder. A hit in that folder comes back with its prefix, "sale" as
  // "YearEvent/sale", ready for ShowPicture. An asset that loads without a texture counts as not
  // found.
  const AssetRef realtime = ResourceLoader::Load_RealTime(image);
  if (realtime != nullptr && realtime->texture() != nullptr) return std::string(image);
  const std::string asset = "YearEvent/" + std::string(image);
  const AssetRef loaded = ResourceLoader::Load_Texture(asset);
  return loaded != nullptr && loaded->texture() != nullptr ? asset : std::string();
}

void ShowPicture(eng::Object* root, std::string_view path, const std::string& picture) {
  if (auto* texture = root != nullptr ? root->try_find<eng::ui::Texture>(path) : nullptr) texture->set_texture_name(picture);
}

}  // namespace

void ProcessButtonPackagePagesPart::OpenZeroPackage(std::string type) {
  ProcessButton& self = ControllerOf(*this);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  // The part names a template and a rule page: only the two parts there are.
  if (type != "1" && type != "2") {
    eng::log_warning("zero package: no part \"{}\"", type);
    return;
  }
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // One handle serves both parts, so the earlier screen is destroyed before the new one takes its
  // place. Switching from part "1" to part "2" passes through here as well.
  if (eng::Object* old = screens.ZeroPackageObj.get()) old->destroy();
  screens.ZeroPackageObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PurchaseReturn/PurchaseReturnPart" + type);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  packages::BindPageClose(self, screen->try_find("Close"), "");
  click.AddOnClickEvent(screen->try_find("BtnRule"), "OpenRule", "PurchaseReturn/PurchaseReturnPart" + type + "Rule");
  if (type == "2") {
    // The cash list is drawn at once from the table and the purchase slot; no request is sent for
    // it here.
    SetZeroPackageCash();
    return;
  }
  // The price of exchanging the whole list: value2 is the goods type and value3 the amount. The
  // same two strings go to the picture, the label and the button's handler, so the confirmation
  // names the price the screen shows.
  const std::string kind(GDM::systemdataTemplate(SysRow::ZeroPackageData, Sys::value2));
  const std::string amount(GDM::systemdataTemplate(SysRow::ZeroPackageData, Sys::value3));
  Reward(screen, "BtnRefresh/IconRefresh", "", nullptr, kind, amount);
  ui::TrySetLabelAt(screen, "BtnRefresh/DiaCount", "x" + amount);
  click.AddOnClickEvent(screen->try_find("BtnRefresh"), "ChangeZeroPackageDiaAll", kind, amount);
  click.AddOnClickEvent(screen->try_find("BtnList"), "OpenZeroPackageDiaList");
  // With both slots empty there is nothing to draw, so the offers are requested instead. One
  // filled slot is enough to draw: a player with purchases but no offers left sees the purchases
  // and causes no request.
  if (SlotText(Str::currentZeroPackageDiaData).empty() && SlotText(Str::currentPurchaseZeroPackageDiaData).empty()) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::GetZeroPackageDia, "", "", false);
  } else {
    SetZeroPackageDia();
  }
}

// Rebuilds both lists from the slots and restarts the count-down. It may be called again while the
// screen is open, because each list is emptied before it is filled.
void ProcessButtonPackagePagesPart::SetZeroPackageDia() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  // The cash part has no offer lists: a diamond record while it is shown draws nothing.
  eng::Object* offersList = screen != nullptr ? screen->try_find("ProductListScroll/Grid") : nullptr;
  if (offersList == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  packages::EmptyList(offersList, "");
  const std::optional<int64_t> start = EventStart();
  const int64_t now = packages::ServerNow(self);
  for (const auto& [position, offerRow] : ValidOffers()) {
    // A plain copy for the lambda below, as capturing a structured binding directly is not allowed
    // before C++20.
    const int32_t row = offerRow;
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseReturn/PurchaseReturnPart1List_Item", offersList, false);
    // A failed item ends the list instead of being skipped. The timer pairs child k with offer k,
    // so a gap would put later count-downs on the wrong items.
    if (item == nullptr) break;
    const auto cell = [row](Dia col) { return std::string(GDM::zeroPackageDiaTemplate(row, col)); };
    Reward(item, "IconItem", "ProductExplainText", item->try_find("IconItem"), cell(Dia::rewardType), cell(Dia::rewardValue));
    Reward(item, "BtnReturn/ProductPrice/Sprite", "", nullptr, cell(Dia::priceType), cell(Dia::priceValue));
    ui::TrySetLabelAt(item, "BtnReturn/ProductPrice/Price", cell(Dia::priceValue));
    ui::TrySetLabelAt(item, "ReturnPrice/ReturnPrice", cell(Dia::priceValue) + ui::Text("PB_TEXT_ZEROPACKAGE_RETUNRVALUE"));
    const packages::KeyAndValue bonus = packages::ZeroReturnText(
        net::Int64Or(cell(Dia::returnDateHour)), "PB_TEXT_ZEROPACKAGE_RETURNHAVEDAY3", "PB_TEXT_ZEROPACKAGE_RETURNNOTHAVEDAY3");
    ui::TrySetLabelAt(item, "ReturnPrice/BonusText", packages::Format(bonus.key, bonus.args));
    // The sale time of an offer counts from the shared event start, not from when the player
    // received the offer. With saleDateHour at 48 it ends 172800 seconds after the start, and at
    // exactly that second the offer is still on sale, as in the timer.
    const int64_t saleEnd = start.value_or(0) + net::Int64Or(cell(Dia::saleDateHour)) * kHour;
    ui::TryShowAt(item, "Cover", saleEnd < now);
    // The exchange has its own cost columns, changeType and changeValue, apart from the price that
    // the buy button below uses. Both handlers get the slot position and the row's index in the
    // order the packet sends them.
    click.AddOnClickEvent(item->try_find("BtnRefresh"), "ChangeZeroPackageDia", cell(Dia::changeType), cell(Dia::changeValue),
                          std::to_string(position), cell(Dia::index));
    click.AddOnClickEvent(item->try_find("BtnReturn"), "BuyZeroPackageDia", cell(Dia::priceType), cell(Dia::priceValue),
                          std::to_string(position), cell(Dia::index));
  }
  packages::Relayout(offersList);
  // Tested on the items really made, so a slot that holds nothing but unknown rows shows the empty
  // notice too.
  ui::TryShowAt(screen, "NoList1", offersList->child_count() == 0);

  eng::Object* bought = screen->try_find("PurchaseListScroll/Grid");
  packages::EmptyList(bought, "");
  for (const Purchase& purchase : ValidPurchases()) {
    // The test sits inside the loop and not in front of it, so that a screen without this list
    // still gets its notice and its timer below.
    if (bought == nullptr) break;
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseReturn/PurchaseReturnPart1Purchase_Item", bought, false);
    if (item == nullptr) break;
    const auto cell = [&purchase](Dia col) { return std::string(GDM::zeroPackageDiaTemplate(purchase.row, col)); };
    Reward(item, "IconItem", "", item->try_find("IconItem"), cell(Dia::rewardType), cell(Dia::rewardValue));
    ui::TrySetSpriteAt(item, "Sprite", Util::GetGoodsIcon(cell(Dia::priceType)));
    ui::TryShowAt(item, "ReturnPrice2", false);
    ui::TryShowAt(item, "ReturnPrice", true);
    ui::TrySetLabelAt(item, "ReturnPrice", cell(Dia::priceValue) + ui::Text("GM_VAL"));
    // The cover goes on once the return time has passed; at that very second the purchase still
    // counts as waiting, in agreement with the timer.
    ui::TryShowAt(item, "Cover", now > purchase.returns);
  }
  packages::Relayout(bought);
  ui::TryShowAt(screen, "NoList2", bought == nullptr || bought->child_count() == 0);
  // The running timer is cancelled before a new one starts, otherwise each redraw would add one
  // more. The items' count-down texts are written by the timer and not by the loops above, so an
  // item has no time until its first run.
  AsBehaviour(self).cancel_invoke(kDiaTimer);
  AsBehaviour(self).invoke_repeating(kDiaTimer, 0, 1, [this] { UpdateZeroPackageDia(); });
}

// Lists the table rows that have an index and covers those the player has bought. A bought product
// tells how long its return still takes, another one the return span from the table.
void ProcessButtonPackagePagesPart::SetZeroPackageCash() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  // Only the cash part of the zero package has the list; the other part keeps the field too.
  eng::Object* list = screen != nullptr ? eng::probe(*screen, "Product/Grid") : nullptr;
  if (list == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  packages::EmptyList(list, "");
  // The first entry of an index counts.
  std::map<std::string, std::vector<std::string_view>> bought;
  const std::string slot = SlotText(Str::currentPurchaseZeroPackageCashBuyList);
  for (const std::string_view entry : net::SplitView(slot, '#')) {
    if (entry.empty()) continue;
    std::vector<std::string_view> parts = net::SplitView(entry, '*');
    // The stored views point into slot, which therefore has to outlive the map. Of "3*A*0#3*B*1"
    // the entry with A stays, since try_emplace leaves a key that is already there untouched.
    bought.try_emplace(std::string(parts[0]), std::move(parts));
  }
  const int64_t now = packages::ServerNow(self);
  for (int32_t row = 1; row < GDM::zeroPackageCashTemplate.Rows(); ++row) {
    const std::string index(GDM::zeroPackageCashTemplate(row, Cash::index));
    if (index.empty()) continue;
    const auto cell = [row](Cash col) { return std::string(GDM::zeroPackageCashTemplate(row, col)); };
    // The cash row names a billing row, and title, price and immediate reward are read from there.
    // The buy button hands the same number to billing, so the price shown and the product bought
    // come from one row.
    const int32_t billing = net::Int32Or(cell(Cash::packageIndex));
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseReturn/PurchaseReturnPart2_Item", list, false);
    if (item == nullptr) break;
    Reward(item, "ReturnPrice/Dia", "", nullptr, cell(Cash::returnType), cell(Cash::returnValue));
    ui::TrySetLabelAt(item, "ReturnPrice/ReturnPrice", cell(Cash::returnValue));
    const auto it = bought.find(index);
    ui::TryShowAt(item, "Cover", it != bought.end());
    std::string bonus;
    if (it != bought.end()) {
      const std::vector<std::string_view>& parts = it->second;
      // A third field of "1" marks the return as done, and the date in the second field is then
      // not looked at.
      if (parts.size() > 2 && parts[2] == "1") {
        bonus = ui::Text("PB_TEXT_ZEROPACKAGE_RETURNEND");
      } else {
        const std::optional<int64_t> returns = devicetime::Parse(parts.size() > 1 ? parts[1] : std::string_view());
        // A date that cannot be read counts as now and a past one is raised to 0, so the text
        // reads 0 hours and not a negative span. 100000 seconds give 100000 / 86400 = 1 day and
        // 100000 / 3600 = 27, 27 % 24 = 3 hours. Below one day the text has whole hours alone, so
        // the last 59 minutes read 0.
        const int64_t span = std::max<int64_t>(returns.value_or(now) - now, 0);
        bonus = span / 86400 < 1
                    ? packages::Format("PB_TEXT_ZEROPACKAGE_RETURNNOTHAVEDAY", {std::to_string(span / kHour)})
                    : packages::Format("PB_TEXT_ZEROPACKAGE_RETURNHAVEDAY",
                                       {std::to_string(span / 86400), std::to_string(span / kHour % 24)});
      }
    } else {
      const packages::KeyAndValue text = packages::ZeroReturnText(
          net::Int64Or(cell(Cash::returnDateHour)), "PB_TEXT_ZEROPACKAGE_RETURNHAVEDAY2", "PB_TEXT_ZEROPACKAGE_RETURNNOTHAVEDAY2");
      bonus = packages::Format(text.key, text.args);
    }
    ui::TrySetLabelAt(item, "ReturnPrice/BonusText", bonus);
    ui::TrySetLabelAt(item, "ItemExplain", GDM::GetBillingTemplateTextData(billing, static_cast<int32_t>(Bill::Title)));
    ui::TrySetLabelAt(item, "BtnReturn/ProductPrice/Price",
                      packages::Format("PB_TEXT_PRICEWITHCOMMA", {Util::ToPrice(net::Int64Or(GDM::billingTemplate(billing, Bill::price)))}));
    ui::TrySetLabelAt(item, "IconDia/DiaCount",
                      packages::Format("PB_TEXT_PACKAGEDIA_IMMEDI", {std::string(GDM::billingTemplate(billing, Bill::rewardvalue1))}));
    const std::string picture = CashPicture(cell(Cash::image));
    ShowPicture(item, "ProductImage", picture);
    // The name as resolved above, folder prefix included, goes to the detail popup, which then
    // needs no second search. It is empty when no picture was found.
    click.AddOnClickEvent(item->try_find("ProductImage"), "OpenZeroPackageCashDetailPopup", picture, billing);
    click.AddOnClickEvent(item->try_find("BtnReturn"), "SendBillingCheckInit", billing);
  }
  packages::Relayout(list);
  // The cash timer has a name of its own, so restarting it here does not touch the diamond
  // count-down.
  AsBehaviour(self).cancel_invoke(kCashTimer);
  AsBehaviour(self).invoke_repeating(kCashTimer, 0, 1, [this] { UpdateZeroPackageCash(); });
}

// Shows the rows of the diamond table that have an index, whether or not the player holds them as
// offers; the player's slots play no part.
void ProcessButtonPackagePagesPart::OpenZeroPackageDiaList() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = NewPopup(self, "PurchaseReturn/PurchaseReturnListPopUp");
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  click.AddOnClickEvent(popup->try_find("Back"), "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  eng::Object* close = popup->try_find("Close");
  click.AddOnClickEvent(close, "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
  eng::Object* grid = popup->try_find("Scroll View/ItemGrid");
  // The test for the grid is part of the loop condition, so a popup without one still opens and
  // can be closed.
  for (int32_t row = 1; grid != nullptr && row < GDM::zeroPackageDiaTemplate.Rows(); ++row) {
    if (GDM::zeroPackageDiaTemplate(row, Dia::index).empty()) continue;
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseReturn/PurchaseReturnListPopUp_Item", grid, false);
    if (item == nullptr) break;
    Reward(item, "IconItem", "ProductExplainText", item, GDM::zeroPackageDiaTemplate(row, Dia::rewardType),
           GDM::zeroPackageDiaTemplate(row, Dia::rewardValue));
  }
  packages::Relayout(grid);
}

// The last argument marks a purchase and hides the popup's second text line, which stays visible
// for the two exchanges.
void ProcessButtonPackagePagesPart::BuyZeroPackageDia(std::string priceType, std::string priceValue, std::string index,
                                              std::string packageIndex) {
  Confirm(ControllerOf(*this), "PB_TEXT_ZEROPACKAGE_TITLE", "PB_TEXT_ZEROPACKAGE_DESC_BUY", priceType, priceValue,
          T::BuyZeroPackageDia, std::move(index), std::move(packageIndex), true);
}

// Here the price is the cost of the exchange from the row's change columns, not the price of the
// offer.
void ProcessButtonPackagePagesPart::ChangeZeroPackageDia(std::string priceType, std::string priceValue, std::string index,
                                                 std::string packageIndex) {
  Confirm(ControllerOf(*this), "PB_TEXT_ZEROPACKAGE_TITLE_RESET", "PB_TEXT_ZEROPACKAGE_DESC_RESET", priceType, priceValue,
          T::ChangeZeroPackageDia, std::move(index), std::move(packageIndex), false);
}

void ProcessButtonPackagePagesPart::ChangeZeroPackageDiaAll(std::string priceType, std::string priceValue) {
  ProcessButton& self = ControllerOf(*this);
  // Refused with a message before any question is asked, since an empty slot leaves nothing to
  // exchange. Otherwise the packet goes out with two empty strings, because it names no single
  // offer.
  if (SlotText(Str::currentZeroPackageDiaData).empty()) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox(false, "", ui::Text("PB_TEXT_ZEROPACKAGE_TITLE"),
                                                      ui::Text("PB_TEXT_ZEROPACKAGE_NOTITEM"), "main");
    return;
  }
  Confirm(self, "PB_TEXT_ZEROPACKAGE_TITLE_RESET", "PB_TEXT_ZEROPACKAGE_DESC_RESETALL", priceType, priceValue,
          T::ChangeZeroPackageDiaAll, "", "", false);
}

void ProcessButtonPackagePagesPart::OpenZeroPackageCashDetailPopup(std::string texture, int32_t packageIndex) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = NewPopup(self, "PurchaseReturn/PurchaseReturnDetailPopUp");
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* close = popup->try_find("Close");
  click.AddOnClickEvent(close, "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
  // The picture name is a handler argument a template may give: checked as every name is.
  const bool safe = texture.empty() || ui::IsContentKey(texture, "zero package picture");
  ShowPicture(popup, "ProductTotalImage", safe ? texture : std::string());
  ui::TrySetLabelAt(popup, "Label", GDM::GetBillingTemplateTextData(packageIndex, static_cast<int32_t>(Bill::Title)));
  eng::Object* grid = popup->try_find("Scroll View/ItemGrid");
  for (int32_t k = 0; k < 8 && grid != nullptr; ++k) {
    // Type and value columns repeat at a distance of three, so k = 2 reads rewardtype1 + 6 and
    // rewardvalue1 + 6. This rests on the order of the billing enum: a column added between the
    // groups would shift the later reads. An empty pair is skipped and the search goes on, up to
    // eight pairs.
    const std::string type(GDM::billingTemplate(packageIndex, static_cast<Bill>(static_cast<int32_t>(Bill::rewardtype1) + 3 * k)));
    const std::string value(GDM::billingTemplate(packageIndex, static_cast<Bill>(static_cast<int32_t>(Bill::rewardvalue1) + 3 * k)));
    if (type.empty() || value.empty()) continue;
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseReturn/PurchaseReturnDetailPopUp_Item", grid, false);
    if (item == nullptr) break;
    // The drawing names items, girls, illustrations, emblems, backgrounds, costumes and
    // accessories by the value as their id, any other kind by its goods name.
    Reward(item, "GoodsIcon", "name", item, type, value);
    // Read after Reward has run, because a name it wrote into the label is kept and extended by
    // the value. With an empty label, or none, the goods name of the type is used.
    auto* name = item->try_find<eng::ui::Label>("name");
    const std::string named = name != nullptr && !name->text().empty() ? name->text() : Util::GetGoodsName(type);
    ui::TrySetLabelAt(item, "name", named + " " + value);
  }
  packages::Relayout(grid);
}

// Changes texts and covers of items already there and adds or removes none; that is left to
// SetZeroPackageDia.
void ProcessButtonPackagePagesPart::UpdateZeroPackageDia() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) {
    AsBehaviour(self).cancel_invoke(kDiaTimer);
    return;
  }
  const int64_t now = packages::ServerNow(self);
  const std::optional<int64_t> start = EventStart();
  // The event lasts value1 days from its start: "14" puts the end 14 * 86400 = 1209600 seconds
  // later. This end covers the whole screen, while an offer's own sale end is worked out below.
  const int64_t end = start.value_or(0) + net::Int64Or(GDM::systemdataTemplate(SysRow::ZeroPackageData, Sys::value1)) * 86400;
  if (end < now) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox(false, "", ui::Text("PB_TEXT_ZEROPACKAGE_TITLE"),
                                                      ui::Text("PB_TEXT_ZEROPACKAGE_AFTEREVENT"), "main");
    // Stopping the timer here makes the message appear once and not again every second. The screen
    // stays open with the texts of the last run.
    AsBehaviour(self).cancel_invoke(kDiaTimer);
    return;
  }
  ui::TrySetLabelAt(screen, "RemainTime", packages::Format("PB_TEXT_UNTILSALEEND", {packages::HoursMinutesSeconds(end - now)}));
  const std::string lead = ui::Text("PB_TEXT_REMAINTIME");
  if (eng::Object* offers = screen->try_find("ProductListScroll/Grid")) {
    const auto valid = ValidOffers();
    // The slot is read afresh on each run, so it can be longer or shorter than the list drawn from
    // it earlier. The double bound keeps k inside both.
    for (size_t k = 0; k < valid.size() && k < offers->child_count(); ++k) {
      eng::Object* item = offers->child(k);
      const int64_t saleEnd = start.value_or(0) + net::Int64Or(GDM::zeroPackageDiaTemplate(valid[k].second, Dia::saleDateHour)) * kHour;
      const bool onSale = now <= saleEnd;
      ui::TryShowAt(item, "Time", onSale);
      if (onSale) {
        ui::TrySetLabelAt(item, "Time", LeadAndSpan(lead, saleEnd - now));
      } else {
        // This covers an offer whose sale runs out while the screen is open; the drawing covers
        // those that were over before.
        ui::TryShowAt(item, "Cover", true);
      }
    }
  }
  if (eng::Object* bought = screen->try_find("PurchaseListScroll/Grid")) {
    const std::vector<Purchase> purchases = ValidPurchases();
    for (size_t k = 0; k < purchases.size() && k < bought->child_count(); ++k) {
      eng::Object* item = bought->child(k);
      const bool waiting = now <= purchases[k].returns;
      ui::TryShowAt(item, "BtnReturn/ReturnState", waiting);
      if (waiting) {
        ui::TrySetLabelAt(item, "BtnReturn/ReturnState", "[FFB019]" + LeadAndSpan(lead, purchases[k].returns - now) + "[-]");
      } else {
        ui::TryShowAt(item, "Cover", true);
      }
    }
  }
}

// Refreshes the time left until the event ends. The return texts on the items come from
// SetZeroPackageCash and stay as drawn until it runs again.
void ProcessButtonPackagePagesPart::UpdateZeroPackageCash() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) {
    AsBehaviour(self).cancel_invoke(kCashTimer);
    return;
  }
  const int64_t now = packages::ServerNow(self);
  // The same start and the same number of days as in the diamond part, so both parts end at the
  // same second.
  const int64_t end = EventStart().value_or(0) +
                      net::Int64Or(GDM::systemdataTemplate(SysRow::ZeroPackageData, Sys::value1)) * 86400;
  if (end < now) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox(false, "", ui::Text("PB_TEXT_ZEROPACKAGE_TITLE"),
                                                      ui::Text("PB_TEXT_ZEROPACKAGE_AFTEREVENT"), "main");
    AsBehaviour(self).cancel_invoke(kCashTimer);
    return;
  }
  ui::TrySetLabelAt(screen, "RemainTime", packages::Format("PB_TEXT_UNTILSALEEND", {packages::HoursMinutesSeconds(end - now)}));
}
