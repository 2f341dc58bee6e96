#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/events/process_button_events_part.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonEventsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::ClickMission>("ClickMission");
  t.add<&ProcessButton::updaterankingeventstoreEnter>("updaterankingeventstoreEnter");
  t.add<&ProcessButton::updaterankingeventplayinfo>("updaterankingeventplayinfo");
  t.add<&ProcessButton::OnClickRankingEventStore>("OnClickRankingEventStore");
  t.add<&ProcessButton::OnClickRankingEventCoinExplain>("OnClickRankingEventCoinExplain");
  t.add<&ProcessButton::OnClickRankingEventCoinExplainOff>("OnClickRankingEventCoinExplainOff");
  t.add<&ProcessButton::switchupdaterankingeventreward>("switchupdaterankingeventreward");
  t.add<&ProcessButton::OpenEventHotTimePopUp>("OpenEventHotTimePopUp");
  t.add<&ProcessButton::OpenRankingEventRewardPreview>("OpenRankingEventRewardPreview");
  t.add<&ProcessButton::ChangeUIClcik_mainEventPlay>("ChangeUIClcik_mainEventPlay");
  t.add<&ProcessButton::SendHallofFameRespectRank>("SendHallofFameRespectRank");
  // The picture tutorial's page buttons.
  t.add<&ProcessButton::imagetutorialNext>("imagetutorialNext");
}
