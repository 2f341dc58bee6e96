// The item upgrade window's handlers by name.
#include "engine/ui/handlers.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/ui/process_button.h"

void ProcessButtonItemGrowthPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OnClickUpgradeItem>("OnClickUpgradeItem");
  t.add<&ProcessButton::ItemUpgradeAuto>("ItemUpgradeAuto");
  t.add<&ProcessButton::itemupgradeclose>("itemupgradeclose");
  t.add<&ProcessButton::SkipItemUpgrade>("SkipItemUpgrade");
  t.add<&ProcessButton::closeitemupgradewindow>("closeitemupgradewindow");
  t.add<&ProcessButton::SendItemUpgradeAll>("SendItemUpgradeAll");
  t.add<&ProcessButton::OnclickItemDisassembleChangeType>("OnclickItemDisassembleChangeType");
  t.add<&ProcessButton::OnclickItemDisassembleRule>("OnclickItemDisassembleRule");
  t.add<&ProcessButton::OnclickBtnDisassembleAll>("OnclickBtnDisassembleAll");
  t.add<&ProcessButton::SendDisassembly>("SendDisassembly");
  t.add<&ProcessButton::OnclickBtnDisassembleSelectAll>("OnclickBtnDisassembleSelectAll");
  t.add<&ProcessButton::OnClickDisassembleItem>("OnClickDisassembleItem");
}
