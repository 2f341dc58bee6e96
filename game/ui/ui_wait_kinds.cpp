// The waiting popup's own kind: its rows in kind order.
#include "game/ui/wait_kind_rules.h"

namespace waitkinds {

namespace {

constexpr WaitRule kKinds[] = {
    {.kind = Wait::none, .text = "PB_TEXT_TITLE", .seconds = 2},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const WaitRule> UiWaitKinds() { return kKinds; }

}  // namespace waitkinds
