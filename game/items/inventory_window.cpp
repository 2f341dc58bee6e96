// The inventory window: one call builds or refreshes one tab of the property screen from
// the player state, visible or not.
#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_goods_tabs_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/inventory_items.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_filter_lists_part.h"
#include "game/items/process_button_item_filters_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Item = GDM::itemTemplate_;
using Rec = playerinfo::ST_Inventory_items;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Ask = ProcessButtonConfirmPart::eAskType;
using ui::FindAt;
using ui::SetActive;
using ui::ShowAt;

// The order is the tab number: ShowWindow shows entry i for state i + 1, so 1 is the items and 5
// the titles. Moving an entry means changing the switch in UpdateInvenitem too.
constexpr std::array<const char*, 5> kWindows = {"ItemList/ItemWindow", "memory/MemoryWindow", "treasure/treasureWindow",
                                                 "illustration/illustrationWindow", "Title/TitleWindow"};
constexpr const char* kItemSelect = "ItemList/ItemWindow/Select";

// The result can be null, which UpdateInvenitem checks before it touches any window.
eng::Object* PropertyRoot(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
}

// Sets every window on each call, so showing one hides the other four. State 2 shows the memory
// window. A state outside 1 to 5 would hide them all, which is why the caller checks the range.
void ShowWindow(eng::Object& root, int32_t state) {
  for (size_t i = 0; i < kWindows.size(); ++i) ShowAt(root, kWindows[i], static_cast<int32_t>(i) + 1 == state);
}

void ClearClicks(eng::Object* obj) {
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->on_click().clear();
}

// Colours whichever of the two widgets the object carries, or both; a null object is ignored.
void SetColor(eng::Object* obj, eng::ui::Color color) {
  if (obj == nullptr) return;
  if (auto* sprite = obj->get<eng::ui::Sprite>()) sprite->set_color(color);
  if (auto* label = obj->get<eng::ui::Label>()) label->set_color(color);
}

void SetSpriteName(eng::Object* obj, std::string name) {
  if (auto* sprite = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr) sprite->set_sprite_name(std::move(name));
}

std::string SlotNeedLevel(int32_t slot) {
  using Sys = GDM::systemdataTemplate_;
  // Slots 4, 5 and 6 read value1, value2 and value3. Any other slot also lands on value3, so the
  // caller asks only from slot 4 up.
  const Sys column = slot == 4 ? Sys::value1 : slot == 5 ? Sys::value2 : Sys::value3;
  return "Lv " + std::string(GDM::systemdataTemplate(GDM::systemdataid::itemslotneedlevel, column));
}

// "used/owned" item slots, the VIP slots counted as owned.
std::string ItemSlotText(const playerinfo& player) {
  // With 37 items, 50 bought slots and 10 from VIP this reads "37/60". BuildItemsTab and
  // AddInvenItemSlotCount share it so that both write the same figure.
  return fmt::format("{}/{}", player.inventory_item.size(),
                     player.Data_int[Int::invenitemslot] +
                         player.GetUserVipAddSlot(playerinfo::vipAddSlotType::AddSlotInvenItem));
}

}  // namespace

namespace inventory {

// The marks both the equipment strip and the rows draw from an item's bigtype: the tier
// border and the break star.
void DrawTierMarks(eng::Object& slot, std::string_view bigtype, const char* tierRoot) {
  // All tier borders go off first because the slot may have shown another item; at most one comes
  // back on. The numbers don't run in parallel: bigtype 6 shows Tier5 and 7 shows Tier4.
  for (const char* tier : {"Tier4", "Tier5", "Tier8"}) ShowAt(slot, fmt::format("{}/{}", tierRoot, tier), false);
  if (bigtype == "6") ShowAt(slot, fmt::format("{}/Tier5", tierRoot), true);
  if (bigtype == "7") ShowAt(slot, fmt::format("{}/Tier4", tierRoot), true);
  if (bigtype == "17") ShowAt(slot, fmt::format("{}/Tier8", tierRoot), true);
  const int32_t big = net::Int32Or(bigtype, 0);
  eng::Object* star = FindAt(&slot, "BreakStar");
  // The sprite number is the bigtype less 8, so 8 uses Star0 and 16 uses Star8. Outside that range
  // the star is hidden and its sprite name left as it was.
  SetActive(star, big >= 8 && big <= 16);
  if (big >= 8 && big <= 16) SetSpriteName(star, fmt::format("11star1_Star{}", big - 8));
}

// "+level" in the bigtype's colour from level 2 up; hidden below.
void DrawLevel(eng::Object* label, int32_t level, std::string_view bigtype) {
  SetActive(label, level >= 2);
  if (level < 2 || label == nullptr) return;
  if (auto* text = label->get<eng::ui::Label>()) {
    text->set_text("+" + std::to_string(level));
    text->set_color(Util::GetitemLevelcolorbyBigtype(net::Int32Or(bigtype, 0)));
  }
}

}  // namespace inventory

