// The premium package store: its tabs by the days since the server opened, the seen
// markers of the later pages, and the product cards of each page.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/ui/object_ref.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/server_start_date.h"
#include "game/net/game_platform.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/limited_goods.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/packages/package_rules.h"
#include "game/shop/packages/process_button_premium_store_part.h"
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
using Bill = GameDataManager::billingTemplate_;
using Item = GameDataManager::itemTemplate_;
using Page = ProcessButtonPremiumStorePart::PackagePage;
using Str = playerinfo::ST_characterdata_string;

// Reward type whose value is an item id rather than an amount.
constexpr int32_t kItemKind = 21;

// Texts of one page: the tab and title fields are text keys looked up when drawn, while name is
// used as it stands in a settings key.
struct PageText {
  const char* name;  // the seen-marker suffix
  const char* tab;
  const char* title;
};
// Indexed directly by the number of a PackagePage, so the order must follow that enum. Changing a
// name also changes the key its seen marker is stored under, and a tab already visited would show
// its dot again.
constexpr std::array<PageText, 17> kPages{{
    {"None", "", ""},
    {"DailyPack", "PB_TEXT_DAILYPACKAGE", "PB_TEXT_DAILYPACKDESC"},
    {"specialdailypackage1", "PB_TEXT_REDCOINPACKAGE", "PB_TEXT_REDCOINPACKDESC"},
    {"specialdailypackage2", "PB_TEXT_LEGENDCHESTPACKAGE", "PB_TEXT_LEGENDCHESTPACKDESC"},
    {"TotalPack", "PB_TEXT_OVERALLPACKAGE", "PB_TEXT_OVERALLPACKDESC"},
    {"SpecialPack", "PB_TEXT_SPECIALPACKAGE", "PB_TEXT_SPECIALPACKDESC"},
    {"DailyPanty", "PB_TEXT_DAILYPANTIES", "PB_TEXT_DAILYPANTIESDESC"},
    {"GoodPanty", "PB_TEXT_GOODPANTIES", "PB_TEXT_GOODPANTIESDESC"},
    {"StrongPanty", "PB_TEXT_STRONGPANTIES", "PB_TEXT_STRONGPANTIESDESC"},
    {"eventPackage", "PB_TEXT_EVENTPACKAGE", "PB_TEXT_EVENTPACKAGETITLE"},
    {"diaPackage", "PB_TEXT_DIAPACKAGE", "PB_TEXT_DIAPACKAGETITLE"},
    {"friendshipPackage", "PB_TEXT_FRIENDSHIPPACKAGE", "PB_TEXT_FRIENDSHIPPACKAGETITLE"},
    {"darkPackage", "PB_TEXT_DARKPACKAGE", "PB_TEXT_DARKPACKAGETITLE"},
    {"legendPackage", "PB_TEXT_LEGENDPACKAGE", "PB_TEXT_LEGENDPACKAGETITLE"},
    {"piecePackage", "PB_TEXT_PIECEPACKAGE", "PB_TEXT_PIECEPACKAGETITLE"},
    {"cubePackage", "PB_TEXT_CUBEPACKAGE", "PB_TEXT_CUBEPACKDESC"},
    {"SubEventRotationPackage", "", ""},
}};

// Pages 9 to 14 are eventPackage to piecePackage in the table above. cubePackage, at 15, lies
// outside and gets neither a dot nor a stored marker.
bool SeenMarked(int32_t page) { return page >= 9 && page <= 14; }

// The key holds the server and the id, so markers are kept apart for each pair. An empty suffix
// gives the key of the shared date, and "_darkPackage" that of a single page.
std::string MarkerKey(std::string_view suffix) {
  return FileManager::ServerID + "_" + FileManager::id + "_PremiumStore" + std::string(suffix);
}

std::string_view Cell(int32_t row, Bill col) { return GDM::billingTemplate(row, col); }
// Steps from one reward to the next, three columns at a time. The same step serves types, values
// and descriptions: for k = 2 the cell is six columns after the first.
Bill Slot(Bill first, int32_t k) { return static_cast<Bill>(static_cast<int32_t>(first) + 3 * k); }

