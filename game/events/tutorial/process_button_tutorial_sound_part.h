#pragma once

#include <cstdint>

#include "game/client/sound/sound_type.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonTutorialSoundPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonTutorialSoundPart> = true;

// The effect sound of the tutorial's speeches, and the typewriter count that stops it.
class ProcessButtonTutorialSoundPart {
 public:
  // The tutorial's effect sound now playing; `SE_Max` when none.
  SoundType playingSESound_tutorial = SoundType::SE_Max;
  // Typewriter steps since the text ended; the effect sound stops past 5.
  int32_t soundOverCount = 0;
};
