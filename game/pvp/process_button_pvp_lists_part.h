#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonPvpListsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPvpListsPart> = true;

// The opponent lists of both PvP leagues, the fights started from them and the closed
// cross-server league's count-down.
class ProcessButtonPvpListsPart {
 public:
  int32_t PvPEnemyCurrentIndex = -1;

  // The opponent lists of both leagues (header fields 3, 4, 5 of their replies).
  void SetPvPList(std::string myInfo, std::string enemyInfo, std::string enemyItem);
  void SetPvPTotalList(std::string myRank, std::string list, std::string resultPoint);
  void SelectedPvPTotalList(eng::ui::ObjectRef list, int32_t index);
  void StartPVPNomal(eng::ui::ObjectRef list);
  void StartPVPTotal(eng::ui::ObjectRef list);
  void ClosePvPTotalList(eng::ui::ObjectRef list);
  // The repeating count-down of the closed cross-server league.
  void UpdatePVPTotalDelayPopup();
  // The rows of the open list with the positions they were built for.
  std::vector<std::pair<eng::Handle<eng::Object>, int32_t>> pvpListRows;
  // When the cross-server league opens again; the count-down's message box.
  std::string PVPTotalRemainTime;
  eng::Handle<eng::Object> pvpTotalDelayBox;
  // The delay box waits in the message queue behind `pvpTotalDelayBoxBefore` until shown.
  bool pvpTotalDelayBoxQueued = false;
  eng::Handle<eng::Object> pvpTotalDelayBoxBefore;

  // The cross-server entry is closed for `remain` (the start reply's wait).
  void OpenPVPTotalDelayPopup(std::string remain);

 private:
  eng::Routine DelayShowPvPList(std::string myInfo, std::string enemyItem, eng::ui::ObjectRef list);
  eng::Routine DelayShowPvPTotalList(std::string list, std::string resultPoint, eng::ui::ObjectRef screen);
  void BindListButtons(eng::Object* screen, const char* startHandler);
  // The chosen row's position, the list closed; -1 (a message box, the list kept) without one.
  int32_t TakeSelection(eng::ui::ObjectRef list);
};