// The type is the tab, 1 to 5. A nonzero index reaches the items tab as changeUI, which scrolls
// its list back to the start. The dots are refreshed before anything else, whatever the type.
void GameManagerInventoryPart::UpdateInvenitem(int32_t type, int32_t index) {
  ::playerinfo& playerinfo = Player(ControllerOf(*this));
  GameManagerItemsPart& lists = PartOf<GameManagerItemsPart>(*this);
  PartOf<GameManagerInventoryDotsPart>(*this).checkpropertydot();
  // Without a controller (a stage still starting) the lists are rebuilt all the same; only
  // the window is left alone.
  ProcessButton* ui = LiveProcessButton();
  ProcessButtonItemFiltersPart* items = ui != nullptr ? &PartOf<ProcessButtonItemFiltersPart>(*ui) : nullptr;
  eng::Object* root = ui != nullptr ? PropertyRoot(*ui) : nullptr;
  // The resets differ by tab. The clicked goods type survives refreshes of tabs 3 and 4, while the
  // included goods ids survive only tab 3.
  if (ui != nullptr && type != 3 && type != 4) item_choices::invengoodsclickgoodtype(*ui) = 0;
  if (type != 3) PartOf<GameManagerGoodsTabsPart>(*this).IncludeGoodsId.clear();
  ui::SetActive(ui::FindAt(root, "Explain"), type == 1);
  if (type >= 1 && type <= 5 && root != nullptr) ShowWindow(*root, type);
  // Leaving for tab 2, 3 or 5 drops the item filter. Tab 1 keeps it, so refreshing the items list
  // stays within the chosen filter.
  if (items != nullptr && (type == 2 || type == 3 || type == 5)) items->invenItemFilterType = 0;
  // Tab 2 keeps the memory filter for the same reason; for tab 1 the reset happens in
  // BuildItemsTab.
  if (items != nullptr && (type == 3 || type == 5)) items->invenMemoryFilterType = 0;
  switch (type) {
    case 1:
      if (ui != nullptr && root != nullptr) {
        BuildItemsTab(*ui, *root, index != 0);
      } else {
        // No filter part may be available here, so the rows are built with filter 0.
        lists.ItemData = inventory::BuildItemList(playerinfo, 0).rows;
      }
      break;
    case 2: BuildMemoryTab(index != 0); break;
    case 3: BuildTreasureTab(); break;
    case 4: BuildIllustrationTab(); break;
    case 5: BuildTitleTab(); break;
    default: break;
  }
  ui::SetActive(ui::FindAt(root, "Punish/On"), false);
}

