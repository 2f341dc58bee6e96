#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerEventsHeaderPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerEventsHeaderPart> = true;

// The reply header cases of events, missions and tutorials, routed here by
// `GameManager::ReceiveDataHeader`.
// The period event rewards are a seam (events_header_seams.cpp): the body only writes a
// debug line naming itself until its screen is built.
class GameManagerEventsHeaderPart {
 public:
  void Header_PT_processtutorial(const ReplyHeader& header);  // `PACKETTYPE::PT_processtutorial` 17
  void Header_PT_missionclear(const ReplyHeader& header);  // `PACKETTYPE::PT_missionclear` 24
  void Header_PT_missionclearAll(const ReplyHeader& header);  // `PACKETTYPE::PT_missionclearAll` 62
  // The open event lobby's top three from field 3, read in triples (nickname, girl,
  // costume); a triple without a nickname takes no place.
  void Header_getrankingeventrank(const ReplyHeader& header);  // `Totalpacket_type::getrankingeventrank` 33
  // A successful use shows its result (fields 3 points, 4 reward kinds, 5 values, 6 hot-time
  // bonus) and moves the five-step picture.
  void Header_rankingeventplay(const ReplyHeader& header);  // `Totalpacket_type::rankingeventplay` 34
  // A successful claim (field 3 event, 4 tab, 5 reward index) rebuilds the lists and the tab.
  void Header_rankingeventgetreward(const ReplyHeader& header);  // `Totalpacket_type::rankingeventgetreward` 42
  void Header_startchoicegirl(const ReplyHeader& header);  // `Totalpacket_type::startchoicegirl` 43
  void Header_PeriodEventReward(const ReplyHeader& header);  // `Totalpacket_type::PeriodEventReward` 102
  // With field 3 "moveLobby": the lobby at once, or after field 4's seconds.
  void Header_tutorialClear(const ReplyHeader& header);      // `Totalpacket_type::tutorialClear` 127
  void Header_PeriodEventRewardAll(const ReplyHeader& header);  // `Totalpacket_type::PeriodEventRewardAll` 188
  void Header_getUserMainEventDataForReddot(const ReplyHeader& header);  // `Totalpacket_type::getUserMainEventDataForReddot` 189
  void Header_rankingeventplayAll(const ReplyHeader& header);  // `Totalpacket_type::rankingeventplayAll` 199
  // The event clock: the controller's `ServerTimeGap` (device time minus the server's time
  // in field 4) and `rankingEventTimeCheck`, then the time check's answer for the screen
  // that asked (field 3). A field 4 that is not a date and time, or a field 3 that is not
  // a number, is logged and changes nothing.
  void Header_rankingeventChecktimeEnter(const ReplyHeader& header);  // `Totalpacket_type::rankingeventChecktimeEnter` 256
  // Field 3, split at '$', fills the calendars of sub-events 3 to 7 (fields split at '*'),
  // then the sub-event list opens.
  void Header_getSubRankingEvent(const ReplyHeader& header);  // `Totalpacket_type::getSubRankingEvent` 295
  void Header_FAQ_Reddot(const ReplyHeader& header);          // `Totalpacket_type::FAQ_Reddot` 312
};
