/*
 * Ties the names that the myth screens give their clicks to the methods that run for them. A
 * screen registers a click by text with its arguments, so a name here must match that text letter
 * for letter and the method's parameters must fit those arguments.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/process_button_girl_myth_part.h"
#include "game/girls/process_button_myth_summon_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGirlMythPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonGirlMythPart;
  // This one method belongs to the summon part, not to this one.
  t.add<&ProcessButtonMythSummonPart::ChoiceOpenGirlMyth>("ChoiceOpenGirlMyth");
  t.add<&P::OpenGirlMyth>("OpenGirlMyth");
  t.add<&P::UpdateTypeGirlMyth>("UpdateTypeGirlMyth");
  t.add<&P::OpenSkillDetail>("OpenSkillDetail");
  t.add<&P::OpenMythRull>("OpenMythRull");
  t.add<&P::OpenMythGirlInfoDesc>("OpenMythGirlInfoDesc");
  t.add<&P::CloseMythPopup>("CloseMythPopup");
  t.add<&P::MythGirlOwned>("MythGirlOwned");
  t.add<&P::MythGirlFailed>("MythGirlFailed");
  t.add<&P::MythGroupOneLocked>("MythGroupOneLocked");
  t.add<&P::MythOthersLocked>("MythOthersLocked");
  t.add<&P::SendSummonMythGirl>("SendSummonMythGirl");
}
