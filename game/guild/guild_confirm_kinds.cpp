// The confirmation kinds of the guild (leaving, offices, dungeon, emblem, name, scouting): the code of the kinds
// that compute something, their checks and answers, then their rows in kind order.
#include "game/guild/guild_kinds.h"

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/combat/list_text.h"
#include "game/data/guild/guild_manager.h"
#include "game/guild/guild_social_states.h"
#include "game/net/file_manager.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

// The crystals needed to leave while a scout transfer is pending: the stored cost plus half,
// rounded down. A stored 100 gives 150 and 101 gives 151; zero or less means no charge. The
// question and its answer both call this, so the amount shown and the amount checked follow one
// formula.
int64_t GuildLeaveCost(const ProcessButton& ui) {
  const int64_t stored = ScoutStateOf(ui).MytransperCost;
  return stored > 0 ? stored + stored / 2 : 0;
}

namespace askcontent {

namespace {

ProcessButtonRequestPart& Requests(const AskCall& a) { return PartOf<ProcessButtonRequestPart>(a.ui()); }
// Read from the player's slots at the moment of sending, as text for the packet.
std::string GuildIndex() { return std::to_string(AskPlayerSlot(Slot::guildindex)); }

// 33: leaving a guild with a scout transfer pending costs what the answer checks.
void LeaveGuild(Ask& a) {
  ProcessButton& ui = a.ui();
  // With no transfer cost this is the plain question. Otherwise the text names the expiry days and
  // the cost, for example 150 for a stored 100.
  if (ScoutStateOf(ui).MytransperCost <= 0) return a.Body(a.Text("PB_TEXT_WILLYOUEXITGUILD"));
  a.Body("PB_TEXT_EXPIRESCOUTON", {std::to_string(ScoutStateOf(ui).GuildExpireDay), std::to_string(GuildLeaveCost(ui))});
}

// 112: the answer to a scout letter (field 1 "1" yes, "2" no).
void ScoutAnswer(Ask& a) {
  // Any other value sets neither title nor body, and the kind's row supplies none either.
  if (a.Field(1) != "1" && a.Field(1) != "2") return;
  a.Title("PB_TEXT_SCOUT");
  a.Body(a.Text(a.Field(1) == "1" ? "PB_TEXT_SCOUTACKYES" : "PB_TEXT_SCOUTACKNO"));
}

// 33: the cost the question showed must be there still.
void LeaveGuildYes(AskCall& a) {
  const ScoutState& guild = ScoutStateOf(a.ui());
  // Crystals can change while the question is open, so the balance is compared again: with a cost
  // of 150, 150 passes and 149 is refused. No cost means no balance check.
  if (guild.MytransperCost <= 0 || AskPlayerSlot(Slot::crystal) >= GuildLeaveCost(a.ui())) {
    Requests(a).sendtotalpacket(Totalpacket_type::outguild, GuildIndex(), "", false);
    // The guild chat is dropped as soon as the request goes out, without waiting for its reply.
    GuildChatStateOf(a.ui()).dicguildChatting.clear();
    return;
  }
  a.Refuse("SVR_TEXT_0158", "SVR_TEXT_0450");
}

// 36 and 49: the dungeon row's id.
void OpenDungeonYes(AskCall& a) {
  // A parameter that is not a number becomes row -1 instead of passing for a real row 0.
  const std::string id(GDM::guilddungeon(combat_text::IntOr(a.Param(), -1), GDM::guilddungeon_::id));
  Requests(a).sendtotalpacket(
      a.kind() == Kind::guilddungeonopen ? Totalpacket_type::guilddungeonopen : Totalpacket_type::guilddungeonopenDia,
      id, "", false);
}

// 88: emblems are bought by the guild's master or sub-master only.
void EmblemBuyCheck(AskCall& a) {
  const GuildManager* guild = GuildManager::instance.get();
  // An empty own id must not count as a leader: it would equal an office field that is empty, such
  // as that of a guild without a sub-master.
  const bool leader = guild != nullptr && !FileManager::id.empty() &&
                      (FileManager::id == guild->guildData[Idx(GuildManager::SP_Guild::guildmasterid)] ||
                       FileManager::id == guild->guildData[Idx(GuildManager::SP_Guild::GuildSubMasterID)]);
  if (!leader) return a.Refuse("PB_TEXT_FAILED", "PB_TEXT_GUILDMASTERSONLY");
  Opens(a);
}

// Removes the scout letter if it is still on screen; a letter already gone is no error.
void DestroyScoutLetter(const AskCall& a) {
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(a.ui()).GuildScoutMessagePopUp.get()) popup->destroy();
}

// One row per kind, in kind order, so a new row goes at its kind's place. Members left out keep
// their defaults. A yes is handled by `send` for a plain packet or by `yes` for code;
// `guilddungeonopenFree` has neither because it turns into another kind.
constexpr KindRule kKinds[] = {
    {.kind = Kind::guildout, .title = "PB_TEXT_EXITGUILD", .own = LeaveGuild, .yes = LeaveGuildYes},
    {.kind = Kind::enterguilddungeon,
     .title = "PB_TEXT_ENTERDUNGEON",
     .body = "PB_TEXT_WILLYOUENTERDUNGEON",
     .send = ByPacket(PACKETTYPE::PT_startguilddungeon),
     .noAsk = 31},
    {.kind = Kind::guilddungeonopen,
     .title = "PB_TEXT_GUILDDUNGEON",
     .body = "PB_TEXT_OPENDUNGEONGUILDPROPERTY",
     .args = [](Ask& a) -> Args {
       // The price comes from the dungeon row named by the parameter, the row from which
       // `OpenDungeonYes` takes the id to send.
       return {std::string(a.Cell(GDM::guilddungeon, a.ParamNumber(), GDM::guilddungeon_::priceguildpoint))};
     },
     .sound = true,
     .yes = OpenDungeonYes},
    {.kind = Kind::GuildMasterCommission,
     .title = "PB_TEXT_CHANGEGUILDMASTER",
     .body = "PB_TEXT_WILLYOUCHANGEGUILDMASTER",
     .send = ByTotal3(Totalpacket_type::changeguildmemberinfo, true)},
    {.kind = Kind::GuildSubMasterAppoint,
     .title = "PB_TEXT_CHOOSESUBGUILDMASTER",
     .body = "PB_TEXT_WILLYOUCHOOSESUBGUILDMASTER",
     .send = ByTotal3(Totalpacket_type::changeguildmemberinfo, true)},
    {.kind = Kind::GuildMemberBan,
     .title = "PB_TEXT_EXPELGUILDMEMBER",
     .body = "PB_TEXT_WILLYOUEXPELMEMBER",
     .send = ByTotal(Totalpacket_type::deleteguilduser)},
    {.kind = Kind::GuildMasterChange,
     .title = "PB_TEXT_CHANGEGUILDMASTERPLZ",
     .body = "PB_TEXT_WILLYOUREQUESTCHANGEMASTER",
     .yes =
         [](AskCall& a) { Requests(a).sendtotalpacket(Totalpacket_type::GuildMasterChange, GuildIndex(), "", false); }},
    {.kind = Kind::guilddungeonopenDia,
     .title = "PB_TEXT_GUILDDUNGEON",
     .body = "PB_TEXT_OPENDUNGEONDIA",
     .args = [](Ask& a) -> Args {
       return {std::string(a.Cell(GDM::guilddungeon, a.ParamNumber(), GDM::guilddungeon_::priceDia))};
     },
     .sound = true,
     .yes = OpenDungeonYes},
    {.kind = Kind::guilddungeonopenFree,
     .title = "PB_TEXT_GUILDDUNGEON",
     .body = "PB_TEXT_OPENDUNGEONFORFREE",
     .args = [](Ask&) -> Args { return {"0"}; },
     // Answered as the paid opening, which opens it free of charge.
     .own = [](Ask& a) { a.SetKind(Kind::guilddungeonopenDia); },
     .sound = true},
    {.kind = Kind::guildemblem,
     .title = "PB_TEXT_MAKEGUILDMARK",
     .body = "PB_TEXT_MAKEGUILDMARKCHECK",
     .check =
         [](AskCall& a) {
           // The sound comes before the test, so it plays for a refused emblem too.
           SoundManager::Instance().Play(SoundType::Button12);
           if (a.Field(0) == "0") return a.Refuse("PB_TEXT_FAILED", "PB_TEXT_SELECTEDWRONGEMBLEM");
           Opens(a);
         },
     .send = ByTotal(Totalpacket_type::guildemblemmark, Values::field0)},
    {.kind = Kind::changeguildname,
     .title = "PB_TEXT_CHANGEGUILDNAME",
     .body = "PB_TEXT_WOULDYOULIKETHIS",
     .own = TypedNameBeforeBody,
     .check = NameCheck,
     .yes = [](AskCall& a) { SendNameAndClose(a, Totalpacket_type::ChangeGuildName); }},
    {.kind = Kind::recovery_GuildDungeon_Girl,
     .title = "PB_TEXT_GUILDDUNGEON1",
     .body = "PB_TEXT_USERECOVERTICKETCHECK",
     .look = Look::icon,
     .icon = "CommonEntryTicket",
     .send = ByTotal(Totalpacket_type::recoveryGuildDungeonAttackGirls)},
    {.kind = Kind::guildemblemBuy,
     .title = "PB_TEXT_BUYGUILDMARK",
     .look = Look::priceIcon,
     .priceSprite = true,
     .own = [](Ask& a) { a.Pay(static_cast<int32_t>(a.FieldNumber(1)), a.FieldNumber(2)); },
     .check = EmblemBuyCheck,
     .send = ByTotal(Totalpacket_type::guildemblembuy, Values::field0)},
    {.kind = Kind::moveGuildbyScout,
     .own = ScoutAnswer,
     .yes =
         [](AskCall& a) {
           // Yes here confirms the choice already in field 1, so both accepting and declining the
           // scout pass through this code. The letter is removed first, then the three fields go
           // out in their order.
           DestroyScoutLetter(a);
           Requests(a).sendtotalpacket3(Totalpacket_type::ScoutAck, a.Field(0), a.Field(1), a.Field(2), true);
         }},
};
// A row out of kind order stops the build instead of pairing a kind with the wrong rule.
static_assert(InKindOrder(kKinds));

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const KindRule> GuildConfirmKinds() { return kKinds; }

}  // namespace askcontent
