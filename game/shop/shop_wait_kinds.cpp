// The waiting popups of the summons: what each shows and what happens when it is over, in
// kind order.
#include "game/shop/shop_kinds.h"

#include <string>

#include "game/shop/summon/process_button_summon_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/wait_kind_rules.h"

namespace waitkinds {

namespace {

constexpr WaitRule kKinds[] = {
    {.kind = Wait::gachaitem,
     .text = "PB_TEXT_DOINGSUMMON",
     .seconds = 0.5f,
     .end = [](ProcessButton& ui, const std::string&) { PartOf<ProcessButtonSummonPart>(ui).buyitem(7, ""); }},
    {.kind = Wait::gachaitem10,
     .text = "PB_TEXT_DOINGSUMMON",
     .seconds = 0,
     .tutorial = UI::none,
     .end = [](ProcessButton& ui,
               const std::string& param) { PartOf<ProcessButtonSummonPart>(ui).buyitem(param == "1" ? 11 : 8, ""); }},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const WaitRule> ShopWaitKinds() { return kKinds; }

}  // namespace waitkinds