// Returns an empty string without a player, so callers can count purchases without checking for
// one.
std::string BinaryBilling() {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_string[Str::binary_billing] : std::string();
}

std::string Title(int32_t row) { return GDM::GetBillingTemplateTextData(row, static_cast<int32_t>(Bill::Title)); }
std::string Price(int32_t row) {
  return packages::Format("PB_TEXT_PRICEWITHCOMMA", {Util::ToPrice(net::Int64Or(Cell(row, Bill::price)))});
}
// The text behind the key receives the number bought first and the maximum second; a translated
// text relies on that order.
std::string CountText(const char* key, const std::string& binary, int32_t row) {
  return packages::Format(key, {std::string(shop::BillingBought(binary, row)), std::string(Cell(row, Bill::MaxBuyCount))});
}

// Accepts a null button, so callers can pass the result of a lookup straight in. The row sent is
// the billing row the product was drawn from.
void BindBuy(ProcessButton& ui, eng::Object* button, int32_t row) {
  if (button != nullptr) PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(button, "SendBillingCheckInit", row);
}

// An item reward: its icon in its grade's colour, opening the item detail; other goods
// their goods icon, opening the goods detail.
void DrawCardIcon(ProcessButton& ui, eng::Object& slot, std::string_view type, std::string_view value) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // The -1 default keeps a type that is not a number out of the item branch.
  if (net::Int64Or(type, -1) == kItemKind) {
    const int32_t id = net::Int32Or(value);
    // Each branch sets both icons, hiding one and showing the other, so the result does not depend
    // on how the prefab was saved.
    ui::TryShowAt(&slot, "GoodsIcon", false);
    ui::TryShowAt(&slot, "ItemIcon", true);
    if (auto* icon = slot.try_find<eng::ui::Sprite>("ItemIcon")) {
      icon->set_sprite_name(std::string(GDM::itemTemplate(id, Item::profile_src)));
      icon->set_color(Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(id, Item::grade))));
    }
    // The click sits on the whole slot, not on the icon.
    click.AddOnClickEvent(&slot, "OpenItemDetailPopup", std::string(value));
  } else {
    ui::TryShowAt(&slot, "ItemIcon", false);
    ui::TryShowAt(&slot, "GoodsIcon", true);
    ui::TrySetSpriteAt(&slot, "GoodsIcon", Util::GetGoodsIcon(type));
    click.AddOnClickEvent(&slot, "opengoodsdetailpopup", std::string(type));
  }
}

// The first page's slot names by kind; the other pages show the reward's own text. An item
// reward's value is the item's id: the card counts it as one of that item.
std::string DailySlotName(std::string_view type, std::string_view value) {
  if (net::Int64Or(type, -1) == kItemKind) {
    // Passing the value itself would print the id as a quantity: item 305 would read as 305
    // pieces.
    return packages::GoodsAmountLabel(type, "1",
                                      GDM::GetItemTemplateTextData(net::Int32Or(value), static_cast<int32_t>(Item::name)));
  }
  return packages::GoodsAmountLabel(type, value);
}

// A card of pages 1 to 4.
void DrawCard(ProcessButton& ui, eng::Object& card, int32_t row, bool dailyNames, const std::string& binary) {
  // This cell holds a text key and goes through ui::Text, while the reward descriptions below are
  // shown as they stand in the table.
  ui::TrySetLabelAt(&card, "NameTab/Label", ui::Text(Cell(row, Bill::postdesc)));
  ui::TrySetLabelAt(&card, "BtnPurchase/Label", Price(row));
  ui::TryShowAt(&card, "LabelTex/Label", true);
  ui::TrySetLabelAt(&card, "LabelTex/Label", CountText("PB_TEXT_CANBUYCOUNT", binary, row));
  // A sold-out card gets its cover here; the purchase button below is bound either way.
  ui::TryShowAt(&card, "Done", shop::BillingSoldOut(binary, row));
  BindBuy(ui, card.try_find("BtnPurchase"), row);
  for (int32_t k = 0; k < 8; ++k) {
    // Card slots count from 1 without an underscore, so reward 0 goes to itemslot_items1. The
    // products of the block pages count from 0 and use itemslot_items_0.
    eng::Object* slot = card.try_find("itemslot_items" + std::to_string(k + 1));
    if (slot == nullptr) continue;
    const std::string_view type = Cell(row, Slot(Bill::rewardtype1, k));
    // An empty type hides this slot and the loop goes on, so a gap between rewards is allowed.
    slot->set_active(!type.empty());
    if (type.empty()) continue;
    const std::string_view value = Cell(row, Slot(Bill::rewardvalue1, k));
    DrawCardIcon(ui, *slot, type, value);
    ui::TrySetLabelAt(slot, "name", dailyNames ? DailySlotName(type, value)
                                                : std::string(Cell(row, Slot(Bill::rewarddesc1, k))));
  }
}

