// The inventory window's handlers by name, and the items tab's rule popup.
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/client/sound/sound_manager.h"
#include "game/items/process_button_inventory_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

void ProcessButtonInventoryPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonInventoryPart::OpenItemRecipeRule>("OpenItemRecipeRule");
  t.add<&ProcessButtonInventoryPart::CloseItemRecipeRule>("CloseItemRecipeRule");
  t.add<&ProcessButtonInventoryPart::RegistItem>("RegistItem");
  t.add<&ProcessButtonInventoryPart::LockItem>("LockItem");
  t.add<&ProcessButtonInventoryPart::OpenItemUpgradeWindow>("OpenItemUpgradeWindow");
  t.add<&ProcessButtonInventoryPart::OpenItemTranscendence>("OpenItemTranscendence");
  t.add<&ProcessButtonInventoryPart::SendItemDissolve>("SendItemDissolve");
  t.add<&ProcessButtonInventoryPart::SendItemEvolution>("SendItemEvolution");
  t.add<&ProcessButtonInventoryPart::ShowDisassembleAll>("ShowDisassembleAll");
  t.add<&ProcessButtonInventoryPart::ShowInvenItemFilter>("ShowInvenItemFilter");
  t.add<&ProcessButtonInventoryPart::ShowInvenMemoryFilter>("ShowInvenMemoryFilter");
  t.add<&ProcessButtonInventoryPart::SwitchItemFilter>("SwitchItemFilter");
  t.add<&ProcessButtonInventoryPart::SwitchMemoryFilter>("SwitchMemoryFilter");
  t.add<&ProcessButtonInventoryPart::MemoryEvolutionAll>("MemoryEvolutionAll");
  t.add<&ProcessButtonInventoryPart::MemorySevenEvolutionAll>("MemorySevenEvolutionAll");
  t.add<&ProcessButtonInventoryPart::ShowLockedGirlReturn>("ShowLockedGirlReturn");
}

void ProcessButtonInventoryPart::OpenItemRecipeRule() {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(self).TempPopupObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("mainUI/ItemRecipeRule");
  PartOf<ProcessButtonScreensPart>(self).TempPopupObj = popup;
  if (popup != nullptr)
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("Back"), "CloseItemRecipeRule");
}

void ProcessButtonInventoryPart::CloseItemRecipeRule() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).TempPopupObj.get()) popup->destroy();
}
