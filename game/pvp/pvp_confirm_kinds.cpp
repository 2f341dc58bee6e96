// The confirmation kinds of the PvP fields, the dirty fight and the contest: the code of the kinds
// that compute something, then their rows in kind order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/data/combat/list_text.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace askcontent {

namespace {

// 56 and 75: the PvP batch of 5 or 10 (times the parameter) fights, less the free ones.
void PvpBatchPrice(Ask& a) {
  const int64_t times = a.ParamNumber();
  const int64_t fights = a.kind() == Kind::gogopvp5 ? 5 : times > 1 ? 10 * times : 10;
  const int64_t paid = fights - a.Data(Slot::pvpcount);
  a.Pay(static_cast<int32_t>(a.Sys(SysId::pvpinfo, SysCol::value1)), a.Sys(SysId::pvpinfo, SysCol::value2) * paid);
}

void PvpEntry(Ask& a) {
  if (a.Data(Slot::pvpcount) <= 0) {
    a.Title("PB_TEXT_WILLYOUENTER");
    a.Show(Look::price);
    a.Pay(PayRow(SysId::pvpinfo));
    a.SetParam("2");
    // The lobby's entry takes its answer for a paid fight too; the other one asks.
    if (a.kind() == Kind::gogopvp) a.content().answerAtOnce = false;
    return;
  }
  a.Title("PB_TEXT_PVPFIELD");
  a.Body(a.Text("PB_TEXT_WILLYOUENTER"));
  a.SetParam("1");
}

void ChallengeTicket(Ask& a) {
  ProcessButton& ui = a.ui();
  eng::Handle<eng::Object>& choice =
      a.kind() == Kind::dirtyFightChallenge ? PartOf<ProcessButtonScreensPart>(ui).StabbingTicketSelectObj : PartOf<ProcessButtonScreensPart>(ui).StabbingTicketSelectTotalObj;
  if (eng::Object* open = choice.get()) open->destroy();
  struct Ticket {
    std::string_view part;
    const char* title;
    Goods goods;
  };
  constexpr Ticket kTickets[] = {{"1", "PB_TEXT_WILLYOUUSECHALLENGE", G::ChallengeTicket},
                                 {"2", "PB_TEXT_WILLYOUUSECHALLENGE", G::ChallengeTicket},
                                 {"3", "PB_TEXT_WILLYOUUSESTABBING", G::StabbingTicket},
                                 {"4", "PB_TEXT_WILLYOUUSERECOVER", G::entryTicket},
                                 {"5", "PB_TEXT_WILLYOUUSESUPERSTABBING", G::superStabbingTicket},
                                 {"6", "PB_TEXT_WILLYOUUSEINFINITERECOVER", G::infiniteEntryTicket},
                                 {"7", "PB_TEXT_WILLYOUUSEBIGSUPERSTABBING", G::hyperStabbingTicket}};
  const std::vector<std::string_view> parts = combat_text::Split(a.Param(), '#');
  const std::string_view part = parts.size() > 1 ? parts[1] : std::string_view();
  for (const Ticket& ticket : kTickets) {
    if (ticket.part != part) continue;
    a.Title(ticket.title);
    return a.Pay(ticket.goods, 1);
  }
  a.Pay(G::money, 1);
}

void ReselectPrice(Ask& a) {
  const int64_t goods = a.Sys(SysId::dirtyFightReselectGirlDia, SysCol::value1);
  a.Icon(std::string(a.Cell(GDM::goodstype, goods, GDM::goodstype_::icon)));
  a.Pay(static_cast<int32_t>(goods), a.FieldNumber(0));
}

// 80: a server ticket is paid only when no free fight is left and a ticket is held.
void ServerPvpPrice(Ask& a) {
  if (a.Data(Slot::pvpTotalCount) > 0 || a.Data(Slot::PvpServerTicket) < 1) return;
  a.Show(Look::price);
  a.Pay(G::PvpServerTicket, 1);
}

// 95: the total dirty fight ("8", with its ticket) or one more entry, whose price and point
// loss the parameter's column of the two rows gives.
void DirtyFightEntry(Ask& a) {
  if (a.Param() == "8") {
    a.Body(a.Text("PB_TEXT_DIRTYFIGHTTOTALENTERCHECK"));
    a.Show(Look::icon);
    return a.Icon("MortalFightTicket");
  }
  if (a.Param().empty()) return;
  // One more entry: column value1 + the parameter of the two rows.
  const std::optional<int64_t> entry = Exactly(a.Param());
  const auto cell = [&](SysId row) -> std::string {
    if (!entry || *entry < 0 || *entry > 4) {
      a.Missing("systemdataTemplate " + std::to_string(Idx(row)) + " entry \"" + a.Param() + "\"");
      return {};
    }
    return std::string(a.Cell(GDM::systemdataTemplate, Idx(row), static_cast<SysCol>(Idx(SysCol::value1) + *entry)));
  };
  a.Body("PB_TEXT_DIRTYFIGHTTOTALADDENTERCHECK",
         {cell(SysId::dirtyFightAddEnterDia), cell(SysId::dirtyFightAddEnterMinusPoint)});
}

constexpr KindRule kKinds[] = {
    {.kind = Kind::gogopvp, .own = PvpEntry, .sound = true},
    {.kind = Kind::gogopvp5, .title = "PB_TEXT_PVPFIELD", .look = Look::price, .own = PvpBatchPrice},
    {.kind = Kind::dirtyFightChallenge, .look = Look::price, .own = ChallengeTicket},
    {.kind = Kind::dirtyFightReselect, .title = "PB_TEXT_DIRTYFIGHTGIRLRESELECT", .look = Look::priceIcon,
     .own = ReselectPrice},
    {.kind = Kind::gogopvp10, .title = "PB_TEXT_PVPFIELD", .look = Look::price, .own = PvpBatchPrice},
    {.kind = Kind::gogopvpTotal, .title = "PB_TEXT_SERVERPVPFIELD", .body = "PB_TEXT_ENTERPVPTOTAL",
     .own = ServerPvpPrice},
    {.kind = Kind::goTodirtyFightTotalTicketStore, .title = "PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_TITLE",
     .body = "PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_DESC"},
    {.kind = Kind::dirtyFightEnter, .title = "PB_TEXT_SERVERDIRTYFIGHT", .own = DirtyFightEntry},
    {.kind = Kind::dirtyFightTotalChallenge, .look = Look::price, .own = ChallengeTicket},
    {.kind = Kind::dirtyFightTotalReselect, .title = "PB_TEXT_DIRTYFIGHTTOTALGIRLRESELECT", .look = Look::priceIcon,
     .own = ReselectPrice},
    {.kind = Kind::MoveContestSelectGirlPowerUp, .title = "GM_TEXT_CONTESTSELECTGIRLPOWERUPTITLE",
     .body = "GM_TEXT_CONTESTSELECTGIRLPOWERUPDESC"},
    {.kind = Kind::gogopvpLobby, .own = PvpEntry},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const KindRule> PvpConfirmKinds() { return kKinds; }

}  // namespace askcontent