// Rebuilds the row data, then the buttons above the list, then the list itself, and finally the
// equipment strip. The data must come first because OnRefreshItem reads ItemData by index while
// the rows are drawn.
void GameManagerInventoryPart::BuildItemsTab(ProcessButton& ui, eng::Object& root, bool changeUI) {
  GameManager& self = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemFiltersPart>(ui);
  auto& inventoryUi = PartOf<ProcessButtonFilterListsPart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const playerinfo& player = Player(self);

  // This button is bound once and not cleared, so the flag keeps later refreshes from adding the
  // same handler again.
  if (!explainBound) {
    explainBound = true;
    click.AddOnClickEvent(FindAt(&root, "Explain"), "OpenItemRecipeRule");
  }
  inventory::ItemList list = inventory::BuildItemList(player, items.invenItemFilterType);
  // Only the rows are moved out; list.grade6 stays intact and is read below for the evolve-all
  // button.
  PartOf<GameManagerItemsPart>(self).ItemData = std::move(list.rows);
  items.invenMemoryFilterType = 0;
  ShowWindow(root, 1);

  const std::string select = kItemSelect;
  ui::SetLabelAt(&root, select + "/Label", ItemSlotText(player));
  click.AddOnClickEvent(FindAt(&root, select + "/AddSlot"), "askpopupcheck", eng::ui::Arg{}, Ask::invenItemSlotAdd,
                        std::string());
  click.AddOnClickEvent(FindAt(&root, select + "/DisassembleAll"), "ShowDisassembleAll", true);
  ShowAt(root, select + "/DisassembleAll/Cover", false);
  ShowAt(root, select + "/UpgradeAll/Cover", false);
  ShowAt(root, select + "/UpgradeAll/Dot", player.IsPossibleItemUpgradeAll());
  eng::Object* upgradeAll = FindAt(&root, select + "/UpgradeAll");
  if (upgradeAll != nullptr) {
    if (auto* button = upgradeAll->get<eng::ui::Button>()) button->set_enabled(true);
    // The tab is rebuilt on every refresh, so the old handler has to go before the new one is
    // added.
    ClearClicks(upgradeAll);
    click.AddOnClickEvent(upgradeAll, "askpopupcheck", eng::ui::Arg{}, Ask::ItemUpgradeAll, std::string());
  }
  eng::Object* evolutionAll = FindAt(&root, select + "/EvolutionAll");
  ClearClicks(evolutionAll);
  // Evolving all needs at least two candidates in grade6; with fewer, the button is hidden and has
  // no handler.
  SetActive(evolutionAll, list.grade6.size() >= 2);
  if (list.grade6.size() >= 2) {
    std::string joined;
    // Joins the ids with '#' and no leading separator: "101" and "205" become "101#205". The text
    // is fixed at this moment, so it matches the inventory as of this refresh.
    for (const std::string& unique : list.grade6) joined += (joined.empty() ? "" : "#") + unique;
    click.AddOnClickEvent(evolutionAll, "askpopupcheck", eng::ui::Arg{}, Ask::SevenItemEvolutionAll, joined);
  }
  // A rebuild closes the filter list, and the flag is reset together with the panel so that the
  // two agree.
  inventoryUi.isInvenItemFilter = false;
  ShowAt(root, "ItemList/ItemWindow/ListPanel/Filter/List", false);
  click.AddOnClickEvent(FindAt(&root, "ItemList/ItemWindow/ListPanel/Filter"), "ShowInvenItemFilter");

  eng::Object* listObj = FindAt(&root, "ItemList/ItemWindow/ItemScrollview/ProductList");
  eng::Object* view = FindAt(&root, "ItemList/ItemWindow/ItemScrollview");
  auto* wrapper = listObj != nullptr ? listObj->get<ScrollWrapper>() : nullptr;
  if (wrapper != nullptr && view != nullptr) {
    wrapper->ScrollView(view->get<eng::ui::ScrollView>());
    // Looks at the whole inventory, not the filtered rows. A filter that matches nothing gives an
    // empty list without the "no items" message.
    const bool any = !player.inventory_item.empty();
    ShowAt(root, select + "/NoItemMessage", !any);
    view->set_active(any);
    if (any) {
      const int32_t count = static_cast<int32_t>(PartOf<GameManagerItemsPart>(self).ItemData.size());
      // An empty wrapper gets its callback and its row prefab; after that the existing rows are
      // resized and redrawn.
      if (wrapper->ItemSize() == 0) {
        const eng::Handle<GameManager> owner = HandleOf(self);
        // The callback outlives this call, so it holds a handle and not a reference, and does
        // nothing if the part can no longer be reached.
        wrapper->SetRefreshCallback([owner](eng::Object& row, int32_t at) {
          if (auto* inventory = PartOf<GameManagerInventoryPart>(owner)) inventory->OnRefreshItem(row, at);
        });
        wrapper->SpawnNewList(PartOf<ProcessButtonHelpersPart>(ui).GetPrefab("mainUI/property_item_items"), count, 0);
      } else {
        wrapper->Resize(count);
        wrapper->RefreshAllItems();
      }
      // Skipped on a plain refresh, so the player's scroll position isn't reset after, say, an
      // upgrade.
      if (changeUI) wrapper->SetProgress(0, false);
    }
  }
  DrawEquipmentStrip(ui, root);
}

void GameManagerItemsPart::AddInvenItemSlotCount() {
  playerinfo& self = Player(ControllerOf(*this));
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  // Rewrites just the slot count, without rebuilding the rows, and uses the same label path as
  // BuildItemsTab.
  ui::SetLabelAt(PropertyRoot(*ui), std::string(kItemSelect) + "/Label", ItemSlotText(self));
}

