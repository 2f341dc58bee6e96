#pragma once

#include <cstdint>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/data/player/player_slots.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuideMissionsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuideMissionsPart> = true;

// The guide and daily missions: the lobby's mission line, the conditions, the mission popup and
// its claims.
class ProcessButtonGuideMissionsPart {
 public:
  // Delayed mission refreshes still waiting.
  int32_t dailymissionClearCnt = 0;
  // The guide-mission line of the lobby and the condition of a mission.
  void updatemission(bool isLobby);
  void updatemission_new(bool isLobby);
  // One mission refresh `time` seconds from now; refreshes that overlap end in one, when
  // the last of them ends.
  void delayupdatemission(float time);
  void updatetriggermission_new();
  bool checkmission(int32_t conditiontype, bool secondGoalMet, int32_t need, int32_t curcount,
                    int32_t conditionvalue, int64_t& count) const;
  bool checkmissiondetail(PlayerSlotKinds::ST_characterdata_int slot, bool secondGoalMet, int32_t need,
                          int64_t& count) const;
  // Always true: the guide flow of these missions is the only one.
  static bool isNewTutorial() { return true; }

  // The mission popup, its claim and the screens its move codes open.
  void ClickMission(eng::ui::ObjectRef obj, bool istriggermission, bool checkNotDestroy, float delaytime);
  eng::Routine delayClickMission_new(float time, bool istriggermission, bool checkNotDestroy);
  void missionmove(eng::ui::ObjectRef obj, int32_t movetype);
  void ClickMission_daily(int32_t dailyindex, int32_t dailymissiontableindex);
};
