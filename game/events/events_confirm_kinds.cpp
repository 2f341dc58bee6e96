// The confirmation kinds of the events (review, FAQ): the code of the kinds
// that compute something, then their rows in kind order.
#include <string>
#include <string_view>

#include "game/events/game_manager_events_part.h"
#include "game/net/game_manager_fwd.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_fwd.h"

namespace askcontent {

namespace {

constexpr KindRule kKinds[] = {
    {.kind = Kind::FAQFinish, .title = "PB_TEXT_FAQ", .body = "PB_TEXT_FAQFINISH"},
    {.kind = Kind::reviewEvent, .title = "PB_TEXT_REVIEWEVENT_TITLE", .body = "PB_TEXT_REVIEWEVENT_DESC",
     .args = [](Ask&) -> Args {
       const GameManagerEventsPart* game = LivePart<GameManagerEventsPart>();
       return {game != nullptr ? game->reviewEventRewardValue : ""};
     }},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const KindRule> EventsConfirmKinds() { return kKinds; }

}  // namespace askcontent
