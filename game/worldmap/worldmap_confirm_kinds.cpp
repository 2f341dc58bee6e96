// The confirmation kinds of the adventure sweeps and the tent: the code of the kinds
// that compute something, their answers, then their rows in kind order.
#include "game/worldmap/worldmap_kinds.h"

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/picnic/process_button_picnic_page_part.h"
#include "game/worldmap/picnic/process_button_tent_actions_part.h"
#include "game/worldmap/process_button_adventure_sweep_part.h"

namespace askcontent {

namespace {

// 47: the tent's opening item by field 1 ("0" normal, "1" power tent).
void TentOpenPrice(Ask& a) {
  // The two tests exclude each other, so at most one price is set; any other value of field 1 adds
  // none.
  if (a.Field(1) == "0") a.Pay(G::tentOpenItem, 1);
  if (a.Field(1) == "1") a.Pay(G::powerTentOpenItem, 1);
}

// 113 and 114: only from VIP grade 5; below it the refusal shows instead.
void VipFiveOnly(Ask& a) {
  // Grade 5 is the first to pass. Both kinds that use this rule then go on with their normal
  // question.
  if (a.Data(Slot::vipTotalcrystallastgrade) > 4) return;
  PartOf<ProcessButtonMessagePart>(a.ui()).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_VIPORLEVEL9", "main");
  // Cancel drops the question itself, so the player sees just the refusal box.
  a.Cancel();
}

// Shorthand for the answers below: it reaches the wanted part through the controller the call
// carries.
template <class Part>
Part& World(const AskCall& a) { return PartOf<Part>(a.ui()); }

// 134: the expulsion plays on the tent's user before it is sent.
void ExpulsionYes(AskCall& a) {
  // The stock is read again at the moment of the answer, so with none left the player gets the
  // refusal and no effect starts.
  if (AskPlayerSlot(Slot::Expulsion) < 1) return a.Refuse("GM_FAIL", "SVR_TEXT_TENT_NO_EXPULSION");
  eng::Object* tent = PartOf<ProcessButtonScreensPart>(a.ui()).HanRiverPicnicTentObj.get();
  // The effect needs objects of the tent screen, so a closed screen ends the answer before the
  // packet is handed on.
  if (tent == nullptr) {
    eng::log_warning("expulsion answered while the tent screen is closed; nothing is sent");
    return;
  }
  // Field 1 is the number of the seat's panel: "2" leads to "Panel/User2". The same field goes
  // into the packet.
  const std::string user = "Panel/User" + a.Field(1);
  eng::Object* hit = tent->find(user + "/HitFx");
  eng::Object* tween = tent->find(user + "/Girl/GirlTrap/Girl");
  // Nothing is sent directly here. The routine takes the delay, the two effect objects, the packet
  // type and both fields, and runs on the controller.
  AsBehaviour(a.ui()).start_routine(PartOf<ProcessButtonRequestPart>(a.ui())._delayPicnicAttackSendTotalPacket(
      1.2f, hit, tween, Totalpacket_type::TentExpulsion, a.Field(0), a.Field(1)));
}

// Rows must stay in kind order, which the assertion below the table checks. Inside a row the named
// members must follow the order in which KindRule declares them, or the row does not compile. The
// lambdas capture nothing: what they need comes from the Ask or AskCall they are given.
constexpr KindRule kKinds[] = {
    {.kind = Kind::TentOpenItem,
     .title = "PB_TEXT_WILLYOUOPENTENT",
     .look = Look::price,
     .own = TentOpenPrice,
     .sound = true,
     .yes = [](AskCall& a) { World<ProcessButtonPicnicPagePart>(a).OnClickReady(a.Param()); }},
    {.kind = Kind::TentSeatFight,
     .body = "PB_TEXT_WILLYOUTAKEHISSEAT",
     .args = [](Ask& a) -> Args {
       // Field 2 is escaped so that markup characters in it show as plain text instead of changing
       // the look of the message.
       return {ui::EscapeMarkup(a.Field(2)), a.Field(3)};
     },
     .own = [](Ask& a) { a.content().title.clear(); },
     .yes = [](AskCall& a) { World<ProcessButtonTentActionsPart>(a).OnClickSeatFight(a.Param()); }},
    {.kind = Kind::TentUserGuardItem,
     .title = "PB_TEXT_WILLYOUUSEEGGITEM",
     .look = Look::price,
     .price = Pay(G::tentGuardItem),
     .yes = [](AskCall& a) { World<ProcessButtonTentActionsPart>(a).OnClickUseTentGuardItem(a.Param()); }},
    {.kind = Kind::sweepAdventure,
     .title = "PB_TEXT_SWEEPADVENTURE",
     .body = "PB_TEXT_SWEEPADVENTUREDESC",
     .send = ByTotal(Totalpacket_type::SweepAdventure),
     .noAsk = 24},
    {.kind = Kind::sweepAdventureAll,
     .title = "PB_TEXT_SWEEPADVENTUREALL_TITLE",
     .body = "PB_TEXT_SWEEPADVENTUREALL_DESC",
     .own = VipFiveOnly,
     .yes = [](AskCall& a) { World<ProcessButtonAdventureSweepPart>(a).OnClickSweepAllAdventure(); },
     .noAsk = 25},
    {.kind = Kind::GetPieceAllSelectAdventure,
     .title = "PB_TEXT_GETPIECEALLSELECTADVENTURE_TITLE",
     .body = "PB_TEXT_GETPIECEALLSELECTADVENTURE_DESC",
     .own = VipFiveOnly,
     .yes = [](AskCall& a) { World<ProcessButtonAdventureSweepPart>(a).OnClickGetPieceAllSelectAdventure(); },
     .noAsk = 26},
    {.kind = Kind::TentTrap,
     .title = "PB_TEXT_TRAPQUESTION",
     .body = "PB_TEXT_DIRTYFIGHT_REMAINITEM",
     .look = Look::icon,
     .args = [](Ask& a) -> Args {
       // The body is given two arguments: the number of traps held, and an empty text for the
       // second.
       return {std::to_string(a.Data(Slot::trap)), ""};
     },
     .own = [](Ask& a) { a.Icon(a.GoodsSprite(Idx(G::trap))); },
     .yes = [](AskCall& a) { World<ProcessButtonPicnicPagePart>(a).SetTentTrap(a.Param()); },
     .no =
         [](AskCall& a) {
           // Saying no is an action too: it sends PicnicOpenTent with both fields and false, where
           // yes goes to SetTentTrap.
           PartOf<ProcessButtonRequestPart>(a.ui()).sendtotalpacket(Totalpacket_type::PicnicOpenTent, a.Field(0),
                                                                    a.Field(1), false);
         }},
    {.kind = Kind::useExpulsion,
     .title = "PB_TEXT_ASK_USE_EXPULSION_TITLE",
     .look = Look::priceIcon,
     .priceSprite = true,
     .price = Pay(G::Expulsion),
     .yes = ExpulsionYes},
};
// A row added in the wrong place stops the build here, not the game at run time.
static_assert(InKindOrder(kKinds));

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run and callers
// need not copy it.
std::span<const KindRule> WorldmapConfirmKinds() { return kKinds; }

}  // namespace askcontent
