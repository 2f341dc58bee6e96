#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonItemScreensPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemScreensPart> = true;

// The inventory screens' builds.
class ProcessButtonItemScreensPart {
 public:
  // The builds of the inventory screens (the screen switch calls them by state).
  eng::Object* Build_relation(std::string actionvalue);
  eng::Object* Build_item(std::string actionvalue);
  eng::Object* Build_item2(std::string actionvalue);
  eng::Object* Build_memorypieces(std::string actionvalue);
  // The builds of the illustration and title screens.
  eng::Object* Build_illustration(std::string actionvalue);
  eng::Object* Build_Title(std::string actionvalue);

  // Seam: opens the girl list's star filter.
  void ShowInvenGirlFilter();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
