#pragma once

#include <string>

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerLobbyHeaderPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerLobbyHeaderPart> = true;

// The reply header cases of lobby, routed here by `GameManager::ReceiveDataHeader`.
class GameManagerLobbyHeaderPart {
 public:
  void Header_PT_GET_SET_NICK_UNIQUE(const ReplyHeader& header);  // `PACKETTYPE::PT_GET_SET_NICK_UNIQUE` 3
  void Header_PT_GetStatforTime(const ReplyHeader& header);  // `PACKETTYPE::PT_GetStatforTime` 4
  void Header_PT_dailyreward_reward(const ReplyHeader& header);  // `PACKETTYPE::PT_dailyreward_reward` 39
  void Header_PT_GET_SET_NICK_UNIQUE_AUTO(const ReplyHeader& header);  // `PACKETTYPE::PT_GET_SET_NICK_UNIQUE_AUTO` 63
  void Header_changesetup(const ReplyHeader& header);  // `Totalpacket_type::changesetup` 1
  void Header_studyComplate(const ReplyHeader& header);  // `Totalpacket_type::studyComplate` 124
  void Header_studyComplateAll(const ReplyHeader& header);  // `Totalpacket_type::studyComplateAll` 125
  void Header_ShowLobbyNotice(const ReplyHeader& header);  // `Totalpacket_type::ShowLobbyNotice` 241
  // Notices and their badge (lobby_menu_headers.cpp): run whatever the success flag says.
  void Header_noticemessage(const ReplyHeader& header);        // `Totalpacket_type::noticemessage` 128
  void Header_noticemessagereddot(const ReplyHeader& header);  // `Totalpacket_type::noticemessagereddot` 129
  // The attendance reward opens after a moment; the daily-mission package refreshes.
  void Header_AttendanceReward(const ReplyHeader& header);  // `Totalpacket_type::AttendanceReward` 317
  void Header_DailyMissionPackageReward(
      const ReplyHeader& header);  // `Totalpacket_type::DailyMissionPackageReward` 335
  void Header_UpdateCookieMarketRedPoint(const ReplyHeader& header);  // `Totalpacket_type::UpdateCookieMarketRedPoint` 242
  void Header_SetCoffeeHouseScore(const ReplyHeader& header);  // `Totalpacket_type::SetCoffeeHouseScore` 280
};
