// The chaos cube's handlers by name.
#include "engine/ui/handlers.h"
#include "game/items/process_button_chaos_cube_fixes_part.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_chaos_cube_results_part.h"
#include "game/ui/process_button_access.h"

// Handlers are looked up by these strings: the recipe and rate list code passes the same text to
// AddOnClickEvent. The compiler checks the member pointer but not the text, so a renamed handler
// needs its string changed here and at each place that attaches it. The table belongs to one part
// but also binds members of the results and fixes parts, which keeps the cube's names together.
void ProcessButtonChaosCubePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonChaosCubePart::CloseChaosCube>("CloseChaosCube");
  t.add<&ProcessButtonChaosCubePart::UpdateMainChaosCube>("UpdateMainChaosCube");
  t.add<&ProcessButtonChaosCubePart::GoToChaosChaosCube>("GoToChaosChaosCube");
  t.add<&ProcessButtonChaosCubePart::OnClickChaosCubeRecipe>("OnClickChaosCubeRecipe");
  t.add<&ProcessButtonChaosCubePart::OnClickSelectChaosCube>("OnClickSelectChaosCube");
  t.add<&ProcessButtonChaosCubePart::OnClickChaosCubePreview>("OnClickChaosCubePreview");
  t.add<&ProcessButtonChaosCubeResultsPart::SendChaosCubeRateList>("SendChaosCubeRateList");
  t.add<&ProcessButtonChaosCubeResultsPart::CloseGachList>("CloseGachList");
  t.add<&ProcessButtonChaosCubeFixesPart::OpenChaosCubeItemUpgradePopup>("OpenChaosCubeItemUpgradePopup");
  t.add<&ProcessButtonChaosCubeFixesPart::OpenChaosCubeItemUnregisterPopup>("OpenChaosCubeItemUnregisterPopup");
  t.add<&ProcessButtonChaosCubeFixesPart::OpenChaosCubeAccessoryUpgradePopup>("OpenChaosCubeAccessoryUpgradePopup");
}
