#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonContestPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonContestPart> = true;

// The contest's popups and screens beside its main screen: the team choice, the entry, the
// result screen and the reward popup. The main screen's build and its rule popup are the
// hall contest part's, the best power rule the contest power part's.
class ProcessButtonContestPart {
 public:
  // The unique index of the card the player entered with; empty before he joins.
  std::string ContestSelectedGirlIndex;
  // The result screen; empty when closed.
  eng::Handle<eng::Object> ContestResultObj;

  // A click on a team's girl: 1 blue, 2 red, 0 once joined (with `changeUI` on the own
  // team's girl: the question whether to power the entered card up).
  void SelectContestTeamPoPup(int32_t TeamIndex, bool changeUI);
  void JoinContest(int32_t TeamIndex, int32_t girlIndex);
  void CloseContestPopUp();
  // The server's confirmation of the entry (record 254), and its close with the girl's name.
  void InitContestEnterPopUp(std::string girlID, std::string costumeID);
  void CloseContestEnterPopUp(std::string name);

  // The result screen over the hidden main screen (blue '&' red, each '#': girl, players,
  // power); a team portrait asks for that team's list.
  void initContestResultObj(std::string data);
  void ShowContestResult(std::string team);
  void CloseContestResult();
  // The reward popup: the personal and team lists from the tables, and the two claims.
  void OpenContestRewardPopUp();
  void OnClickContestRewardTab();
  void OnclickContestReward(std::string tab);
  void CloseContestReward();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  // Shows the main screen and gives it the back key; false when it is gone.
  bool ShowContestMain();
};
