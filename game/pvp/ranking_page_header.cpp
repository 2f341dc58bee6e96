// The reply header of a ranking page: the screen's page label.
#include <string>

#include "engine/core/object.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

// Without a live controller or ranking screen, or with an empty field 2, the label keeps its text.
// A "3" gives "3/8"; the 8 is fixed here and not read from the header.
void GameManagerPvpHeaderPart::Header_PT_getranking(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* screen = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).rankingobj.get() : nullptr;
  if (screen == nullptr || header.field(2).empty()) return;
  ui::SetLabelAt(screen, "Class/Fillter/Label (2)", header.field(2) + "/8");
}
