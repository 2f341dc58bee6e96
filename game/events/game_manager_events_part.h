#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/replies/data_record.h"

// The events, missions and tutorials part of the game stage's controller.
class GameManagerEventsPart {
 public:
  float FAQDefualtChatting_Scroll_Gap = 0;
  int32_t FAQChatDescCount = 0;
  // The start-choice girls.
  std::array<bool, 4> choicegirllistIDs{};
  std::array<int32_t, 4> choicegirlids{};
  std::string reviewEventRewardValue = "100";

  // Seams: the reply records of the event reward flags, red dots, the profile emblem and
  // the inquiry lists, routed here by `GameManager::ReceiveDataST`; each body only writes
  // a debug line naming itself.
  RecordResult Record_updaterankingeventrewardui(const DataRecord& record);  // 43
  RecordResult Record_UpdateCurrentEmblem(const DataRecord& record);  // 53
  RecordResult Record_SetCoffeeHouserewardflag(const DataRecord& record);  // 235
  RecordResult Record_FAQList(const DataRecord& record);  // 248
  RecordResult Record_FAQChatList(const DataRecord& record);  // 249
  RecordResult Record_NowrankingeventLobbyReddot(const DataRecord& record);  // 256
  RecordResult Record_NowSubRankingeventReddot(const DataRecord& record);  // 259
  RecordResult Record_UpdateSubChaosCube(const DataRecord& record);  // 260
};
