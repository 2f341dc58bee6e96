#include "game/ui/process_button_redpoint_part.h"

#include <cstddef>

#include "game/data/player/slot_array.h"

void ProcessButtonRedPointPart::SetRedPointInfo(redpointtype_ type, bool flag) {
  const auto at = static_cast<size_t>(Idx(type));
  if (redpointinfo && at < redpointinfo->size()) (*redpointinfo)[at] = flag;
}

bool ProcessButtonRedPointPart::GetRedPointInfo(redpointtype_ type) const {
  const auto at = static_cast<size_t>(Idx(type));
  return redpointinfo && at < redpointinfo->size() && (*redpointinfo)[at];
}
