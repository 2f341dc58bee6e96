/*
 * Registers the hall of fame's button handlers under the names that the pages pass to
 * AddOnClickEvent. A click reaches its method through this text, so a name changed here must
 * change at each place that binds it. The arguments bound there have to fit the method's
 * parameters in number and order, as with the type and id of "HallofFameKingSpeak".
 */
#include "engine/ui/handlers.h"
#include "game/pvp/process_button_hall_of_fame_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonHallOfFamePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonHallOfFamePart::EnterHallofFame>("EnterHallofFame");
  t.add<&ProcessButtonHallOfFamePart::EnterHallofFameLegend>("EnterHallofFameLegend");
  t.add<&ProcessButtonHallOfFamePart::HallofFameReward>("HallofFameReward");
  t.add<&ProcessButtonHallOfFamePart::CloseHallofFameReward>("CloseHallofFameReward");
  t.add<&ProcessButtonHallOfFamePart::RespectHallofFame>("RespectHallofFame");
  t.add<&ProcessButtonHallOfFamePart::RespectHallofFameList>("RespectHallofFameList");
  t.add<&ProcessButtonHallOfFamePart::EnterHallofFameList>("EnterHallofFameList");
  t.add<&ProcessButtonHallOfFamePart::HallofFameKingSpeak>("HallofFameKingSpeak");
  t.add<&ProcessButtonHallOfFamePart::SetHallofFameKingSpeakType>("SetHallofFameKingSpeakType");
  t.add<&ProcessButtonHallOfFamePart::SetHallofFameKingSpeak>("SetHallofFameKingSpeak");
  t.add<&ProcessButtonHallOfFamePart::HallofFameLegendSpeak>("HallofFameLegendSpeak");
  t.add<&ProcessButtonHallOfFamePart::SetHallofFameLegendSpeak>("SetHallofFameLegendSpeak");
}
