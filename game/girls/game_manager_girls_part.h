#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/client/sound/sound_type.h"
#include "game/data/playerinfo.h"
#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerGirlsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerGirlsPart> = true;

// The girl cards part of the game stage's controller.
class GameManagerGirlsPart {
 public:
  struct callgirl {
    int32_t girlid = 0;
  };
  // Girls newly won and not shown yet; the lobby shows one per entry.
  std::deque<callgirl> callgirlQueue;
  std::deque<int32_t> daterewardQueue;
  SoundType showCallGirlVoice = SoundType::GirlVoice_Start;

  // The reply records of the girl panels' refreshes, the growth reactions and the found-girl
  // result, routed here by `GameManager::ReceiveDataST` (girls_record_kinds.cpp).
  RecordResult Record_updatedate(const DataRecord& record);  // 19
  RecordResult Record_updatesearchcount(const DataRecord& record);  // 22
  RecordResult Record_updategirlstate(const DataRecord& record);  // 32
  RecordResult Record_updategirlfriendship(const DataRecord& record);  // 33
  RecordResult Record_updateskillbook(const DataRecord& record);  // 34
  RecordResult Record_updategirlupgrade(const DataRecord& record);  // 37
  RecordResult Record_showcallgirl(const DataRecord& record);  // 112
  RecordResult Record_girlstatereaction(const DataRecord& record);  // 120
  RecordResult Record_UpdateGirlFoodItem(const DataRecord& record);  // 127
  RecordResult Record_UpdateAutodateFlag(const DataRecord& record);  // 131
  // The detail popup of a newly won girl (`SearchChoice_Girldetail`).
  void showcallgirl(int32_t girlid, int32_t level, std::string title);
  // Every owned girl with an id of 1 or more and her power by the full stat formula,
  // strongest first.
  std::vector<playerinfo::GirlPowerSort> GetGirlPowerList();
};
