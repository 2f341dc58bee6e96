#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"

class ProcessButton;
namespace eng {
class Object;
}

// The item choices that many item screens share, which the goods choice and items parts
// hold: the goods clicked, the choose-one box, and the girl and slot whose accessories are
// shown. Each is
// named after its field. A source that needs no more of the items part reaches them here, so
// a change to the part's layout does not rebuild it.
namespace item_choices {

int32_t& invengoodsclickgoodtype(ProcessButton& ui);
eng::Handle<eng::Object>& select_item_dark(ProcessButton& ui);
const eng::Handle<eng::Object>& select_item_dark(const ProcessButton& ui);
int32_t& g_iSelectGirlIndex(ProcessButton& ui);
int32_t g_iSelectGirlIndex(const ProcessButton& ui);
int32_t& iSelectSlotAccessory(ProcessButton& ui);
int32_t iSelectSlotAccessory(const ProcessButton& ui);
// The accessory part's functions of the same names, defined beside them.
void OpenAccessoryDetailPopup(ProcessButton& ui, std::string accessoryID, int32_t level);
void GoToAccessory(ProcessButton& ui);

}  // namespace item_choices
