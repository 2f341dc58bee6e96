/*
 * Ties the handler names used by the girl screens' buttons to the methods that answer them. A
 * click is registered elsewhere with one of these strings and its arguments, for example
 * "CloseGirlStatFood" in the food window, and the table filled here leads from the string to the
 * method.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/process_button_girl_level_up_part.h"
#include "game/girls/process_button_girl_panel_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

// A name has to match the string given to AddOnClickEvent letter for letter, since the compiler
// checks the method but not the text. When a method is renamed, its string and the places that
// register it must be changed together.
void ProcessButtonGirlStatePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonGirlStatePart;
  t.add<&P::opengirlstate>("opengirlstate");
  t.add<&P::girlProfileLeft>("girlProfileLeft");
  t.add<&P::girlProfileRight>("girlProfileRight");
  t.add<&P::ChangeGirlFriendshipSkillTab>("ChangeGirlFriendshipSkillTab");
  t.add<&P::CloseGirlSkillWindow>("CloseGirlSkillWindow");
  t.add<&P::CloseGirlSkillWindow_Contest>("CloseGirlSkillWindow_Contest");
  t.add<&P::changegirlstatetabindex>("changegirlstatetabindex");
  t.add<&P::ReturnGirlSkill>("ReturnGirlSkill");
  t.add<&P::SetReturnSkillMax>("SetReturnSkillMax");
  t.add<&P::OnReturnCountChanged>("OnReturnCountChanged");
  // This method belongs to the girl panel part, not to P; the confirmed skill return calls it
  // directly as well.
  t.add<&ProcessButtonGirlPanelPart::CloseReturnGirlSkill>("CloseReturnGirlSkill");
  t.add<&P::girlstateskillbook>("girlstateskillbook");
  t.add<&P::ClickSkillBook>("ClickSkillBook");
  t.add<&P::ClickGirlStateItemFriendship>("ClickGirlStateItemFriendship");
  t.add<&P::ClickGirlStateItemFriendship5>("ClickGirlStateItemFriendship5");
  // Lives in the level-up part and is also called by the Yes of the friendship confirmation, with
  // the question's parameter.
  t.add<&ProcessButtonGirlLevelUpPart::ClickGirlStateItemFriendshipAll>("ClickGirlStateItemFriendshipAll");
  t.add<&P::OpenInchantInfo>("OpenInchantInfo");
  t.add<&P::UpdateEnchantCount>("UpdateEnchantCount");
  t.add<&P::SendEnchantAll>("SendEnchantAll");
  t.add<&P::ClickGirlFriendShipItem>("ClickGirlFriendShipItem");
  t.add<&P::ClickFoodItem>("ClickFoodItem");
  t.add<&P::OpenGirlStatFood>("OpenGirlStatFood");
  t.add<&P::CloseGirlStatFood>("CloseGirlStatFood");
  t.add<&P::ClickEatFood>("ClickEatFood");
  t.add<&P::ClickGirlFriendship>("ClickGirlFriendship");
  t.add<&P::ClickEatFoodUpgradeTimes>("ClickEatFoodUpgradeTimes");
  t.add<&P::ClickEatFoodItem>("ClickEatFoodItem");
  t.add<&P::ClickTranscendenceAll>("ClickTranscendenceAll");
  t.add<&P::UpdateTranscendenceAll>("UpdateTranscendenceAll");
  t.add<&P::UpdateTranscendenceAll_5000>("UpdateTranscendenceAll_5000");
  t.add<&P::ClickTranscendenceStep>("ClickTranscendenceStep");
  t.add<&P::SendTranscendence>("SendTranscendence");
  t.add<&P::CloseTranscendence>("CloseTranscendence");
}
