#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonCrackLobbyPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonCrackLobbyPart> = true;

// What the dimension crack's lobby shows beside its crack: the background, the term, the
// count-down to the end of the term, and the ranking-reward popup with its bands.
class ProcessButtonCrackLobbyPart {
 public:
  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

  // The crack the lobby shows: the running one, else today's row (only previewed). Sets
  // the world map part's `currentDimentionCrackEventIndex` and `IsCollectDimentionCrackTime`
  // and returns the id (empty when the table has neither).
  std::string FollowDimentionCrackRotation();
  // The lobby's background of crack `row` and its term labels at `now` (device clock).
  void ShowDimentionCrackLobbyTerm(eng::Object* lobby, int32_t row, int64_t now);
  // The once-a-second count-down while the lobby is open: the crack shown follows the
  // rotation, and "time" shows what is left of the term.
  void UpdateDimentionCrackTime(int64_t now);

  // "RankReward": the reward bands of the crack ranking, and the request for the running
  // crack's ranking.
  void OpenDimentionCrackRankingReward();
  void UpdateDimentionCrackReward();
  void CloseDimentionCrackRankingReward();
};