// A product of the good and strong panty pages.
void DrawPantyProduct(ProcessButton& ui, eng::Object& product, int32_t row, const std::string& binary) {
  // Follows DrawCard but for a product inside a block prefab, whose slots, price label and button
  // have other paths.
  for (int32_t k = 0; k < 8; ++k) {
    eng::Object* slot = product.try_find("itemslot_items_" + std::to_string(k));
    if (slot == nullptr) continue;
    const std::string_view type = Cell(row, Slot(Bill::rewardtype1, k));
    slot->set_active(!type.empty());
    if (type.empty()) continue;
    DrawCardIcon(ui, *slot, type, Cell(row, Slot(Bill::rewardvalue1, k)));
    ui::TrySetLabelAt(slot, "name", std::string(Cell(row, Slot(Bill::rewarddesc1, k))));
  }
  // The same object carries the price text and the purchase click.
  ui::TrySetLabelAt(&product, "LabelTex/Purchase", Price(row));
  BindBuy(ui, product.try_find("LabelTex/Purchase"), row);
  ui::TrySetLabelAt(&product, "LabelTex/Label", CountText("PB_TEXT_CANBUYCOUNT", binary, row));
  ui::TrySetLabelAt(&product, "NameTab/Label", ui::Text(Cell(row, Bill::postdesc)));
  ui::TryShowAt(&product, "Done", shop::BillingSoldOut(binary, row));
}

// Adds a prefab under a grid of the popup. Null comes back for a null popup, a grid that is not
// found or a prefab that fails to load, and callers skip the drawing in that case.
eng::Object* AddTo(ProcessButton& ui, eng::Object* popup, std::string_view grid, std::string_view path) {
  eng::Object* parent = popup != nullptr ? popup->find(grid) : nullptr;
  if (parent == nullptr) return nullptr;
  return PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(path, parent, false);
}

}  // namespace

