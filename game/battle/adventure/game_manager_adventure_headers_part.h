#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerAdventureHeadersPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerAdventureHeadersPart> = true;

// The reply header cases of the adventure: a stage's start and finish, and the sweeps
// and the piece choice of the stage book.
class GameManagerAdventureHeadersPart {
 public:
  void Header_PT_startadventure(const ReplyHeader& header);   // `PACKETTYPE::PT_startadventure` 45
  void Header_PT_finishadventure(const ReplyHeader& header);  // `PACKETTYPE::PT_finishadventure` 46
  void Header_SweepAdventure(const ReplyHeader& header);  // `Totalpacket_type::SweepAdventure` 57
  void Header_AllSweepAdventure(const ReplyHeader& header);  // `Totalpacket_type::AllSweepAdventure` 173
  void Header_GetPieceSelectAdventure(const ReplyHeader& header);  // `Totalpacket_type::GetPieceSelectAdventure` 175
};
