// The confirmation kinds of the events (review, FAQ): the code of the kinds
// that compute something, their answers, then their rows in kind order.
#include "game/events/events_kinds.h"

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/events/game_manager_events_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_switch_part.h"

// The application's page in the store, opened by the review-event question; a setting of
// the build (empty: the question opens nothing).
#ifndef GC_STORE_PAGE_URL
#define GC_STORE_PAGE_URL ""
#endif

namespace askcontent {

namespace {

// 150: the reward is asked for, the store page opens and the lobby follows.
void ReviewYes(AskCall& a) {
  PartOf<ProcessButtonRequestPart>(a.ui()).sendtotalpacket(Totalpacket_type::attendReviewEvent, "1", "", false);
  if (std::string_view(GC_STORE_PAGE_URL).empty()) {
    eng::log_debug("review event: this build has no store page to open");
  } else {
    PartOf<ProcessButtonCorePart>(a.ui()).webLinkURL(GC_STORE_PAGE_URL);
  }
  PartOf<ProcessButtonSwitchPart>(a.ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
}

constexpr KindRule kKinds[] = {
    {.kind = Kind::FAQFinish,
     .title = "PB_TEXT_FAQ",
     .body = "PB_TEXT_FAQFINISH",
     .send = ByTotal(Totalpacket_type::SetFAQChatFinish)},
    {.kind = Kind::reviewEvent,
     .title = "PB_TEXT_REVIEWEVENT_TITLE",
     .body = "PB_TEXT_REVIEWEVENT_DESC",
     .args = [](Ask&) -> Args {
       const GameManagerEventsPart* game = LivePart<GameManagerEventsPart>();
       return {game != nullptr ? game->reviewEventRewardValue : ""};
     },
     .yes = ReviewYes},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const KindRule> EventsConfirmKinds() { return kKinds; }

}  // namespace askcontent