// Builds the popup and its tabs, then hands over to updatelightpackage_main for the products. Tab
// clicks go straight to that second method, so the tab list is worked out here, once per opening.
void ProcessButtonPremiumStorePart::UpdateLightPackage(PackagePage page, std::string actionValue) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  if (eng::Object* old = screens.lightpackageobj.get()) old->destroy();
  screens.lightpackageobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PurchaseEvent/lightPackage");
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* popup = screens.lightpackageobj.get();
  if (popup == nullptr) return;

  if (eng::Object* close = popup->find("TopTitle/Close")) {
    // Without an action value the close button deletes this popup and the back key is tied to it
    // here. With one, BindPageClose gets the value to decide where closing leads.
    if (actionValue.empty()) {
      click.AddOnClickEvent(close, "deletepopupobj", eng::ui::ObjectRef(popup));
      BackKeyManager::SetBackKeyAction(close);
    } else {
      packages::BindPageClose(self, close, actionValue);
    }
  }

  const GameManagerPremiumPackagesPart* game = LivePart<GameManagerPremiumPackagesPart>();
  const std::string shopInfo = game != nullptr ? game->admin_premiumShopInfo : std::string();
  // Stays empty without the game part or when the date cannot be parsed; the tab rule receives the
  // empty value.
  const std::optional<int64_t> start = game != nullptr ? devicetime::Parse(ServerStartDate(ControllerOf(*game))) : std::nullopt;
  // Positions from an earlier opening would point at tabs that no longer exist.
  PackageForPage.clear();
  eng::Object* grid = popup->find("TapMenuScrollView/Grid");
  int32_t position = 0;
  for (const int32_t p : packages::PremiumTabPages(shopInfo, start, devicetime::Now(), LobbypackageList)) {
    const Page kind = static_cast<Page>(p);
    eng::Object* tab = grid != nullptr ? PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PurchaseEvent/lightPackageTab", grid, false)
                                       : nullptr;
    if (tab != nullptr) {
      ui::TrySetLabelAt(tab, "Label", ui::Text(kPages[static_cast<size_t>(p)].tab));
      // Both faces of a tab get the same click, since either may be the visible one.
      click.AddOnClickEvent(tab->try_find("on"), "updatelightpackage_main", kind);
      click.AddOnClickEvent(tab->try_find("off"), "updatelightpackage_main", kind);
      // Without settings the page counts as unseen, so a tab of pages 9 to 14 shows its dot.
      const bool seen = GamePlatform::settings != nullptr &&
                        GamePlatform::settings->get_text(MarkerKey("_" + std::string(kPages[static_cast<size_t>(p)].name))) == "1";
      ui::TryShowAt(tab, "Dot", SeenMarked(p) && !seen);
    }
    // Records where the tab stands among the grid's children. If the rule gives pages 1, 4 and 9,
    // they get positions 0, 1 and 2, and updatelightpackage_main uses these as child indexes.
    PackageForPage[kind] = position++;
  }
  packages::Relayout(grid);
  // None means that the caller has no preference; with no tabs at all it stays None and no
  // products are drawn.
  if (page == PackagePage::None && !PackageForPage.empty()) page = PackageForPage.begin()->first;
  updatelightpackage_main(page);
}

