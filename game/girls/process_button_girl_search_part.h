#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGirlSearchPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlSearchPart> = true;

// The girl search screen: its area entries, the search request and the price of searching
// again.
class ProcessButtonGirlSearchPart {
 public:
  // The price of searching area `area` (1, 2, 3 or 10) again as the choice screen shows it:
  // the goods sprite and the price with thousands separators, or the free-use text while
  // areas 2 and 3 have free uses left. Any other area: no sprite, price "0".
  struct SearchPrice {
    std::string sprite;
    std::string label = "0";
  };
  SearchPrice SearchAgainPrice(int32_t area) const;

  // Seams: the search screen's area entries and the search button.
  void LoadSearch(int32_t index, bool block, int32_t needlevel);
  void sendsearchgirl(eng::ui::ObjectRef obj, std::string area, bool research);

  // The search screen (the screen switch calls it by state).
  eng::Object* Build_searching(std::string actionvalue);
};
