// The accessory popups that are not built yet: each only writes a debug line naming itself.
#include "game/items/process_button_accessory_part.h"
#include "game/seams.h"

void ProcessButtonAccessoryPart::OpenEvolutionAccessoryAll() { seams::Seam("ProcessButton::OpenEvolutionAccessoryAll"); }
void ProcessButtonAccessoryPart::OpenAccessoryCompose() { seams::Seam("ProcessButton::OpenAccessoryCompose"); }
void ProcessButtonAccessoryPart::disassembleAccessory() { seams::Seam("ProcessButton::disassembleAccessory"); }
