// The confirmation kinds of the nickname, the don't-ask-again check (a set-up mode), the picnic, the study room,
// the coffee house and the market: the code of the kinds that compute something, their checks and answers, then
// their rows in kind order.
#include "game/lobby/lobby_kinds.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace askcontent {

namespace {

// 53: a picnic skill row that does not exist is refused instead of asked.
void PicnicSkillRow(Ask& a) {
  const int32_t row = static_cast<int32_t>(a.ParamNumber(-1));
  // An empty index cell is how a missing row shows itself. The row number comes from the ask's
  // parameter, with -1 standing in when there is no number.
  if (!GDM::picnicSkillTemplate(row, GDM::PicnicSkillTemplate_::index).empty()) return;
  PartOf<ProcessButtonMessagePart>(a.ui()).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_WRONGCALL", "main");
  // Cancelling is what stops the question itself; without it the message box and the confirmation
  // would both go ahead.
  a.Cancel();
}

// 110: the first girl's name and how many more are in the study room ("name#name#...").
Args StudyGirlsLeft(Ask& a) {
  // The text is expected to end in '#', so the count takes off the first name and the empty last
  // piece: "A#B#C#" splits into four pieces and reports A and 2 more. The cast to a signed type
  // comes before the subtraction, because an unsigned size of 1 minus 2 would wrap to a huge
  // number. front() relies on the split giving at least one piece.
  const std::vector<std::string_view> names = combat_text::Split(a.Field(0), '#');
  return {std::string(names.front()), std::to_string(static_cast<int64_t>(names.size()) - 2)};
}

// Shortcut for the answers below, which send their totals through the request part of the asking
// controller.
ProcessButtonRequestPart& Requests(const AskCall& a) { return PartOf<ProcessButtonRequestPart>(a.ui()); }

// One row per kind. A row with `send` names the request for its answer, while a row with `yes`
// runs its own code; `args` fills the body text and `own` and `check` hook in extra steps. Fields
// not named keep their defaults, and C++ requires the named ones to follow the order in which
// KindRule declares them.
constexpr KindRule kKinds[] = {
    {.kind = Kind::nickname,
     .title = "PB_TEXT_SETNICKNAME",
     .body = "PB_TEXT_WOULDYOULIKETHIS",
     .own = TypedNameBeforeBody,
     .check = NameCheck,
     .send = ByPacket(PACKETTYPE::PT_GET_SET_NICK_UNIQUE)},
    {.kind = Kind::changenickname,
     .title = "PB_TEXT_CHANGENICKNAME",
     .body = "PB_TEXT_WOULDYOULIKETHIS",
     .own = TypedNameBeforeBody,
     .check = NameCheck,
     .yes = [](AskCall& a) { SendNameAndClose(a, Totalpacket_type::changenickname); }},
    {.kind = Kind::picnicSkillUp,
     .title = "PB_TEXT_SKILL",
     .body = "PB_TEXT_WILLYOUGETSKILLPICNICEXP",
     .args = [](Ask& a) -> Args {
       // The price shown is the exp cell of the same row that PicnicSkillRow looks up, formatted
       // as a price.
       return {Util::ToPrice(a.Number(GDM::picnicSkillTemplate, a.ParamNumber(), GDM::PicnicSkillTemplate_::exp))};
     },
     .own = PicnicSkillRow,
     .sound = true,
     .send = ByTotal(Totalpacket_type::PicnicUpgradeSkill)},
    {.kind = Kind::chargeStudySeat,
     .title = "PB_TEXT_BUYCHAIR",
     .body = "PB_TEXT_WILLYOUBUYCHAIRWITHDIA",
     .look = Look::icon,
     .icon = "Dia",
     .args = [](Ask& a) -> Args { return {a.Param()}; },
     .yes = [](AskCall& a) { PartOf<ProcessButtonStudyRoomPart>(a.ui()).ChargeStudyRoom(); }},
    {.kind = Kind::selectStudyGirl,
     .title = "PB_TEXT_STUDYGIRLTITLE",
     .body = "PB_TEXT_SELECTSTUDYGIRLCHECK",
     .args = [](Ask& a) -> Args {
       // Field 1 identifies the girl and field 0 goes ahead of it in the sitStudyChair request
       // below. If no record is found the name is left empty, so the null pointer is not read.
       const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Field(1));
       return {girl != nullptr ? a.GirlName(NumberOr0((*girl)[MemoryField::id])) : ""};
     },
     .yes =
         [](AskCall& a) {
           // The request goes out before the selection popup is destroyed. The popup is reached
           // through a handle, so one that has already closed is simply passed over.
           Requests(a).sendtotalpacket(Totalpacket_type::sitStudyChair, a.Field(0), a.Field(1), false);
           if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(a.ui()).StudySelectGirlObj.get()) popup->destroy();
         }},
    {.kind = Kind::ContinueMarketPlayTicket,
     .title = "PB_TEXT_BUYTICKET",
     .look = Look::priceIcon,
     .icon = "TicketforGame",
     .price = Pay(G::marketReplayTicket),
     .sound = true,
     .send = ByTotal(Totalpacket_type::ChargeMarketGame, Values::none)},
    {.kind = Kind::CheckNoToAsk,
     .title = "PB_TEXT_NOASK_TITLE",
     .body = "PB_TEXT_NOASK_DESC",
     .sound = true,
     .yes = [](AskCall& a) { PartOf<ProcessButtonSetupPart>(a.ui()).setupmode(combat_text::IntOr(a.Field(0), 0)); }},
    {.kind = Kind::speedStudyRemainLowMinutes,
     .title = "PB_TEXT_SPEEDSTUDYIN5MINUTES_TITLE",
     .body = "PB_TEXT_SPEEDSTUDYIN5MINUTES_DESC",
     .args = StudyGirlsLeft,
     .yes = [](AskCall& a) { Requests(a).sendtotalpacket(Totalpacket_type::studyRoomSpeedUp, a.Field(1), "", false); }},
    {.kind = Kind::startCoffeeHouse,
     .title = "SVR_TEXT_COFFEEHOUSE",
     .look = Look::priceIcon,
     .priceSprite = true,
     .price = Pay(G::CoffeeHouseTicket),
     .yes =
         [](AskCall& a) {
           // The answer sends nothing once the market screen has gone, for instance if it closed
           // while the question was open.
           if (PartOf<ProcessButtonScreensPart>(a.ui()).MarketObj.alive()) {
             Requests(a).sendtotalpacket(Totalpacket_type::startCoffeeHouseGame, "", "", false);
           }
         }},
};
// Checked at compile time: a row inserted out of kind order stops the build instead of turning up
// as a wrong dialog at run time.
static_assert(InKindOrder(kKinds));

}  // namespace

// The span refers to the constant table itself, which lasts as long as the program, so callers may
// keep it.
std::span<const KindRule> LobbyConfirmKinds() { return kKinds; }

}  // namespace askcontent
