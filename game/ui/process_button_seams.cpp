/*
 * Answers three controller queries; two log the asked index and give a neutral value.
 */
#include "engine/core/log.h"
#include "game/ui/process_button.h"

int64_t ProcessButton::userintdata(playerinfo::ST_characterdata_int index) {
  eng::log_debug("seam ProcessButton::userintdata({})", Idx(index));
  return 0;
}

std::string ProcessButton::GetContentsOnOffData(playerinfo::ContentsOnOffCategories category) {
  eng::log_debug("seam ProcessButton::GetContentsOnOffData({})", Idx(category));
  return {};
}

bool ProcessButton::GetRedPointInfo(redpointtype_ type) const {
  const auto at = static_cast<size_t>(Idx(type));
  // The cast makes a negative index huge, so it reads as false, like a null list.
  return redpointinfo && at < redpointinfo->size() && (*redpointinfo)[at];
}
