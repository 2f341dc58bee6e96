#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/client/sound/sound_type.h"

namespace eng {
class Object;
}

// The girl cards part of the UI controller: the working data of girl search, dates and
// the girl state screen.
class ProcessButtonGirlsPart {
 public:
  // The girl shown on the girl state screen; kept across controllers.
  static inline int32_t girlstateIndex = 0;

  // The girl voices now playing; `GirlVoice_Start` when none.
  SoundType playingFaceGramGirlVoice = SoundType::GirlVoice_Start;
  SoundType girlvoice = SoundType::GirlVoice_Start;
  bool isOverKillingProperty = true;
  std::map<int32_t, int32_t> top3girlListinInven, dateids;
  std::array<eng::Handle<eng::Object>, 4> searchchoiceItem{};
  std::array<int32_t, 4> searchitempricevalue_from{}, searchitempricevalue_to{};
  int32_t loadLastdategrade = 1;
  bool autodateServerReceiveFlag = true;
  std::vector<std::string> AutoDateList, AutoDateListNormal;
  int32_t AutoDateSelectTab = 1;
  int32_t CurrentEventGirlIndex = 1;
  int32_t girlstatetabindex = 1;
  int32_t iSelectMythGroup = 1;
  std::vector<int32_t> girlevolutionlistindex, girlUpgradeList;
  int32_t testgirlbuttonindex = 1;
  // The girl detail's reaction cover is open.
  bool GirlReactionCoverOpened = false;

  // Seams: the builds of the girl screens (the screen switch calls them by state).
  eng::Object* Build_searching(std::string actionvalue);
  eng::Object* Build_girldetail(std::string actionvalue);
  eng::Object* Build_date(std::string actionvalue);
  eng::Object* Build_searchchoice(std::string actionvalue);
  eng::Object* Build_GirlMyth(std::string actionvalue);
};
