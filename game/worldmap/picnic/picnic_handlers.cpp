// The picnic's handlers: the main page, the tent screen and its actions, the special skills.
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

void ProcessButtonWorldmapPart::BindPicnicHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonWorldmapPart;
  t.add<&P::OnClickPicnicPageButton>("OnClickPicnicPageButton");
  t.add<&P::OnClickTentReady>("OnClickTentReady");
  t.add<&P::OnClickTentTrapSit>("OnClickTentTrapSit");
  t.add<&P::OnClickTentTrapOK>("OnClickTentTrapOK");
  t.add<&P::OnClickTentTrapCancel>("OnClickTentTrapCancel");
  t.add<&P::OnClickCloseTentSelectPopup>("OnClickCloseTentSelectPopup");
  t.add<&P::OnClickPicnicRule>("OnClickPicnicRule");
  t.add<&P::OnClickPicnicTentRule>("OnClickPicnicTentRule");
  t.add<&P::OnClickPicnicCloseObj>("OnClickPicnicCloseObj");
  t.add<&P::OnClickPicnicRuleClose>("OnClickPicnicRuleClose");
  t.add<&P::OnClickPicnicTentRuleClose>("OnClickPicnicTentRuleClose");
  t.add<&P::ClosePicnic>("ClosePicnic");
  t.add<&P::OnClickTent>("OnClickTent");
  t.add<&P::OnClickSeat>("OnClickSeat");
  t.add<&P::ClosePicnicTent>("ClosePicnicTent");
  t.add<&P::OnClickTentJoin>("OnClickTentJoin");
  t.add<&P::OnClickSeatFight>("OnClickSeatFight");
  t.add<&P::ClosePicnicGetExpWindow>("ClosePicnicGetExpWindow");
  t.add<&P::ClosePicnicAttackRemainTime>("ClosePicnicAttackRemainTime");
  t.add<&P::OnClickSpecialSkill>("OnClickSpecialSkill");
}
