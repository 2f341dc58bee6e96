#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/process_button_waiting_part.h"

class ProcessButtonKillingTimePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonKillingTimePart> = true;

// The killing-time contents on the UI controller (killing_time.cpp).
class ProcessButtonKillingTimePart {
 public:
  // `updatekillingtimecontent` opens or refreshes the screen of a kind after 0.2 s; the
  // actions take their waiting kind and their request's values; `CloseKillingContent` gives
  // the back key to the screen below.
  enum class killingcontent_type : int32_t { search = 1, facegram = 2, property = 3 };
  bool playKillingLeg = false;
  bool isOverKillingProperty = true;
  void updatekillingtimecontent(eng::ui::ObjectRef obj, int32_t type);
  eng::Routine Delayupdatekillingtimecontent(float time, int32_t type);
  void BuildKillingContent(int32_t type);
  void KillingLegWork(ProcessButtonWaitingPart::eWaitingType waitingtype, std::string param);
  void KillingFaceGram(ProcessButtonWaitingPart::eWaitingType waitingtype, std::string param);
  void KillingProperty(ProcessButtonWaitingPart::eWaitingType waitingtype, std::string param);
  eng::Routine Routine_KillingProperty(std::string param);
  void sendRewardKillingContent(int32_t type);
  void CloseKillingContent(int32_t type, bool isOver);
  eng::Routine killingLegFootstep(int32_t count, std::string param);
  void stopLeg();
  void updategirldateprice();
};
