#include "engine/ui/handlers.h"
#include "game/items/process_button_accessory_part.h"
#include "game/ui/process_button.h"

void ProcessButtonAccessoryPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OpenGirlAccessoryInven>("OpenGirlAccessoryInven");
  t.add<&ProcessButton::OnClickOpenAccessorySlot>("OnClickOpenAccessorySlot");
  t.add<&ProcessButton::UpdateAccessoryInventory>("UpdateAccessoryInventory");
  t.add<&ProcessButton::UpdateElementInventory>("UpdateElementInventory");
  t.add<&ProcessButton::OpenAccessoryRule>("OpenAccessoryRule");
  t.add<&ProcessButton::CloseAccessoryRule>("CloseAccessoryRule");
  t.add<&ProcessButton::OnClickOpenAccessoryEquip>("OnClickOpenAccessoryEquip");
  t.add<&ProcessButton::OnClickOpenAccessoryLock>("OnClickOpenAccessoryLock");
  t.add<&ProcessButton::LockAccessory>("LockAccessory");
  t.add<&ProcessButton::OpenAccessoryEquipPopup>("OpenAccessoryEquipPopup");
  t.add<&ProcessButton::OnClickAccessoryEquip>("OnClickAccessoryEquip");
  t.add<&ProcessButton::OnClieckUnequip>("OnClieckUnequip");
  t.add<&ProcessButton::SendAccessoryEquip>("SendAccessoryEquip");
  t.add<&ProcessButton::OpenEnchantAccessory>("OpenEnchantAccessory");
  t.add<&ProcessButton::SelectEnchantAccessory>("SelectEnchantAccessory");
  t.add<&ProcessButton::OnClickAccessoryEnchant>("OnClickAccessoryEnchant");
  t.add<&ProcessButton::DestroydisassembleAccessory>("DestroydisassembleAccessory");
  // Seams the slot screen binds by name.
  t.add<&ProcessButton::OpenEvolutionAccessoryAll>("OpenEvolutionAccessoryAll");
  t.add<&ProcessButton::OpenAccessoryCompose>("OpenAccessoryCompose");
  t.add<&ProcessButton::disassembleAccessory>("disassembleAccessory");
  t.add<&ProcessButton::gotoVipStore_Accessory>("gotoVipStore_Accessory");
}
