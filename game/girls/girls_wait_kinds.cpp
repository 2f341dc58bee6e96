// The waiting popups of the girls (search, dates, friendship, hunting, myth summons): what
// each shows and what happens when it is over, in kind order.
#include "game/girls/girls_kinds.h"

#include <algorithm>
#include <string>

#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_myth_summon_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/wait_kind_rules.h"

namespace waitkinds {

namespace {

// 18: a fifth of a second per found girl once that is longer, never shorter than the row's.
float DateOnceSeconds(float seconds) {
  const playerinfo* game = Player();
  // With no player loaded the found-girl count is 0, so the row's own seconds stand.
  const float girls = game != nullptr ? static_cast<float>(game->inventory_girl.size()) : 0;
  // The division is done in float, so fractions count: with the row's 5 seconds, 20 girls give 4
  // and the wait stays 5, while 27 girls give 5.4.
  return std::max(seconds, girls / 5);
}

// Rows without an end function only show their text for their time. The functions capture nothing
// and get the controller as an argument, which lets the table be a compile-time constant.
constexpr WaitRule kKinds[] = {
    {.kind = Wait::eWaitingtype_entersearchchoice,
     .text = "PB_TEXT_DOINGHUNTING",
     .seconds = 0.5f,
     .tutorial = UI::none,
     .end = [](ProcessButton& ui,
               const std::string&) { PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::searchchoice, ""); }},
    {.kind = Wait::eWaitingtype_girldate,
     .textOf = [](const std::string&) -> std::string {
       return std::string(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::cli_waiting_girldate,
                                                              GameDataManager::systemdataTemplate_::value1));
     },
     .seconds = 0.5f,
     .tutorial = UI::date,
     .end =
         [](ProcessButton& ui, const std::string& param) {
           // The automatic-date flag is read when the wait ends, not when it starts, so switching
           // it meanwhile changes the request. Fields "7" and "3" with it on send "7" and
           // "3,True"; the flag is spelled with a capital letter.
           NetworkManager::instance().SendPacket(
               PACKETTYPE::PT_dategetpoint, Field(param, 0),
               Field(param, 1) + "," + (GirlsStateOf(ui).autodate ? "True" : "False"));
         }},
    {.kind = Wait::girlstateitemfriendshipAll, .text = "PB_TEXT_FRIENDSHIPRISING", .seconds = 7},
    {.kind = Wait::huntingAll, .text = "PB_TEXT_DOINGHUNTING1", .seconds = 1},
    {.kind = Wait::dateOnce, .text = "PB_TEXT_INPROGRESS1", .seconds = 5, .secondsOf = DateOnceSeconds},
    {.kind = Wait::summonmythgirl,
     .text = "PB_TEXT_SUMMONGIRL_TITLE",
     .seconds = 1,
     .end =
         [](ProcessButton& ui, const std::string& param) {
           // The first field itself holds two parts split by '$': "5$12#40", the shape CheckSummon
           // builds, gives "5" and "12#40".
           const std::string summon = Field(param, 0);
           PartOf<ProcessButtonMythSummonPart>(ui).OnSendSummonMythGirl(Util::getdataparse(summon, 0, '$'),
                                                                   Util::getdataparse(summon, 1, '$'));
         }},
};
// A row added out of kind order stops the build here.
static_assert(InKindOrder(kKinds));

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const WaitRule> GirlsWaitKinds() { return kKinds; }

}  // namespace waitkinds
