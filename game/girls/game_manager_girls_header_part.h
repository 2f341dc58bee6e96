/*
 * Gives each of these reply kinds its own method, which takes the header by const reference and
 * returns nothing, so a handler has no result to hand back to its caller. The class has no data
 * members.
 */
#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

// Declared ahead so the trait can name the class while it is still incomplete; the specialization
// has to come before any use that would instantiate the general template.
class GameManagerGirlsHeaderPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerGirlsHeaderPart> = true;

// The reply header cases of girl cards and growth, routed here by
// `GameManager::ReceiveDataHeader`.
class GameManagerGirlsHeaderPart {
 public:
  void Header_PT_dategetpoint(const ReplyHeader& header);  // `PACKETTYPE::PT_dategetpoint` 10
  void Header_PT_choicegirl_fromArea(const ReplyHeader& header);  // `PACKETTYPE::PT_choicegirl_fromArea` 15
  void Header_PT_girlchoicetry(const ReplyHeader& header);  // `PACKETTYPE::PT_girlchoicetry` 16
  void Header_PT_fireGirl(const ReplyHeader& header);  // `PACKETTYPE::PT_fireGirl` 18
  void Header_PT_evolution(const ReplyHeader& header);  // `PACKETTYPE::PT_evolution` 27
  void Header_PT_HuntingCompleteAtOnce(const ReplyHeader& header);  // `PACKETTYPE::PT_HuntingCompleteAtOnce` 60
  void Header_PT_SevenEvolution(const ReplyHeader& header);  // `PACKETTYPE::PT_SevenEvolution` 64
  void Header_PT_dategetpointOnce(const ReplyHeader& header);  // `PACKETTYPE::PT_dategetpointOnce` 65
  // From here on the kinds are numbered by `Totalpacket_type`, separately from the `PACKETTYPE`
  // numbers above.
  void Header_GetAllSearchChoiceGirl(const ReplyHeader& header);  // `Totalpacket_type::GetAllSearchChoiceGirl` 54
  void Header_girlstateitemfriendshipAll(const ReplyHeader& header);  // `Totalpacket_type::girlstateitemfriendshipAll` 134
  void Header_SummonMythGirl(const ReplyHeader& header);  // `Totalpacket_type::SummonMythGirl` 260
};
