#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPointStorePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPointStorePart> = true;

// The point store of the UI controller: its products, buy buttons and quantity popup.
class ProcessButtonPointStorePart {
 public:
  // The point store's products (the list reply's field 3), its buy buttons, the quantity
  // popup of coin products and that popup's use button.
  void SetPointStoreItem(std::string Data);
  void OnclickPointStoreBuyItem(std::string index, std::string price, std::string type, std::string goodid);
  void ClickCountPointShoAll(std::string stdGoodsId, std::string stdMaxCount, std::string index, std::string price,
                             std::string type);
  void PointStoreCountUse(std::string index, std::string price, std::string type);

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_pointStore(std::string actionvalue);
};
