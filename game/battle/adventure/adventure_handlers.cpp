/*
 * Registers the adventure handlers in ProcessButton's table, pairing each method with the name it
 * is looked up by.
 */
#include "engine/ui/handlers.h"
#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonAdventurePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  // The string is separate from the method: renaming the method alone leaves the registered name,
  // and whatever refers to it, unchanged.
  t.add<&ProcessButtonAdventurePart::OnClickAdventureFightSpeedUp>("OnClickAdventureFightSpeedUp");
  t.add<&ProcessButtonAdventurePart::OnClickAdventureFightSkip>("OnClickAdventureFightSkip");
  t.add<&ProcessButtonAdventurePart::endadventure>("endadventure");
  t.add<&ProcessButtonAdventurePart::OnClickNextStageAdventure>("OnClickNextStageAdventure");
  t.add<&ProcessButtonAdventurePart::OnClickRetryAdventure>("OnClickRetryAdventure");
  t.add<&ProcessButtonAdventurePart::OnClickEnterAdventure>("OnClickEnterAdventure");
}
