#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonDateCoursePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDateCoursePart> = true;

// The date screen's content: its grade, the courses and a course's date.
class ProcessButtonDateCoursePart {
 public:
  // Seams.
  void dategrade(int32_t grade, bool serverupdate, bool firstEnter);
  void click_relation_date(eng::ui::ObjectRef obj, int32_t index);
  // Seam: the date's content.
  void InitDate();

  // The date screen (the screen switch calls it by state).
  eng::Object* Build_date(std::string actionvalue);
};
