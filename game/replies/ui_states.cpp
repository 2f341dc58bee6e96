/*
 * Turns a number sent by the server into a value of a UI enumeration, checking the range before
 * the cast. Both converters share one logger, so a refused number leaves a warning that names the
 * record and its kind, and the caller gets nullopt instead of a value.
 */
#include "game/replies/ui_states.h"

#include "engine/core/log.h"
#include "game/replies/record_cases.h"

namespace replies {
namespace {

void LogIgnored(const DataRecord& record, std::string_view what, int32_t value) {
  eng::log_warning("reply record {} ({}): {} {} is out of range; ignored", record.index, NameOfKind(record.kind), what,
                   value);
}

}  // namespace

std::optional<ProcessButtonCorePart::UI_STATE> ServerUIState(const DataRecord& record, int32_t value) {
  // The upper bound is inclusive: the last state passes, and one above it gives nullopt.
  if (value < 0 || value > ProcessButtonCorePart::kLastUIState) {
    LogIgnored(record, "the screen", value);
    return std::nullopt;
  }
  return static_cast<ProcessButtonCorePart::UI_STATE>(value);
}

std::optional<ProcessButtonConfirmPart::eAskType> ServerAskType(const DataRecord& record, int32_t value) {
  if (value < 0 || value > ProcessButtonConfirmPart::kLastAskType) {
    LogIgnored(record, "the dialog kind", value);
    return std::nullopt;
  }
  return static_cast<ProcessButtonConfirmPart::eAskType>(value);
}

}  // namespace replies
