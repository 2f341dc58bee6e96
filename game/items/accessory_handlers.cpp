/*
 * Connects the names used for clicks with the accessory part's methods. Screens bind a button by
 * passing a string and arguments, as in AddOnClickEvent(entry, "SelectEvolutionElement", goods,
 * position), and the table filled here ties that string to the member function. The entries cover
 * the slot screen, equipping, enchanting, evolution, composing and disassembly. Registering a
 * method does not call it.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/items/process_button_accessory_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

// Each name is spelled exactly like its method. The strings are not checked by the compiler
// against the places that use them, so renaming a method means changing its string here and in
// every binding that passes it.
void ProcessButtonAccessoryPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  // Seams that reward icons bind by name.
  t.add<&ProcessButtonAccessoryPart::OpenAccessoryDetailPopup>("OpenAccessoryDetailPopup");
  t.add<&ProcessButtonAccessoryPart::OpenGirlAccessoryInven>("OpenGirlAccessoryInven");
  t.add<&ProcessButtonAccessoryPart::OnClickOpenAccessorySlot>("OnClickOpenAccessorySlot");
  t.add<&ProcessButtonAccessoryPart::UpdateAccessoryInventory>("UpdateAccessoryInventory");
  t.add<&ProcessButtonAccessoryPart::UpdateElementInventory>("UpdateElementInventory");
  t.add<&ProcessButtonAccessoryPart::OpenAccessoryRule>("OpenAccessoryRule");
  t.add<&ProcessButtonAccessoryPart::CloseAccessoryRule>("CloseAccessoryRule");
  t.add<&ProcessButtonAccessoryPart::OnClickOpenAccessoryEquip>("OnClickOpenAccessoryEquip");
  t.add<&ProcessButtonAccessoryPart::OnClickOpenAccessoryLock>("OnClickOpenAccessoryLock");
  t.add<&ProcessButtonAccessoryPart::LockAccessory>("LockAccessory");
  t.add<&ProcessButtonAccessoryPart::OpenAccessoryEquipPopup>("OpenAccessoryEquipPopup");
  t.add<&ProcessButtonAccessoryPart::OnClickAccessoryEquip>("OnClickAccessoryEquip");
  // The odd spelling is part of the name: a binding has to use the same letters, and correcting
  // just one side would break the match.
  t.add<&ProcessButtonAccessoryPart::OnClieckUnequip>("OnClieckUnequip");
  t.add<&ProcessButtonAccessoryPart::SendAccessoryEquip>("SendAccessoryEquip");
  t.add<&ProcessButtonAccessoryPart::OpenEnchantAccessory>("OpenEnchantAccessory");
  t.add<&ProcessButtonAccessoryPart::SelectEnchantAccessory>("SelectEnchantAccessory");
  t.add<&ProcessButtonAccessoryPart::OnClickAccessoryEnchant>("OnClickAccessoryEnchant");
  // Used by the evolution popup's Close button as well, not just by disassembly.
  t.add<&ProcessButtonAccessoryPart::DestroydisassembleAccessory>("DestroydisassembleAccessory");
  t.add<&ProcessButtonAccessoryPart::OpenEvolutionAccessoryAll>("OpenEvolutionAccessoryAll");
  t.add<&ProcessButtonAccessoryPart::ChangeEvolutionAccessory>("ChangeEvolutionAccessory");
  // Bound with two integers, the accessory id and the grid position; the method's parameters have
  // to keep fitting what the bindings pass.
  t.add<&ProcessButtonAccessoryPart::SelectEvolutionAccessory>("SelectEvolutionAccessory");
  t.add<&ProcessButtonAccessoryPart::OnClickAccessoryEvolution>("OnClickAccessoryEvolution");
  t.add<&ProcessButtonAccessoryPart::CheckOpenEvolutionAccessory>("CheckOpenEvolutionAccessory");
  // Reached both by the tab button's name and by direct calls from other code, such as the reply
  // to an element exchange.
  t.add<&ProcessButtonAccessoryPart::ChangeEvolutionElement>("ChangeEvolutionElement");
  t.add<&ProcessButtonAccessoryPart::SelectEvolutionElement>("SelectEvolutionElement");
  t.add<&ProcessButtonAccessoryPart::DefaultEvolutionElement>("DefaultEvolutionElement");
  t.add<&ProcessButtonAccessoryPart::OnClickEvolutionElement>("OnClickEvolutionElement");
  t.add<&ProcessButtonAccessoryPart::OpenAccessoryCompose>("OpenAccessoryCompose");
  t.add<&ProcessButtonAccessoryPart::ChangeAccessoryFilter>("ChangeAccessoryFilter");
  t.add<&ProcessButtonAccessoryPart::UpdateComposeAcceesory>("UpdateComposeAcceesory");
  t.add<&ProcessButtonAccessoryPart::OnClickComposeAcceesory>("OnClickComposeAcceesory");
  t.add<&ProcessButtonAccessoryPart::OnClickSendComposeAccessory>("OnClickSendComposeAccessory");
  t.add<&ProcessButtonAccessoryPart::disassembleAccessory>("disassembleAccessory");
  t.add<&ProcessButtonAccessoryPart::UpdateDisassembleAccessory>("UpdateDisassembleAccessory");
  t.add<&ProcessButtonAccessoryPart::OnClickSelectAccessoryToDisassemble>("OnClickSelectAccessoryToDisassemble");
  t.add<&ProcessButtonAccessoryPart::SelectAllAccessory>("SelectAllAccessory");
  t.add<&ProcessButtonAccessoryPart::SendSelectAccessoryDisassemble>("SendSelectAccessoryDisassemble");
}
