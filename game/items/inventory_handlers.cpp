// The inventory window's handlers by name, and the items tab's rule popup.
#include "engine/core/object.h"
#include "engine/ui/handlers.h"
#include "game/client/sound/sound_manager.h"
#include "game/items/process_button_inventory_part.h"
#include "game/ui/process_button.h"

void ProcessButtonInventoryPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OpenItemRecipeRule>("OpenItemRecipeRule");
  t.add<&ProcessButton::CloseItemRecipeRule>("CloseItemRecipeRule");
  t.add<&ProcessButton::RegistItem>("RegistItem");
  t.add<&ProcessButton::LockItem>("LockItem");
  t.add<&ProcessButton::OpenItemUpgradeWindow>("OpenItemUpgradeWindow");
  t.add<&ProcessButton::OpenItemTranscendence>("OpenItemTranscendence");
  t.add<&ProcessButton::SendItemDissolve>("SendItemDissolve");
  t.add<&ProcessButton::SendItemEvolution>("SendItemEvolution");
  t.add<&ProcessButton::OpenItemDetailPopup_Lv>("OpenItemDetailPopup_Lv");
  t.add<&ProcessButton::ShowDisassembleAll>("ShowDisassembleAll");
  t.add<&ProcessButton::ShowInvenItemFilter>("ShowInvenItemFilter");
}

void ProcessButtonInventoryPart::OpenItemRecipeRule() {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* old = self.TempPopupObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = self.GetPrefabs("mainUI/ItemRecipeRule");
  self.TempPopupObj = popup;
  if (popup != nullptr) self.AddOnClickEvent(popup->find("Back"), "CloseItemRecipeRule");
}

void ProcessButtonInventoryPart::CloseItemRecipeRule() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = self.TempPopupObj.get()) popup->destroy();
}
