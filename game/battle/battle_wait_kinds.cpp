// The waiting popups of the mystery dungeon, in its own window: what each shows and what
// happens when it is over, in kind order.
#include "game/battle/battle_kinds.h"

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/wait_kind_rules.h"

namespace waitkinds {

namespace {

constexpr const char* kMysteryWindow = "MysteryDungeon/MysteryWaitingWindow";

constexpr WaitRule kKinds[] = {
    {.kind = Wait::mysteryDungeonSearch,
     .text = "PB_TEXT_SEARCHINGMONSTER",
     .seconds = 0.5f,
     .window = kMysteryWindow,
     .end =
         [](ProcessButton& ui, const std::string&) {
           PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::MysteryDungeonSearch, "", "", false);
         }},
    {.kind = Wait::mysteryDungeonSummonActBoss,
     .text = "PB_TEXT_MYSTERYDUNGEONSUMMONACTBOSS",
     .seconds = 2,
     .window = kMysteryWindow,
     .end =
         [](ProcessButton& ui, const std::string& param) {
           PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketString(Totalpacket_type::usegoods, param, "2", "");
         }},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const WaitRule> BattleWaitKinds() { return kKinds; }

}  // namespace waitkinds
