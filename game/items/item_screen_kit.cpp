/*
 * Swaps the popup in a caller's handle slot: the old one is destroyed before the new one is made
 * from its template.
 */
#include "game/items/item_screen_kit.h"

#include "game/ui/process_button_core_part.h"

namespace item_screens {

eng::Object* OpenInto(ProcessButton& ui, eng::Handle<eng::Object>& slot, std::string_view path) {
  if (eng::Object* open = slot.get()) open->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path);
  slot = popup != nullptr ? popup->handle() : eng::Handle<eng::Object>();
  return popup;
}

}  // namespace item_screens
