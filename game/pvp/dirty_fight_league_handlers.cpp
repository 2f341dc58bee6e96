// The dirty-fight league's handlers, bound by name from its templates and records.
#include "engine/ui/handlers.h"
#include "game/pvp/process_button_dirty_fight_challenge_part.h"
#include "game/pvp/process_button_dirty_fight_league_part.h"
#include "game/pvp/process_button_dirty_fight_rank_reward_part.h"
#include "game/ui/process_button_access.h"

// Fills one table for ProcessButton with methods that live in three different parts. The string is
// the key by which a button finds its method, so renaming a method is harmless as long as its
// string stays, while a changed string must also change wherever a button is given that name.
void ProcessButtonDirtyFightLeaguePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonDirtyFightLeaguePart;
  using C = ProcessButtonDirtyFightChallengePart;
  using R = ProcessButtonDirtyFightRankRewardPart;
  t.add<&C::OnClickDirtyFightRevenge>("OnClickDirtyFightRevenge");
  t.add<&C::OnClickDirtyFightTotalRevenge>("OnClickDirtyFightTotalRevenge");
  // Revenge puts these two names on the Select buttons, choosing by league.
  t.add<&C::CheckChallengeAvailable>("CheckChallengeAvailable");
  t.add<&C::CheckChallengeAvailableTotal>("CheckChallengeAvailableTotal");
  // The ticket rows pass an integer and then a string, so the parameters of these methods must
  // keep that order and those types.
  t.add<&C::OnClickChallengeTicketInfo>("OnClickChallengeTicketInfo");
  t.add<&C::OnClickChallengeTicketInfoTotal>("OnClickChallengeTicketInfoTotal");
  // Both receive the '#'-joined challenge string and replace its kind field before sending.
  t.add<&C::OnClickChallengeTicketToFight>("OnClickChallengeTicketToFight");
  t.add<&C::OnClickChallengeTicketToFightTotal>("OnClickChallengeTicketToFightTotal");
  t.add<&C::OnClickStabbingTicketSelectTotalClose>("OnClickStabbingTicketSelectTotalClose");
  // These two send the challenge string as it stands, without the ticket step.
  t.add<&C::OnClickDirtyFightChallenge>("OnClickDirtyFightChallenge");
  t.add<&C::OnClickDirtyFightTotalChallenge>("OnClickDirtyFightTotalChallenge");
  t.add<&C::OnClickDirtyFightSearch>("OnClickDirtyFightSearch");
  t.add<&C::OnClickLoadGuildList>("OnClickLoadGuildList");
  t.add<&C::OnClickLoadServerList>("OnClickLoadServerList");
  // The argument is the guild's id here and the server's index in the next entry; each is sent on
  // as the whole payload.
  t.add<&C::OnClickDirtyFightGuildSelect>("OnClickDirtyFightGuildSelect");
  t.add<&C::OnClickDirtyFightServerSelect>("OnClickDirtyFightServerSelect");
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
  t.add<&R::OnClickDirtyFightRankReward>("OnClickDirtyFightRankReward");
  t.add<&R::OnClickDirtyFightTotalRankReward>("OnClickDirtyFightTotalRankReward");
  // The spelling "Rewar" is part of the key. Correcting it only here would break any button that
  // uses the name.
  t.add<&R::CloseDirtyFightRewarList>("CloseDirtyFightRewarList");
  t.add<&R::CloseDirtyFightTotalRewarListInLobby>("CloseDirtyFightTotalRewarListInLobby");
  t.add<&R::CloseDirtyFightTotalRewarListInEnter>("CloseDirtyFightTotalRewarListInEnter");
  t.add<&R::OnClickGetDirtyFightRankReward>("OnClickGetDirtyFightRankReward");
  t.add<&R::OnClickGetDirtyFightTotalRankReward>("OnClickGetDirtyFightTotalRankReward");
  t.add<&R::OnClickGetOnePunchTotalRankReward>("OnClickGetOnePunchTotalRankReward");
}
