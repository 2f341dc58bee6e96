/*
 * Ties the event screens' click handlers to text names in the table it is given. The bound methods
 * sit on three parts: the events part, the rewards part and the play part.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_event_rewards_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonEventsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonEventsPart::updaterankingeventstoreEnter>("updaterankingeventstoreEnter");
  t.add<&ProcessButtonEventsPart::updaterankingeventplayinfo>("updaterankingeventplayinfo");
  t.add<&ProcessButtonEventsPart::OnClickRankingEventStore>("OnClickRankingEventStore");
  t.add<&ProcessButtonEventsPart::OnClickRankingEventCoinExplain>("OnClickRankingEventCoinExplain");
  t.add<&ProcessButtonEventsPart::OnClickRankingEventCoinExplainOff>("OnClickRankingEventCoinExplainOff");
  // RegisterEvents calls BindHandlers on the events part but not on the rewards or play parts, so
  // their handlers have to be added here to be bound at all.
  t.add<&ProcessButtonEventRewardsPart::switchupdaterankingeventreward>("switchupdaterankingeventreward");
  t.add<&ProcessButtonEventRewardsPart::OpenRankingEventRewardPreview>("OpenRankingEventRewardPreview");
  // The text is a key of its own: renaming the method does not change it, and whatever looks the
  // handler up must use exactly this spelling.
  t.add<&ProcessButtonEventsPart::ChangeUIClcik_mainEventPlay>("ChangeUIClcik_mainEventPlay");
  t.add<&ProcessButtonEventPlayPart::OnClickBuyEventItem>("OnClickBuyEventItem");
  t.add<&ProcessButtonEventPlayPart::OnClickRankingEventBtnALL>("OnClickRankingEventBtnALL");
  t.add<&ProcessButtonEventPlayPart::delaysendtotalpacketobj>("delaysendtotalpacketobj");
}
