#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerPvpHeaderPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerPvpHeaderPart> = true;

// The reply header cases of PvP and ranking, routed here by `GameManager::ReceiveDataHeader`.
// The lobby pages, lists and news are in pvp_lobby_headers.cpp, the hall of fame's respect
// and respect list in hall_of_fame_headers.cpp, the dirty fight's entry screen in
// dirty_fight_total_entry.cpp; the contest's red-dot case is a seam (pvp_header_seams.cpp).
class GameManagerPvpHeaderPart {
 public:
  void Header_PT_getranking(const ReplyHeader& header);  // `PACKETTYPE::PT_getranking` 26
  void Header_enterpvp(const ReplyHeader& header);  // `Totalpacket_type::enterpvp` 3
  void Header_enterPvPTotal(const ReplyHeader& header);  // `Totalpacket_type::enterPvPTotal` 155
  void Header_GetAllPvPForRedPoint(const ReplyHeader& header);  // `Totalpacket_type::GetAllPvPForRedPoint` 156
  void Header_loadPvPTotalList(const ReplyHeader& header);  // `Totalpacket_type::loadPvPTotalList` 174
  void Header_pvpTotalNewsList(const ReplyHeader& header);  // `Totalpacket_type::pvpTotalNewsList` 191
  void Header_pvpTotalRewardLastSeason(const ReplyHeader& header);  // `Totalpacket_type::pvpTotalRewardLastSeason` 193
  void Header_DirtyFightTotalEnter(const ReplyHeader& header);  // `Totalpacket_type::DirtyFightTotalEnter` 215
  // The season claims (dirty_fight_rank_rewards.cpp): a success clears the flag and its dot.
  void Header_dirtyPvPRewardLatestSeason(const ReplyHeader& header);  // 116
  void Header_dirtyPvPTotalRewardLatestSeason(const ReplyHeader& header);  // 212
  void Header_OnePunchRankingReward(const ReplyHeader& header);  // 244
  void Header_RespectHallofFame(const ReplyHeader& header);  // `Totalpacket_type::RespectHallofFame` 232
  void Header_RespectHallofFameList(const ReplyHeader& header);  // `Totalpacket_type::RespectHallofFameList` 233
  void Header_loadPvpList(const ReplyHeader& header);  // `Totalpacket_type::loadPvpList` 333
  void Header_ContestRewardReddot(const ReplyHeader& header);  // `Totalpacket_type::ContestRewardReddot` 311
};
