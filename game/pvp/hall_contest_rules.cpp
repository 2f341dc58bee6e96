// The rule popups of the hall of fame and the contest.
#include "engine/core/object.h"
#include "engine/ui/object_ref.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/pvp/process_button_hall_contest_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

// Opens the hall of fame's rule text over the lobby, which stays as it is underneath.
void ProcessButtonHallContestPart::HallofFameRule() {
  // No reference is kept: the popup's own back button destroys it.
  eng::Object* rule = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("HallofFame/HallofFameRule");
  if (rule == nullptr) return;
  eng::Object* back = rule->find("Back");
  // The popup travels as the handler's argument, because no slot holds it from which the handler
  // could fetch it.
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(back, "OnClickDestroyObj", eng::ui::ObjectRef(rule));
  BackKeyManager::SetBackKeyAction(back);
}

// The contest's popup is kept in a slot, so a second click replaces the open one instead of
// stacking another on it.
void ProcessButtonHallContestPart::OnClickContestQuestion() {
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(*this).ContestQuestionObj;
  if (eng::Object* old = slot.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::Button15);
  slot = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Contest/ContestRulePopup");
  eng::Object* rule = slot.get();
  if (rule == nullptr) return;
  eng::Object* back = rule->find("Back");
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(back, "CloseContestQustionPopUp");
  BackKeyManager::SetBackKeyAction(back);
}

// Closing the popup must leave the player on the contest screen: the one still there is shown
// again, or a new one is built through the state switch.
void ProcessButtonHallContestPart::CloseContestQustionPopUp() {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* rule = screens.ContestQuestionObj.get()) rule->destroy();
  if (eng::Object* contest = screens.ContestMainObj.get()) {
    contest->set_active(true);
    // Opening the popup gave the back key to the popup's own button, so the key has to be handed
    // back to the contest's close button here.
    BackKeyManager::SetBackKeyAction(contest->find("Close"));
    return;
  }
  // With no contest screen left, switching the state builds one and asks for its data again.
  PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(ProcessButtonCorePart::UI_STATE::Contest, "");
}
