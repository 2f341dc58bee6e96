#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerPvpBattleHeadersPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerPvpBattleHeadersPart> = true;

// The reply header cases that start a PvP fight and show its result, routed here by
// `GameManager::ReceiveDataHeader`.
class GameManagerPvpBattleHeadersPart {
 public:
  void Header_PT_StartPVP(const ReplyHeader& header);  // `PACKETTYPE::PT_StartPVP` 37
  void Header_PT_FinishPVP(const ReplyHeader& header);  // `PACKETTYPE::PT_FinishPVP` 38
  void Header_PT_StartPVP5(const ReplyHeader& header);  // `PACKETTYPE::PT_StartPVP5` 53
  void Header_PT_FinishPVP5(const ReplyHeader& header);  // `PACKETTYPE::PT_FinishPVP5` 54
  void Header_PT_StartPVP10(const ReplyHeader& header);  // `PACKETTYPE::PT_StartPVP10` 56
  void Header_PT_FinishPVP10(const ReplyHeader& header);  // `PACKETTYPE::PT_FinishPVP10` 57
  void Header_PT_StartPVPTotal(const ReplyHeader& header);  // `PACKETTYPE::PT_StartPVPTotal` 58
  void Header_PT_FinishPVPTotal(const ReplyHeader& header);  // `PACKETTYPE::PT_FinishPVPTotal` 59
};
