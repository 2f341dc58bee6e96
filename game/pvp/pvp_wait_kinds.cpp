// The waiting popups of the PvP fields and the dirty fight: what each shows and what
// happens when it is over, in kind order.
#include "game/pvp/pvp_kinds.h"

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/wait_kind_rules.h"
#include "game/worldmap/process_button_total_packet_part.h"

namespace waitkinds {

namespace {

// Only the first field of the popup's parameter is sent, with the other two arguments left empty.
void Reselect(ProcessButton& ui, Totalpacket_type type, const std::string& param) {
  PartOf<ProcessButtonTotalPacketPart>(ui).SendTotalPacketType(type, Field(param, 0), "", "");
}

// Asks for a new opponent list; the search needs nothing from the popup, so its parameter is
// dropped by the callers.
void LoadList(ProcessButton& ui, Totalpacket_type type) {
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(type, "", "", false);
}

// Each rule sends its request from the end callback, so nothing goes out until the one-second wait
// is over. The rows form two pairs, reselecting and searching, whose callbacks differ only in the
// packet type.
constexpr WaitRule kKinds[] = {
    {.kind = Wait::dirtyFightGirlReselect,
     .text = "PB_TEXT_DOINGRESELECT",
     .seconds = 1,
     .end = [](ProcessButton& ui,
               const std::string& param) { Reselect(ui, Totalpacket_type::dirtyFightReselectGirl, param); }},
    {.kind = Wait::pvpTotal,
     .text = "PB_TEXT_SEARCHINGOPPONENT",
     .seconds = 1,
     .end = [](ProcessButton& ui, const std::string&) { LoadList(ui, Totalpacket_type::loadPvPTotalList); }},
    {.kind = Wait::dirtyFightTotalGirlReselect,
     .text = "PB_TEXT_DOINGRESELECT",
     .seconds = 1,
     .end = [](ProcessButton& ui,
               const std::string& param) { Reselect(ui, Totalpacket_type::dirtyFightTotalReselectGirl, param); }},
    {.kind = Wait::pvp,
     .text = "PB_TEXT_SEARCHINGOPPONENT",
     .seconds = 1,
     .end = [](ProcessButton& ui, const std::string&) { LoadList(ui, Totalpacket_type::loadPvpList); }},
};
// The order is checked at compile time, so a row put in the wrong place stops the build instead of
// failing at run time.
static_assert(InKindOrder(kKinds));

}  // namespace

// The table has static storage, so the returned view stays valid for the whole run.
std::span<const WaitRule> PvpWaitKinds() { return kKinds; }

}  // namespace waitkinds
