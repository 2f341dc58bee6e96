// The confirmation kinds of the legend and mystery dungeons and the dimension crack: the code of the kinds
// that compute something, their checks and answers, then their rows in kind order.
#include "game/battle/battle_kinds.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/data/combat/list_text.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace askcontent {

namespace {

// 57: the ticket of the legend dungeon in the parameter.
void LegendDungeonTicket(Ask& a) {
  // Indexed directly by dungeon number, so slot 0 only fills the gap and the table must keep ten
  // entries for the 1 to 9 test below. Dungeons 7 to 9 take the same tickets as 1 to 3: dungeon 8
  // costs a DarkDungeonTicket, as dungeon 2 does.
  constexpr Goods kTickets[] = {G::money,
                                G::DimentionDungeonTicket, G::DarkDungeonTicket, G::CelestialDungeonTicket,
                                G::GirlClassEXDungeonTicket, G::BloodDungeonTicket, G::SpecialDungeonTicket,
                                G::DimentionDungeonTicket, G::DarkDungeonTicket, G::CelestialDungeonTicket};
  // A parameter that yields no number becomes 0, which the range test turns into the money
  // fallback.
  const int64_t dungeon = Exactly(a.Param()).value_or(0);
  // The range test comes before the lookup because the number arrives as text from the caller and
  // would otherwise index outside the table. The amount is one ticket whichever dungeon it is.
  a.Pay(dungeon >= 1 && dungeon <= 9 ? kTickets[dungeon] : G::money, 1);
}

using StageCol = GDM::MysteryDungeonStageTemplate_;

// The total of a column over the stage rows `first` to `last`, kept inside the table.
int64_t StageTotal(Ask& a, int64_t first, int64_t last, StageCol col) {
  // Stage numbers are used directly as row indices, so the last valid one is the row count less
  // one.
  const int64_t top = GDM::MysteryDungeonStageTemplate.Rows() - 1;
  int64_t total = 0;
  // Both ends are inclusive and clamped to the table. A range whose first row lies after its last
  // runs no step and totals 0; CoinsOfMove relies on this for neighbouring stages, where a move
  // from 4 to 5 asks for rows 5 to 4.
  for (int64_t row = std::max<int64_t>(first, 0); row <= std::min(last, top); ++row) {
    total += a.Number(GDM::MysteryDungeonStageTemplate, row, col);
  }
  return total;
}

// 79: the legend dungeon in the parameter.
void LegendDungeonLater(Ask& a) {
  // Indexed by dungeon number like the ticket table. The null entries at 5 and 6 mean that no body
  // is set here, and 7 to 9 reuse the questions of 1 to 3.
  constexpr const char* kBodies[] = {nullptr,
                                     "PB_TEXT_WILLYOUENTERDIMENSIONDUNGEON", "PB_TEXT_WILLYOUENTERDARKDUNGEON",
                                     "PB_TEXT_WILLYOUENTERCELESTIALDUNGEON", "PB_TEXT_WILLYOUENTERGIRLCLASSEXDUNGEON",
                                     nullptr, nullptr,
                                     "PB_TEXT_WILLYOUENTERDIMENSIONDUNGEON", "PB_TEXT_WILLYOUENTERDARKDUNGEON",
                                     "PB_TEXT_WILLYOUENTERCELESTIALDUNGEON"};
  const int64_t dungeon = Exactly(a.Param()).value_or(0);
  // Both tests are needed: the range test keeps the index inside the array, and the null test
  // keeps dungeons 5 and 6 from passing a null key to Text.
  if (dungeon >= 1 && dungeon <= 9 && kBodies[dungeon] != nullptr) a.Body(a.Text(kBodies[dungeon]));
}

// 89 and 90: the dungeon's gem stone (field 0) by the size of the offer (field 2).
void LegendGemPrice(Ask& a) {
  // This table ends at 6, unlike the ticket table, so the range test below must end there too. A
  // new gem stone needs both changed together.
  constexpr Goods kGems[] = {G::money, G::DimentionGemStone, G::DarkGemStone, G::CelestialGemStone,
                             G::GirlClassEXGemStone, G::BloodGemStone, G::SpecialGemStone};
  const int64_t dungeon = Exactly(a.Field(0)).value_or(0);
  const std::string& size = a.Field(2);
  // The size is compared as text, not parsed: "2" costs 8000, "1" 10000, "0" 15500, and anything
  // else, an empty field included, 100.
  const int64_t amount = size == "2" ? 8000 : size == "1" ? 10000 : size == "0" ? 15500 : 100;
  a.Pay(dungeon >= 1 && dungeon <= 6 ? kGems[dungeon] : G::money, amount);
}

// 128 and 129: the act and stage of the target (field 1); stage "0" reads as 1.
Args TargetStage(Ask& a) {
  // The target's number is also its row in the stage table, so act and stage number are both read
  // from that one row.
  const int64_t stage = a.FieldNumber(1);
  std::string number(a.Cell(GDM::MysteryDungeonStageTemplate, stage, StageCol::Stage));
  // The order matters to the body text: act first, then stage. Only the displayed number changes
  // from "0" to "1"; the request still sends field 1 as it came.
  return {std::string(a.Cell(GDM::MysteryDungeonStageTemplate, stage, StageCol::Act)), number == "0" ? "1" : number};
}

// 128 and 129: the move rewards of the stages passed between field 0 and field 1; none, or
// nothing to pay: the text alone.
void MoveStageReward(Ask& a) {
  const int64_t from = a.FieldNumber(0);
  const int64_t to = a.FieldNumber(1);
  // Returning before Show keeps the row's own look, type3, with no price.
  if (from == to) return;
  // The target's row counts and the current stage's does not, in either direction. From 3 to 6
  // sums rows 4 to 6; from 6 to 3 sums rows 3 to 5.
  const int64_t first = to < from ? to : from + 1;
  const int64_t last = to < from ? from - 1 : to;
  const int64_t total = StageTotal(a, first, last, StageCol::MoveRewardValue);
  if (total <= 0) return;
  // Switches from the type3 look of the row to one with a price, only once there is an amount to
  // show.
  a.Show(Look::price);
  // One reward type stands for the whole sum, read from row `last`: the target when moving up, the
  // stage just below the current one when moving down.
  a.Pay(static_cast<int32_t>(a.Number(GDM::MysteryDungeonStageTemplate, last, StageCol::MoveRewardType)), total);
}

// The stage coins of a move (131, 133): part 1 of field 0 the current stage, part 2 the
// coins held, field 1 the target.
struct CoinMove {
  int64_t kill;     // what the current stage asks
  int64_t held;     // the coins held
  int64_t between;  // what the stages between ask
};

// Gathers the numbers of a coin move for both kinds 131 and 133, so the two popups read the
// parameter alike. Parts of field 0 that hold no number count as 0.
CoinMove CoinsOfMove(Ask& a) {
  const int64_t from = NumberOr0(Piece(a.Field(0), '#', 1));
  const int64_t held = NumberOr0(Piece(a.Field(0), '#', 2));
  const int64_t to = a.FieldNumber(1);
  const int64_t kill = a.Number(GDM::MysteryDungeonStageTemplate, from, StageCol::killCondition);
  // Both end stages are left out: the current one is counted in `kill`, and the target is not
  // charged. From 3 to 6 and from 6 to 3 both sum rows 4 and 5; neighbouring or equal stages give
  // 0.
  const int64_t between = to > from ? StageTotal(a, from + 1, to - 1, StageCol::killCondition)
                                    : StageTotal(a, to + 1, from - 1, StageCol::killCondition);
  return {kill, held, between};
}

// 131: the coins still missing here, and those of the stages between.
void MoveWithCoins(Ask& a) {
  const CoinMove move = CoinsOfMove(a);
  // Taking the smaller of the two keeps the result from going below zero: kill 10 with 4 held
  // leaves 6 missing, with 12 held it leaves 0.
  const int64_t missing = move.kill - std::min(move.kill, move.held);
  // With nothing to pay for stages between, the shorter text needs just the missing coins.
  if (move.between < 1) return a.Body("PB_TEXT_MYSTERY_MOVESTAGE_USECOIN", {std::to_string(missing)});
  // The text takes three numbers: missing here, asked between, and their sum. With 6 missing and
  // 15 between it gets 6, 15 and 21.
  a.Body("PB_TEXT_MYSTERY_MOVESTAGE_USECOIN2",
         {std::to_string(missing), std::to_string(move.between), std::to_string(move.between + missing)});
}

ProcessButtonRequestPart& Requests(const AskCall& a) { return PartOf<ProcessButtonRequestPart>(a.ui()); }
bool FloorOpen(const AskCall& a) { return PartOf<ProcessButtonScreensPart>(a.ui()).MysteryDungeonOpenFloorObj.alive(); }

// A mystery-dungeon stage request: from the open floor window plainly, otherwise with the
// main page to come back to.
void SendStage(const AskCall& a, Totalpacket_type type, const std::string& stage, const char* second, bool sound) {
  // The `sound` argument has no effect on this path, which passes false whatever the caller asked.
  if (FloorOpen(a)) return Requests(a).sendtotalpacket(type, stage, second, false);
  Requests(a).sendtotalpacket3(type, stage, second, "MysteryDungeonMain", sound);
}

// 57 and 79: the class dungeon (4) needs a girl of class 6, the training dungeons (7 to 9)
// two girls of their group.
void LegendEntryCheck(AskCall& a) {
  // An unreadable parameter becomes 0, matches neither gated group and reaches the plain opening
  // at the end.
  const int32_t dungeon = combat_text::IntOr(a.Param(), 0);
  ProcessButtonHelpersPart& helpers = PartOf<ProcessButtonHelpersPart>(a.ui());
  if (dungeon == 4) {
    if (helpers.GetGirlClassCount("6") >= 1) return OpensAtOnce(a);
    return a.Refuse("PB_TEXT_LEGENDDUNGEONENTER", "PB_TEXT_GIRLCLASSEXDUNGEONNOTENTER");
  }
  if (dungeon >= 7 && dungeon <= 9) {
    // Offset by 7, so dungeon 7 needs group "2", 8 group "3" and 9 group "1". The order is not
    // ascending and must stay matched to the dungeon numbers.
    static constexpr const char* kGroups[] = {"2", "3", "1"};
    if (helpers.GetGirlGroupCount(kGroups[dungeon - 7]) >= 2) return OpensAtOnce(a);
    return a.Refuse("PB_TEXT_LEGENDDUNGEONENTER", "PB_TEXT_LEGENDTRAINDUNGEON_NEED2GIRL");
  }
  // The remaining dungeons have no girl requirement here. Passing a.kind() lets kinds 57 and 79
  // share this check and still open their own popup.
  a.OpenAtOnce(a.kind(), a.Param(), false);
}

// 133: the next stage opens, any other is moved to, with a coin.
void UseStageCoinYes(AskCall& a) {
  const std::optional<int64_t> stage = combat_text::ParseLong(combat_text::Split(a.Field(0), '#')[0]);
  const std::optional<int64_t> next = combat_text::ParseLong(a.Field(1));
  // Both numbers must parse for the open request: first part 4 with target 5 opens, while 4 to 7,
  // 4 to 3 or unreadable text sends a move.
  const Totalpacket_type type = stage && next && *stage + 1 == *next ? Totalpacket_type::MysteryDungeonOpenStage
                                                                     : Totalpacket_type::MysteryDungeonMoveStage;
  // The "1" sets this request apart from the plain move of kinds 128 and 129, which sends an empty
  // second value.
  SendStage(a, type, a.Field(1), "1", false);
}

// 152: "57&dungeon" joins, "79&dungeon" enters later.
void OnlyOneJoinYes(AskCall& a) {
  const std::vector<std::string_view> parts = combat_text::Split(a.Param(), '&');
  // Both halves must be present and filled, otherwise the answer sends nothing.
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
  // The prefix was added by the yes of kind 57, so "57&4" sends a join for dungeon "4".
  if (parts[0] == "57")
    return Requests(a).sendtotalpacket(Totalpacket_type::LegendDungeonJoin, std::string(parts[1]), "", false);
  if (parts[0] == "79") {
    return Requests(a).sendtotalpacket(Totalpacket_type::LegendDungeonEnterLater, std::string(parts[1]), "", false);
  }
}

// 128 and 129: moving to another stage of this act or of another one asks and answers alike.
constexpr KindRule MoveStageRow(Kind kind) {
  // One builder for both kinds keeps their rows identical, including the shared noAsk number 30.
  // The look given here is a starting value that MoveStageReward replaces when there is an amount
  // to show.
  return {.kind = kind,
          .title = "PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE",
          .body = "PB_TEXT_MOVESTAGE_DESC",
          .look = Look::type3,
          .args = TargetStage,
          .own = MoveStageReward,
          .yes = [](AskCall& a) { SendStage(a, Totalpacket_type::MysteryDungeonMoveStage, a.Field(1), "", false); },
          .noAsk = 30,
          .mysteryWindow = true};
}

// Some answers chain to another row instead of sending: 57 and 79 open 152 with their number as
// prefix, and 131 opens 133. Changing a parameter's layout therefore means changing the row that
// reads it as well. A new row must go at its kind's place in the order.
constexpr KindRule kKinds[] = {
    {.kind = Kind::LegendDungeonJoin,
     .title = "PB_TEXT_LEGENDDUNGEONENTERREQUEST",
     .look = Look::price,
     .own = LegendDungeonTicket,
     .check = LegendEntryCheck,
     .yes = [](AskCall& a) { a.Open(Kind::LegendDungeonOnlyOneJoinCheck, "57&" + a.Param()); }},
    {.kind = Kind::LegendDungeonEnterLater,
     .title = "PB_TEXT_LEGENDDUNGEONENTER",
     .own = LegendDungeonLater,
     .check = LegendEntryCheck,
     .yes = [](AskCall& a) { a.Open(Kind::LegendDungeonOnlyOneJoinCheck, "79&" + a.Param()); }},
    {.kind = Kind::goToLegendDungeonTicketStore,
     .title = "SVR_TEXT_0194",
     .body = "SVR_TEXT_0198",
     .yes = [](AskCall& a) { PartOf<ProcessButtonNavigationPart>(a.ui()).GoToLobbyStore(); }},
    {.kind = Kind::recovery_DimentionCrack_Girl,
     .title = "PB_TEXT_DIMENSIONCRACK",
     .body = "PB_TEXT_USERECOVERTICKETCHECK",
     .look = Look::icon,
     .icon = "DimensionEntryTicket",
     .send = ByTotal(Totalpacket_type::recoveryDimentionCrackAttackGirls, Values::fields01)},
    {.kind = Kind::recovery_LegendDungeon_Girl,
     .title = "PB_TEXT_LEGENDDUNGEON",
     .body = "PB_TEXT_USERECOVERTICKETCHECK",
     .look = Look::icon,
     .icon = "CommonEntryTicket",
     .send = ByTotal(Totalpacket_type::recoveryLegendDungeonAttackGirls, Values::fields01)},
    {.kind = Kind::LegendDungeonBuyItem,
     .title = "PB_TEXT_BUYIT",
     .look = Look::price,
     .own = LegendGemPrice,
     .send = ByTotal3(Totalpacket_type::LegendDungeonBuyEquipItem, false)},
    {.kind = Kind::LegendDungeonBuyItemExternalShop,
     .title = "PB_TEXT_BUYIT",
     .look = Look::price,
     .own = LegendGemPrice,
     .send = ByTotal3(Totalpacket_type::LegendDungeonBuyEquipItemByExternalShop, false),
     .noAsk = 32},
    {.kind = Kind::MysteryDungeonOpenTreasure,
     .yes =
         [](AskCall& a) {
           Requests(a).sendtotalpacket(Totalpacket_type::MysteryDungeonOpenTreasure, a.Field(0), a.Field(1), false);
           // The selection popup may already be gone by the time of the answer, so it is fetched
           // through its handle and destroyed only if present.
           if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(a.ui()).MysteryDungeonSelectTreasure.get())
             popup->destroy();
         },
     .noAsk = 35,
     .mysteryWindow = true},
    {.kind = Kind::LegendDungeonBuyAllitem,
     .title = "PB_TEXT_LEGENDDUNGEON",
     .body = "PB_TEXT_BUYALLCHECK",
     .yes =
         [](AskCall&) {
           // Looked up when the player answers, not when the popup opens; if the dungeon has ended
           // meanwhile, yes does nothing.
           if (BattleFieldLegendDungeon* dungeon = BattleFieldLegendDungeon::Instance.get())
             dungeon->OnClickBuyAllitemOK();
         },
     .noAsk = 20},
    {.kind = Kind::mysteryDungeonOpenStage,
     .title = "PB_TEXT_MYSTERYDUNGEON_STAGE_OPEN_TITLE",
     .look = Look::priceIcon,
     .priceSprite = true,
     .own =
         [](Ask& a) {
           const int64_t stage = a.FieldNumber(0);
           // Type and amount come from the same stage row, so the goods are a number from the
           // table here, not a fixed G value.
           a.Pay(static_cast<int32_t>(a.Number(GDM::MysteryDungeonStageTemplate, stage, StageCol::RewardType)),
                 a.Number(GDM::MysteryDungeonStageTemplate, stage, StageCol::RewardValue));
         },
     .yes = [](AskCall& a) { SendStage(a, Totalpacket_type::MysteryDungeonOpenStage, a.Field(0), "", true); },
     .noAsk = 36,
     .mysteryWindow = true},
    MoveStageRow(Kind::mysteryDungeonMoveOtherActStage),
    MoveStageRow(Kind::mysteryDungeonMoveStage),
    {.kind = Kind::mysteryDungeonMoveStageUseCoin,
     .title = "PB_TEXT_MOVESTAGE_TITLE",
     .look = Look::type3,
     .own = MoveWithCoins,
     .yes = [](AskCall& a) { a.Open(Kind::mysteryDungeonUseStageCoin, a.Param()); },
     .noAsk = 37,
     .mysteryWindow = true},
    {.kind = Kind::mysteryDungeonUseStageCoin,
     .title = "PB_TEXT_MOVESTAGE_TITLE",
     .look = Look::priceIcon,
     .priceSprite = true,
     .own =
         [](Ask& a) {
           // Kind 131 passes its parameter on unchanged, so this reads the same move that was just
           // described to the player.
           const CoinMove move = CoinsOfMove(a);
           a.Pay(G::MysteryDungeonStageCoin, move.kill + move.between - move.held);
         },
     .yes = UseStageCoinYes,
     .noAsk = 38,
     .mysteryWindow = true},
    {.kind = Kind::mysteryDungeonAttackOtherStageCheck,
     .title = "PB_TEXT_ATTACK_OTHER_STAGE_TITLE",
     .body = "PB_TEXT_MYSTERY_ATTACK_OTHER_STAGE",
     .look = Look::type4,
     .own =
         [](Ask& a) {
           const int64_t monster = NumberOr0(Piece(a.Field(0), '#', 1));
           // The price is set per monster, read from the row of the monster named in field 0, and
           // not per stage.
           a.Pay(G::MysteryDungeonStageCoin, a.Number(GDM::MysteryDungeonMonsterTemplate, monster,
                                                      GDM::MysteryDungeonMonsterTemplate_::AttackOtherStageValue));
         },
     .yes =
         [](AskCall& a) {
           Requests(a).sendtotalpacket(Totalpacket_type::MysteryDungeonStartFight,
                                       std::string(combat_text::Split(a.Field(0), '#')[0]), "1", false);
         },
     .noAsk = 39,
     .mysteryWindow = true},
    {.kind = Kind::mysteryDungeonAttackOtherStage, .mysteryWindow = true},
    {.kind = Kind::LegendDungeonOnlyOneJoinCheck,
     .title = "PB_TEXT_LEGENDDUNGEONENTER",
     .body = "PB_TEXT_LEGENDDUNGEON_CHOOSEONE_CHECK",
     .yes = OnlyOneJoinYes,
     .noAsk = 41},
    {.kind = Kind::MysteryDungeonResetGirl,
     .title = "PB_TEXT_MYSTERYRESETGIRLTITLE",
     .body = "PB_TEXT_MYSTERYRESETGIRLDESC",
     .look = Look::type3,
     .args = [](Ask& a) -> Args {
       const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Param());
       // Without a girl record the text gets an empty name, which avoids reading the id through a
       // null pointer.
       return {girl != nullptr ? a.GirlName(NumberOr0((*girl)[MemoryField::id])) : ""};
     },
     .send = ByTotal(Totalpacket_type::MysteryDungeonSelectGirlAttackReset),
     .mysteryWindow = true},
    {.kind = Kind::GoToMysteryDungeonShop,
     .title = "SVR_TEXT_MYSTERY_POPUP_TITLE",
     .body = "PB_TEXT_MYSTERYDUNGEONSTORE",
     .look = Look::type3,
     .yes = [](AskCall& a) { LinksAboveBattle().OnClickMysteryDungeonEventStore(a.ui(), false, true); },
     .mysteryWindow = true},
};
// Stops the build if a row is added out of kind order.
static_assert(InKindOrder(kKinds));

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const KindRule> BattleConfirmKinds() { return kKinds; }

}  // namespace askcontent
