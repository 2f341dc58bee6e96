// The inventory window's handlers by name, and the items tab's rule popup.
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/client/sound/sound_manager.h"
#include "game/items/process_button_filter_lists_part.h"
#include "game/items/process_button_inventory_part.h"
#include "game/items/process_button_item_disassembly_part.h"
#include "game/items/process_button_item_evolution_part.h"
#include "game/items/process_button_item_transcendence_part.h"
#include "game/items/process_button_item_upgrade_choice_part.h"
#include "game/items/process_button_memory_tab_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

// Fills the table that maps handler names to member functions, several of them on neighbouring
// parts, and implements the recipe rule popup. AddOnClickEvent takes a handler as text, so a name
// changed here must change wherever it is passed. OpenItemRecipeRule and CloseItemRecipeRule share
// one popup slot, TempPopupObj on the screens part: opening clears and refills it, and closing
// destroys what it holds.
void ProcessButtonInventoryPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonInventoryPart::OpenItemRecipeRule>("OpenItemRecipeRule");
  t.add<&ProcessButtonInventoryPart::CloseItemRecipeRule>("CloseItemRecipeRule");
  t.add<&ProcessButtonInventoryPart::RegistItem>("RegistItem");
  t.add<&ProcessButtonInventoryPart::LockItem>("LockItem");
  t.add<&ProcessButtonItemUpgradeChoicePart::OpenItemUpgradeWindow>("OpenItemUpgradeWindow");
  t.add<&ProcessButtonItemTranscendencePart::OpenItemTranscendence>("OpenItemTranscendence");
  t.add<&ProcessButtonItemEvolutionPart::SendItemDissolve>("SendItemDissolve");
  t.add<&ProcessButtonItemEvolutionPart::SendItemEvolution>("SendItemEvolution");
  t.add<&ProcessButtonItemDisassemblyPart::ShowDisassembleAll>("ShowDisassembleAll");
  t.add<&ProcessButtonFilterListsPart::ShowInvenItemFilter>("ShowInvenItemFilter");
  t.add<&ProcessButtonFilterListsPart::ShowInvenMemoryFilter>("ShowInvenMemoryFilter");
  t.add<&ProcessButtonFilterListsPart::SwitchItemFilter>("SwitchItemFilter");
  t.add<&ProcessButtonFilterListsPart::SwitchMemoryFilter>("SwitchMemoryFilter");
  t.add<&ProcessButtonMemoryTabPart::MemoryEvolutionAll>("MemoryEvolutionAll");
  t.add<&ProcessButtonMemoryTabPart::MemorySevenEvolutionAll>("MemorySevenEvolutionAll");
  t.add<&ProcessButtonMemoryTabPart::ShowLockedGirlReturn>("ShowLockedGirlReturn");
}

void ProcessButtonInventoryPart::OpenItemRecipeRule() {
  ProcessButton& self = ControllerOf(*this);
  // The popup still in the slot goes first, because the assignment below overwrites the reference
  // that CloseItemRecipeRule relies on to find it.
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(self).TempPopupObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("mainUI/ItemRecipeRule");
  // Stored even when null, so after a failed load the slot no longer refers to the popup destroyed
  // above.
  PartOf<ProcessButtonScreensPart>(self).TempPopupObj = popup;
  // Without a popup there is no "Back" child to look up. The text must match the name bound in
  // BindHandlers.
  if (popup != nullptr)
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("Back"), "CloseItemRecipeRule");
}

void ProcessButtonInventoryPart::CloseItemRecipeRule() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // With an empty slot the click still plays its sound and nothing else happens.
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).TempPopupObj.get()) popup->destroy();
}
