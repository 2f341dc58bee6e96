#pragma once

#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonRankingDetailPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonRankingDetailPart> = true;

// The ranking rows' popups: another player's detail and the total power ranking.
class ProcessButtonRankingDetailPart {
 public:
  // The total power ranking popup of the package lobby; a second opening replaces it.
  eng::Handle<eng::Object> realPantiRankingTotalObj;
  // Another player's detail popup from a ranking row's record.
  void OnUserInfoDetail(std::string Data, bool stdSerPVP, std::string stdServer);
};
