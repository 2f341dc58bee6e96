// The accessory composition popup: one grade's accessories at the maximum level, three
// material slots filled in order 1, 2, 3, and the request after the waiting popup.
#include <fmt/format.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/items/accessory_common.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_accessory_enhance_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_accessory_compose_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using namespace accessory;
using Ask = ProcessButtonConfirmPart::eAskType;

// Slots are numbered from 1, like the popup's children MaterialItem1 to MaterialItem3 and the keys
// of `mapFindEvolution`. A held value of 0 marks an empty slot.
constexpr int32_t kSlots = 3;

std::string SlotPath(int32_t slot) { return "Compose/MaterialItem" + std::to_string(slot); }

// Hides only what fills a slot; the slot object itself stays in place.
void HideSlot(eng::Object* popup, int32_t slot) {
  for (const char* child : {"/ItemIcon", "/ItemName", "/ItemLevel"}) ShowAt(popup, SlotPath(slot) + child, false);
}

}  // namespace

// With `bUpdate` true the open popup and its grade are kept, and just the slots and the list start
// over. With false any old popup is destroyed and a new one starts at grade 4.
void ProcessButtonAccessoryPart::OpenAccessoryCompose(bool bUpdate) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  auto& items = PartOf<ProcessButtonAccessoryComposePart>(*this);
  auto& enhance = PartOf<ProcessButtonAccessoryEnhancePart>(*this);
  if (!bUpdate) {
    if (eng::Object* old = screens.AccessoryEnchantObj.get()) old->destroy();
    enhance.listAccessoryEnchant.clear();
  }
  items.mapFindEvolution.clear();
  // All three keys are written up front: picking a material looks for a slot holding 0, and
  // sending expects exactly three entries.
  for (int32_t slot = 1; slot <= kSlots; ++slot) items.mapFindEvolution[slot] = 0;
  if (!bUpdate) {
    screens.AccessoryEnchantObj = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Accessory/AccessoryCompose");
    items.iGradFilter = 4;
    ShowAt(screens.AccessoryEnchantObj.get(), "BtnStar4/BtnStarOff", true);
  }
  eng::Object* popup = screens.AccessoryEnchantObj.get();
  if (popup == nullptr) return;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  click.AddOnClickEvent(FindAt(popup, "Close"), "DestroydisassembleAccessory");
  BackKeyManager::SetBackKeyAction(FindAt(popup, "Close"));
  for (int32_t slot = 1; slot <= kSlots; ++slot) HideSlot(popup, slot);
  for (int32_t grade = 4; grade <= 6; ++grade) {
    click.AddOnClickEvent(FindAt(popup, "BtnStar" + std::to_string(grade)), "ChangeAccessoryFilter", grade);
  }
  UpdateComposeAcceesory();
}

// Materials must share one grade, so a change of grade empties every slot before the list is
// rebuilt.
void ProcessButtonAccessoryPart::ChangeAccessoryFilter(int32_t iFilter) {
  auto& items = PartOf<ProcessButtonAccessoryComposePart>(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryEnchantObj.get();
  // Pressing the grade already shown returns here, which keeps the materials picked so far.
  if (iFilter == items.iGradFilter || popup == nullptr) return;
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    items.mapFindEvolution[slot] = 0;
    HideSlot(popup, slot);
  }
  // Set before the rebuild, which filters the list by this value.
  items.iGradFilter = iFilter;
  UpdateComposeAcceesory();
  for (int32_t grade = 4; grade <= 6; ++grade) {
    // Despite its name, BtnStarOff is shown on the chosen grade and hidden on the other two.
    ShowAt(popup, "BtnStar" + std::to_string(grade) + "/BtnStarOff", grade == iFilter);
  }
}

