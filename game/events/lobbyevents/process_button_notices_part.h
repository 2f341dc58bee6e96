#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonNoticesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonNoticesPart> = true;

// The admin notices as the user data, the lobby and the notice list read them.
class ProcessButtonNoticesPart {
 public:
  std::string NoticeMessageSee = "0";
  // Field `position` of notice `index` of `admin_noticemessage`; empty for anything missing.
  std::string GetAdmin_NoticeMessage(int32_t index, int32_t position) const;
  // Rebuilds the open notice list (closing the detail).
  void UpdateNoticeMessage();
};
