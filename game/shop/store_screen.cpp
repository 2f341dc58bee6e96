// The store screen: its product-menu tabs, the normal store's sections with the six crystal
// packs (bought through the purchase road) and the nine crystal-priced products, and the
// shortcuts of other screens into it.
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/tutorial_calls.h"
#include "game/net/game_manager_access.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/store_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Bill = GameDataManager::billingTemplate_;
using Sys = GameDataManager::systemdataTemplate_;

// In the order of the tab numbers that loadstore takes: 1 Vip, 2 Event, 3 Package, 4 normal.
// Build_store binds its tab buttons in the same order, so the lists must change together.
constexpr const char* kTabLights[] = {"Tab/ProductMenu/Vip/Light", "Tab/ProductMenu/Event/Light",
                                      "Tab/ProductMenu/Package/Light", "Tab/ProductMenu/normal/Light"};

std::string Translate(std::string_view key) { return TextManager::Instance().GetString(std::string(key)); }

// Fills a translated text that takes a single argument; the pack labels in LoadNormalStore are
// made with it.
std::string FormatKey(std::string_view key, std::string value) {
  const std::array<std::string, 1> args{std::move(value)};
  return Util::FormatText(Translate(key), args);
}

// Sets all four lights on each call, so the previously lit tab needs no separate clearing. A
// number outside 1 to 4 turns them all off.
void Lights(eng::Object* store, int32_t on) {
  for (int32_t tab = 1; tab <= 4; ++tab) ui::ShowAt(store, kTabLights[tab - 1], tab == on);
}

}  // namespace

// Reads the menu slot that Build_store fills. It can be null, so callers check the result before
// drawing.
eng::Object* ProcessButtonStorePart::StoreScreen() {
  ProcessButton& self = ControllerOf(*this);
  return PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<std::size_t>(ProcessButtonCorePart::eMenuTap::store)].get();
}

// Draws one product-menu tab into the existing store screen. The event mark and the first-purchase
// banner are refreshed whichever tab is asked for; then the tab's own content follows. Without a
// screen or a player it returns early and normalsotretype keeps its old value.
void ProcessButtonStorePart::loadstore(int32_t input) {
  eng::Object* store = StoreScreen();
  if (store == nullptr) return;
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  const playerinfo* player = Player();
  if (player == nullptr) return;

  ui::ShowAt(store, "Tab/ProductMenu/Event/On",
             shop::EventTabMarked(player->Data_string[Str::dayreward3and7]));
  if (eng::Object* banner = ui::FindAt(store, "Tab/BtnBanner")) {
    // The banner leads to the first-charge screen only while FirstBilling is below 1; after that
    // its button is disabled instead.
    if (player->Data_int[Int::FirstBilling] < 1) {
      click.AddOnClickEvent(banner, "delayChangeUI", eng::ui::Arg{}, UI::firstcharge, std::string("Destory"));
    } else if (auto* button = banner->get<eng::ui::Button>()) {
      button->set_enabled(false);
    }
  }

  switch (input) {
    case 1: {
      ui::ShowAt(store, "NormalStore", false);
      ui::ShowAt(store, "Vip", true);
      Lights(store, 1);
      eng::Object* grid = ui::FindAt(store, "Vip/Vip/Scroll/Grid");
      if (grid != nullptr) {
        // Entries from an earlier visit are removed first, otherwise each visit would add another
        // 13. Detaching a child is what shrinks the count, so the loop ends no matter when destroy
        // takes effect.
        while (grid->child_count() > 0) {
          eng::Object* old = grid->child(0);
          old->set_parent(nullptr);
          old->destroy();
        }
        for (int32_t grade = 1; grade <= shop::kVipGrades; ++grade) {
          // The same prefab serves every grade, so if it cannot be made once the loop stops
          // instead of trying the remaining grades.
          eng::Object* entry = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Vip_items", grid, true);
          if (entry == nullptr) break;
          ui::SetLabelAt(entry, "Vip", "VIP " + std::to_string(grade));
          ui::SetSpriteAt(entry, "Vip/Grade", "LabelVip" + std::to_string(grade));
          click.AddOnClickEvent(entry, "loadvip", grade);
        }
        // Runs after the loop so that the layout covers all the new entries at once.
        if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
      }
      // Opens on the grade after the last one reached: a stored 3 opens grade 4, and a stored 13
      // stays at 13.
      PartOf<ProcessButtonVipPart>(*this).loadvip(shop::VipTabGrade(player->Data_int[Int::vipTotalcrystallastgrade]));
      break;
    }
    case 2:
      Lights(store, 2);
      break;
    case 3:
      Lights(store, 3);
      UpdatePackagePage(shop::kSpecialPackPage);
      break;
    case 4:
      LoadNormalStore(*store);
      break;
    default:
      break;
  }
  // Remembered so that UpdateStore can redraw the same tab.
  normalsotretype = input;
}