// Rebuilds the material list from the inventory, the current grade and the slots. It runs after
// each change of a slot, so a picked accessory leaves the list and a returned one comes back.
void ProcessButtonAccessoryPart::UpdateComposeAcceesory() {
  auto& items = PartOf<ProcessButtonAccessoryComposePart>(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryEnchantObj.get();
  if (popup == nullptr) return;
  eng::Object* grid = FindAt(popup, "InventoryScrollView/Grid");
  if (grid != nullptr) {
    // Walks backwards so that removing a child cannot shift the ones still to be visited.
    for (size_t i = grid->child_count(); i-- > 0;) grid->child(i)->destroy();
  }
  const int32_t max = AccessoryMaxLevel();
  const auto slotted = [&items](int32_t index) {
    for (const auto& [slot, held] : items.mapFindEvolution) {
      if (held == index) return true;
    }
    return false;
  };
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  int32_t listed = 0;
  for (const AccessorySortEntry& e : GetAccessorySortList("0", 1)) {
    const int32_t id = FieldInt(e.record, Acc::id);
    const int32_t index = FieldInt(e.record, Acc::index);
    const int32_t level = FieldInt(e.record, Acc::enchant);
    // Locked accessories and kinds marked `isnotaction` cannot be materials.
    if (FieldInt(e.record, Acc::Lock) == 1 || net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::isnotaction)) >= 1)
      continue;
    // Left are accessories of the chosen grade, at the maximum level or above, that are not in a
    // slot yet.
    if (net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::grade)) != items.iGradFilter || slotted(index) || level < max) {
      continue;
    }
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("Accessory/AccessoryMaterial_Item", grid, false);
    if (entry == nullptr) break;
    DrawAccessoryEntry(entry, e.record);
    ShowAt(entry, "Equip", FieldInt(e.record, Acc::girlindex) == item_choices::g_iSelectGirlIndex(ControllerOf(*this)));
    // The `true` asks the handler to put this index into a slot; the slot icons bind the same
    // handler with `false`.
    click.AddOnClickEvent(entry, "OnClickComposeAcceesory", index, true);
    ++listed;
  }
  if (auto* cells = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) cells->reposition();
  ShowAt(popup, "NoItem", listed == 0);
  if (listed == 0) {
    SetLabelAt(popup, "NoItem", fmt::format(fmt::runtime(Text("PB_TEXT_ACCESSORY_COMPOSE_NOITEM")), items.iGradFilter));
  }
  eng::Object* send = FindAt(popup, "BtnEnhance");
  // The button outlives each rebuild, so its old handler is cleared first; otherwise handlers
  // would pile up and one press would ask several times.
  if (auto* button = send != nullptr ? send->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  click.AddOnClickEvent(send, "OnClickSendComposeAccessory");
}

// Puts an accessory into the first empty slot, or takes it out of the slot holding it. With slots
// 11, 0, 13, inserting 25 gives 11, 25, 13; removing 11 then gives 0, 25, 13. The others do not
// move up, so the next pick lands in slot 1.
void ProcessButtonAccessoryPart::OnClickComposeAcceesory(int32_t iSelectIndex, bool bInset) {
  auto& items = PartOf<ProcessButtonAccessoryComposePart>(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryEnchantObj.get();
  if (popup == nullptr) return;
  // One search serves both directions: it looks for 0 when inserting and for the accessory itself
  // when removing.
  const int32_t wanted = bInset ? 0 : iSelectIndex;
  int32_t* slotValue = nullptr;
  for (int32_t slot = 1; slot <= kSlots && slotValue == nullptr; ++slot) {
    if (items.mapFindEvolution[slot] == wanted) slotValue = &items.mapFindEvolution[slot];
  }
  // Nothing changes when all slots are full, or when the accessory to remove is in none of them.
  if (slotValue == nullptr) return;
  *slotValue = bInset ? iSelectIndex : 0;
  UpdateComposeAcceesory();
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    eng::Object* icon = FindAt(popup, SlotPath(slot) + "/ItemIcon");
    // Cleared on every pass, so an emptied slot's icon no longer reacts and a filled one has a
    // single handler, for its present accessory.
    if (auto* button = icon != nullptr ? icon->get<eng::ui::Button>() : nullptr) button->on_click().clear();
    // An empty slot looks up index 0; a null result, also given for an accessory no longer in the
    // inventory, hides the slot's contents.
    const playerinfo::AccessoryRecord* a = FindAccessory(items.mapFindEvolution[slot]);
    if (a == nullptr) {
      HideSlot(popup, slot);
      continue;
    }
    for (const char* child : {"/ItemIcon", "/ItemName", "/ItemLevel"}) ShowAt(popup, SlotPath(slot) + child, true);
    eng::Object* slotObj = FindAt(popup, SlotPath(slot));
    DrawAccessoryEntry(slotObj, *a);
    SetLabelAt(slotObj, "ItemLevel", "+" + std::to_string(FieldInt(*a, Acc::enchant)));
    click.AddOnClickEvent(icon, "OnClickComposeAcceesory", items.mapFindEvolution[slot], false);
  }
}

// Only opens a question: the composition when all three slots are filled, else the way to the
// gacha store.
void ProcessButtonAccessoryPart::OnClickSendComposeAccessory() {
  const auto& slots = PartOf<ProcessButtonAccessoryComposePart>(*this).mapFindEvolution;
  // The size test matters because the loop below would leave an empty map counted as full.
  bool full = slots.size() == kSlots;
  for (const auto& [slot, index] : slots) full = full && index != 0;
  PartOf<ProcessButtonConfirmPart>(*this).askpopup(nullptr, full ? Ask::AccessoryCompose : Ask::goToGachaStore, "",
                                                   true, 0.2f);
}
