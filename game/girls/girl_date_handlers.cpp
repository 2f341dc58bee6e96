/*
 * Registers the date screens' click methods in the handler table, each under a text name. The
 * methods come from three controller parts, but this one `BindHandlers` adds them all.
 */
#include "engine/ui/handlers.h"
#include "game/girls/process_button_auto_date_switch_part.h"
#include "game/girls/process_button_date_course_part.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonGirlDatePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  // The template argument fixes the method at compile time, while the string is matched only at
  // run time: renaming one does not update the other.
  t.add<&ProcessButtonDateCoursePart::click_relation_date>("click_relation_date");
  t.add<&ProcessButtonDateCoursePart::dategrade>("dategrade");
  t.add<&ProcessButtonAutoDateSwitchPart::onclickautodate>("onclickautodate");
  t.add<&ProcessButtonGirlDatePart::onClickDateItem>("onClickDateItem");
  t.add<&ProcessButtonGirlDatePart::deleteuichangeui>("deleteuichangeui");
  t.add<&ProcessButtonGirlDatePart::onclickautodatePopUp>("onclickautodatePopUp");
  t.add<&ProcessButtonGirlDatePart::onclickDatePopUpTab>("onclickDatePopUpTab");
  t.add<&ProcessButtonGirlDatePart::OnClickCheckItem>("OnClickCheckItem");
  t.add<&ProcessButtonGirlDatePart::OnClickCheckItemNormal>("OnClickCheckItemNormal");
  t.add<&ProcessButtonGirlDatePart::OpenDateRewardList>("OpenDateRewardList");
}
