#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/object_ref.h"
#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerWorldmapPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerWorldmapPart> = true;

// The world map part of the game stage's controller: picnic tents and content entries.
class GameManagerWorldmapPart {
 public:
  std::vector<std::string> ContentJoinGirlList;
  std::array<std::string, 10> tentTimeArr{};
  int32_t tentPageIndex = 0;
  std::string TentTime;
  std::array<std::string, 3> TentGuardTime{};
  std::string TentAttackFailTime;
  // The tent the tent screen shows; its clocks' expiries ask for it.
  std::string stareTentIndex = "0";
  std::string tentIndexForExp;

  // The main page's card clocks, every second while the page runs; stops itself once the
  // page or its grid is gone, or a tent on it has run out (the page is then asked for again).
  void UpdateTentMainPageTimer();
  void initMainPageTentTime();
  // The tent screen's clocks (picnic/tent_clocks.cpp), started by its record: the tent's
  // and the guards' times (1 s), the trap pulse (1.5 s), the refresh (10 s); the attack
  // wait (1 s) by the seat fight's answer. Each stops itself once its screen or popup is
  // gone. `Restart` starts the first three anew; `Stop` ends them.
  void UpdateTentTime();
  void UpdateTentTrap();
  void UpdateTentExpInfo();
  void UpdateTentAttackRemainTIme();
  void RestartTentClocks();
  void StopTentClocks();
  // The seat helpers: a free seat that cannot be taken, a seat that cannot be fought, a
  // guard that runs (its clock label shown).
  void SetDisableJoinSeats(eng::ui::ObjectRef trans);
  void SetDisableSeats(eng::ui::ObjectRef trans);
  void SetDisableGuardItemButton(eng::ui::ObjectRef trans, eng::ui::ObjectRef transTimeLabel);

  // The reply records of the adventure screen, the daily schedule, the small timed contents,
  // the legend dungeon's lobby data and the world map switch, routed here by
  // `GameManager::ReceiveDataST` (worldmap_record_kinds.cpp).
  RecordResult Record_updatekillingtimecontent(const DataRecord& record);  // 25
  RecordResult Record_updateadventure(const DataRecord& record);  // 26
  RecordResult Record_updatedarkgirl(const DataRecord& record);  // 42
  RecordResult Record_UpdateLegendDungeonRedPoint(const DataRecord& record);  // 59
  RecordResult Record_UpdateAllLegendDungeonUserData(const DataRecord& record);  // 60
  RecordResult Record_goToWorldmap(const DataRecord& record);  // 150
  RecordResult Record_UpdateDailySchedule(const DataRecord& record);  // 212
  RecordResult Record_MysteryFailPopup(const DataRecord& record);  // 241
  // The picnic's records (picnic/picnic_page_records.cpp, picnic/tent_records.cpp).
  RecordResult Record_getPicnicTentPageInfo(const DataRecord& record);  // 128
  RecordResult Record_gotoPicnicTentPage(const DataRecord& record);  // 133
  RecordResult Record_getPicnicTentInfo(const DataRecord& record);  // 129
  RecordResult Record_UpdatePicnicExpInfo(const DataRecord& record);  // 134
  RecordResult Record_UpgradePicnicSkillInfo(const DataRecord& record);  // 135
  RecordResult Record_picnicExpPopup(const DataRecord& record);  // 136
  RecordResult Record_picnicRemainAttackTimePopup(const DataRecord& record);  // 137
};
