/*
 * Ties methods of the contest part to text names in the handler table, so that a button can name
 * its action as a string.
 */
#include "engine/ui/handlers.h"
#include "game/pvp/process_button_contest_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonContestPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  // The compiler checks the method but not the text, so a renamed entry no longer matches buttons
  // using the old name. Letter case varies: "initContestResultObj" starts small, and
  // "OnclickContestReward" differs from "OnClickContestRewardTab".
  t.add<&ProcessButtonContestPart::SelectContestTeamPoPup>("SelectContestTeamPoPup");
  t.add<&ProcessButtonContestPart::JoinContest>("JoinContest");
  t.add<&ProcessButtonContestPart::CloseContestPopUp>("CloseContestPopUp");
  t.add<&ProcessButtonContestPart::InitContestEnterPopUp>("InitContestEnterPopUp");
  t.add<&ProcessButtonContestPart::CloseContestEnterPopUp>("CloseContestEnterPopUp");
  t.add<&ProcessButtonContestPart::initContestResultObj>("initContestResultObj");
  t.add<&ProcessButtonContestPart::ShowContestResult>("ShowContestResult");
  t.add<&ProcessButtonContestPart::CloseContestResult>("CloseContestResult");
  t.add<&ProcessButtonContestPart::OpenContestRewardPopUp>("OpenContestRewardPopUp");
  t.add<&ProcessButtonContestPart::OnClickContestRewardTab>("OnClickContestRewardTab");
  t.add<&ProcessButtonContestPart::OnclickContestReward>("OnclickContestReward");
  t.add<&ProcessButtonContestPart::CloseContestReward>("CloseContestReward");
}
