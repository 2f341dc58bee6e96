#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "game/ui/screen_parts.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonImageTutorialPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonImageTutorialPart> = true;

// The picture tutorial.
class ProcessButtonImageTutorialPart {
 public:
  int32_t imagetutorialindex = 1;
  float imagetutorialmaxtime = 60;
  // The picture tutorial: its popup, the seconds on this page and in all, its page count.
  eng::Handle<eng::Object> imagetutorial;
  float imagetutorialtime = 0, imagetutorialcurtime = 0;
  int32_t imagetutorialmaxcount = 0;
  // Turns the picture tutorial by `step` pages, wrapping at both ends; 0 shows the page.
  void imagetutorialNext(int32_t step);
  // Frame section (game/ui/frame_sections.cpp runs them in order).
  void UpdateImageTutorial(float dt);
  ScreenParts imageTutorialParts;
};
