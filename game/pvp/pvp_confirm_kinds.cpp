// The confirmation kinds of the PvP fields, the dirty fight and the contest: the code of the kinds
// that compute something, their checks and answers, then their rows in kind order.
#include "game/pvp/pvp_kinds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/data/player/device_time.h"
#include "game/net/game_manager_access.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/pvp/process_button_contest_power_part.h"
#include "game/pvp/process_button_dirty_fight_challenge_part.h"
#include "game/pvp/process_button_pvp_series_part.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/worldmap/process_button_total_packet_part.h"

namespace askcontent {

namespace {

// 56 and 75: the PvP batch of 5 or 10 (times the parameter) fights, less the free ones.
void PvpBatchPrice(Ask& a) {
  // Parameter 3 on the batch of ten asks for 30 fights, and with a `pvpcount` of 4 that leaves 26
  // to pay, each at value2. A parameter of 1 or less counts as a single batch of ten, and the
  // batch of five ignores the parameter.
  const int64_t times = a.ParamNumber();
  const int64_t fights = a.kind() == Kind::gogopvp5 ? 5 : times > 1 ? 10 * times : 10;
  const int64_t paid = fights - a.Data(Slot::pvpcount);
  a.Pay(static_cast<int32_t>(a.Sys(SysId::pvpinfo, SysCol::value1)), a.Sys(SysId::pvpinfo, SysCol::value2) * paid);
}

// Fills the question for both the battle screen's entry and the lobby's. The parameter records
// which case was shown: "2" for a paid fight, "1" for a free one. The paid case returns early so
// that the free title and parameter don't overwrite it.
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

// Prices a challenge by the ticket picked in the choice popup, which is closed first because this
// question takes its place. The single-server and the total challenge keep separate popups, so the
// kind decides which handle is used.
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
  // Looked up by `part`, so the order of the rows doesn't matter. "1" and "2" differ only for the
  // answer, which gets the whole parameter; their title and ticket are the same.
  constexpr Ticket kTickets[] = {{"1", "PB_TEXT_WILLYOUUSECHALLENGE", G::ChallengeTicket},
                                 {"2", "PB_TEXT_WILLYOUUSECHALLENGE", G::ChallengeTicket},
                                 {"3", "PB_TEXT_WILLYOUUSESTABBING", G::StabbingTicket},
                                 {"4", "PB_TEXT_WILLYOUUSERECOVER", G::entryTicket},
                                 {"5", "PB_TEXT_WILLYOUUSESUPERSTABBING", G::superStabbingTicket},
                                 {"6", "PB_TEXT_WILLYOUUSEINFINITERECOVER", G::infiniteEntryTicket},
                                 {"7", "PB_TEXT_WILLYOUUSEBIGSUPERSTABBING", G::hyperStabbingTicket}};
  // The choice is the second '#' field: "x#3" gives "3" and so one StabbingTicket. Without a '#'
  // the choice is empty and matches no row.
  const std::vector<std::string_view> parts = combat_text::Split(a.Param(), '#');
  const std::string_view part = parts.size() > 1 ? parts[1] : std::string_view();
  for (const Ticket& ticket : kTickets) {
    if (ticket.part != part) continue;
    a.Title(ticket.title);
    return a.Pay(ticket.goods, 1);
  }
  // An absent or unlisted choice ends here: one unit of money, with no title set.
  a.Pay(G::money, 1);
}

// One goods id from the system row picks both the icon and the currency, so the two can't differ.
// The amount is field 0 of the parameter, the same field that `ReselectYes` sends on.
void ReselectPrice(Ask& a) {
  const int64_t goods = a.Sys(SysId::dirtyFightReselectGirlDia, SysCol::value1);
  a.Icon(std::string(a.Cell(GDM::goodstype, goods, GDM::goodstype_::icon)));
  a.Pay(static_cast<int32_t>(goods), a.FieldNumber(0));
}

// 80: a server ticket is paid only when no free fight is left and a ticket is held.
void ServerPvpPrice(Ask& a) {
  // Leaving early keeps the row's plain look, so a free fight shows no price. The case of neither
  // a fight nor a ticket is refused by `ServerPvpCheck`.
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
  // With no entry named there is no price to look up, so the body stays unset.
  if (a.Param().empty()) return;
  // One more entry: column value1 + the parameter of the two rows.
  const std::optional<int64_t> entry = Exactly(a.Param());
  // Reads one row at the entry's column: "2" reads value1 + 2 of the row. Text that is no number,
  // or an entry outside 0 to 4, is reported as missing and gives an empty string.
  const auto cell = [&](SysId row) -> std::string {
    if (!entry || *entry < 0 || *entry > 4) {
      a.Missing("systemdataTemplate " + std::to_string(Idx(row)) + " entry \"" + a.Param() + "\"");
      return {};
    }
    // Relies on the five columns from value1 on being consecutive in `SysCol`; inserting another
    // one between them would shift the prices.
    return std::string(a.Cell(GDM::systemdataTemplate, Idx(row), static_cast<SysCol>(Idx(SysCol::value1) + *entry)));
  };
  a.Body("PB_TEXT_DIRTYFIGHTTOTALADDENTERCHECK",
         {cell(SysId::dirtyFightAddEnterDia), cell(SysId::dirtyFightAddEnterMinusPoint)});
}

using Wait = ProcessButtonWaitingPart::eWaitingType;

PvpState& Pvp(const AskCall& a) { return PvpStateOf(a.ui()); }
ProcessButtonRequestPart& Requests(const AskCall& a) { return PartOf<ProcessButtonRequestPart>(a.ui()); }
void WaitFor(const AskCall& a, Wait type) { PartOf<ProcessButtonWaitingPart>(a.ui()).waitingpopup(type, ""); }

// 56 and 75: the batch's flag on the open PvP screen, set while its question is pending.
void ReleaseBatchFlag(ProcessButton& /*ui*/) {
  // Without this step a question that was closed would leave the flag set, and `BatchCheck` would
  // silently drop every later batch of five. With no PvP screen there is no flag to clear.
  if (battlefieldPVP* pvp = battlefieldPVP::instance) pvp->readyPVPContinuity = false;
}

// 56 and 75: the VIP grade or level, and cash for every fight of the batch left.
void BatchCheck(AskCall& a) {
  battlefieldPVP* pvp = battlefieldPVP::instance;
  if (a.kind() == Kind::gogopvp5) {
    // A second press while the first question is still pending ends here, before the sound.
    if (pvp != nullptr && pvp->readyPVPContinuity) return;
    SoundManager::Instance().Play(SoundType::Button12);
    if (pvp != nullptr) pvp->readyPVPContinuity = true;
  } else if (eng::Object* popup = Pvp(a).UseCountCheck.get()) {
    popup->destroy();
  }
  // Clears the flag before the message, because a refused batch leaves no question behind whose
  // closing would release it.
  auto refuse = [&](const char* descKey) {
    if (pvp != nullptr) pvp->readyPVPContinuity = false;
    a.Refuse("PB_TEXT_FAILED", descKey);
  };
  // Either condition is enough: grade 0 at level 50 passes, while grade 2 at level 49 is refused.
  if (!(AskPlayerSlot(Slot::vipTotalcrystallastgrade) > 2 || AskPlayerSlot(Slot::lv) >= 50)) {
    return refuse("PB_TEXT_VIPORLEVEL4");
  }
  int64_t fights = 5 - AskPlayerSlot(Slot::pvpcount);
  // The multiple counts from 2 up: 3 with a `pvpcount` of 4 leaves 26 fights to cover. A missing,
  // unreadable or smaller number means one batch of ten.
  if (a.kind() == Kind::gogopvp10) {
    const int64_t n = combat_text::ParseLong(a.Param()).value_or(0);
    fights = n >= 2 ? 10 * n - AskPlayerSlot(Slot::pvpcount) : 10 - AskPlayerSlot(Slot::pvpcount);
  }
  if (AskPlayerSlot(Slot::cash) < fights * SystemNumber(SysId::pvpinfo, SysCol::value2)) return refuse("SVR_TEXT_0011");
  Opens(a);
}

// 56 and 75: the price's goods (`pvpinfo`) must cover every fight left; short in one of
// the first three goods, the charge question asks instead.
void BatchYes(AskCall& a) {
  const int64_t fights = a.kind() == Kind::gogopvp5 ? 5 : 10;
  const int32_t goods = combat_text::IntOr(GDM::systemdataTemplate(SysId::pvpinfo, SysCol::value1), 0);
  const int64_t price = combat_text::ParseLong(GDM::systemdataTemplate(SysId::pvpinfo, SysCol::value2)).value_or(0);
  // The goods row names the player slot that holds the currency. An unreadable or out-of-range
  // slot counts as owning 0, which keeps the index into `Data_int` within its bounds.
  const int32_t slot = combat_text::IntOr(GDM::goodstype(goods, GDM::goodstype_::linkintdata), -1);
  const int64_t owned = slot >= 0 && slot < Idx(Slot::max) ? a.player().Data_int[static_cast<Slot>(slot)] : 0;
  if (owned < price * (fights - AskPlayerSlot(Slot::pvpcount))) {
    // Neither way out below starts the series, so the hold taken for this question is given up
    // before the next popup opens.
    a.confirm().ReleaseAskHolds(a.kind());
    if (goods >= 1 && goods <= 3) return a.Open(Kind::gocharge, std::to_string(goods), false);
    return a.Refuse("PB_TEXT_FAILED", "SVR_TEXT_0011");
  }
  if (a.kind() == Kind::gogopvp5) return PartOf<ProcessButtonPvpSeriesPart>(a.ui()).StartPVP5();
  PartOf<ProcessButtonPvpSeriesPart>(a.ui()).StartPVP10(combat_text::IntOr(a.Param(), 0));
}

// The device's local weekday (Sunday 0 ... Saturday 6) and hour.
struct LocalTime {
  int32_t weekday;
  int32_t hour;
};
// Splits the device time, in seconds, into whole days and the seconds of the day. Day 0 gives (0 +
// 7 + 4) % 7 = 4, Thursday.
LocalTime DeviceLocalTime() {
  constexpr int64_t kDay = 86400;
  const int64_t now = devicetime::Now();
  int64_t days = now / kDay;
  int64_t second = now % kDay;
  // Division rounds toward zero, so a time before 1970 needs moving down a day: -1 becomes day -1
  // and second 86399, which is Wednesday, hour 23.
  if (second < 0) {
    second += kDay;
    --days;
  }
  // 1 January 1970 was a Thursday.
  const int32_t weekday = static_cast<int32_t>(((days % 7) + 7 + 4) % 7);
  return {weekday, static_cast<int32_t>(second / 3600)};
}

// 80: the all-server fight's weekdays and its night break, then an entry or a ticket.
void ServerPvpCheck(AskCall& a) {
  const LocalTime local = DeviceLocalTime();
  ProcessButtonMessagePart& boxes = PartOf<ProcessButtonMessagePart>(a.ui());
  const std::string& openDays = PartOf<GameManagerOpenSchedulePart>(a.game()).pvpTotalOpenDay;
  // An empty day list sets no weekday limit; only the night break and the entry count apply then.
  if (!openDays.empty()) {
    static constexpr const char* kDayKeys[] = {"PB_TEXT_SUN",   "PB_TEXT_MON", "PB_TEXT_THES", "PB_TEXT_WED",
                                               "PB_TEXT_THURS", "PB_TEXT_FRI", "PB_TEXT_SAT"};
    std::vector<std::string_view> entries;
    // Empty entries are dropped first, so "1,,3" reads as two days and the spacing of the message
    // stays even.
    for (std::string_view entry : combat_text::Split(openDays, ',')) {
      if (!entry.empty()) entries.push_back(entry);
    }
    std::string display;
    bool collected = false, today = false;
    for (size_t i = 0; i < entries.size(); ++i) {
      // Any number counts as a listed day, but only 0 to 6 has a name to show. An entry that is no
      // number is left out of the comparison.
      if (const std::optional<int32_t> day = combat_text::ParseInt(entries[i])) {
        collected = true;
        today = today || *day == local.weekday;
        if (*day >= 0 && *day <= 6) display += TextManager::Instance().GetString(kDayKeys[*day]);
      }
      if (i + 1 < entries.size()) display += ' ';
    }
    // A list without a single number doesn't close the fight. "1,3,5" on a Tuesday (2) does, and
    // the message names Monday, Wednesday and Friday.
    if (collected && !today) {
      const std::string args[] = {display};
      return boxes.MessageBox(false, "", TextManager::Instance().GetString("SVR_TEXT_0417"),
                              Util::FormatText(TextManager::Instance().GetString("SVR_TEXT_0538"), args), "main");
    }
  }
  // Covers 00:00 to 04:59 device time. It comes after the weekday test, so on a closed day the
  // player reads the open days instead.
  if (local.hour >= 0 && local.hour <= 4) {
    return boxes.MessageBox_TextKey(false, "", "SVR_TEXT_0351", "SVR_TEXT_0352", "main");
  }
  // Either a free fight or a ticket will do; `ServerPvpPrice` then decides which one the question
  // shows.
  if (AskPlayerSlot(Slot::pvpTotalCount) > 0 || AskPlayerSlot(Slot::PvpServerTicket) > 0) return Opens(a);
  a.Refuse("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHENTRYCOUNT");
}

// Where the dirty-fight entry leads today: a day of the server's own fights (with the
// position of today in the second day list), a day of the total fight, or no fight.
struct EntryDay {
  // Refused is the default, so a schedule that matches nothing needs no case of its own.
  // `position` has a meaning only for `serverDay`.
  enum class Kind { refused, serverDay, totalDay } kind = Kind::refused;
  int32_t position = 0;
};
// The schedule is split at '*': field 1 lists the total fight's days, field 2 the server's own,
// and field 0 isn't read. With "a*6*1,3", today "3" gives `serverDay` at position 1, today "6"
// gives `totalDay`, and today "2" is refused.
EntryDay EntryDayOf(std::string_view schedule, std::string_view today) {
  if (schedule.empty()) return {};
  const std::vector<std::string_view> parts = combat_text::Split(schedule, '*');
  auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
  bool totalDay = false;
  for (std::string_view day : combat_text::Split(part(1), ',')) totalDay = totalDay || (!day.empty() && day == today);
  const std::vector<std::string_view> serverDays = combat_text::Split(part(2), ',');
  for (size_t i = 0; i < serverDays.size(); ++i) {
    // Empty entries are skipped but still counted, so the position is the place in the list as
    // written: 1 for "3" in ",3".
    if (serverDays[i].empty() || serverDays[i] != today) continue;
    // A day in both lists belongs to the total fight, so the server position is returned only when
    // `totalDay` is false.
    if (!totalDay) return {EntryDay::Kind::serverDay, static_cast<int32_t>(i)};
    break;
  }
  if (totalDay) return {EntryDay::Kind::totalDay, 0};
  return {};
}

// 95: today's schedule picks the entry.
void DirtyFightEntryCheck(AskCall& a) {
  const EntryDay entry =
      EntryDayOf(PartOf<GameManagerOpenSchedulePart>(a.game()).dirtyFightServerSchedule, std::to_string(ProcessButtonContentPart::GetCurrentDay()));
  switch (entry.kind) {
    case EntryDay::Kind::refused:
      return a.Refuse("SVR_TEXT_0375", "SVR_TEXT_0518");
    case EntryDay::Kind::serverDay:
      // The position travels on as the parameter, from which `DirtyFightEntry` picks the price
      // column.
      return a.Open(a.kind(), std::to_string(entry.position));
    case EntryDay::Kind::totalDay:
      // The total fight needs a ticket; without one the player is led to the ticket store's
      // question instead.
      if (AskPlayerSlot(Slot::MortalFightTicket) < 1) return a.Open(Kind::goTodirtyFightTotalTicketStore, "");
      return a.Open(a.kind(), "8");
  }
}

// 95: "8" the total fight; an index, a ticket and that entry's price.
void DirtyFightEntryYes(AskCall& a) {
  const std::string& param = a.Param();
  if (param.empty()) return;
  if (param == "8") return Requests(a).sendtotalpacket(Totalpacket_type::DirtyFightTotalMainInfo, "", "", false);
  // The parameter is text, so anything but a whole number from 0 up is logged and nothing is sent.
  const std::optional<int32_t> index = combat_text::ParseInt(param);
  if (!index || *index < 0) {
    eng::log_warning("dirty-fight entry: \"{}\" is no entry index", param);
    return;
  }
  const std::optional<int64_t> price =
      combat_text::ParseLong(GDM::systemdataTemplate.Cell(Idx(SysId::dirtyFightAddEnterDia), *index + 2));
  // The ticket is looked at before the crystals, so a player short of both is sent to the store
  // question and not told about the price.
  if (AskPlayerSlot(Slot::MortalFightTicket) < 1) return a.Open(Kind::goTodirtyFightTotalTicketStore, "");
  if (AskPlayerSlot(Slot::crystal) < price.value_or(0)) return a.Refuse("PB_TEXT_SERVERDIRTYFIGHT", "SVR_TEXT_0450");
  Requests(a).sendtotalpacket(Totalpacket_type::DirtyFightTotalMainInfo, "", "", false);
}

void ReselectYes(AskCall& a, Totalpacket_type type) {
  PartOf<ProcessButtonTotalPacketPart>(a.ui()).SendTotalPacketType(type, a.Field(0), "", "");
}

// 56 and 75: the batches of 5 and of 10 fights, each with its own don't-ask-again option.
constexpr KindRule BatchRow(Kind kind, int32_t noAsk) {
  // Both batches share the same hooks, which tell them apart by `a.kind()`. A change to one of
  // these functions therefore affects both.
  return {.kind = kind,
          .title = "PB_TEXT_PVPFIELD",
          .look = Look::price,
          .own = PvpBatchPrice,
          .check = BatchCheck,
          .yes = BatchYes,
          .release = ReleaseBatchFlag,
          .noAsk = noAsk};
}

// A field left out of a row keeps the default of `KindRule`. The two paid-or-free entries,
// `gogopvp` and `gogopvpLobby`, share don't-ask-again option 14, while the batches use 15 and 16.
constexpr KindRule kKinds[] = {
    {.kind = Kind::gogopvp,
     .own = PvpEntry,
     .sound = true,
     .yes =
         [](AskCall& a) {
           // The result sounds of a finished battle could still be playing when the next one is
           // entered from its screen. The lobby's row has no such step.
           SoundManager::Instance().StopSE(SoundType::SE_Victory);
           SoundManager::Instance().StopSE(SoundType::SE_Lose);
           WaitFor(a, Wait::pvp);
         },
     .noAsk = 14,
     .noAskHidden = true},
    BatchRow(Kind::gogopvp5, 15),
    {.kind = Kind::dirtyFightChallenge,
     .look = Look::price,
     .own = ChallengeTicket,
     .yes = [](AskCall& a) { PartOf<ProcessButtonDirtyFightChallengePart>(a.ui()).OnClickDirtyFightChallenge(a.Param()); }},
    {.kind = Kind::dirtyFightReselect,
     .title = "PB_TEXT_DIRTYFIGHTGIRLRESELECT",
     .look = Look::priceIcon,
     .own = ReselectPrice,
     .yes = [](AskCall& a) { ReselectYes(a, Totalpacket_type::dirtyFightReselectGirl); }},
    BatchRow(Kind::gogopvp10, 16),
    {.kind = Kind::gogopvpTotal,
     .title = "PB_TEXT_SERVERPVPFIELD",
     .body = "PB_TEXT_ENTERPVPTOTAL",
     .own = ServerPvpPrice,
     .check = ServerPvpCheck,
     .yes = [](AskCall& a) { WaitFor(a, Wait::pvpTotal); }},
    {.kind = Kind::goTodirtyFightTotalTicketStore,
     .title = "PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_TITLE",
     .body = "PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_DESC",
     .yes = [](AskCall& a) { PartOf<ProcessButtonNavigationPart>(a.ui()).GoToPointStore(); }},
    {.kind = Kind::dirtyFightEnter,
     .title = "PB_TEXT_SERVERDIRTYFIGHT",
     .own = DirtyFightEntry,
     .check = DirtyFightEntryCheck,
     .yes = DirtyFightEntryYes},
    {.kind = Kind::dirtyFightTotalChallenge,
     .look = Look::price,
     .own = ChallengeTicket,
     .yes = [](AskCall& a) { PartOf<ProcessButtonDirtyFightChallengePart>(a.ui()).OnClickDirtyFightTotalChallenge(a.Param()); }},
    {.kind = Kind::dirtyFightTotalReselect,
     .title = "PB_TEXT_DIRTYFIGHTTOTALGIRLRESELECT",
     .look = Look::priceIcon,
     .own = ReselectPrice,
     .yes = [](AskCall& a) { ReselectYes(a, Totalpacket_type::dirtyFightTotalReselectGirl); }},
    {.kind = Kind::MoveContestSelectGirlPowerUp,
     .title = "GM_TEXT_CONTESTSELECTGIRLPOWERUPTITLE",
     .body = "GM_TEXT_CONTESTSELECTGIRLPOWERUPDESC",
     .yes = [](AskCall& a) { PartOf<ProcessButtonContestPowerPart>(a.ui()).MoveContestSelectGirlPowerUp(); }},
    {.kind = Kind::gogopvpLobby,
     .own = PvpEntry,
     .check =
         [](AskCall& a) {
           // Stored before the question opens, with the same meaning as the parameter set by
           // `PvpEntry`: "2" paid, "1" free.
           Pvp(a).pvpgoods = AskPlayerSlot(Slot::pvpcount) < 1 ? "2" : "1";
           Opens(a);
         },
     .yes = [](AskCall& a) { WaitFor(a, Wait::pvp); },
     .noAsk = 14},
};
// A row added out of kind order stops the build here.
static_assert(InKindOrder(kKinds));

}  // namespace

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const KindRule> PvpConfirmKinds() { return kKinds; }

}  // namespace askcontent
