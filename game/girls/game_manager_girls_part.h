#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "game/client/sound/sound_type.h"

#include "game/replies/data_record.h"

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


  // Seams: the reply records of the girl growth reactions, routed here by
  // `GameManager::ReceiveDataST`; each body only writes a debug line naming itself.
  RecordResult Record_girlstatereaction(const DataRecord& record);  // 120
  // The detail popup of a newly won girl (`SearchChoice_Girldetail`).
  void showcallgirl(int32_t girlid, int32_t level, std::string title);
};
