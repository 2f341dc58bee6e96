// The dirty-fight league's handlers, bound by name from its templates and records.
#include "engine/ui/handlers.h"
#include "game/pvp/process_button_dirty_fight_league_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonDirtyFightLeaguePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonDirtyFightLeaguePart;
  t.add<&P::OnClickDirtyFightRevenge>("OnClickDirtyFightRevenge");
  t.add<&P::OnClickDirtyFightTotalRevenge>("OnClickDirtyFightTotalRevenge");
  t.add<&P::CheckChallengeAvailable>("CheckChallengeAvailable");
  t.add<&P::CheckChallengeAvailableTotal>("CheckChallengeAvailableTotal");
  t.add<&P::OnClickChallengeTicketInfo>("OnClickChallengeTicketInfo");
  t.add<&P::OnClickChallengeTicketInfoTotal>("OnClickChallengeTicketInfoTotal");
  t.add<&P::OnClickChallengeTicketToFight>("OnClickChallengeTicketToFight");
  t.add<&P::OnClickChallengeTicketToFightTotal>("OnClickChallengeTicketToFightTotal");
  t.add<&P::OnClickStabbingTicketSelectTotalClose>("OnClickStabbingTicketSelectTotalClose");
  t.add<&P::OnClickDirtyFightChallenge>("OnClickDirtyFightChallenge");
  t.add<&P::OnClickDirtyFightTotalChallenge>("OnClickDirtyFightTotalChallenge");
  t.add<&P::OnClickDirtyFightSearch>("OnClickDirtyFightSearch");
  t.add<&P::OnClickLoadGuildList>("OnClickLoadGuildList");
  t.add<&P::OnClickLoadServerList>("OnClickLoadServerList");
  t.add<&P::OnClickDirtyFightGuildSelect>("OnClickDirtyFightGuildSelect");
  t.add<&P::OnClickDirtyFightServerSelect>("OnClickDirtyFightServerSelect");
  t.add<&P::OnClickDirtyFightTotalEnterRule>("OnClickDirtyFightTotalEnterRule");
  t.add<&P::OnClickDirtyFightNews>("OnClickDirtyFightNews");
  t.add<&P::OnClickDirtyFightTotalNews>("OnClickDirtyFightTotalNews");
  t.add<&P::OnClickNewsTab>("OnClickNewsTab");
  t.add<&P::OnClickNewsTabTotal>("OnClickNewsTabTotal");
  t.add<&P::OnClickDirtyFightNewsTab>("OnClickDirtyFightNewsTab");
  t.add<&P::OnClickDirtyFightHistoryAutoUpdate>("OnClickDirtyFightHistoryAutoUpdate");
  t.add<&P::OnClickDirtyFightRankingInfo>("OnClickDirtyFightRankingInfo");
  t.add<&P::OnClickDirtyFightTotalRankingInfo>("OnClickDirtyFightTotalRankingInfo");
  t.add<&P::OnClickDirtyFightTotalRankingInfoInEnter>("OnClickDirtyFightTotalRankingInfoInEnter");
  t.add<&P::OnClickDirtyFightTotalLastHistoryInEnter>("OnClickDirtyFightTotalLastHistoryInEnter");
  t.add<&P::OnClickDirtyFightRankClose>("OnClickDirtyFightRankClose");
  t.add<&P::OnClickDirtyFightTotalRankClose>("OnClickDirtyFightTotalRankClose");
  t.add<&P::OnClickDirtyFightTotalRankCloseInEnter>("OnClickDirtyFightTotalRankCloseInEnter");
  t.add<&P::DestroyDirtyFightLastRanking>("DestroyDirtyFightLastRanking");
  t.add<&P::OpenDirtyFightTotalPvP>("OpenDirtyFightTotalPvP");
  t.add<&P::OnClickDirtyFightRankReward>("OnClickDirtyFightRankReward");
  t.add<&P::OnClickDirtyFightTotalRankReward>("OnClickDirtyFightTotalRankReward");
  t.add<&P::CloseDirtyFightRewarList>("CloseDirtyFightRewarList");
  t.add<&P::CloseDirtyFightTotalRewarListInLobby>("CloseDirtyFightTotalRewarListInLobby");
  t.add<&P::CloseDirtyFightTotalRewarListInEnter>("CloseDirtyFightTotalRewarListInEnter");
  t.add<&P::OnClickGetDirtyFightRankReward>("OnClickGetDirtyFightRankReward");
  t.add<&P::OnClickGetDirtyFightTotalRankReward>("OnClickGetDirtyFightTotalRankReward");
  t.add<&P::OnClickGetOnePunchTotalRankReward>("OnClickGetOnePunchTotalRankReward");
}
