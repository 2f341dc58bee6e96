// The picnic's handlers: the main page, the tent screen and its actions, the special skills.
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/worldmap/picnic/process_button_picnic_attack_part.h"
#include "game/worldmap/picnic/process_button_picnic_page_part.h"
#include "game/worldmap/picnic/process_button_picnic_rule_part.h"
#include "game/worldmap/picnic/process_button_picnic_skill_part.h"
#include "game/worldmap/picnic/process_button_picnic_tent_part.h"
#include "game/worldmap/picnic/process_button_tent_actions_part.h"

// Fills the controller's handler table with the picnic's click handlers, pairing each member
// function with the string its buttons use. The picnic screens attach clicks by these strings, so
// a string changed here has to change in the matching AddOnClickEvent calls too. The functions
// belong to six different parts of the controller, but all go into the one table, so the strings
// share a single set of names.
void ProcessButtonPicnicPagePart::BindPicnicHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPicnicPagePart::OnClickPicnicPageButton>("OnClickPicnicPageButton");
  t.add<&ProcessButtonPicnicPagePart::OnClickTentReady>("OnClickTentReady");
  // Takes the seat's button and its index 0 to 2, in the order SetTentTrap attaches them to each
  // seat.
  t.add<&ProcessButtonPicnicPagePart::OnClickTentTrapSit>("OnClickTentTrapSit");
  t.add<&ProcessButtonPicnicPagePart::OnClickTentTrapOK>("OnClickTentTrapOK");
  t.add<&ProcessButtonPicnicPagePart::OnClickTentTrapCancel>("OnClickTentTrapCancel");
  t.add<&ProcessButtonPicnicPagePart::OnClickCloseTentSelectPopup>("OnClickCloseTentSelectPopup");
  t.add<&ProcessButtonPicnicRulePart::OnClickPicnicRule>("OnClickPicnicRule");
  t.add<&ProcessButtonPicnicRulePart::OnClickPicnicTentRule>("OnClickPicnicTentRule");
  // Takes two objects to hide. The rule panel's Back button passes the panel and an empty second
  // reference, which the handler skips.
  t.add<&ProcessButtonPicnicRulePart::OnClickPicnicCloseObj>("OnClickPicnicCloseObj");
  t.add<&ProcessButtonPicnicRulePart::OnClickPicnicRuleClose>("OnClickPicnicRuleClose");
  t.add<&ProcessButtonPicnicRulePart::OnClickPicnicTentRuleClose>("OnClickPicnicTentRuleClose");
  t.add<&ProcessButtonPicnicPagePart::ClosePicnic>("ClosePicnic");
  t.add<&ProcessButtonPicnicTentPart::OnClickTent>("OnClickTent");
  t.add<&ProcessButtonPicnicTentPart::OnClickSeat>("OnClickSeat");
  t.add<&ProcessButtonPicnicTentPart::ClosePicnicTent>("ClosePicnicTent");
  t.add<&ProcessButtonTentActionsPart::OnClickTentJoin>("OnClickTentJoin");
  t.add<&ProcessButtonTentActionsPart::OnClickSeatFight>("OnClickSeatFight");
  t.add<&ProcessButtonTentActionsPart::ClosePicnicGetExpWindow>("ClosePicnicGetExpWindow");
  t.add<&ProcessButtonPicnicAttackPart::ClosePicnicAttackRemainTime>("ClosePicnicAttackRemainTime");
  t.add<&ProcessButtonPicnicSkillPart::OnClickSpecialSkill>("OnClickSpecialSkill");
}