// Shows one page in the popup that is already open: it marks the page as seen, lights its tab and
// refills the product lists. It needs PackageForPage from UpdateLightPackage and returns if the
// popup is gone.
void ProcessButtonPremiumStorePart::updatelightpackage_main(PackagePage page) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).lightpackageobj.get();
  if (popup == nullptr) return;
  // A page without a tab (asked for before its day, or redrawn by a purchase while hidden)
  // shows the first tab.
  if (!PackageForPage.contains(page) && !PackageForPage.empty()) page = PackageForPage.begin()->first;
  // Stored after the fallback, so it names the page really shown and not the one asked for.
  buyPackage = page;
  const int32_t p = static_cast<int32_t>(page);
  // Guards the lookups in kPages below, which are not range checked.
  if (p < 0 || p >= static_cast<int32_t>(kPages.size())) return;
  if (SeenMarked(p) && GamePlatform::settings != nullptr) {
    // Showing a page is what marks it as seen. The date, set to the end of the current day, is one
    // entry shared by all marked pages, while the "1" belongs to this page alone.
    GamePlatform::settings->set_text(MarkerKey(""), devicetime::DateText(devicetime::Now()) + " 23:59:59");
    GamePlatform::settings->set_text(MarkerKey("_" + std::string(kPages[static_cast<size_t>(p)].name)), "1");
  }
  ui::TrySetLabelAt(popup, "BgtitleText/TitleText", ui::Text(kPages[static_cast<size_t>(p)].title));
  // Read once, so all products of this drawing are judged by the same purchase record.
  const std::string binary = BinaryBilling();

  if (eng::Object* tabs = popup->try_find("TapMenuScrollView/Grid")) {
    // All tabs are set to off first, so the previously lit one needs no tracking.
    for (size_t n = 0; n < tabs->child_count(); ++n) {
      ui::TryShowAt(tabs->child(n), "on", false);
      ui::TryShowAt(tabs->child(n), "off", true);
    }
    const auto at = PackageForPage.find(page);
    // The position is checked against the real child count before it is used as an index.
    if (at != PackageForPage.end() && static_cast<size_t>(at->second) < tabs->child_count()) {
      eng::Object* tab = tabs->child(static_cast<size_t>(at->second));
      ui::TryShowAt(tab, "on", true);
      ui::TryShowAt(tab, "off", false);
      // The marker written above affects the next opening; the dot on the tab already drawn has to
      // be hidden by hand.
      ui::TryShowAt(tab, "Dot", false);
    }
  }
  // Pages made of cards fill the first list and pages made of one block fill the second. Both are
  // emptied, because the page shown before may have used the other one.
  packages::EmptyList(popup, "ProductScrollView/Grid");
  packages::EmptyList(popup, "ProductScrollView1/Grid");
  packages::Relayout(popup, "ProductScrollView/Grid");

  // Adds one card per billing row in the order given, and lays out the grid after the last one. A
  // card that fails to load is skipped.
  const auto cards = [&](const char* templ, std::initializer_list<int32_t> rows, bool dailyNames) {
    for (const int32_t row : rows) {
      if (eng::Object* card = AddTo(self, popup, "ProductScrollView/Grid", templ)) DrawCard(self, *card, row, dailyNames, binary);
    }
    packages::Relayout(popup, "ProductScrollView/Grid");
  };
  const auto block = [&](const char* templ) { return AddTo(self, popup, "ProductScrollView1/Grid", templ); };
  switch (page) {
    case Page::DailyPack:
      // The one page that passes true, so its slot names are built from the goods and amount by
      // DailySlotName instead of coming from the description column.
      cards("PurchaseEvent/lightPackage_Item2", {63, 64, 65}, true);
      break;
    case Page::specialdailypackage1:
      cards("PurchaseEvent/lightPackage_Item", {48, 49, 50, 51, 52}, false);
      break;
    case Page::specialdailypackage2:
      cards("PurchaseEvent/lightPackage_Item", {53, 54, 55, 56, 57}, false);
      break;
    case Page::TotalPack:
      cards("PurchaseEvent/lightPackage_Item1", {7, 8, 9}, false);
      break;
    case Page::SpecialPack:
      if (eng::Object* special = AddTo(self, popup, "ProductScrollView/Grid", "PurchaseEvent/SpecialPackage2")) {
        // These rows are not consecutive, so they are listed. Product n + 1 shows and sells
        // rows[n]: Product3 belongs to row 77.
        const int32_t rows[] = {10, 11, 77};
        for (int32_t n = 0; n < 3; ++n) {
          // Without the shop part the products are not updated, but their purchase buttons are
          // still bound.
          if (auto* game = LivePart<GameManagerShopPart>()) game->UpdateChoicePackage(n, rows[n], special);
          BindBuy(self, special->try_find("Product/OnOff/Product" + std::to_string(n + 1) + "/LabelTex/Purchase"), rows[n]);
        }
      }
      break;
    case Page::DailyPanty:
      // The block has three products on rows 38, 39 and 40. The sold-out answer is not needed
      // here.
      if (eng::Object* b = block("PurchaseEvent/DailyPantiPackage")) OpenBillingPanti(b, 38, UI_STATE::none, "");
      break;
    case Page::GoodPanty:
    case Page::StrongPanty:
      if (eng::Object* b = block(page == Page::GoodPanty ? "PurchaseEvent/GoodPantiPackage" : "PurchaseEvent/StrongPantiPackage")) {
        // The block uses three consecutive rows, 19 to 21 for the good page and 25 to 27 for the
        // strong one, and takes its name from the first.
        const int32_t first = page == Page::GoodPanty ? 19 : 25;
        ui::TrySetLabelAt(b, "Name/Label", Title(first));
        for (int32_t n = 0; n < 3; ++n) {
          if (eng::Object* product = b->try_find("Product/OnOff/Product" + std::to_string(n + 1))) {
            DrawPantyProduct(self, *product, first + n, binary);
          }
        }
      }
      break;
    case Page::eventPackage:
    case Page::diaPackage:
    case Page::friendshipPackage:
    case Page::darkPackage:
    case Page::legendPackage:
    case Page::piecePackage:
    case Page::cubePackage: {
      // First billing row by page number minus 9, so the order follows the pages and not the rows.
      // darkPackage is page 12 and takes entry 3, rows 123 to 125; cubePackage is page 15 and
      // takes entry 6, rows 58 to 60. A page inserted in this range needs an entry at the same
      // place.
      static constexpr int32_t kFirstRow[] = {111, 114, 117, 123, 120, 126, 58};
      if (eng::Object* b = block("PurchaseEvent/CubePackage")) OpenBillingPanti(b, kFirstRow[p - 9], UI_STATE::none, "");
      break;
    }
    // A page without a case leaves both product lists empty.
    default:
      break;
  }
  packages::Relayout(popup, "ProductScrollView1/Grid");
}

