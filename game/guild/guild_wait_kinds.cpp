// The waiting popup of the guild's scouting: what it shows and what happens when it is over.
#include "game/guild/guild_kinds.h"

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/wait_kind_rules.h"

namespace waitkinds {

namespace {

constexpr WaitRule kKinds[] = {
    {.kind = Wait::Scout,
     .text = "PB_TEXT_SENDSCOUT",
     .seconds = 1,
     .end =
         [](ProcessButton& ui, const std::string& param) {
           PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::ScoutSetChatting, Field(param, 0),
                                                                 Field(param, 1), Field(param, 2), true);
         }},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const WaitRule> GuildWaitKinds() { return kKinds; }

}  // namespace waitkinds