// Fills the normal store: section tabs, crystal packs from the billing table, then the
// crystal-priced products' buttons. It ends in changestoretab, which shows one section and writes
// the product amounts for the sections that have them.
void ProcessButtonStorePart::LoadNormalStore(eng::Object& store) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  const playerinfo* player = Player();
  ui::ShowAt(store, "NormalStore", true);
  ui::ShowAt(store, "Vip", false);
  Lights(&store, 4);
  const char* sectionTabs[] = {"NormalStore/StoreScrollview/ListTab/diatab", "NormalStore/StoreScrollview/ListTab/cashtab",
                               "NormalStore/StoreScrollview/ListTab/moneytab"};
  // The numbers are changestoretab's section types: 1 Dia, 2 Check, 3 Currency. Type 4, the Pack
  // section, gets no click here.
  for (int32_t tab = 1; tab <= 3; ++tab) click.AddOnClickEvent(ui::FindAt(&store, sectionTabs[tab - 1]), "OnClickStoreTab", tab);

  const std::string firstBuys = player != nullptr ? player->Data_string[Str::binary_firstpurchasebuy] : "";
  const bool tutorial = player != nullptr && player->Data_int[Int::triggermissionid] == TutorialStateOf(self).tutorialindex_sudden3;
  const auto& bills = GameDataManager::billingTemplate;
  for (int32_t slot = 0; slot < shop::kCrystalPacks; ++slot) {
    // Object names and first-purchase flags count from 0, while billing rows and pictures count
    // from 1. Slot 0 is thus ProductDia_item_0 with billing row 1 and picture dia1.
    const int32_t row = slot + 1;
    eng::Object* pack = store.try_find("NormalStore/StoreScrollview/Dia/Gird/ProductDia_item_" + std::to_string(slot));
    // A pack or buy button missing from the prefab skips only that slot; the other packs are still
    // filled.
    if (pack == nullptr) continue;
    eng::Object* buy = pack->try_find("Back/Product");
    if (buy == nullptr) continue;
    if (auto* picture = pack->find<eng::ui::Texture>("DiaImage")) {
      picture->set_texture_name("VIPStoreImage/dia" + std::to_string(row));
    }
    ui::SetLabelAt(pack, "EA", FormatKey("PB_TEXT_NDIA", std::string(bills(row, Bill::rewardvalue1))));
    ui::SetLabelAt(pack, "EA2", FormatKey("PB_TEXT_NPIECES", std::to_string(net::Int64Or(bills(row, Bill::rewardvalue2), 0))));
    ui::SetLabelAt(pack, "Price",
                   FormatKey("PB_TEXT_NWON", Util::ToPrice(net::Int64Or(bills(row, Bill::price), 0))));
    // Character N of the text belongs to slot N, and '1' hides that pack's Texture object. The
    // length test comes first because the text may be empty or shorter than six characters, in
    // which case the object is left as it is.
    if (static_cast<size_t>(slot) < firstBuys.size() && firstBuys[static_cast<size_t>(slot)] == '1') {
      ui::ShowAt(pack, "Texture", false);
    }
    if (slot == 0 && tutorial) continue;  // the store tutorial points at this pack; it is not bought here
    if (slot == 0) ui::ShowAt(pack, "tutorialeffect", false);
    // The click carries the billing row, not the slot, so the first pack sends 1.
    click.AddOnClickEvent(buy, "SendBillingCheckInit", row);
  }
  for (const shop::CrystalProduct& product : shop::CrystalProducts()) {
    eng::Object* price = ui::FindAt(&store, product.path);
    // The popup gets the price object and the store item id as text. The id comes from the same
    // list entry as the button's path, which keeps the two paired.
    click.AddOnClickEvent(price, "askpopup", eng::ui::ObjectRef(price), ProcessButtonConfirmPart::eAskType::buyitem_normalstore,
                          std::to_string(product.storeId));
  }
  // Reopens the section last chosen, so redrawing the tab does not throw the player back to
  // another one.
  changestoretab(chargegoodstype);
}

