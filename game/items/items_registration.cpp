#include "game/items/process_button_items_parts.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"

void RegisterItems(FeatureRegistry& registry) {
  using S = ProcessButtonCorePart::UI_STATE;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::relation, &Run<&ProcessButtonItemScreensPart::Build_relation>),
    Case(S::item, &Run<&ProcessButtonItemScreensPart::Build_item>),
    Case(S::item2, &Run<&ProcessButtonItemScreensPart::Build_item2>),
    Case(S::memorypieces, &Run<&ProcessButtonItemScreensPart::Build_memorypieces>),
    Case(S::illustration, &Run<&ProcessButtonItemScreensPart::Build_illustration>),
    Case(S::ChaosCube, &Run<&ProcessButtonChaosCubePart::Build_ChaosCube>),
    Case(S::Title, &Run<&ProcessButtonItemScreensPart::Build_Title>),
  });
  registry.calls.FindChaosChaosCube = [](const ProcessButton& p, int32_t kind, int32_t link) {
    return PartOf<ProcessButtonChaosCubePart>(p).FindChaosChaosCube(kind, link);
  };
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonItemScreensPart::BindHandlers(table);
    ProcessButtonAccessoryPart::BindHandlers(table);
    ProcessButtonInventoryPart::BindHandlers(table);
    ProcessButtonGoodsUsePart::BindHandlers(table);
    ProcessButtonItemGrowthPart::BindHandlers(table);
    ProcessButtonChaosCubePart::BindHandlers(table);
    ProcessButtonPrivateItemPart::BindHandlers(table);
    ProcessButtonDressRoomPart::BindHandlers(table);
  });
  registry.popups.resetItemUpgrade = [](ProcessButton& p) {
    PartOf<ProcessButtonItemUpgradeChoicePart>(p).ItemUpgradeVictimList.clear();
    PartOf<ProcessButtonItemUpgradeBasePart>(p).itemupgradeOrgItemIndex = 0;
  };
}
