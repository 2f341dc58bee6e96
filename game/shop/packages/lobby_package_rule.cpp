// The rule popup of the lobby's panti packages.
#include "engine/core/object.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonPackageOffersPart::OpenRealPantiRankingRule() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* rule = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("PackageLobby/RealPantiPackageRule");
  if (rule == nullptr) return;
  // The rule popup takes no back-key action: the popup under it keeps the key.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(ui::FindAt(rule, "Back"), "OnClickDestroyObj",
                                                     eng::ui::ObjectRef(rule));
}