// Draws the six equipment slots and remembers their contents in oldItemSlot, so the next draw can
// tell which slot has changed.
void GameManagerInventoryPart::DrawEquipmentStrip(ProcessButton& ui, eng::Object& root) {
  GameManagerItemsPart& self = PartOf<GameManagerItemsPart>(*this);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const playerinfo& player = Player(ControllerOf(*this));
  // On the first draw there is nothing to compare with, so no slot counts as changed and items
  // already worn don't play the equip effect.
  const bool first = self.oldItemSlot.empty();
  if (first) self.oldItemSlot.assign(6, 0);
  const std::string_view open = player.Data_string[Str::binary_slotopen];
  for (int32_t n = 1; n <= 6; ++n) {
    // Relies on the six itemslot values following each other in the enum from itemslot_1. The
    // value is the worn item's unique id, and zero or less means an empty slot.
    const auto key = static_cast<int32_t>(player.Data_int[static_cast<Int>(static_cast<int32_t>(Int::itemslot_1) + n - 1)]);
    const bool changed = !first && key != self.oldItemSlot[static_cast<size_t>(n - 1)];
    // Saved before any of the early exits below, so a slot that is empty or has no widget is still
    // tracked.
    self.oldItemSlot[static_cast<size_t>(n - 1)] = key;
    eng::Object* slot = FindAt(&root, fmt::format("{}/MyItemLobby/Item_{}", kItemSelect, n));
    if (slot == nullptr) continue;
    ClearClicks(slot);
    for (const char* part : {"name", "Back", "ItemBorder/Tier4", "ItemBorder/Tier5", "ItemBorder/Tier8", "lock", "needlevel"}) {
      ShowAt(*slot, part, false);
    }
    if (key <= 0) {
      // The text has one character per slot, '1' for open: with "111000", slot 4 reads the
      // character at index 3 and is locked. If the text is empty, no slot is shown as locked.
      const bool locked = !open.empty() && ProcessButtonHelpersPart::FlagAt(open, static_cast<size_t>(n - 1)) != '1';
      if (locked) {
        ShowAt(*slot, "lock", true);
        ShowAt(*slot, "needlevel", true);
        click.AddOnClickEvent(slot, "askpopupcheck", eng::ui::Arg{}, Ask::openslotindex, std::string());
        if (n >= 4) ui::SetLabelAt(slot, "needlevel", SlotNeedLevel(n));
      }
      // A filled slot may have left these on, and the loop above doesn't cover them.
      ShowAt(*slot, "level", false);
      ShowAt(*slot, "Dark", false);
      ui::SetSpriteAt(slot, "Icon", "Slot");
      ui::SetLabelAt(slot, "name", "");
      SetColor(FindAt(slot, "Border"), eng::ui::Color{0.255f, 0.255f, 0.255f, 1});
      ShowAt(*slot, "BreakStar", false);
      continue;
    }
    const auto found = player.inventory_item.find(key);
    if (found == player.inventory_item.end()) continue;
    const int32_t id = found->second[Rec::id];
    const std::string_view bigtype = GDM::itemTemplate(id, Item::bigtype);
    ui::SetSpriteAt(slot, "Icon", std::string(GDM::itemTemplate(id, Item::profile_src)));
    ui::SetLabelAt(slot, "name", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::name)));
    inventory::DrawLevel(FindAt(slot, "level"), found->second[Rec::level], bigtype);
    ShowAt(*slot, "Dark", bigtype == "2");
    inventory::DrawTierMarks(*slot, bigtype, "ItemBorder");
    SetColor(FindAt(slot, "Border"), Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(id, Item::grade), 0)));
    // Reached only for a filled slot, so the effect plays when an item is put on or swapped, not
    // when one is taken off. Going from 0 to 812 plays it once; the next draw finds 812 on both
    // sides.
    if (changed) {
      if (eng::Object* effect = FindAt(slot, "OnEffect")) Util::PlayParticle(*effect);
    }
    // Here the number after the comma is the slot, not a unique id: clicking slot 2 asks with
    // "3,2".
    click.AddOnClickEvent(slot, "RegistItem", eng::ui::Arg{}, Ask::unregistitem, "3," + std::to_string(n));
  }
}
