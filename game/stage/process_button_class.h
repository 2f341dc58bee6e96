#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/battle/process_button_battle_parts.h"
#include "game/data/combat/process_button_combat_part.h"
#include "game/events/process_button_events_parts.h"
#include "game/girls/process_button_girls_parts.h"
#include "game/guild/process_button_guild_parts.h"
#include "game/items/process_button_items_parts.h"
#include "game/lobby/process_button_lobby_parts.h"
#include "game/pvp/process_button_pvp_parts.h"
#include "game/shop/process_button_shop_parts.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_machinery_parts.h"
#include "game/worldmap/process_button_worldmap_parts.h"

// The one UI controller of the game stage, a behaviour on the stage's "ProcessButton"
// object. It is assembled from the controller's own parts (game/ui/) and one base per
// feature, each in its feature's folder; a method is still `ProcessButton::Name` and handler
// tables bind `&ProcessButton::Name`. Only the sources that need the complete class include
// this: the accessors and the stage. See game/ui/README.md for
// how a feature adds its part.
class ProcessButton : public eng::Behaviour,
                      public ProcessButtonMachineryParts,
                      public ProcessButtonLobbyParts,
                      public ProcessButtonGirlsParts,
                      public ProcessButtonItemsParts,
                      public ProcessButtonShopParts,
                      public ProcessButtonPvpParts,
                      public ProcessButtonWorldmapParts,
                      public ProcessButtonEventsParts,
                      public ProcessButtonGuildParts,
                      public ProcessButtonBattleParts,
                      public ProcessButtonCombatPart {
 public:
  using UI_STATE = ProcessButtonCorePart::UI_STATE;

  // The live controller; reads as none while no game stage runs.
  static inline eng::Handle<ProcessButton> instance;

  // Every part's handlers, registered on first use of the controller's handler table.
  static void bind_handlers(eng::ui::Handlers<ProcessButton>& table);

 protected:
  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;
};

// Inline here for the sources that include the whole controller; the others use the
// instantiations of GC_PROCESS_BUTTON_PART.
template <ProcessButtonPart Part>
ProcessButton& ControllerOf(Part& part) {
  return static_cast<ProcessButton&>(part);
}
template <ProcessButtonPart Part>
const ProcessButton& ControllerOf(const Part& part) {
  return static_cast<const ProcessButton&>(part);
}
template <ProcessButtonPart Part>
Part& PartOf(ProcessButton& ui) {
  return ui;
}
template <ProcessButtonPart Part>
const Part& PartOf(const ProcessButton& ui) {
  return ui;
}
template <ProcessButtonPart Part>
Part* LivePart() {
  ProcessButton* ui = ProcessButton::instance.get();
  return ui != nullptr ? static_cast<Part*>(ui) : nullptr;
}

// A part's accessors, once for the whole game (process_button_class.cpp, from the
// controller's own parts and each feature's list in its `_parts.h`).
#define GC_PROCESS_BUTTON_PART(P)                                \
  template P& PartOf<P>(ProcessButton&);                         \
  template const P& PartOf<P>(const ProcessButton&);             \
  template ProcessButton& ControllerOf<P>(P&);                   \
  template const ProcessButton& ControllerOf<P>(const P&);       \
  template P* LivePart<P>();
