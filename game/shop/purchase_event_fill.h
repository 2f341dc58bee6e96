#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shop/purchase_event.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"

namespace eng {
class Object;
}

// What the purchase-event popups' fillings share: a product's rewards, prices and counts
// from `billingTemplate`, and the bindings that stay one per button across refills.
namespace purchaseevents {

inline constexpr int32_t kRewardSlots = 8;
inline constexpr int32_t kItemKind = 21;

// Reward slot `k` (0 to 7) of a billing row, as the table holds it.
struct Reward {
  std::string_view type, value, desc;
  bool IsItem() const { return type == "21"; }
  bool Filled() const { return !type.empty() && !value.empty(); }
};
Reward RewardOf(int32_t row, int32_t k);

// The first `goodstype` row from row 1 up whose `goodsid` is `type`.
std::optional<int32_t> GoodsRowOf(std::string_view type);
// A goods name with its amount: the name alone for exactly 1, else "PB_TEXT_PIECES2".
std::string GoodsCountName(int32_t goodsRow, std::string_view value);
// Tints the sprite at `path` inside `slot` by the grade of item `itemId`; nothing without it.
void TintByGrade(eng::Object& slot, std::string_view path, int32_t itemId);

std::string Format(std::string_view key, std::vector<std::string> args);
// "PB_TEXT_PRICEWITHCOMMA" with the row's price.
std::string PriceText(int32_t row);
// The row's bought count reached its most (numbers compared).
bool SoldOut(int32_t row);

// Binds the controller's handler `method` when the template has the button; a popup may
// leave out what its kind does not use.
template <class... A>
void BindIfPresent(ProcessButton& self, eng::Object* btn, std::string method, A&&... args) {
  if (btn != nullptr) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(btn, std::move(method), std::forward<A>(args)...);
}
// Binds a buy button to `SendBillingCheckInit(row)`; a missing button is skipped.
void BindBuy(ProcessButton& self, eng::Object* button, int32_t row);
// Empties the button's click list and puts one callback in it, so a refill never doubles it.
void BindOnly(ProcessButton& self, eng::Object* button, std::function<void()> call);
// Starts the repeating one-second timer `name` at once, replacing a running one.
void StartTimer(ProcessButton& self, const char* name, std::function<void()> tick);

// The kinds with a layout of their own: first charge, month, reset, always-on and the two
// special-price packages.
void FillOwnLayout(ProcessButton& self, eng::Object& popup, PurchaseEvent kind, bool isCheck);

}  // namespace purchaseevents
