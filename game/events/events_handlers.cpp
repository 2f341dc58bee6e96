#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/process_button_events_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonEventsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonEventsPart::updaterankingeventstoreEnter>("updaterankingeventstoreEnter");
  t.add<&ProcessButtonEventsPart::updaterankingeventplayinfo>("updaterankingeventplayinfo");
  t.add<&ProcessButtonEventsPart::OnClickRankingEventStore>("OnClickRankingEventStore");
  t.add<&ProcessButtonEventsPart::OnClickRankingEventCoinExplain>("OnClickRankingEventCoinExplain");
  t.add<&ProcessButtonEventsPart::OnClickRankingEventCoinExplainOff>("OnClickRankingEventCoinExplainOff");
  t.add<&ProcessButtonEventsPart::switchupdaterankingeventreward>("switchupdaterankingeventreward");
  t.add<&ProcessButtonEventsPart::OpenRankingEventRewardPreview>("OpenRankingEventRewardPreview");
  t.add<&ProcessButtonEventsPart::ChangeUIClcik_mainEventPlay>("ChangeUIClcik_mainEventPlay");
  t.add<&ProcessButtonEventsPart::OnClickBuyEventItem>("OnClickBuyEventItem");
  t.add<&ProcessButtonEventsPart::OnClickRankingEventBtnALL>("OnClickRankingEventBtnALL");
  t.add<&ProcessButtonEventPlayPart::delaysendtotalpacketobj>("delaysendtotalpacketobj");
}
