#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/arg.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGirlRegistrationPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlRegistrationPart> = true;

// The owned girls' battle-slot registration and lock from the memory tab.
class ProcessButtonGirlRegistrationPart {
 public:
  // The owned-girl registration button pressed last; it stays disabled until the memory tab
  // is rebuilt.
  eng::Handle<eng::Object> clickedTransform;
  // Registration of an owned girl in a battle slot: "slot,girl".
  void RegistGirl(eng::ui::ObjectRef obj, ProcessButtonConfirmPart::eAskType asktype, std::string param);
  void LockGirl(int32_t girlIndex);
};
