#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/client/sound/sound_type.h"

class ProcessButton;
namespace eng {
class Object;
}

// The working data of girl search, dates and the girl state screen, which records, frame
// sections, confirmations and other features read and set. The girls part holds it (as its
// base); a source that needs no more of the girls parts reaches it through `GirlsStateOf`,
// so a change to those parts does not rebuild it.
struct GirlsState {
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
  // The area of the last girl search (1, 2, 3 or 10).
  int32_t searchgirlAreaIndex = 0;
  // The girls chosen for evolving all at once, as the request takes them.
  std::string evolutionAllGirlList;
  // Set by a friendship refresh for the girl friendship tab.
  bool ChangeGirlFriendShip = false;
  // The owned girl of the last girl state panel update.
  int32_t lastgirlstateindex = 0;

  // The date screen's gauge while it runs: from `dategagepointfrom` to `dategagepointTo` of
  // `datepointMax` in one second.
  bool isdategage = false;
  float dategagepointtime = 0;
  int32_t dategagepointfrom = 0, dategagepointTo = 0, datepointMax = 0, dategagegirlindex = 0;
  // Automatic dates: on or off, the course due next, its position in the course list, and
  // the girl record dated.
  bool autodate = false;
  int32_t autodateturn = 0;
  int32_t AutoDateCounter = 0;
  int32_t dategirldbindex = 0;

  // The girl detail's reaction cover is open.
  bool GirlReactionCoverOpened = false;
};

GirlsState& GirlsStateOf(ProcessButton& ui);
const GirlsState& GirlsStateOf(const ProcessButton& ui);