// Fills a block of three products from three consecutive billing rows and returns true when all
// three are sold out. The state and action value are merely passed on to GetTypeReward. A null
// block gives false.
bool ProcessButtonPremiumStorePart::OpenBillingPanti(eng::Object* PurchaseEventObj, int32_t originIndex, ::UI_STATE currentState,
                                             std::string actionValue) {
  if (PurchaseEventObj == nullptr) return false;
  ProcessButton& self = ControllerOf(*this);
  const std::string binary = BinaryBilling();
  ui::TrySetLabelAt(PurchaseEventObj, "Name/Label", Title(originIndex));
  PurchaseEventObj->set_active(true);
  auto* game = LivePart<GameManagerRewardPart>();
  // Counts the products that were found and are sold out; a product the block lacks is not
  // counted, so the result is then false.
  int32_t sold = 0;
  for (int32_t a = 0; a < 3; ++a) {
    const int32_t row = originIndex + a;
    eng::Object* product = PurchaseEventObj->try_find("Product/OnOff/Product" + std::to_string(a + 1));
    if (product == nullptr) continue;
    for (int32_t n = 0; n < 8; ++n) {
      eng::Object* slot = product->try_find("itemslot_items_" + std::to_string(n));
      if (slot == nullptr) continue;
      const std::string type(Cell(row, Slot(Bill::rewardtype1, n)));
      slot->set_active(!type.empty());
      if (type.empty()) continue;
      // Both icons go dark first and the branch below lights the one that fits, which also covers
      // a block drawn a second time.
      ui::TryShowAt(slot, "ItemIcon", false);
      ui::TryShowAt(slot, "GoodsIcon", false);
      // Only some blocks' slots have an event icon.
      eng::Object* event = eng::probe(*slot, "EventIcon");
      if (event != nullptr) event->set_active(false);
      const std::string desc(Cell(row, Slot(Bill::rewarddesc1, n)));
      const int64_t kind = net::Int64Or(type, -1);
      // Kinds 50 and 51 use the event icon and get their click here; the other kinds are drawn by
      // GetTypeReward into the goods icon.
      if (kind != 50 && kind != 51) {
        eng::Object* goods = slot->try_find("GoodsIcon");
        if (goods != nullptr) goods->set_active(true);
        if (game != nullptr && goods != nullptr) {
          game->GetTypeReward(type, std::string(Cell(row, Slot(Bill::rewardvalue1, n))), goods, nullptr, slot, nullptr,
                              currentState, actionValue, nullptr, false, false);
        }
        ui::TrySetLabelAt(slot, "name", desc);
      } else if (event != nullptr) {
        const std::string sprite = PartOf<ProcessButtonContentPart>(self).rewardtypenametexture(type);
        // Without a sprite name the event icon stays hidden, but the slot still gets its
        // description and its popup.
        if (!sprite.empty()) {
          event->set_active(true);
          if (auto* s = event->get<eng::ui::Sprite>()) s->set_sprite_name(sprite);
        }
        ui::TrySetLabelAt(slot, "name", desc);
        PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(slot, "opengoodsdetailpopup", type);
      }
    }
    ui::TrySetLabelAt(product, "LabelTex/Purchase", Price(row));
    // Uses another text key than the cards and the panty products, with the same two numbers.
    ui::TrySetLabelAt(product, "LabelTex/Label", CountText("PB_TEXT_CANBUYCOUNTCOLOR", binary, row));
    ui::TrySetLabelAt(product, "NameTab/Label", ui::Text(Cell(row, Bill::postdesc)));
    const bool soldOut = shop::BillingSoldOut(binary, row);
    ui::TryShowAt(product, "Done", soldOut);
    sold += soldOut ? 1 : 0;
    BindBuy(self, product->try_find("LabelTex/Purchase"), row);
  }
  // The 3 must match the number of products in the loop above.
  return sold == 3;
}
