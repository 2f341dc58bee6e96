// The item upgrade window's handlers by name.
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/items/process_button_item_disassembly_part.h"
#include "game/items/process_button_item_evolution_part.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

// Ties handler names to methods of three parts, all in one table for ProcessButton. The names are
// plain strings that must match those given to AddOnClickEvent, so renaming one means changing
// both places.
void ProcessButtonItemGrowthPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonItemGrowthPart::OnClickUpgradeItem>("OnClickUpgradeItem");
  t.add<&ProcessButtonItemGrowthPart::ItemUpgradeAuto>("ItemUpgradeAuto");
  t.add<&ProcessButtonItemGrowthPart::itemupgradeclose>("itemupgradeclose");
  t.add<&ProcessButtonItemGrowthPart::SkipItemUpgrade>("SkipItemUpgrade");
  t.add<&ProcessButtonItemGrowthPart::closeitemupgradewindow>("closeitemupgradewindow");
  t.add<&ProcessButtonItemEvolutionPart::SendItemUpgradeAll>("SendItemUpgradeAll");
  // The disassembly window supplies the arguments when it binds these names, and they have to fit
  // the method's parameters: a tab number here, a bool for the rule panel, a bool and a string for
  // OnclickBtnDisassembleAll, a row reference and an index for OnClickDisassembleItem.
  t.add<&ProcessButtonItemDisassemblyPart::OnclickItemDisassembleChangeType>("OnclickItemDisassembleChangeType");
  t.add<&ProcessButtonItemDisassemblyPart::OnclickItemDisassembleRule>("OnclickItemDisassembleRule");
  t.add<&ProcessButtonItemDisassemblyPart::OnclickBtnDisassembleAll>("OnclickBtnDisassembleAll");
  t.add<&ProcessButtonItemDisassemblyPart::SendDisassembly>("SendDisassembly");
  t.add<&ProcessButtonItemDisassemblyPart::OnclickBtnDisassembleSelectAll>("OnclickBtnDisassembleSelectAll");
  t.add<&ProcessButtonItemDisassemblyPart::OnClickDisassembleItem>("OnClickDisassembleItem");
}
