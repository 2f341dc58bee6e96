// The exclusive-item popup's handlers by name.
#include "engine/ui/handlers.h"
#include "game/items/process_button_private_item_part.h"
#include "game/ui/process_button_access.h"

// Ties the text names that AddOnClickEvent is given for the exclusive-item popup to the member
// functions that answer them. A click name and its entry here have to match letter for letter, so
// renaming a handler or adding a new one means changing this table together with the place that
// binds it.
void ProcessButtonPrivateItemPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPrivateItemPart::ShowGirlPrivateItemInven>("ShowGirlPrivateItemInven");
  t.add<&ProcessButtonPrivateItemPart::SetPrivateItemInvenGroup>("SetPrivateItemInvenGroup");
  t.add<&ProcessButtonPrivateItemPart::SetGirlPrivateItemInven>("SetGirlPrivateItemInven");
  t.add<&ProcessButtonPrivateItemPart::SelectGirlPrivateItemInvenSlot>("SelectGirlPrivateItemInvenSlot");
  t.add<&ProcessButtonPrivateItemPart::EquipGirlPrivateItemInvenSlot>("EquipGirlPrivateItemInvenSlot");
  t.add<&ProcessButtonPrivateItemPart::CloseGirlPrivateItemInven>("CloseGirlPrivateItemInven");
  t.add<&ProcessButtonPrivateItemPart::OnClickGirlPrivateItemInfo>("OnClickGirlPrivateItemInfo");
  t.add<&ProcessButtonPrivateItemPart::OnClickPrivateItemGuideBtnOkay>("OnClickPrivateItemGuideBtnOkay");
}
