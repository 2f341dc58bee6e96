#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class playerinfo;

class ProcessButtonStudyRoomPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonStudyRoomPart> = true;

// The study room: its chairs, the girls seated on them, their count-downs, the finish of
// one study or of all, the chairs bought and the speed-up items.
class ProcessButtonStudyRoomPart {
 public:
  // The girls whose study was just finished, by the chair they left.
  std::map<std::string, std::string> complateStudyChair;
  // The girls picked in the multiple selection (girl index -> 1).
  std::map<int32_t, int32_t> selectStudyGirls;
  // The Data of the last study record.
  std::string stdStudyData;

  eng::Object* Build_StudyRoom(std::string actionvalue);
  void OpenStudy();
  void StudyRuleOnOff(bool onOff);
  // Buys a chair unless the room has its most.
  void ChargeStudyRoomChair(std::string nextCost);
  void ChargeStudyRoom();
  void OnClickSpeedStudy();
  void CloseSpeedStudy();
  void OnClickSpeedStudyItemUse(std::string item, eng::ui::ObjectRef particle);
  // A study record: the model at once, the open screen after its pause.
  void OnRecieveStudyData(std::string status, std::string Data);
  eng::Routine UpdateStudyData(std::string status, std::string Data);
  void OnClickToStudy(int32_t chairIndex, bool bAll);
  void OnClickToStudyAll(int32_t currentStudyGirlCount, int32_t currentUserChairCount);
  void OnClickSelectStudyGirl(int32_t chairIndex, int32_t girlIndex);
  void OnClickSelectStudyGirls(eng::ui::ObjectRef item, int32_t girlIndex);
  void OnClickSelectStudyGirlAll();
  void OnClickToStudyComplate(int32_t chairIndex, int32_t girlIndex);
  void OnClickToStudyComplateAll();
  // Whether the finish buttons take clicks; they stay shown.
  void SetStudyComplateBtnEnable(bool bEnable);
  // Records the girls the new room no longer seats, from the room held before it.
  void SetComplateStudyChair(const std::string& Data);

  // The once-a-second count-down of the open room's chairs.
  void TickStudyRoom(int64_t now);

  // The girls a selection offers, by memory index: owned, not studying, below their
  // friendship cap; the highest friendship first.
  static std::vector<int32_t> StudyCandidates(const playerinfo& player);
  // A chair's remaining time as the room shows it: total hours, minutes, seconds.
  static std::string RemainText(int64_t seconds);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  void DrawRoom(const std::string& status, const std::string& Data);
  eng::Object* BuildSelection(bool multiple, int32_t chairIndex);
  void ShowSelectionCount();
};
