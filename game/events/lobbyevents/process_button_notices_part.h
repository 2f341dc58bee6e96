#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonNoticesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonNoticesPart> = true;

// The notice board, and the admin notices as the user data and the lobby read them.
class ProcessButtonNoticesPart {
 public:
  std::string NoticeMessageSee = "0";
  // The notices of the last list build, keyed by their field 4, in display order.
  std::vector<std::pair<std::string, std::vector<std::string>>> pointList;

  // The notice list from the reply (`notices` with '$' for ','), with the seen counter
  // the lobby's dot request echoes.
  void OpenNoticeMessage(std::string notices, std::string seen);
  // One notice's detail (`notice`: its '#' fields). From the lobby popup (`lobby`) it is
  // marked seen without the check request.
  void OpenNoticeMessageDetatil(std::string notice, std::string number, bool lobby);
  // The lobby's notice dot from the seen marks.
  void NoticeMessageRedDot();

  // Field `position` of notice `index` of `admin_noticemessage`; empty for anything missing.
  std::string GetAdmin_NoticeMessage(int32_t index, int32_t position) const;
  // Rebuilds the open notice list (closing the detail).
  void UpdateNoticeMessage();
};
