/*
 * Gives other sources a way to read and set a few shared item choices without including the two
 * part headers. Each function finds the owning part through PartOf and returns its field, so the
 * state stays in the parts. Non-const overloads return references that callers can assign through;
 * const integer overloads return copies.
 */
#include "game/items/item_choices.h"

#include "game/items/process_button_goods_choice_part.h"
#include "game/items/process_button_items_part.h"

namespace item_choices {

int32_t& invengoodsclickgoodtype(ProcessButton& ui) {
  return PartOf<ProcessButtonGoodsChoicePart>(ui).invengoodsclickgoodtype;
}
eng::Handle<eng::Object>& select_item_dark(ProcessButton& ui) {
  return PartOf<ProcessButtonGoodsChoicePart>(ui).select_item_dark;
}
const eng::Handle<eng::Object>& select_item_dark(const ProcessButton& ui) {
  return PartOf<ProcessButtonGoodsChoicePart>(ui).select_item_dark;
}
int32_t& g_iSelectGirlIndex(ProcessButton& ui) { return PartOf<ProcessButtonItemsPart>(ui).g_iSelectGirlIndex; }
int32_t g_iSelectGirlIndex(const ProcessButton& ui) { return PartOf<ProcessButtonItemsPart>(ui).g_iSelectGirlIndex; }
int32_t& iSelectSlotAccessory(ProcessButton& ui) { return PartOf<ProcessButtonItemsPart>(ui).iSelectSlotAccessory; }
int32_t iSelectSlotAccessory(const ProcessButton& ui) {
  return PartOf<ProcessButtonItemsPart>(ui).iSelectSlotAccessory;
}

}  // namespace item_choices
