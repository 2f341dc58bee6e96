/*
 * Ties the study room's click names to its methods, so buttons can be bound by text while the code
 * behind them stays in the screen's own source.
 */
#include "engine/ui/handlers.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/ui/process_button_access.h"

// Each name must match the string passed to AddOnClickEvent, with arguments in the method's order.
// Methods that are called directly, such as OpenStudy or TickStudyRoom, need no entry.
void ProcessButtonStudyRoomPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonStudyRoomPart::StudyRuleOnOff>("StudyRuleOnOff");
  t.add<&ProcessButtonStudyRoomPart::ChargeStudyRoomChair>("ChargeStudyRoomChair");
  t.add<&ProcessButtonStudyRoomPart::OnClickSpeedStudy>("OnClickSpeedStudy");
  t.add<&ProcessButtonStudyRoomPart::CloseSpeedStudy>("CloseSpeedStudy");
  t.add<&ProcessButtonStudyRoomPart::OnClickSpeedStudyItemUse>("OnClickSpeedStudyItemUse");
  t.add<&ProcessButtonStudyRoomPart::OnClickToStudy>("OnClickToStudy");
  t.add<&ProcessButtonStudyRoomPart::OnClickToStudyAll>("OnClickToStudyAll");
  t.add<&ProcessButtonStudyRoomPart::OnClickSelectStudyGirl>("OnClickSelectStudyGirl");
  t.add<&ProcessButtonStudyRoomPart::OnClickSelectStudyGirls>("OnClickSelectStudyGirls");
  t.add<&ProcessButtonStudyRoomPart::OnClickSelectStudyGirlAll>("OnClickSelectStudyGirlAll");
  t.add<&ProcessButtonStudyRoomPart::OnClickToStudyComplate>("OnClickToStudyComplate");
  t.add<&ProcessButtonStudyRoomPart::OnClickToStudyComplateAll>("OnClickToStudyComplateAll");
}
