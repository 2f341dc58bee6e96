#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerEventsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerEventsPart> = true;

// The events, missions and tutorials part of the game stage's controller.
class GameManagerEventsPart {
 public:
  float FAQDefualtChatting_Scroll_Gap = 0;
  int32_t FAQChatDescCount = 0;
  std::string reviewEventRewardValue = "100";

  // The reply records of missions, tutorials and the ranking event, routed here by
  // `GameManager::ReceiveDataST` (events_record_kinds.cpp).
  RecordResult Record_updatemissionstate(const DataRecord& record);  // 24
  RecordResult Record_updateTutorialEffect(const DataRecord& record);  // 27
  RecordResult Record_updaterankingeventdata(const DataRecord& record);  // 38
  RecordResult Record_updaterankingeventplayui(const DataRecord& record);  // 39
  RecordResult Record_updaterankingeventrewardui(const DataRecord& record);  // 43
  RecordResult Record_updatelobbylasteventreward(const DataRecord& record);  // 47
  // The ranking page, the play screen's list and point counter, the rank reward popup's
  // list (ranking_event_lists.cpp); ST is the sub-command.
  RecordResult Record_rankingeventdata(const DataRecord& record);  // 121
  RecordResult Record_processnexttutorial(const DataRecord& record);  // 103
  RecordResult Record_updatemissionstate_new(const DataRecord& record);  // 261
  RecordResult Record_updatetutorialEffect(const DataRecord& record);  // 266
  // The inquiry list's rows and the open inquiry's chat bubbles.
  RecordResult Record_FAQList(const DataRecord& record);  // 248
  RecordResult Record_FAQChatList(const DataRecord& record);  // 249
  // Seams: the lobby's event icon dot and the profile emblem; each body only writes a debug
  // line naming itself.
  RecordResult Record_UpdateCurrentEmblem(const DataRecord& record);  // 53
  RecordResult Record_NowrankingeventLobbyReddot(const DataRecord& record);  // 256
  // What there is to claim (ST "1": the main event's three rewards as '#'-flags; "2" to "7"
  // a sub event, "8" to "10" the server reward, as True or False): red points 47 to 49, the
  // dots of the lobby banner, event screen, event list and world map, the claim button's look
  // (ranking_event_dots.cpp).
  RecordResult Record_NowSubRankingeventReddot(const DataRecord& record);  // 259
  // The use result on the play screen's "GetWindow": the points, one reward slot or a grid
  // of slots ('#'-closed kinds and values), the hot-time bonus; nothing while the play screen
  // is closed.
  void RankingEventPlayRewardPopup(std::string point, std::string rewardType, std::string rewardValue,
                                   std::string hotTime);
  // The same after 1 s behind the play screen's touch blocker, so a stage change shows first.
  eng::Routine RankingEventPlayRewardPopupDelay(std::string point, std::string rewardType, std::string rewardValue,
                                                std::string hotTime);
  // Starts the routine above.
  void DelayRankingEventPlayRewardPopup(std::string point, std::string rewardType, std::string rewardValue,
                                        std::string hotTime);

  // The score text of a server-open ranking row for contest kind `currentEventTab`.
  std::string GetServerOpenEventPointReturnType(std::string currentEventTab, std::string point);
  // The open chat board's poll: asks for its messages again, or stops once it is closed.
  void UpdateFAQTime();
};
