#pragma once

#include <string>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildEmblemLookPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildEmblemLookPart> = true;

// How a guild emblem is drawn, wherever one shows (rankings, tents, support lists).
class ProcessButtonGuildEmblemLookPart {
 public:
  // A guild emblem's layer `index` ("0" background to "3" border) drawn as `part` on `obj`.
  void GuildEmblemUpdate(eng::ui::ObjectRef obj, std::string index, std::string part);
};
