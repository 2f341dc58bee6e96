#pragma once

#include <string>

#include "game/data/player/content_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonContentsOpenTermsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonContentsOpenTermsPart> = true;

// The contents' open terms on the UI controller.
class ProcessButtonContentsOpenTermsPart {
 public:
  // The days after the server's start date from which a content opens, as text: that
  // '#'-field of `admin_contentsOpenTerms`, or the system row `minContentsOpenTerm` for
  // every content when the setting is empty.
  std::string GetContentsOpenTerms(PlayerContentKinds::ContentsOpenTermCategories category) const;
};
