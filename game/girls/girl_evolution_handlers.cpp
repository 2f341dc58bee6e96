/*
 * Maps click names to the methods of the girl evolution part. Buttons are bound elsewhere by the
 * same strings, such as "GirlObjClose" in both evolution windows, so a name changed here must
 * change in every AddOnClickEvent call that uses it.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGirlEvolutionPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonGirlEvolutionPart;
  t.add<&P::GirlEvolutionAskPopup>("GirlEvolutionAskPopup");
  t.add<&P::GirlObjClose>("GirlObjClose");
  t.add<&P::CheckGirlEvolution>("CheckGirlEvolution");
  t.add<&P::girlevolutionchoice>("girlevolutionchoice");
  t.add<&P::GirlUpgradeChoice>("GirlUpgradeChoice");
  t.add<&P::CloseGirlEvolveResult>("CloseGirlEvolveResult");
  t.add<&P::GirlUpgradePopup>("GirlUpgradePopup");
  t.add<&P::OnClickEvolutionGirlAll>("OnClickEvolutionGirlAll");
}
