#pragma once

#include <cstdint>
#include <optional>

#include "game/replies/data_record.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"

// Actions that a server names by number are range-checked before they reach a screen: a
// value outside the enumeration is logged and ignored.
namespace replies {

// A `UI_STATE` from 0 to the last state.
std::optional<ProcessButtonCorePart::UI_STATE> ServerUIState(const DataRecord& record, int32_t value);
// A confirmation dialog kind from 0 to the last kind.
std::optional<ProcessButtonConfirmPart::eAskType> ServerAskType(const DataRecord& record, int32_t value);

}  // namespace replies
