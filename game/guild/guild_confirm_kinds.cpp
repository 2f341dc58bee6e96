// The confirmation kinds of the guild (leaving, offices, dungeon, emblem, name, scouting): the code of the kinds
// that compute something, then their rows in kind order.
#include <string>
#include <string_view>

#include "game/guild/process_button_guild_part.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_fwd.h"

namespace askcontent {

namespace {

// 33: leaving a guild with a scout transfer pending costs what the answer checks.
void LeaveGuild(Ask& a) {
  ProcessButton& ui = a.ui();
  if (PartOf<ProcessButtonGuildPart>(ui).MytransperCost <= 0) return a.Body(a.Text("PB_TEXT_WILLYOUEXITGUILD"));
  a.Body("PB_TEXT_EXPIRESCOUTON", {std::to_string(PartOf<ProcessButtonGuildPart>(ui).GuildExpireDay), std::to_string(GuildLeaveCost(ui))});
}

// 112: the answer to a scout letter (field 1 "1" yes, "2" no).
void ScoutAnswer(Ask& a) {
  if (a.Field(1) != "1" && a.Field(1) != "2") return;
  a.Title("PB_TEXT_SCOUT");
  a.Body(a.Text(a.Field(1) == "1" ? "PB_TEXT_SCOUTACKYES" : "PB_TEXT_SCOUTACKNO"));
}

constexpr KindRule kKinds[] = {
    {.kind = Kind::guildout, .title = "PB_TEXT_EXITGUILD", .own = LeaveGuild},
    {.kind = Kind::enterguilddungeon, .title = "PB_TEXT_ENTERDUNGEON", .body = "PB_TEXT_WILLYOUENTERDUNGEON"},
    {.kind = Kind::guilddungeonopen, .title = "PB_TEXT_GUILDDUNGEON", .body = "PB_TEXT_OPENDUNGEONGUILDPROPERTY",
     .args = [](Ask& a) -> Args {
       return {std::string(a.Cell(GDM::guilddungeon, a.ParamNumber(), GDM::guilddungeon_::priceguildpoint))};
     },
     .sound = true},
    {.kind = Kind::GuildMasterCommission, .title = "PB_TEXT_CHANGEGUILDMASTER",
     .body = "PB_TEXT_WILLYOUCHANGEGUILDMASTER"},
    {.kind = Kind::GuildSubMasterAppoint, .title = "PB_TEXT_CHOOSESUBGUILDMASTER",
     .body = "PB_TEXT_WILLYOUCHOOSESUBGUILDMASTER"},
    {.kind = Kind::GuildMemberBan, .title = "PB_TEXT_EXPELGUILDMEMBER", .body = "PB_TEXT_WILLYOUEXPELMEMBER"},
    {.kind = Kind::GuildMasterChange, .title = "PB_TEXT_CHANGEGUILDMASTERPLZ",
     .body = "PB_TEXT_WILLYOUREQUESTCHANGEMASTER"},
    {.kind = Kind::guilddungeonopenDia, .title = "PB_TEXT_GUILDDUNGEON", .body = "PB_TEXT_OPENDUNGEONDIA",
     .args = [](Ask& a) -> Args {
       return {std::string(a.Cell(GDM::guilddungeon, a.ParamNumber(), GDM::guilddungeon_::priceDia))};
     },
     .sound = true},
    {.kind = Kind::guilddungeonopenFree, .title = "PB_TEXT_GUILDDUNGEON", .body = "PB_TEXT_OPENDUNGEONFORFREE",
     .args = [](Ask&) -> Args { return {"0"}; },
     // Answered as the paid opening, which opens it free of charge.
     .own = [](Ask& a) { a.SetKind(Kind::guilddungeonopenDia); }, .sound = true},
    {.kind = Kind::guildemblem, .title = "PB_TEXT_MAKEGUILDMARK", .body = "PB_TEXT_MAKEGUILDMARKCHECK"},
    {.kind = Kind::changeguildname, .title = "PB_TEXT_CHANGEGUILDNAME", .body = "PB_TEXT_WOULDYOULIKETHIS",
     .own = TypedNameBeforeBody},
    {.kind = Kind::recovery_GuildDungeon_Girl, .title = "PB_TEXT_GUILDDUNGEON1",
     .body = "PB_TEXT_USERECOVERTICKETCHECK",
     .look = Look::icon, .icon = "CommonEntryTicket"},
    {.kind = Kind::guildemblemBuy, .title = "PB_TEXT_BUYGUILDMARK", .look = Look::priceIcon, .priceSprite = true,
     .own = [](Ask& a) { a.Pay(static_cast<int32_t>(a.FieldNumber(1)), a.FieldNumber(2)); }},
    {.kind = Kind::moveGuildbyScout, .own = ScoutAnswer},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const KindRule> GuildConfirmKinds() { return kKinds; }

}  // namespace askcontent