// Switches the section inside the normal store by hiding every section and tab border, then
// showing the pair for the type. A type outside 1 to 4 leaves them all hidden.
void ProcessButtonStorePart::changestoretab(int32_t type) {
  eng::Object* store = StoreScreen();
  if (store != nullptr) {
    for (const char* path :
         {"NormalStore/StoreScrollview/Dia", "NormalStore/StoreScrollview/Currency", "NormalStore/StoreScrollview/Check",
          "NormalStore/StoreScrollview/Pack", "NormalStore/StoreScrollview/ListTab/diatab/Border",
          "NormalStore/StoreScrollview/ListTab/cashtab/Border", "NormalStore/StoreScrollview/ListTab/moneytab/Border",
          "NormalStore/StoreScrollview/ListTab/Vipmoney/Border"}) {
      ui::ShowAt(store, path, false);
    }
    switch (type) {
      case 1:
        ui::ShowAt(store, "NormalStore/StoreScrollview/Dia", true);
        ui::ShowAt(store, "NormalStore/StoreScrollview/ListTab/diatab/Border", true);
        break;
      case 2:
      case 3: {
        const char* section = type == 2 ? "Check" : "Currency";
        ui::ShowAt(store, std::string("NormalStore/StoreScrollview/") + section, true);
        ui::ShowAt(store, type == 2 ? "NormalStore/StoreScrollview/ListTab/cashtab/Border"
                                    : "NormalStore/StoreScrollview/ListTab/moneytab/Border",
                   true);
        // The first id of the section, as listed in kProducts: Check holds 7 to 9 and Currency 4
        // to 6. For type 2 and k = 3 the id is 7 + 3 - 1 = 9, shown under "Check/Gird/Product
        // (3)".
        const int32_t firstStoreId = type == 2 ? 7 : 4;
        for (int32_t k = 1; k <= 3; ++k) {
          // An id without amounts would show zeros and an empty price instead of stopping the
          // redraw.
          const shop::CrystalAmounts amounts = shop::AmountsOf(firstStoreId + k - 1).value_or(shop::CrystalAmounts{});
          const std::string base = std::string("NormalStore/StoreScrollview/") + section + "/Gird/Product (" + std::to_string(k) + ")/";
          ui::SetLabelAt(store, base + "PriceText", std::to_string(amounts.base));
          ui::SetLabelAt(store, base + "BonusText", std::to_string(amounts.bonus));
          ui::SetLabelAt(store, base + "PriceUpTab (1)/Label (3)", std::to_string(amounts.total));
          ui::SetLabelAt(store, base + "Back/Price/Amount", amounts.price + Translate("GM_VAL"));
        }
        break;
      }
      case 4:
        ui::ShowAt(store, "NormalStore/StoreScrollview/Pack", true);
        ui::ShowAt(store, "NormalStore/StoreScrollview/ListTab/Vipmoney/Border", true);
        break;
      default:
        break;
    }
  }
  // Stored even when the screen is gone, so the next LoadNormalStore opens on this section.
  chargegoodstype = type;
}

void ProcessButtonStorePart::OnClickStoreTab(int32_t type) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  changestoretab(type);
}

// Redraws in place after a change in player data, on the tab loadstore last completed.
void ProcessButtonStorePart::UpdateStore() { loadstore(normalsotretype); }

// Opens the store from another screen on a given tab and section. The switch to the store state
// comes first because loadstore draws nothing without a screen. The section comes last because
// loading tab 4 reopens the remembered one, which subtab then replaces.
void ProcessButtonStorePart::changestore(int32_t tab, int32_t subtab) {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonSwitchPart>(ControllerOf(*this)).ChangeUI(UI::store, "");
  loadstore(tab);
  changestoretab(subtab);
}

// Takes the same steps as changestore(4, 1): the normal store with the crystal packs showing.
void ProcessButtonStorePart::onClickLobbydia() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonSwitchPart>(ControllerOf(*this)).ChangeUI(UI::store, "");
  loadstore(4);
  changestoretab(1);
}
